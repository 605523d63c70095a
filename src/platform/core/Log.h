// The platform log: information, warning and error lines, kept for the state dump and echoed.
#pragma once

#include <string>
#include <vector>

namespace tr {

class Log {
public:
    enum class Level { Info, Warning, Error };
    static void Info(const std::string& line) { Write(Level::Info, line); }
    static void Warning(const std::string& line) { Write(Level::Warning, line); }
    static void Error(const std::string& line) { Write(Level::Error, line); }
    static void Write(Level level, const std::string& line);
    static const std::vector<std::string>& Lines() { return s_lines; }
    static bool Contains(const std::string& line);
    // Where lines are echoed: a file path, "-" for stderr, "" for nowhere.
    static void SetEcho(const std::string& target);
    static void Reset();

private:
    static inline std::vector<std::string> s_lines;
};

}  // namespace tr
