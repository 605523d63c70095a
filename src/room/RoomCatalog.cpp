/*
 * Holds the one catalogue of rooms and map area behind the roomcatalog functions. Room() loads it
 * at the first use; Count() and Map() get the same load by asking for room 0, which is no room and
 * so only triggers it. CountFolders gives Count() a number ahead of that load, and Load drops the
 * number again. Pointers from Room() point into the catalogue and do not outlive the next Load.
 */
#include "room/RoomCatalog.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/FileText.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Catalog {
    std::vector<RoomContent> rooms;
    MapArea map;
    bool loaded = false;
    int counted = -1;  // room folders counted, the rooms not read yet (-1: not counted)
};

Catalog& TheCatalog() {
    static Catalog c;
    return c;
}

}  // namespace

namespace roomcatalog {

bool ReadMap(const std::string& assetsDir, MapArea* area, std::string* error) {
    const fs::path path = fs::path(assetsDir) / "rooms" / "map.json";
    std::string text;
    if (!tr::ReadWholeFile(path.string(), &text)) {
        *error = path.string() + ": missing";
        return false;
    }
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& ex) {
        *error = path.string() + ": does not parse: " + ex.what();
        return false;
    }
    const std::pair<const char*, float*> fields[] = {{"x", &area->x},
                                                     {"y", &area->y},
                                                     {"width", &area->width},
                                                     {"height", &area->height},
                                                     {"button", &area->button}};
    for (const auto& [name, out] : fields) {
        // The type is checked first because get<float>() throws on a value that is no number.
        if (!j.is_object() || !j.contains(name) || !j[name].is_number()) {
            *error = path.string() + ": " + name + ": needs a number";
            return false;
        }
        *out = j[name].get<float>();
    }
    if (area->width <= 0 || area->height <= 0 || area->button <= 0) {
        *error = path.string() + ": width, height and button must be > 0";
        return false;
    }
    return true;
}

int CountFolders(const std::string& assetsDir) {
    const fs::path base = fs::path(assetsDir) / "rooms";
    std::error_code ec;
    int count = 0;
    while (fs::is_directory(base / ("room" + std::to_string(count + 1)), ec)) ++count;
    TheCatalog().counted = count;
    return count;
}

bool Load(const std::string& assetsDir, std::string* error) {
    Catalog& c = TheCatalog();
    // Set before reading, so a failed load is not tried and logged again at each Room() call.
    c.loaded = true;
    c.counted = -1;
    c.map = {};
    if (!Read(assetsDir, &c.rooms, error)) return false;
    if (ReadMap(assetsDir, &c.map, error)) return true;
    // A bad map empties the rooms too, so Room() then gives null for any number.
    c.rooms.clear();
    return false;
}

const RoomContent* Room(int room) {
    Catalog& c = TheCatalog();
    if (!c.loaded) {
        const std::string dir = tr::Engine::Get().AssetsDir();
        std::string error;
        if (!Load(dir.empty() ? std::string(TR_ASSETS_DIR) : dir, &error)) tr::Log::Error(error);
    }
    // Rooms count from 1, the vector from 0: room 3 is element 2.
    if (room < 1 || room > static_cast<int>(c.rooms.size())) return nullptr;
    return &c.rooms[static_cast<std::size_t>(room - 1)];
}

int Count() {
    // Asked before Room(0), which would read all the rooms just to count them.
    if (!TheCatalog().loaded && TheCatalog().counted >= 0) return TheCatalog().counted;
    Room(0);
    return static_cast<int>(TheCatalog().rooms.size());
}

const MapArea& Map() {
    Room(0);
    return TheCatalog().map;
}

}  // namespace roomcatalog
