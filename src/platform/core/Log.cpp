/*
 * Keeps written lines in memory and echoes them to one target at a time: an appended file, stderr
 * when the target is "-", or nowhere when it is empty. SetEcho picks the target that Write
 * consults; Reset clears the kept lines and leaves the echo as it is.
 */
#include "platform/core/Log.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "platform/core/RichText.h"

namespace tr {

namespace {
std::string g_echoTarget = "-";
std::unique_ptr<std::ofstream> g_echoFile;
}  // namespace

void Log::Write(Level level, const std::string& line) {
    s_lines.push_back(line);
    const char* tag = level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
    if (g_echoFile) {
        *g_echoFile << tag << ": " << line << "\n";
        // Flushing hands the line to the system at once, so a later crash of the process does not
        // lose it.
        g_echoFile->flush();
    } else if (g_echoTarget == "-") {
        // A terminal shows the rich-text tags as styles; a file or a pipe keeps them as written.
        static const bool terminal = isatty(fileno(stderr)) != 0;
        std::fprintf(stderr, "%s: %s\n", tag, terminal ? RichText::ToAnsi(line).c_str() : line.c_str());
    }
}

bool Log::Contains(const std::string& line) {
    return std::find(s_lines.begin(), s_lines.end(), line) != s_lines.end();
}

void Log::SetEcho(const std::string& target) {
    g_echoTarget = target;
    g_echoFile.reset();
    if (!target.empty() && target != "-") g_echoFile = std::make_unique<std::ofstream>(target, std::ios::app);
}

void Log::Reset() {
    s_lines.clear();
}

}  // namespace tr
