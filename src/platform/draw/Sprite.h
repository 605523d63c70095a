// A picture by resource: an SVG texture and its size in the local units of whoever shows it.
#pragma once

#include <string>

namespace tr {

struct Sprite {
    std::string texture;          // path under assets/ ("rooms/room1/items/Sock1.svg")
    float width = 1, height = 1;  // local units at scale 1
    bool Valid() const { return !texture.empty(); }
};

}  // namespace tr
