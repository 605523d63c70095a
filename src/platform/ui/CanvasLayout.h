// Keeps every root canvas over the camera and as large as the screen in reference pixels; when the screen
// changes shape, every rectangle under it keeps its anchored position.
#pragma once

#include "platform/camera/View.h"

namespace tr {

class SceneTree;

void LayOutCanvases(const SceneTree& tree, const View& view);

}  // namespace tr
