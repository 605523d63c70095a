// Checks the game's assets against the content table: every room's tasks and facts as the game reads them,
// its layout, background and item templates, the SVG subset the game can draw, anchor placement, the tool
// pictures and the sound clips.
//
//   assetcheck [ASSETS_DIR]     (default: the source tree's assets folder)
//
// Exit 0 with a one-line summary when all is well; exit 1 listing every problem.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../contentlist/RoomNeeds.h"
#include "SvgSubset.h"

namespace fs = std::filesystem;

namespace {

// Collects everything wrong with an assets folder in a single pass and prints it at the end, so
// one bad file doesn't hide the next. The room tables are read first, because they decide which
// templates and anchors each room's folder and layout must supply. Rooms are then checked one by
// one, followed by the SVG files as a whole, the tool pictures and the sounds. Findings go into
// two shared lists: problems make the run fail, while warnings are only printed. Positions are in
// pixels of the 1920 x 1080 reference screen.
constexpr double kScreenWidth = 1920;
constexpr double kScreenHeight = 1080;
// The snap radius of 1.13 world units, at 108 reference pixels per unit.
constexpr double kMinDistance = 122;

// Names without folder or extension; each must exist as an SVG in the tools folder.
const char* const kToolPictures[] = {"Duster", "Brush", "Sponge"};
const char* const kAudioClips[] = {"buttonClick",   "menuMusic", "gameplayMusic", "toolClick",
                                   "taskCompleted", "error",     "timeCountdown", "levelCleared",
                                   "levelFailed",   "popup",     "starLit"};

// A position in reference pixels. It can lie off screen, because the range is checked separately
// from the reading.
struct Point {
    double x = 0;
    double y = 0;
};

double Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Rounds for messages only. The limits are compared on the unrounded values, so a distance of
// 121.6 is printed as 122 and still counts as too close.
std::string Px(double value) {
    std::ostringstream out;
    out << std::lround(value);
    return out.str();
}

// One object stands for one run: the lists and counts grow as the checks go and are not reset, so
// Run is meant to be called once.
class AssetCheck {
public:
    explicit AssetCheck(fs::path assets) : m_assets(std::move(assets)) {}

    int Run() {
        // Without the folder, every later check would report its own missing files, so the run
        // ends with this one message.
        if (!fs::is_directory(m_assets)) {
            std::cout << "assetcheck: assets folder " << m_assets.string() << " not found\n";
            return 1;
        }
        // Has to come first, since it fills m_rooms and the loop below visits only the rooms it
        // finds there.
        CheckRoomData();
        // Rooms are numbered from 1 in folder names and messages, so index 0 becomes room1.
        for (std::size_t i = 0; i < m_rooms.size(); ++i) CheckRoom(static_cast<int>(i + 1), m_rooms[i]);
        CheckSvgFiles();
        CheckTools();
        CheckAudio();

        // Warnings appear even in a run that passes, and they don't change the exit code.
        for (const std::string& warning : m_warnings) std::cout << "warning: " << warning << "\n";
        for (const std::string& problem : m_problems) std::cout << problem << "\n";
        if (!m_problems.empty()) {
            std::cout << "assetcheck: " << m_problems.size() << " problem"
                      << (m_problems.size() == 1 ? "" : "s") << " in " << m_assets.string() << "\n";
            return 1;
        }
        std::cout << "assetcheck: all good: " << m_rooms.size() << " rooms, " << m_entries << " entries, "
                  << m_templates << " templates, " << m_anchors << " anchors, " << m_svgFiles
                  << " SVG files, " << std::size(kAudioClips) << " sound clips in " << m_assets.string()
                  << "\n";
        return 0;
    }

private:
    // Reads in binary so that the bytes arrive unchanged. A file that can't be opened gives an
    // empty string, not an error.
    static std::string ReadFile(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Paths in messages read as they do in the repository.
    static std::string Shown(const fs::path& relative) { return "assets/" + relative.generic_string(); }

    // Adds the finding and lets the caller go on; a check that can't continue has to return by
    // itself.
    void Problem(const std::string& area, const std::string& text) {
        m_problems.push_back(area + ": " + text);
    }
    void Warning(const std::string& area, const std::string& text) {
        m_warnings.push_back(area + ": " + text);
    }

    // Accepts exactly two numbers, whole or fractional: [960, 540] becomes a point, while [960] or
    // ["960", 540] gives nothing. The caller decides how to report that.
    static std::optional<Point> ReadPoint(const nlohmann::json& value) {
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
            return std::nullopt;
        }
        return Point{value[0].get<double>(), value[1].get<double>()};
    }

