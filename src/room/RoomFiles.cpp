// Reading and checking the room folders: every file of a room against the others and against its art.
#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/FileText.h"
#include "room/RoomCatalog.h"
#include "room/RoomFacts.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A fault found while reading: the message is the whole line.
struct Fault {
    std::string line;
};

// On failure *why holds only the reason, without the file's name; Open passes it to Fail, which
// puts the folder and file in front.
bool ReadJson(const fs::path& path, json* out, std::string* why) {
    std::string text;
    if (!tr::ReadWholeFile(path.string(), &text)) {
        *why = "missing";
        return false;
    }
    try {
        *out = json::parse(text);
    } catch (const json::exception& ex) {
        *why = std::string("does not parse: ") + ex.what();
        return false;
    }
    return true;
}

// Tries the values from 0 up to and including last, so last has to be the highest enumerator: one
// placed after it would not be recognised. The match is exact, case included, and *out stays
// untouched when no name fits.
template <typename Enum>
bool EnumFromName(const std::string& name, Enum last, Enum* out) {
    for (int v = 0; v <= static_cast<int>(last); ++v) {
        if (name == ToString(static_cast<Enum>(v))) {
            *out = static_cast<Enum>(v);
            return true;
        }
    }
    return false;
}

// Joins the names of values 0 to last with ", " for the fault lines, so a wrong name is answered
// with the accepted ones.
template <typename Enum>
std::string EnumNames(Enum last) {
    std::string names;
    for (int v = 0; v <= static_cast<int>(last); ++v)
        names += (v ? ", " : "") + std::string(ToString(static_cast<Enum>(v)));
    return names;
}

// Reads one room folder; throws Fault naming the file, the record and the field.
class RoomReader {
public:
    RoomReader(const fs::path& dir, std::string shown, bool checkArt)
        : m_dir(dir), m_shown(std::move(shown)), m_checkArt(checkArt) {}

    // The order matters. Anchors and templates are gathered first because the task and tutorial
    // checks look names up in them. Holders are checked only after all tasks are in, since a
    // record may name a holder that comes further down in the file.
    RoomContent Read() {
        if (m_checkArt) {
            ReadAnchors();
            ListTemplates();
        }
        RoomContent room;
        ReadTasks(&room.tasks);
        CheckHolders(room.tasks);
        ReadFacts(&room);
        return room;
    }

private:
    // Being [[noreturn]], a call to it works as a guard: the code after it can rely on the
    // condition just checked. Read at the end of the file catches the Fault and turns it into
    // *error.
    [[noreturn]] void Fail(const std::string& file, const std::string& text) const {
        throw Fault{m_shown + "/" + file + ": " + text};
    }

    json Open(const std::string& file) const {
        json j;
        std::string why;
        if (!ReadJson(m_dir / file, &j, &why)) Fail(file, why);
        return j;
    }

    void ReadAnchors() {
        const json layout = Open("layout.json");
        // The const operator[] of a json object must not be given a key it lacks, so contains()
        // has to come before the lookup.
        if (!layout.is_object() || !layout.contains("anchors") || !layout["anchors"].is_object())
            Fail("layout.json", "no \"anchors\" object");
        for (const auto& [name, p] : layout["anchors"].items()) m_anchors.insert(name);
    }

    // The room's item art, listed once rather than looked up name by name.
    void ListTemplates() {
        // With an error code a missing items folder throws nothing and just leaves the set empty;
        // the first record whose template is looked up then reports the fault by name.
        std::error_code ec;
        for (fs::directory_iterator it(m_dir / "items", ec), end; !ec && it != end; it.increment(ec)) {
            const std::string file = it->path().filename().string();
            // The size test leaves out a file called just ".svg", which would stand for a template
            // with an empty name.
            if (file.size() > 4 && file.ends_with(".svg") && it->is_regular_file(ec))
                m_templates.insert(file);
        }
    }

    bool HasTemplate(const std::string& name) const { return m_templates.count(name + ".svg") != 0; }

    void ReadTasks(RoomMap* tasks) {
        const json list = Open("tasks.json");
        if (!list.is_array()) Fail("tasks.json", "is not a list of records [ {...}, ... ]");
        int number = 0;
        for (const json& record : list) {
            // Counted from 1 and raised before any check, so the first record of the list is
            // reported as "record 1".
            ++number;
            std::string where = "record " + std::to_string(number);
            if (!record.is_object()) Fail("tasks.json", where + ": is not an object {...}");
            if (!record.contains("key") || !record["key"].is_string() ||
                record["key"].get<std::string>().empty())
                Fail("tasks.json", where + ": key: needs the item's name");
            const std::string key = record["key"].get<std::string>();
            where += " \"" + key + "\"";
            ItemData data = ReadRecord(record, where);
            // Has to run before the insert, which moves the data away.
            CheckArt(key, data, where);
            // Uniqueness is for the whole key, not the item name: "Cobweb*1" and "Cobweb*2" can
            // both be in a room, a second "Cobweb*2" cannot.
            if (!tasks->insert(key, std::move(data)))
                Fail("tasks.json", where + ": key: used twice in the room");
        }
        if (tasks->empty()) Fail("tasks.json", "has no records");
    }

