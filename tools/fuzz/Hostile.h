// The fuzzer's cases against what the game writes and how much it reads: output paths mutated among
// planted links, FIFOs, folders and long names; and scripts too large to take.
#pragma once

#include <string>

namespace fuzzcases {

// Writes through the program's one output path at a mutation of text inside a sandbox of planted
// nodes; "" when nothing was written through or over what was planted, else what went wrong.
// *written: whether the write was taken.
std::string CheckOutputPath(const std::string& text, bool* written);
// The fixed huge-script cases (/dev/zero, a 17 MB file, a 70 KB line, over a day of play).
std::string CheckHugeScripts();
// Removes the sandbox.
void CleanOutputSandbox();

}  // namespace fuzzcases