    // The room files as the game reads them at start: their own content first (so the checks below have
    // the tables even when art is missing), then the art they name, reported in the game's own words.
    void CheckRoomData() {
        std::string error;
        // The false leaves out the art, so a missing picture can't stop the tables from being
        // read. If even this read fails, the reads below are skipped.
        if (!roomcatalog::Read(m_assets.string(), &m_rooms, &error, false)) {
            Problem("rooms", error);
            return;
        }
        // Read into a separate list, so a failure over the art doesn't disturb the tables already
        // held in m_rooms.
        std::vector<RoomContent> withArt;
        if (!roomcatalog::Read(m_assets.string(), &withArt, &error))
            Problem("rooms", "the game stops at " + error);
        // Only the error matters here; the map area itself is not used afterwards.
        MapArea map;
        if (!roomcatalog::ReadMap(m_assets.string(), &map, &error)) Problem("rooms", error);
    }

    // Checks first what needs no layout, then the layout. A layout that can't be opened or parsed
    // ends the room's checks, but by then its background and templates have been dealt with.
    void CheckRoom(int roomNo, const RoomContent& room) {
        const std::string area = "room" + std::to_string(roomNo);
        const fs::path roomDir = fs::path("rooms") / area;
        const RoomMap& table = room.tasks;
        // Derived from the room's task table, so a new task that names another template or anchor
        // is covered without any change here.
        const roomneeds::RoomNeeds needs = roomneeds::NeedsOf(table);
        m_entries += static_cast<int>(table.size());
        m_templates += static_cast<int>(needs.templates.size());
        m_anchors += static_cast<int>(needs.anchors.size());

        const fs::path background = roomDir / "background.svg";
        if (!fs::is_regular_file(m_assets / background)) {
            Problem(area, "background.svg missing (" + Shown(background) + ")");
        } else {
            // The shift is rounded to a whole pixel because the expected viewBox is written and
            // compared with whole numbers.
            CheckBackgroundFrame(area, background, static_cast<int>(std::lround(room.backgroundShift)));
        }

        for (const std::string& name : needs.templates) {
            const fs::path file = roomDir / "items" / (name + ".svg");
            if (!fs::is_regular_file(m_assets / file)) {
                Problem(area, "template \"" + name + "\" missing (" + Shown(file) + ")");
            }
        }

        const fs::path layoutPath = roomDir / "layout.json";
        std::ifstream layoutFile(m_assets / layoutPath);
        if (!layoutFile) {
            Problem(area, "layout.json missing (" + Shown(layoutPath) + ")");
            return;
        }
        nlohmann::json layout;
        // Parsing throws on malformed JSON. Catching it here turns the fault into a finding for
        // this room and lets the other rooms still be checked.
        try {
            layout = nlohmann::json::parse(layoutFile);
        } catch (const nlohmann::json::exception& error) {
            Problem(area, "layout.json does not parse (" + Shown(layoutPath) + "): " + error.what());
            return;
        }
        if (!layout.is_object()) {
            Problem(area, "layout.json is not a JSON object (" + Shown(layoutPath) + ")");
            return;
        }

        // Holds only the anchors that could be read, so the distance check never works with a
        // made-up position.
        std::map<std::string, Point> anchors;
        const auto anchorsJson = layout.find("anchors");
        if (anchorsJson == layout.end() || !anchorsJson->is_object()) {
            Problem(area, "layout.json has no \"anchors\" object");
        } else {
            for (const auto& [name, value] : anchorsJson->items()) {
                const std::optional<Point> point = ReadPoint(value);
                if (!point) {
                    Problem(area, "anchor \"" + name + "\" in layout.json is not [x, y]");
                    // A malformed anchor is reported once and left out of the map; the other
                    // anchors are still read.
                    continue;
                }
                anchors[name] = *point;
                CheckOnScreen(area, name, *point);
            }
        }
        for (const std::string& name : needs.anchors) {
            // Looks in the JSON and not in the map, so an anchor that is present but malformed
            // isn't reported again as missing. With no anchors object at all, the single message
            // above is enough.
            if (anchorsJson != layout.end() && anchorsJson->is_object() && !anchorsJson->contains(name)) {
                Problem(area, "anchor \"" + name + "\" missing from layout.json");
            }
        }

        CheckDistances(area, table, anchors);
        CheckTrash(area, layout);
        CheckItemOverrides(area, layout, needs);
    }

