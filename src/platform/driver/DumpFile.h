// The driver's written files: a state dump's text, and writing a file whole or not at all.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace tr::dumpfile {

// Writes a whole file or nothing: a kill or a full disk leaves the old file (or none), never half of one;
// never through a link, never over a device, folder, FIFO or socket (platform/core/SafeFile.h).
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error);
// A state dump as text, indented one space.
std::string DumpText(const nlohmann::json& d);

}  // namespace tr::dumpfile
