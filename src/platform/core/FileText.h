// A file read whole in one go: one open, its size, one read. (A C++ stream copied into a string goes a
// character at a time, which costs a slow phone's page milliseconds for each small file at start.)
#pragma once

#include <cstddef>
#include <string>

namespace tr {

// The bytes of the regular file at path; false, with *out empty, when it cannot be opened or read or is
// not a regular file (a folder, a device).
bool ReadWholeFile(const std::string& path, std::string* out);

// At most the first maxBytes bytes of it (all of a shorter file); false as ReadWholeFile.
bool ReadFileHead(const std::string& path, std::size_t maxBytes, std::string* out);

}  // namespace tr