    // Goes through the fields the record has, so a field left out keeps its ItemData default. A
    // new field needs its own branch here, or every record using it is refused.
    ItemData ReadRecord(const json& record, const std::string& where) const {
        ItemData d;
        // This helper and number() look the field up without testing that it exists; they may only
        // be called with a name the loop below has found in the record.
        auto text = [&](const char* field, std::string* out) {
            const json& v = record[field];
            if (!v.is_string()) Fail("tasks.json", where + ": " + field + ": needs a text \"...\"");
            *out = v.get<std::string>();
        };
        auto number = [&](const char* field) {
            const json& v = record[field];
            if (!v.is_number()) Fail("tasks.json", where + ": " + field + ": needs a number");
            return v.get<double>();
        };
        // Without this test a record lacking ACTION would silently become a rotate task, the
        // default of ItemData.
        if (!record.contains("ACTION")) Fail("tasks.json", where + ": ACTION: missing");
        for (const auto& [field, v] : record.items()) {
            const char* f = field.c_str();
            // ReadTasks has already read the key; the empty branch only keeps it from ending up as
            // an unknown field.
            if (field == "key") {
            } else if (field == "ACTION") {
                std::string name;
                text(f, &name);
                if (!EnumFromName(name, ItemActionType::none, &d.ACTION))
                    Fail("tasks.json", where + ": ACTION: \"" + name + "\" is no action (" +
                                           EnumNames(ItemActionType::none) + ")");
            } else if (field == "TOOL") {
                std::string name;
                text(f, &name);
                if (!EnumFromName(name, ToolType::none, &d.TOOL))
                    Fail("tasks.json",
                         where + ": TOOL: \"" + name + "\" is no tool (" + EnumNames(ToolType::none) + ")");
            } else if (field == "SCALE") {
                // The size is tested before the elements, so v[0] and v[1] are touched only when
                // both exist.
                if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
                    Fail("tasks.json", where + ": SCALE: needs [x, y]");
                d.SCALE = {v[0].get<float>(), v[1].get<float>()};
            } else if (field == "END_SCALE_FACTOR") {
                d.END_SCALE_FACTOR = static_cast<float>(number(f));
            } else if (field == "END_ROT") {
                d.END_ROT = static_cast<float>(number(f));
            } else if (field == "START_ROT") {
                // Whole degrees only: 90 passes, while 90.5 and also 90.0 are refused, because the
                // parser stores both as floating point. END_ROT takes fractions.
                if (!v.is_number_integer()) Fail("tasks.json", where + ": START_ROT: needs whole degrees");
                d.START_ROT = v.get<int32_t>();
            } else if (field == "DESTROY_WITH_I_H") {
                if (!v.is_boolean()) Fail("tasks.json", where + ": DESTROY_WITH_I_H: needs true or false");
                d.DESTROY_WITH_I_H = v.get<bool>();
            } else if (field == "END_POS_ANCHOR") {
                text(f, &d.END_POS_ANCHOR);
            } else if (field == "START_POS_ANCHORS") {
                text(f, &d.START_POS_ANCHORS);
            } else if (field == "ITEM_HOLDER") {
                text(f, &d.ITEM_HOLDER);
            } else if (field == "ITEMS_LIST") {
                text(f, &d.ITEMS_LIST);
            } else if (field == "END_POS_ANCHOR2") {
                text(f, &d.END_POS_ANCHOR2);
            } else if (field == "PREFAB2") {
                text(f, &d.PREFAB2);
            } else {
                // A misspelt field stops the load here; ignored, it would leave the default in
                // place with nothing to show for it.
                Fail("tasks.json", where + ": " + field + ": no such field");
            }
        }
        return d;
    }

    // Without m_checkArt the anchor set was not filled, so the lookup has to be skipped or each
    // name would fail.
    void CheckAnchor(const std::string& name, const std::string& where, const char* field) const {
        if (m_checkArt && !m_anchors.count(name))
            Fail("tasks.json", where + ": " + field + ": anchor \"" + name + "\" is not in layout.json");
    }

    void CheckTemplate(const std::string& name, const std::string& where, const char* field) const {
        if (m_checkArt && !HasTemplate(name))
            Fail("tasks.json",
                 where + ": " + field + ": template \"" + name + "\" has no items/" + name + ".svg");
    }

