// Several copies of the game on one store (two windows, two browser tabs): a save merges with what is
// on disk instead of overwriting it, so no copy loses what another saved.
// Keys that only grow (progress: the last open room, the tutorial done, the rating given, a room's
// result) keep the larger value. Any other key takes the saving copy's value when that copy changed it
// since it loaded, and the file's otherwise.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/core/PreferenceFormat.h"

namespace tr {

// Which int keys only grow: by name, or a prefix followed by digits ("RoomStars" for "RoomStars1"..).
struct GrowingKeys {
    std::set<std::string> names;
    std::vector<std::string> numbered;
    bool Contains(const std::string& key) const;
};

// What a copy did to its store since it loaded: the keys it wrote or deleted, and whether it cleared all.
struct PreferenceChanges {
    std::set<std::string> keys;
    bool cleared = false;
};

PreferenceData MergePreferences(const PreferenceData& disk, const PreferenceData& mine,
                                const PreferenceChanges& changed, const GrowingKeys& growing);

enum class StoreRead { Absent, Ok, NotOurs, Unreadable };

// Reads the store file without following a link at its name and without reading more than a store
// can be; *reason says what is wrong when it is not Ok.
StoreRead ReadPreferenceFile(const std::string& path, std::string* text, std::string* reason);
// Moves an unreadable store to "<path>.corrupt-<n>" with its bytes as they are.
bool MovePreferenceFileAside(const std::string& path, std::string* backup, std::string* error);

struct MergedSave {
    bool ok = false;
    std::string why;        // why it failed
    std::string note;       // what was found on the way (a file that was not ours, moved aside)
    PreferenceData merged;  // what the file holds now
};

// Reads the file, merges mine into it and writes the result, all under the store's lock (an advisory
// flock on "<path>.lock"), so two copies saving at once never lose each other's keys.
MergedSave SavePreferencesMerged(const std::string& path, const PreferenceData& mine,
                                 const PreferenceChanges& changed, const GrowingKeys& growing);

}  // namespace tr
