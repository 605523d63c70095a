/*
 * Writes beside the target under a ".part" name and renames over it only once the bytes went
 * through.
 */
#include "platform/driver/DumpFile.h"

#include <filesystem>
#include <fstream>

namespace tr::dumpfile {

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
    const std::string tmp = path + ".part";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f << bytes;
        // Buffered bytes are pushed out here so that a full disk shows in the stream's state
        // below.
        f.flush();
        if (!f) {
            *error = "cannot write " + path;
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    // The stream is closed by now, and the rename replaces an existing file in one step.
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        *error = "cannot write " + path + " (" + ec.message() + ")";
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

std::string DumpText(const nlohmann::json& d) {
    // Text from outside (a stored string, a log line naming a file) may not be UTF-8.
    return d.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tr::dumpfile