    // The rules on the record itself, such as a missing start anchor or a clean task without a
    // tool, hold with or without m_checkArt; only the lookups in CheckTemplate and CheckAnchor
    // depend on it.
    void CheckArt(const std::string& key, const ItemData& d, const std::string& where) const {
        const std::string name = ItemsData::ItemName(key);
        CheckTemplate(name, where, "key");
        // Only a two-state item changes its name here: "Cup2_A" also needs items/Cup2_B.svg, while
        // "Cobweb" stays "Cobweb" and needs one file.
        if (name != ItemsData::EndStateName(name)) CheckTemplate(ItemsData::EndStateName(name), where, "key");
        // Tested on the split list rather than the raw text, so a value of ";" counts as naming no
        // anchor too.
        if (roomfacts::SplitList(d.START_POS_ANCHORS).empty())
            Fail("tasks.json", where + ": START_POS_ANCHORS: names no anchor");
        for (const std::string& a : roomfacts::SplitList(d.START_POS_ANCHORS))
            CheckAnchor(a, where, "START_POS_ANCHORS");
        if (roomfacts::HasEndAnchor(d.ACTION) && d.END_POS_ANCHOR.empty())
            Fail("tasks.json", where + ": END_POS_ANCHOR: a " + ToString(d.ACTION) + " task needs one");
        if (!d.END_POS_ANCHOR.empty()) CheckAnchor(d.END_POS_ANCHOR, where, "END_POS_ANCHOR");
        const std::vector<std::string> alts = roomfacts::SplitList(d.END_POS_ANCHOR2);
        for (const std::string& a : alts) CheckAnchor(a, where, "END_POS_ANCHOR2");
        const std::vector<std::string> prefabs = roomfacts::SplitList(d.PREFAB2);
        for (const std::string& p : prefabs) CheckTemplate(p, where, "PREFAB2");
        // An empty PREFAB2 is fine with any number of alternatives. Otherwise the counts must
        // agree: two templates with "A1;A2" pass, one template with "A1;A2" fails. Empty pieces
        // are dropped before counting.
        if (!prefabs.empty() && prefabs.size() != alts.size())
            Fail("tasks.json", where + ": PREFAB2: needs one template per END_POS_ANCHOR2 anchor");
        if (d.ACTION == ItemActionType::clean && d.TOOL == ToolType::none)
            Fail("tasks.json", where + ": TOOL: a clean task needs the tool that removes it");
    }

    // Every holder a task names is an item of the room, and a holder lists exactly what names it.
    void CheckHolders(const RoomMap& tasks) const {
        std::set<std::string> items;
        // Holders are named by item name, not by key, so the part from "*" on is cut off:
        // "Cobweb*1" and "Cobweb*2" give one entry, "Cobweb".
        for (const auto& [key, d] : tasks) items.insert(ItemsData::ItemName(key));
        int number = 0;
        for (const auto& [key, d] : tasks) {
            ++number;
            const std::string where = "record " + std::to_string(number) + " \"" + key + "\"";
            if (!d.ITEM_HOLDER.empty() && !items.count(d.ITEM_HOLDER))
                Fail("tasks.json", where + ": ITEM_HOLDER: \"" + d.ITEM_HOLDER + "\" is no item of the room");
            // First direction: this record is taken as a holder, and each name in its list must
            // belong to a record that names it back in ITEM_HOLDER.
            const std::string holderName = ItemsData::ItemName(key);
            for (const std::string& listed : roomfacts::SplitList(d.ITEMS_LIST)) {
                // A two-state item is listed in the form it is put away in ("Cup2_B" for "Cup2_A").
                const bool known = std::any_of(tasks.begin(), tasks.end(), [&](const RoomMap::Entry& e) {
                    const std::string name = ItemsData::ItemName(e.first);
                    // Either form passes here: "Cup2_B" in the list is matched by the key
                    // "Cup2_A*1", whose name "Cup2_A" has the end state "Cup2_B".
                    return (name == listed || ItemsData::EndStateName(name) == listed) &&
                           e.second.ITEM_HOLDER == holderName;
                });
                if (!known)
                    Fail("tasks.json", where + ": ITEMS_LIST: \"" + listed +
                                           "\" is no item of the room that has this holder");
            }
            if (d.ITEM_HOLDER.empty()) continue;
            // The holder opens only once everything in its list is in it: what it does not list never counts.
            const std::string stored = ItemsData::EndStateName(ItemsData::ItemName(key));
            // The loop does not stop at the first holder found: if several keys share the holder's
            // item name, each of those records has to list the item.
            for (const auto& [holderKey, holder] : tasks) {
                if (ItemsData::ItemName(holderKey) != d.ITEM_HOLDER) continue;
                const std::vector<std::string> list = roomfacts::SplitList(holder.ITEMS_LIST);
                if (std::find(list.begin(), list.end(), stored) == list.end())
                    Fail("tasks.json", where + ": ITEM_HOLDER: \"" + d.ITEM_HOLDER + "\" does not list \"" +
                                           stored + "\" in its ITEMS_LIST");
            }
        }
    }

