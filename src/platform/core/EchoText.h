// Text from outside (a script line, a file name, an option's value) shown in a message: control bytes
// and bytes that are not UTF-8 are written as escapes ("\x1b", "\r", "\xff"), so an echoed line can
// neither drive the terminal nor break the message into more lines.
#pragma once

#include <string>
#include <string_view>

namespace tr {

std::string EchoText(std::string_view text);

}  // namespace tr
