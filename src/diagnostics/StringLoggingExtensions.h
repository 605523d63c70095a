// Wraps log lines and label texts in the rich-text tags that the log and text labels understand.
// They nest: Bold(Colored("done", Colors::green)).
#pragma once

#include <string>

#include "diagnostics/Colors.h"

class StringLoggingExtensions {
public:
    static std::string Colored(const std::string& message, Colors color);
    // A colour name or a code such as "#ff8800", passed on unchanged.
    static std::string Colored(const std::string& message, const std::string& colorCode);
    static std::string Sized(const std::string& message, int size);
    static std::string Bold(const std::string& message);
    static std::string Italics(const std::string& message);
};
