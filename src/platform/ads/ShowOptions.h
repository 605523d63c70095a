// Options for showing a video of the second network: who hears how it ended.
#pragma once

#include <functional>

#include "platform/ads/ShowResult.h"

namespace tr {

struct ShowOptions {
    std::function<void(ShowResult)> resultCallback;
};

}  // namespace tr
