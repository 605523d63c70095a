/*
 * Names the kinds of task an item can have and turns each into its own spelling as text.
 */
#pragma once

#include <cstdint>

// What the player has to do with an item to complete its task.
enum class ItemActionType : int32_t {
    rotate = 0,
    move,
    moveAndChangeSprite,
    dispose,
    clean,
    changeSprite,
    eraseSprite,
    hide,
    none,
};

inline const char* ToString(ItemActionType action) {
    switch (action) {
        case ItemActionType::rotate:
            return "rotate";
        case ItemActionType::move:
            return "move";
        case ItemActionType::moveAndChangeSprite:
            return "moveAndChangeSprite";
        case ItemActionType::dispose:
            return "dispose";
        case ItemActionType::clean:
            return "clean";
        case ItemActionType::changeSprite:
            return "changeSprite";
        case ItemActionType::eraseSprite:
            return "eraseSprite";
        case ItemActionType::hide:
            return "hide";
        case ItemActionType::none:
            return "none";
    }
    // Reached only by a number cast to the enum that matches no enumerator; leaving out a default
    // case lets compilers warn when a new action has none of its own.
    return "?";
}
