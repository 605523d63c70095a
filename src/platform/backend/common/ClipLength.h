// A sound file's playing time, read from its header (WAV) or its last page (Ogg Vorbis/Opus).
#pragma once

#include <string>

namespace tr {

// Seconds of sound in the file, or a negative value with the reason in *error.
double ReadClipLength(const std::string& path, std::string* error);

}  // namespace tr
