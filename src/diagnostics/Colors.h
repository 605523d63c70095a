// The colour names the log helpers accept; each name is the text that goes into the colour tag.
#pragma once

#include <string>

enum class Colors {
    aqua,
    black,
    blue,
    brown,
    cyan,
    darkblue,
    fuchsia,
    green,
    grey,
    lightblue,
    lime,
    magenta,
    maroon,
    navy,
    olive,
    purple,
    red,
    silver,
    teal,
    white,
    yellow,
};

// "lightblue" for Colors::lightblue.
std::string ColorName(Colors color);
