#include "platform/driver/DumpFile.h"

#include "platform/core/SafeFile.h"

namespace tr::dumpfile {

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
    std::string why;
    if (safefile::WriteWhole(path, bytes, &why)) return true;
    *error = "cannot write " + path + " (" + why + ")";
    return false;
}

std::string DumpText(const nlohmann::json& d) {
    // Text from outside (a stored string, a log line naming a file) may not be UTF-8.
    return d.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tr::dumpfile
