#pragma once

#include <cstdint>

// The cleaning tool a dirt item answers to; only duster, sponge and brush are handed out in the rooms.
enum class ToolType : int32_t {
    mop = 0,
    cloth,
    glass,
    duster,
    sponge,
    broom,
    brush,
    none,
};

inline const char* ToString(ToolType tool) {
    switch (tool) {
        case ToolType::mop:
            return "mop";
        case ToolType::cloth:
            return "cloth";
        case ToolType::glass:
            return "glass";
        case ToolType::duster:
            return "duster";
        case ToolType::sponge:
            return "sponge";
        case ToolType::broom:
            return "broom";
        case ToolType::brush:
            return "brush";
        case ToolType::none:
            return "none";
    }
    return "?";
}