    // Only time is required; backgroundShift and tutorial keep their defaults when left out.
    void ReadFacts(RoomContent* room) const {
        const json facts = Open("room.json");
        if (!facts.is_object()) Fail("room.json", "is not an object {...}");
        for (const auto& [field, v] : facts.items()) {
            if (field == "time") {
                // The type test comes first, so get<int>() is not reached for a text or a
                // fraction.
                if (!v.is_number_integer() || v.get<int>() <= 0)
                    Fail("room.json", "time: needs the seconds on the clock (a whole number > 0)");
                room->time = v.get<int>();
            } else if (field == "backgroundShift") {
                if (!v.is_number()) Fail("room.json", "backgroundShift: needs a number");
                room->backgroundShift = v.get<float>();
            } else if (field == "tutorial") {
                ReadTutorial(v, &room->tutorial);
            } else {
                Fail("room.json", field + ": no such field");
            }
        }
        // A time of 0 in the file was refused above, so 0 here can only be the untouched default.
        if (room->time == 0) Fail("room.json", "time: missing");
    }

    void ReadTutorial(const json& v, TutorialPlaces* t) const {
        if (!v.is_object())
            Fail("room.json", "tutorial: needs {\"tool\": ..., \"tap\": ..., \"drag\": ..., \"drop\": ...}");
        // Ties the place names used in room.json to the fields they fill; a new place needs a line
        // here and in the message above.
        const std::pair<const char*, std::string*> places[] = {
            {"tool", &t->F1End}, {"tap", &t->F2Start}, {"drag", &t->F3Start}, {"drop", &t->F3End}};
        for (const auto& entry : v.items()) {
            const std::string field = entry.key();
            const json& value = entry.value();
            auto it = std::find_if(std::begin(places), std::end(places),
                                   [&](const auto& p) { return field == p.first; });
            if (it == std::end(places)) Fail("room.json", "tutorial: " + field + ": no such place");
            if (!value.is_string()) Fail("room.json", "tutorial: " + field + ": needs an anchor name");
            *it->second = value.get<std::string>();
            // An empty name is accepted as "no such place in this room", and a place left out
            // stays empty in the same way.
            if (m_checkArt && !it->second->empty() && !m_anchors.count(*it->second))
                Fail("room.json",
                     "tutorial: " + field + ": anchor \"" + *it->second + "\" is not in layout.json");
        }
    }

    fs::path m_dir;
    std::string m_shown;
    bool m_checkArt;
    // Filled by ReadAnchors, names only; the positions in layout.json are not kept here.
    std::set<std::string> m_anchors;
    std::set<std::string> m_templates;  // file names in items/
};

}  // namespace

namespace roomcatalog {

// *rooms is emptied at the start and filled only after the last room has been read, so a fault in
// any room leaves it empty, not half filled.
bool Read(const std::string& assetsDir, std::vector<RoomContent>* rooms, std::string* error, bool checkArt) {
    rooms->clear();
    const fs::path base = fs::path(assetsDir) / "rooms";
    std::error_code ec;
    int count = 0;
    while (fs::is_directory(base / ("room" + std::to_string(count + 1)), ec)) ++count;
    // A folder past a gap would be a room nobody reaches.
    for (const auto& entry : fs::directory_iterator(base, ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_directory() || name.rfind("room", 0) != 0) continue;
        const std::string digits = name.substr(4);
        // Only "room" followed by digits alone is taken for a room; a folder such as "room_old" is
        // passed over and may stay beside them.
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        // With room1, room2 and room4 the count stops at 2, and 4 > 2 reports room4 as coming
        // after the missing room3.
        if (std::stoll(digits) > count) {
            *error = (base / name).string() + ": comes after a gap (no rooms/room" +
                     std::to_string(count + 1) + "); rooms are numbered from 1 without gaps";
            return false;
        }
    }
    if (count == 0) {
        *error = base.string() + ": no room folders (room1, room2, ...)";
        return false;
    }
    std::vector<RoomContent> read;
    try {
        // Rooms are read in number order, which puts room n at index n - 1, where
        // roomcatalog::Room looks for it.
        for (int n = 1; n <= count; ++n) {
            const fs::path dir = base / ("room" + std::to_string(n));
            read.push_back(RoomReader(dir, dir.string(), checkArt).Read());
        }
    } catch (const Fault& f) {
        *error = f.line;
        return false;
    }
    *rooms = std::move(read);
    return true;
}

}  // namespace roomcatalog
