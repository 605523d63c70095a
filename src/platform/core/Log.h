// The platform log: information, warning and error lines, kept for the state dump and echoed.
#pragma once

#include <string>
#include <vector>

namespace tr {

// The log echoed nowhere, by its usual name: nothing is opened (no device is ever written as a file).
inline constexpr const char* kNoLog = "/dev/null";

class Log {
public:
    enum class Level { Info, Warning, Error };
    static void Info(const std::string& line) { Write(Level::Info, line); }
    static void Warning(const std::string& line) { Write(Level::Warning, line); }
    static void Error(const std::string& line) { Write(Level::Error, line); }
    static void Write(Level level, const std::string& line);
    static const std::vector<std::string>& Lines() { return s_lines; }
    static bool Contains(const std::string& line);
    // Where lines are echoed: a file path, "-" for stderr, "" for nowhere. A file is made afresh and
    // never written through a link; false with the reason when it cannot be.
    static bool SetEcho(const std::string& target, std::string* error = nullptr);
    // Ends the echo into a file; false with the reason when a line could not be written to it.
    static bool CloseEcho(std::string* error);
    static void Reset();

private:
    static inline std::vector<std::string> s_lines;
};

}  // namespace tr
