/*
 * Turns each room's layout file and item pictures into templates the engine can build items from.
 * One template family per room is registered up front; asking for it scans that room's picture
 * folder and registers a template for each SVG. Building an item then takes its collider from the
 * picture's size and applies the overrides in the room's layout, which is parsed on first use and
 * kept in a shared map.
 */
#include "scenes/RoomTemplates.h"

#include <filesystem>

#include "platform/core/FileText.h"
#include "platform/core/Log.h"
#include "platform/draw/Resources.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider2D.h"
#include "room/Item.h"
#include "room/RoomFacts.h"
#include "scenes/Scenes.h"

namespace {
// Get hands out references into this map. That works because std::map leaves existing entries in
// place when other rooms are added.
std::map<int, RoomLayout>& Layouts() {
    static std::map<int, RoomLayout> m;
    return m;
}
// Item art is drawn at its on-screen size for the table's usual scale of 45.
constexpr float kItemPixelsPerUnit = 45.0f;
}  // namespace

// Ends the life of every reference Get has returned; the next Get reads the file again.
void RoomLayout::Reset() {
    Layouts().clear();
}

const RoomLayout& RoomLayout::Get(int room) {
    auto& m = Layouts();
    if (auto it = m.find(room); it != m.end()) return it->second;
    // The entry is added before the file is read, so a failed load is remembered too: later calls
    // return the same defaults without reading or logging again.
    RoomLayout& l = m[room];
    std::string path = tr::Engine::Get().AssetsDir() + "/rooms/room" + std::to_string(room) + "/layout.json";
    std::string text;
    if (!tr::ReadWholeFile(path, &text)) {
        tr::Log::Error("missing room layout: " + path);
        return l;
    }
    try {
        nlohmann::json j = nlohmann::json::parse(text);
        for (auto& [name, p] : j.at("anchors").items())
            l.anchors[name] = {p.at(0).get<float>(), p.at(1).get<float>()};
        if (j.contains("trash")) {
            l.trash = {j["trash"].at("x").get<float>(), j["trash"].at("y").get<float>()};
            l.trashRadius = j["trash"].at("radius").get<float>();
        }
        if (j.contains("items")) l.items = j["items"];
        l.loaded = true;
    } catch (const std::exception& ex) {
        tr::Log::Error("room layout " + path + " cannot be read: " + ex.what());
        // Drops anchors read before the error, so no partial set is used; loaded stays false.
        l.anchors.clear();
    }
    return l;
}

namespace {

// One template per picture in the room's items/ folder.
void RegisterItemTemplates(const std::string& assetsDir, int room) {
    namespace fs = std::filesystem;
    tr::Engine& e = tr::Engine::Get();
    fs::path dir = fs::path(assetsDir) / ("rooms/room" + std::to_string(room)) / "items";
    std::error_code ec;
    // With the error code passed, a missing folder does not throw; the room simply gets no item
    // templates.
    if (!fs::is_directory(dir, ec)) return;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".svg") continue;
        std::string stem = entry.path().stem().string();
        std::string texture = "rooms/room" + std::to_string(room) + "/items/" + stem + ".svg";
        // Captures by value because the builder runs long after this loop's variables are gone.
        e.RegisterTemplate("Items/Room" + std::to_string(room) + "/" + stem, [room, stem, texture]() {
            tr::Engine& en = tr::Engine::Get();
            tr::GameObject* go = en.CreateObject(stem);
            auto* sr = go->AddComponent<tr::SpriteRenderer>();
            sr->sprite = tr::Resources::LoadSprite(texture, kItemPixelsPerUnit);
            auto* col = go->AddComponent<tr::Collider2D>();
            col->size = {sr->sprite.width, sr->sprite.height};
            const RoomLayout& l = RoomLayout::Get(room);
            // The layout is const here, and indexing a const JSON object with a missing key is
            // undefined, so each key is checked first.
            if (l.items.contains(stem) && l.items[stem].contains("collider")) {
                const auto& c = l.items[stem]["collider"];
                // A circle wins over a box. Sizes are in picture pixels: a circle of 90 becomes a
                // radius of 90 / 45 = 2 units.
                if (c.contains("circle")) {
                    col->shape = tr::Collider2D::Shape::Circle;
                    col->radius = c["circle"].get<float>() / kItemPixelsPerUnit;
                } else if (c.contains("box")) {
                    col->size = {c["box"].at(0).get<float>() / kItemPixelsPerUnit,
                                 c["box"].at(1).get<float>() / kItemPixelsPerUnit};
                }
                // Pixels of the picture, down is down: a press area kept clear of the HUD above it.
                if (c.contains("offset"))
                    col->offset = {c["offset"].at(0).get<float>() / kItemPixelsPerUnit,
                                   -c["offset"].at(1).get<float>() / kItemPixelsPerUnit};
            }
            auto* item = go->AddComponent<Item>();
            // Used as written, not divided by 45 like the collider values.
            if (l.items.contains(stem) && l.items[stem].contains("snap"))
                item->SnapItemOffset = l.items[stem]["snap"].get<float>();
            return go;
        });
    }
}

}  // namespace

// A room's item templates are registered when the first of them is asked for (when the room is played):
// listing every room's art would cost the start time it does not need.
void RegisterRoomTemplates() {
    tr::Engine& e = tr::Engine::Get();
    const std::string assetsDir = e.AssetsDir();
    // The closing slash in the prefix keeps "Items/Room1/" from also matching names under
    // "Items/Room10/".
    for (int room = 1; room <= roomfacts::RoomCount(); ++room)
        e.RegisterTemplateFamily("Items/Room" + std::to_string(room) + "/",
                                 [assetsDir, room] { RegisterItemTemplates(assetsDir, room); });
}