    // The screen edges count as on screen, so x = 0 and x = 1920 both pass. An anchor gets at most
    // one message: (300, 900) is within the margins but draws the tool bar warning, while (20,
    // 900) draws only the margin warning.
    void CheckOnScreen(const std::string& area, const std::string& name, Point p) {
        const std::string at = "(" + Px(p.x) + ", " + Px(p.y) + ")";
        if (p.x < 0 || p.x > kScreenWidth || p.y < 0 || p.y > kScreenHeight) {
            Problem(area, "anchor " + name + " at " + at + " lies off screen (x 0..1920, y 0..1080)");
            return;
        }
        if (p.x < 40 || p.x > 1880 || p.y < 170 || p.y > 1040) {
            Warning(area, "anchor " + name + " at " + at + " lies outside x 40..1880, y 170..1040");
        } else if (p.x < 620 && p.y > 860) {
            Warning(area, "anchor " + name + " at " + at + " lies under the tool bar (x < 620, y > 860)");
        }
    }

    // Applies two rules to the drop targets: an item must not start within snapping distance of
    // its own end, and two ends must not be so close that a drop could match both. Exactly 122 px
    // is accepted.
    void CheckDistances(const std::string& area, const RoomMap& table,
                        const std::map<std::string, Point>& anchors) {
        // Returns null for an anchor that is missing or malformed. Those have been reported
        // already, so the pairs they belong to are skipped.
        auto find = [&anchors](const std::string& name) -> const Point* {
            const auto it = anchors.find(name);
            return it == anchors.end() ? nullptr : &it->second;
        };
        // Keeps pointers into the table, which stay valid because the table isn't changed while
        // this runs.
        std::vector<const RoomMap::Entry*> dropTargets;
        for (const RoomMap::Entry& entry : table) {
            const auto& [key, data] = entry;
            if (!roomfacts::IsDropTarget(data.ACTION)) continue;
            dropTargets.push_back(&entry);
            const Point* end = find(data.END_POS_ANCHOR);
            if (!end) continue;
            for (const std::string& start : roomfacts::SplitList(data.START_POS_ANCHORS)) {
                const Point* from = find(start);
                // For example, a start at (500, 500) and an end at (600, 560) are about 117 px
                // apart, so the item would begin inside its own snap radius.
                if (from && Distance(*from, *end) < kMinDistance) {
                    Problem(area, "start anchor " + start + " of \"" + key + "\" is " +
                                      Px(Distance(*from, *end)) + " px from its end anchor " +
                                      data.END_POS_ANCHOR + " (must be >= 122)");
                }
            }
        }
        for (std::size_t i = 0; i < dropTargets.size(); ++i) {
            // Starting at i + 1 visits each pair once and never compares an entry with itself.
            for (std::size_t j = i + 1; j < dropTargets.size(); ++j) {
                const auto& [keyA, a] = *dropTargets[i];
                const auto& [keyB, b] = *dropTargets[j];
                const Point* endA = find(a.END_POS_ANCHOR);
                const Point* endB = find(b.END_POS_ANCHOR);
                if (!endA || !endB) continue;
                const std::vector<std::string> altsA = roomfacts::SplitList(a.END_POS_ANCHOR2);
                const std::vector<std::string> altsB = roomfacts::SplitList(b.END_POS_ANCHOR2);
                // Ends may be close together when one entry lists the other's end anchor as an
                // alternative. One direction is enough. Two entries that share an end anchor
                // without this have a distance of 0 and are reported.
                const bool alternatives =
                    std::find(altsA.begin(), altsA.end(), b.END_POS_ANCHOR) != altsA.end() ||
                    std::find(altsB.begin(), altsB.end(), a.END_POS_ANCHOR) != altsB.end();
                const double apart = Distance(*endA, *endB);
                if (!alternatives && apart < kMinDistance) {
                    Problem(area, "end anchors " + a.END_POS_ANCHOR + " of \"" + keyA + "\" and " +
                                      b.END_POS_ANCHOR + " of \"" + keyB + "\" are " + Px(apart) +
                                      " px apart (must be >= 122)");
                }
            }
        }
    }

