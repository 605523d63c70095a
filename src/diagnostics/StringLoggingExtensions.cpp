/*
 * Builds rich-text markup by plain concatenation, with colour names looked up in a table. Messages
 * are not escaped, so tags inside them stay active, which is what makes nesting work.
 */
#include "diagnostics/StringLoggingExtensions.h"

std::string ColorName(Colors color) {
    // The order must match the Colors enum, since its value is the index: lightblue is 9 and picks
    // the tenth name. A new colour goes at the same position in both.
    static const char* kNames[] = {"aqua",  "black",  "blue",      "brown",  "cyan",    "darkblue", "fuchsia",
                                   "green", "grey",   "lightblue", "lime",   "magenta", "maroon",   "navy",
                                   "olive", "purple", "red",       "silver", "teal",    "white",    "yellow"};
    auto i = static_cast<size_t>(color);
    // A value outside the enum becomes "white" instead of reading past the table.
    return i < std::size(kNames) ? kNames[i] : "white";
}

std::string StringLoggingExtensions::Colored(const std::string& message, Colors color) {
    return Colored(message, ColorName(color));
}

std::string StringLoggingExtensions::Colored(const std::string& message, const std::string& colorCode) {
    return "<color=" + colorCode + ">" + message + "</color>";
}

std::string StringLoggingExtensions::Sized(const std::string& message, int size) {
    return "<size=" + std::to_string(size) + ">" + message + "</size>";
}

std::string StringLoggingExtensions::Bold(const std::string& message) {
    return "<b>" + message + "</b>";
}

std::string StringLoggingExtensions::Italics(const std::string& message) {
    return "<i>" + message + "</i>";
}
