// Writes the picture list (assets/pictures.json): which pictures each scene draws in its first seconds,
// at which size and place on the reference screen, and which labels it writes, so the game can rasterise
// them before the scene shows.
// Rooms also list every item picture of the room at its own size (the end states appear later in play).
// usage: picturelist [OUT.json]   (default: the assets folder's list). Run it after changing scenes or art.
//        picturelist --check        exits 1 when the assets folder's list is not what the scenes draw now.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/backend/common/SdlRenderer.h"
#include "platform/core/Strings.h"
#include "platform/draw/PictureList.h"
#include "platform/draw/Resources.h"
#include "platform/driver/HeadlessDriver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StateDump.h"
#include "room/RoomFacts.h"
#include "scenes/Scenes.h"

namespace {

constexpr int kW = 1920, kH = 1080;
constexpr int kFrames = 150;  // two and a half seconds
constexpr int kSteadyFrames = 20;

struct Recorded {
    std::vector<tr::PictureList::Entry> pictures;
    std::vector<tr::PictureList::TextEntry> texts;
};

// The string table's key whose English text this is ("" when none or several are): the game gets the
// label ready in the player's language.
std::string KeyOf(const std::string& text) {
    std::string found;
    for (const std::string& key : tr::Strings::Keys(tr::Strings::kEnglish)) {
        if (tr::Strings::Raw(tr::Strings::kEnglish, key) != text) continue;
        if (!found.empty()) return "";
        found = key;
    }
    return found;
}

// Pictures and labels seen in the last frame or for a good while: a size passed through while growing is
// left out.
Recorded Record(const std::string& scene, int room, int lastLevel, std::string* error) {
    tr::StateDump::ResetAllStatics();
    // Every scene from a fresh store: a start count or a reward left by an earlier run would open pop-ups.
    const std::string prefs =
        (std::filesystem::temp_directory_path() / "tidyrooms-picturelist.json").string();
    std::filesystem::remove(prefs);
    tr::DriverOptions o;
    std::vector<std::string> args = {"--headless",
                                     "--start-scene",
                                     scene,
                                     "--log",
                                     "/dev/null",
                                     "--ads",
                                     "off",
                                     "--pref-int",
                                     "LastLevel=" + std::to_string(lastLevel),
                                     "--prefs",
                                     prefs};
    if (room > 0) {
        args.push_back("--room");
        args.push_back(std::to_string(room));
    }
    if (!tr::ParseOptions(args, &o, error)) return {};
    tr::Driver d(o, GameHooksForDriver());
    if (!d.Start(error)) return {};
    auto* r = dynamic_cast<tr::SdlRenderer*>(&d.Backend()->Renderer());
    using Key = std::tuple<std::string, int, int>;
    std::map<Key, std::pair<int, tr::PictureList::Entry>> seen;
    std::set<Key> last;
    using TextKey = std::tuple<std::string, int, bool, int, int, float, float, float>;
    std::map<TextKey, std::pair<int, tr::PictureList::TextEntry>> seenTexts;
    std::set<TextKey> lastTexts;
    // Only the scene itself: the splash goes on to the home screen on its own.
    for (int f = 0; f < kFrames && tr::Engine::Get().ActiveSceneName() == scene; ++f) {
        const bool draw = f % 2 == 0 || f == kFrames - 1;
        if (draw) d.Backend()->RequestDrawNextFrame();
        d.Frames(1);
        if (!draw || !r) continue;
        last.clear();
        lastTexts.clear();
        for (const tr::DrawCommand& c : r->LastFrame()) {
            if (c.kind == tr::DrawCommand::Kind::Text && !c.text.text.empty()) {
                const tr::TextDraw& t = c.text;
                const TextKey k{t.text,
                                int(std::lround(t.fontPx)),
                                t.bold,
                                int(std::floor(t.boxWidth)),
                                int(std::floor(t.boxHeight)),
                                t.color.r,
                                t.color.g,
                                t.color.b};
                auto& [count, e] = seenTexts[k];
                if (count++ == 0)
                    e = {t.text,    t.fontPx,  t.boxWidth,  t.bold,       t.color.r,
                         t.color.g, t.color.b, t.boxHeight, KeyOf(t.text)};
                lastTexts.insert(k);
                continue;
            }
            const tr::SpriteDraw& s = c.sprite;
            if (c.kind != tr::DrawCommand::Kind::Sprite || s.texture.empty() || s.texture.starts_with('@'))
                continue;
            const Key k{s.texture, int(std::lround(std::fabs(s.width))),
                        int(std::lround(std::fabs(s.height)))};
            auto& [count, e] = seen[k];
            if (count++ == 0)
                e = {s.texture, std::round(s.centerX - kW / 2.0f), std::round(s.centerY - kH / 2.0f),
                     float(std::get<1>(k)), float(std::get<2>(k))};
            last.insert(k);
        }
    }
    Recorded rec;
    std::vector<tr::PictureList::Entry>& out = rec.pictures;
    std::set<std::string> listed;
    for (const auto& [k, v] : seen) {
        if (v.first < kSteadyFrames / 2 && !last.count(k)) continue;
        out.push_back(v.second);
        listed.insert(std::get<0>(k));
    }
    for (const auto& [k, v] : seenTexts)
        if (v.first >= kSteadyFrames / 2 || lastTexts.count(k)) rec.texts.push_back(v.second);
    if (room > 0) {
        const std::string folder = "rooms/room" + std::to_string(room) + "/items";
        std::vector<std::string> items;
        for (const auto& f :
             std::filesystem::directory_iterator(tr::Engine::Get().AssetsDir() + "/" + folder))
            if (f.path().extension() == ".svg") items.push_back(folder + "/" + f.path().filename().string());
        std::sort(items.begin(), items.end());
        for (const std::string& t : items) {
            int w = 0, h = 0;
            if (listed.count(t) || !r) continue;
            r->SvgSize(t, &w, &h);
            if (w > 0 && h > 0) out.push_back({t, 0, 0, float(w), float(h)});
        }
    }
    d.Finish();
    return rec;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc > 1 && std::string(argv[1]) == "--check";
    const std::string outPath =
        argc > 1 && !check ? argv[1] : std::string(TR_ASSETS_DIR) + "/" + tr::Resources::kPictureListFile;
    tr::PictureList list;
    std::vector<std::pair<std::string, int>> scenes = {{"Splash", 0}, {"Home", 0}, {"Map", 0}};
    for (int room = 1; room <= roomfacts::RoomCount(); ++room) scenes.push_back({"Room", room});
    for (const auto& [scene, room] : scenes) {
        std::string error;
        Recorded rec = Record(scene, room, roomfacts::RoomCount(), &error);
        std::vector<tr::PictureList::Entry>& entries = rec.pictures;
        // The map of a new player shows locked rooms.
        if (scene == "Map" && error.empty()) {
            Recorded locked = Record(scene, room, 1, &error);
            for (tr::PictureList::Entry& e : locked.pictures)
                if (std::none_of(entries.begin(), entries.end(), [&](const tr::PictureList::Entry& k) {
                        return k.texture == e.texture && k.w == e.w && k.h == e.h;
                    }))
                    entries.push_back(std::move(e));
            for (tr::PictureList::TextEntry& t : locked.texts)
                if (std::none_of(rec.texts.begin(), rec.texts.end(),
                                 [&](const tr::PictureList::TextEntry& k) {
                                     return k.text == t.text && k.fontPx == t.fontPx &&
                                            k.boxWidth == t.boxWidth && k.bold == t.bold;
                                 }))
                    rec.texts.push_back(std::move(t));
        }
        if (!error.empty()) {
            std::fprintf(stderr, "picturelist: %s: %s\n", scene.c_str(), error.c_str());
            return 1;
        }
        const std::string key = tr::PictureList::Key(scene, room > 0 ? std::to_string(room) : "");
        if (!check)
            std::printf("%-8s %zu pictures, %zu labels\n", key.c_str(), entries.size(), rec.texts.size());
        list.Set(key, std::move(entries));
        list.SetTexts(key, std::move(rec.texts));
    }
    const std::string text = list.Format();
    if (check) {
        std::ifstream in(outPath, std::ios::binary);
        std::ostringstream old;
        old << in.rdbuf();
        if (old.str() == text) {
            std::printf("%s is current\n", outPath.c_str());
            return 0;
        }
        // The first line that differs says which scene moved.
        std::istringstream a(old.str()), b(text);
        std::string la, lb;
        int line = 1;
        while (std::getline(a, la) && std::getline(b, lb) && la == lb) ++line;
        std::fprintf(stderr,
                     "picturelist: %s is out of date (line %d: has \"%s\", the scenes draw \"%s\"); run make "
                     "pictures\n",
                     outPath.c_str(), line, la.c_str(), lb.c_str());
        return 1;
    }
    std::ofstream out(outPath, std::ios::binary);
    out << text;
    if (!out) {
        std::fprintf(stderr, "picturelist: cannot write %s\n", outPath.c_str());
        return 1;
    }
    std::printf("wrote %s\n", outPath.c_str());
    return 0;
}