    void CheckTrash(const std::string& area, const nlohmann::json& layout) {
        const auto trash = layout.find("trash");
        if (trash == layout.end()) {
            Problem(area, "\"trash\" missing from layout.json");
            return;
        }
        // The order matters: contains has to come before each [] because reading a missing key
        // from a const JSON object is undefined.
        const bool shaped = trash->is_object() && trash->contains("x") && (*trash)["x"].is_number() &&
                            trash->contains("y") && (*trash)["y"].is_number() && trash->contains("radius") &&
                            (*trash)["radius"].is_number();
        if (!shaped) {
            Problem(area, "\"trash\" in layout.json needs numbers x, y and radius");
            return;
        }
        if ((*trash)["radius"].get<double>() <= 0) Problem(area, "trash radius must be > 0");
        // Only the centre has to be on screen; the circle around it may reach past the edge.
        const Point centre{(*trash)["x"].get<double>(), (*trash)["y"].get<double>()};
        if (centre.x < 0 || centre.x > kScreenWidth || centre.y < 0 || centre.y > kScreenHeight) {
            Problem(area, "trash at (" + Px(centre.x) + ", " + Px(centre.y) + ") lies off screen");
        }
    }

    // Optional collider overrides: each must be a positive box or circle of a template the room uses.
    void CheckItemOverrides(const std::string& area, const nlohmann::json& layout,
                            const roomneeds::RoomNeeds& needs) {
        const auto items = layout.find("items");
        // A layout without overrides is complete as it is, so nothing is reported.
        if (items == layout.end()) return;
        if (!items->is_object()) {
            Problem(area, "\"items\" in layout.json is not an object");
            return;
        }
        for (const auto& [name, value] : items->items()) {
            // The binary search works only on sorted names, so it depends on NeedsOf returning the
            // templates in ascending order. An unused name is just a warning, and its collider is
            // still checked.
            if (!std::binary_search(needs.templates.begin(), needs.templates.end(), name)) {
                Warning(area, "layout.json \"items\" names \"" + name + "\", which the room does not use");
            }
            const nlohmann::json* collider =
                value.is_object() && value.contains("collider") ? &value["collider"] : nullptr;
            if (!collider) continue;
            bool good = false;
            // A box is looked at first, so when both shapes are given the circle is ignored. Any
            // other kind of collider leaves good at false.
            if (collider->is_object() && collider->contains("box")) {
                const std::optional<Point> box = ReadPoint((*collider)["box"]);
                good = box && box->x > 0 && box->y > 0;
            } else if (collider->is_object() && collider->contains("circle")) {
                good = (*collider)["circle"].is_number() && (*collider)["circle"].get<double>() > 0;
            }
            if (!good)
                Problem(area,
                        "collider of \"" + name + "\" in layout.json needs a box [w, h] or a circle r > 0");
        }
    }

    // The room picture is drawn in screen coordinates and painted out beyond them.
    void CheckBackgroundFrame(const std::string& area, const fs::path& relative, int shift) {
        std::vector<svgsubset::Tag> tags;
        std::string error;
        if (!svgsubset::ReadTags(ReadFile(m_assets / relative), tags, error))
            return;  // reported with the SVGs
        // Points into tags, so the vector must not change while root is in use. It stays null if
        // the file has no svg tag.
        const svgsubset::Tag* root = nullptr;
        for (const svgsubset::Tag& tag : tags) {
            if (tag.name == "svg") {
                root = &tag;
                break;
            }
        }
        // The frame reaches 240 px past the screen on the left and right and 135 px above and
        // below: -240 + 2400 = 1920 + 240 and -135 + 1350 = 1080 + 135. A shift of 30 moves its
        // top to -165.
        const std::string wanted = "-240 " + std::to_string(-135 - shift) + " 2400 1350";
        const std::string* viewBox = root ? root->Attribute("viewBox") : nullptr;
        std::istringstream numbers(viewBox ? *viewBox : "");
        double x = 0, y = 0, w = 0, h = 0;
        numbers >> x >> y >> w >> h;
        // The numbers are compared, not the text, so extra spaces or 2400.0 are accepted. Commas
        // make the reading fail, and so does a missing attribute, which is read as an empty
        // string.
        if (!viewBox || numbers.fail() || x != -240 || y != -135 - shift || w != 2400 || h != 1350) {
            Problem(area, "background.svg needs viewBox=\"" + wanted + "\" (" + Shown(relative) + ")");
        }
    }

