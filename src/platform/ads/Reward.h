// What a rewarded video grants once it has been watched to the end.
#pragma once

#include <string>

namespace tr {

struct Reward {
    std::string Type;
    double Amount = 0;
};

}  // namespace tr
