// One call the engine made on a renderer during a frame, kept so a frame can be drawn again
// (once its missing pictures are ready) or replayed by the raw drawing benchmark.
#pragma once

#include "platform/Backend.h"

namespace tr {

struct DrawCommand {
    enum class Kind { Sprite, Text, Clip, NoClip };
    Kind kind = Kind::Sprite;
    SpriteDraw sprite;
    TextDraw text;
    ClipRect clip;
};

}  // namespace tr
