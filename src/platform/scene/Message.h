// Named messages: a small argument variant delivered to every handler of that name on an object.
#pragma once

#include <string>
#include <variant>

#include "platform/core/Math.h"

namespace tr {

using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Vec3>;

class GameObject;
// Calls, at once and in component order, every handler of that name on the object. No receiver is fine
// (a debug build logs it).
void SendMessage(GameObject* target, const std::string& name, const MessageArg& arg = {});

}  // namespace tr
