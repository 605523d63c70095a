// Why an ad could not be loaded, in the network's own words.
#pragma once

#include <string>

namespace tr {

struct AdFailedToLoadEventArgs {
    std::string Message;
};

}  // namespace tr
