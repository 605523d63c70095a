// Draws one frame: the camera's background, every visual in draw order, then the overlay above the game.
#pragma once

#include <functional>

#include "platform/Backend.h"
#include "platform/camera/View.h"

namespace tr {

class SceneTree;

class DrawPass {
public:
    static void Draw(IRenderer& r, const SceneTree& tree, const View& view, Color background,
                     const std::function<void(IRenderer&)>& overlay);
};

}  // namespace tr