    // Chooses the prefix for a message: rooms/room3/items/a.svg gives room3, so it lines up with
    // that room's other findings, and tools/Brush.svg gives tools.
    static std::string AreaOf(const fs::path& relative) {
        auto part = relative.begin();
        if (part != relative.end() && *part == "rooms" && std::next(part) != relative.end()) {
            return std::next(part)->string();
        }
        return part != relative.end() ? part->string() : std::string("assets");
    }

    void CheckSvgFiles() {
        std::vector<fs::path> files;
        // The error code forms of the directory calls are used so that an unreadable folder
        // becomes a finding and doesn't end the program with an exception.
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(m_assets, error); !error && it != fs::end(it);
             it.increment(error)) {
            if (it->is_regular_file() && it->path().extension() == ".svg") {
                files.push_back(fs::relative(it->path(), m_assets));
            }
        }
        if (error) Problem("assets", "cannot list " + m_assets.string() + ": " + error.message());
        // Directory order is unspecified, so sorting keeps the report the same from run to run.
        std::sort(files.begin(), files.end());
        for (const fs::path& relative : files) {
            ++m_svgFiles;
            const std::string area = AreaOf(relative);
            for (const std::string& finding : svgsubset::Check(ReadFile(m_assets / relative))) {
                Problem(area, Shown(relative) + " " + finding);
            }
            // Parsing is what matters here; a small raster keeps the check quick on full-screen pictures.
            SDL_RWops* stream = SDL_RWFromFile((m_assets / relative).string().c_str(), "rb");
            SDL_Surface* surface = stream ? IMG_LoadSizedSVG_RW(stream, 64, 64) : nullptr;
            // The sized SVG loader leaves the stream open, so it is closed here whether or not a
            // picture came out. A file that couldn't be opened has no stream and falls into the
            // same message below.
            if (stream) SDL_RWclose(stream);
            if (!surface) {
                Problem(area, Shown(relative) + " does not load: " + IMG_GetError());
            } else {
                SDL_FreeSurface(surface);
            }
        }
    }

    void CheckTools() {
        for (const char* name : kToolPictures) {
            const fs::path file = fs::path("tools") / (std::string(name) + ".svg");
            if (!fs::is_regular_file(m_assets / file)) {
                Problem("tools", std::string(name) + ".svg missing (" + Shown(file) + ")");
            }
        }
    }

    // Either format is enough for a clip; only when both files are absent is it a problem. The
    // sound itself is not decoded.
    void CheckAudio() {
        for (const char* clip : kAudioClips) {
            const fs::path wav = fs::path("audio") / (std::string(clip) + ".wav");
            const fs::path ogg = fs::path("audio") / (std::string(clip) + ".ogg");
            if (!fs::is_regular_file(m_assets / wav) && !fs::is_regular_file(m_assets / ogg)) {
                Problem("audio", "clip \"" + std::string(clip) + "\" missing (" + Shown(wav) + " or .ogg)");
            }
        }
    }

    fs::path m_assets;
    // In room order, with room 1 at index 0. Stays without usable tables if the first read fails.
    std::vector<RoomContent> m_rooms;
    std::vector<std::string> m_problems;
    std::vector<std::string> m_warnings;
    // The counts serve only the closing summary. They are sums over the rooms, so a template name
    // used in two rooms counts twice.
    int m_entries = 0;
    int m_templates = 0;
    int m_anchors = 0;
    int m_svgFiles = 0;
};

}  // namespace

// Wrong usage returns 2, which a script can tell apart from the 1 for bad assets. The default
// folder is a macro fixed when the tool is built.
int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: assetcheck [ASSETS_DIR]\n";
        return 2;
    }
    const fs::path assets = argc == 2 ? fs::path(argv[1]) : fs::path(TR_ASSETS_DIR);
    return AssetCheck(assets).Run();
}
