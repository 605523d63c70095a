/*
 * Keeps one process-wide list of layer names, where a name's position is its drawing order. Index
 * falls back to the position of "Default", which both Register and Reset make sure is present.
 */
#include "platform/draw/SortingLayers.h"

#include <algorithm>
#include <set>

#include "platform/core/Log.h"

namespace tr {

namespace {
struct Registry {
    std::vector<std::string> names{"Default"};
    std::set<std::string> reported;
};
Registry& Layers() {
    static Registry r;
    return r;
}
}  // namespace

void SortingLayers::Register(std::vector<std::string> bottomToTop) {
    if (std::find(bottomToTop.begin(), bottomToTop.end(), "Default") == bottomToTop.end())
        bottomToTop.insert(bottomToTop.begin(), "Default");
    // Replacing the whole registry also forgets the reported names, so an unknown layer is logged
    // again afterwards.
    Layers() = Registry{std::move(bottomToTop), {}};
}

void SortingLayers::Reset() {
    Layers() = Registry{};
}

const std::vector<std::string>& SortingLayers::Names() {
    return Layers().names;
}

int SortingLayers::Index(const std::string& layer) {
    Registry& r = Layers();
    for (size_t i = 0; i < r.names.size(); ++i)
        if (r.names[i] == layer) return static_cast<int>(i);
    // insert reports true only for a name not yet in the set.
    if (r.reported.insert(layer).second) Log::Error("unknown sorting layer \"" + layer + "\"");
    auto def = std::find(r.names.begin(), r.names.end(), "Default");
    return static_cast<int>(def - r.names.begin());
}

}  // namespace tr
