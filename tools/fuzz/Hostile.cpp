/*
 * Tests the game's file writers and its script size limits against a private folder of planted
 * links, a FIFO and a victim file. A case's text is first turned into a path inside that folder,
 * then written once as a whole file and once as a stream. After each write the folder is
 * inspected: the planted entries must keep their types, the victim its bytes, and no temporary
 * file may remain. The inspection also puts the folder back as it was, so the cases stay
 * independent. The folder is built on first use and shared until the final cleanup.
 */
#include "Hostile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/SafeFile.h"
#include "platform/driver/HeadlessDriver.h"

namespace fs = std::filesystem;

namespace fuzzcases {

namespace {

// Must differ from the "written" that the checks write, or a write through a link would go
// unnoticed.
const char* const kVictimBytes = "the victim's own bytes";

fs::path Sandbox() {
    // Built once, on the first call. The process id keeps parallel runs apart, and remove_all
    // clears what an earlier process with the same id may have left.
    static const fs::path dir = [] {
        const fs::path d = fs::temp_directory_path() / ("tidyrooms-fuzz-outputs-" + std::to_string(getpid()));
        fs::remove_all(d);
        fs::create_directories(d / "dir");
        std::ofstream(d / "victim") << kVictimBytes;
        fs::create_symlink(d / "victim", d / "link");
        // A relative link resolves from its own folder, so this one also reaches the victim.
        fs::create_symlink("../victim", d / "dir" / "inner");
        fs::create_symlink(d / "dir", d / "dirlink");
        // A plain open for writing blocks on a FIFO without a reader, so a writer that opens it
        // carelessly hangs.
        mkfifo((d / "fifo").c_str(), 0644);
        return d;
    }();
    return dir;
}

// What is planted, and what each must stay.
const std::vector<std::pair<std::string, fs::file_type>>& Planted() {
    // Must match what Sandbox creates.
    static const std::vector<std::pair<std::string, fs::file_type>> planted = {
        {"victim", fs::file_type::regular},  {"link", fs::file_type::symlink},
        {"dir", fs::file_type::directory},   {"dir/inner", fs::file_type::symlink},
        {"dirlink", fs::file_type::symlink}, {"fifo", fs::file_type::fifo}};
    return planted;
}

// A file that cannot be read gives an empty string, so a deleted victim also fails the comparison.
std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The case as a path inside the sandbox: no way out ("..", an absolute start), names as long as given.
std::string InSandbox(const std::string& text) {
    std::string rel;
    std::stringstream parts(text);
    for (std::string part; std::getline(parts, part, '/');) {
        // A zero byte would end the path early once it is passed on as a C string.
        part.erase(std::remove(part.begin(), part.end(), '\0'), part.end());
        // Empty parts come from a leading or doubled slash: "/../a//b" becomes "a/b".
        if (part.empty() || part == "." || part == "..") continue;
        if (part.size() > 300) part.resize(300);
        rel += (rel.empty() ? "" : "/") + part;
    }
    return (Sandbox() / (rel.empty() ? "out" : rel)).string();
}

std::string AfterWrite(const std::string& path, bool ok, const char* how) {
    std::error_code ec;
    const fs::path sandbox = Sandbox();
    const bool isVictim = fs::path(path) == sandbox / "victim";
    // symlink_status does not follow links, so a link still standing at the path is not taken for
    // a regular file.
    if (ok && fs::symlink_status(path, ec).type() != fs::file_type::regular)
        return std::string(how) + " reported a write but left no regular file at " + path;
    if (!isVictim && ReadAll(sandbox / "victim") != kVictimBytes)
        return std::string(how) + " wrote through a link to the victim via " + path;
    for (const auto& [name, type] : Planted())
        if (fs::symlink_status(sandbox / name, ec).type() != type && !(isVictim && name == "victim"))
            return std::string(how) + " replaced the planted " + name + " via " + path;
    for (const auto& e : fs::recursive_directory_iterator(sandbox, ec))
        if (e.path().filename().string().rfind(".tr-", 0) == 0)
            return std::string(how) + " left its temporary file " + e.path().string();
    // Back to the sandbox as planted.
    if (isVictim) std::ofstream(sandbox / "victim") << kVictimBytes;
    bool planted = isVictim;
    for (const auto& [name, type] : Planted()) planted = planted || fs::path(path) == sandbox / name;
    // Removes only files the case created; the planted names have to survive for the next one.
    if (ok && !planted) fs::remove(path, ec);
    return "";
}

}  // namespace

std::string CheckOutputPath(const std::string& text, bool* written) {
    const std::string path = InSandbox(text);
    std::string why;
    const bool whole = tr::safefile::WriteWhole(path, "written", &why);
    *written = whole;
    if (!whole && why.find('\n') != std::string::npos) return "a refusal of more than one line";
    if (std::string p = AfterWrite(path, whole, "a whole write"); !p.empty()) return p;
    tr::safefile::Stream s;
    const bool opened = s.Open(path, &why);
    if (opened) s.Write("written");
    // Closing is part of the verdict: a stream counts as written only if both Open and Close
    // succeed.
    const bool closed = s.Close(&why);
    return AfterWrite(path, opened && closed, "a stream");
}

std::string CheckHugeScripts() {
    std::string text, error;
    // This device never ends, so only a limit applied while reading can stop it.
    if (tr::ReadScriptFile("/dev/zero", &text, &error) || error.find("16 MB") == std::string::npos)
        return "/dev/zero as a script was not refused by its size: " + error;
    if (text.capacity() > (size_t(17) << 20)) return "/dev/zero kept more than the limit in memory";
    const fs::path big = Sandbox() / "big.txt";
    // 16777217 newlines, one byte above 16 MB.
    std::ofstream(big) << std::string((size_t(16) << 20) + 1, '\n');
    const bool bigRead = tr::ReadScriptFile(big.string(), &text, &error);
    fs::remove(big);
    if (bigRead) return "a script of 16 MB and a byte was read";
    std::vector<tr::ScriptCommand> cmds;
    // The 70000 bytes exceed 64 KB, which is 65536, and the valid first line shows that the limit
    // holds for later lines too.
    if (tr::ParseScript("frames 1\n" + std::string(70000, 'x') + "\n", &cmds, &error) ||
        error.find("64 KB") == std::string::npos)
        return "a 70 KB line was not refused by its length: " + error;
    cmds.clear();
    // 86400 seconds are exactly one day, so the extra frame takes the script over it.
    if (tr::ParseScript("wait 86400\nframes 1\n", &cmds, &error))
        return "a script playing over a day was taken";
    return "";
}

// Call this after the last check: Sandbox would keep returning the path without building the
// folder again. The error code keeps a failed removal from throwing.
void CleanOutputSandbox() {
    std::error_code ec;
    fs::remove_all(Sandbox(), ec);
}

}  // namespace fuzzcases
