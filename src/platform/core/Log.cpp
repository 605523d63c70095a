#include "platform/core/Log.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "platform/core/EchoText.h"
#include "platform/core/RichText.h"
#include "platform/core/SafeFile.h"

namespace tr {

namespace {
std::string g_echoTarget = "-";
safefile::Stream g_echoFile;
}  // namespace

void Log::Write(Level level, const std::string& line) {
    s_lines.push_back(line);
    const char* tag = level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
    // A line may name what came from outside (a file name, a stored text): it is echoed escaped.
    const std::string shown = EchoText(line);
    if (g_echoFile.IsOpen()) {
        g_echoFile.Write(std::string(tag) + ": " + shown + "\n");
    } else if (g_echoTarget == "-") {
        // A terminal shows the rich-text tags as styles; a file or a pipe keeps them as written.
        static const bool terminal = isatty(fileno(stderr)) != 0;
        std::fprintf(stderr, "%s: %s\n", tag, terminal ? RichText::ToAnsi(shown).c_str() : shown.c_str());
    }
}

bool Log::Contains(const std::string& line) {
    return std::find(s_lines.begin(), s_lines.end(), line) != s_lines.end();
}

bool Log::SetEcho(const std::string& target, std::string* error) {
    g_echoTarget = target;
    g_echoFile.Close(nullptr);
    if (target.empty() || target == "-" || target == kNoLog) return true;
    return g_echoFile.Open(target, error);
}

bool Log::CloseEcho(std::string* error) {
    g_echoTarget = "";
    return g_echoFile.Close(error);
}

void Log::Reset() {
    s_lines.clear();
}

}  // namespace tr
