// One call the engine made on a renderer during a frame: kept so a frame can be compared with the one
// before (a still frame is not drawn again), drawn again once its missing pictures are ready, or replayed
// by the raw drawing benchmark.
#pragma once

#include "platform/Backend.h"

namespace tr {

struct DrawCommand {
    enum class Kind { Sprite, Text, Clip, NoClip };
    Kind kind = Kind::Sprite;
    SpriteDraw sprite;
    TextDraw text;
    ClipRect clip;
    bool operator==(const DrawCommand&) const = default;
};

}  // namespace tr
