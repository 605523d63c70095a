// Lists what each room's content table asks of the art: every entry with its anchors and templates,
// headed by the complete sorted lists of template and anchor names.
//
//   contentlist                 all rooms to stdout
//   contentlist N               room N only
//   contentlist --write DIR     DIR/room1.txt .. DIR/roomN.txt

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "RoomNeeds.h"

namespace {

// The separator goes in only once text is non-empty, so a list of one has none and an empty list
// gives an empty string.
std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

// Default stream formatting drops trailing zeros, so 90.0f prints as 90 and 0.5f as 0.5; the
// private stream leaves the caller's format state alone.
std::string FloatText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// One line per anchor saying which entry uses it and how.
std::map<std::string, std::string, decltype(&roomneeds::AnchorLess)> AnchorUses(const RoomMap& room) {
    // The comparator type is a plain function pointer, so the function itself must be passed here;
    // a default-constructed map would hold a null pointer and call it on insertion.
    std::map<std::string, std::string, decltype(&roomneeds::AnchorLess)> uses(roomneeds::AnchorLess);
    auto add = [&uses](const std::string& anchor, const std::string& use) {
        // Indexing creates an empty line at an anchor's first use, which is how the next statement
        // knows whether a "; " is due.
        std::string& line = uses[anchor];
        line += line.empty() ? use : "; " + use;
    };
    for (const auto& [key, data] : room) {
        const std::string action = ToString(data.ACTION);
        for (const std::string& start : roomfacts::SplitList(data.START_POS_ANCHORS)) {
            std::string use = "start of " + key + " (" + action;
            if (data.ACTION == ItemActionType::clean) use += std::string(" with ") + ToString(data.TOOL);
            add(start, use + ")");
        }
        if (!data.END_POS_ANCHOR.empty()) {
            std::string use = "end of " + key + " (" + action;
            // With a holder H, a changeSprite entry K reads "end of K (changeSprite: its end state
            // shows here, inside holder H)".
            if (data.ACTION == ItemActionType::changeSprite) use += ": its end state shows here";
            if (!data.ITEM_HOLDER.empty()) use += ", inside holder " + data.ITEM_HOLDER;
            add(data.END_POS_ANCHOR, use + ")");
        }
        for (const std::string& alt : roomfacts::SplitList(data.END_POS_ANCHOR2)) {
            add(alt, "alternative end of " + key);
        }
    }
    return uses;
}

// The table reference is to whichever room ItemsData has active, and RoomTable switches that, so
// finish one room's output before asking for another.
void WriteRoom(std::ostream& out, int roomNo) {
    const RoomMap& room = roomneeds::RoomTable(roomNo);
    const roomneeds::RoomNeeds needs = roomneeds::NeedsOf(room);

    out << "# room" << roomNo << ": " << room.size() << " entries\n";
    out << "# assets/rooms/room" << roomNo << "/items/<Template>.svg for every template, every anchor in "
        << "assets/rooms/room" << roomNo << "/layout.json\n";
    // This legend is fixed text: the 122 px distances are stated here, not measured.
    out << "# A.. = where the item lies in the untidy room; E.. = where it belongs (a changeSprite item's E "
           "is where\n"
        << "# its end state shows). A start anchor of a move/moveAndChangeSprite item stays >= 122 px from "
           "its own\n"
        << "# end anchor; drop-target end anchors stay >= 122 px apart unless they are alternatives of each "
           "other.\n\n";
    // Both counts are of distinct names, since NeedsOf gathers them in sets; a template shared by
    // two entries counts once.
    out << "TEMPLATES (" << needs.templates.size() << "): " << Join(needs.templates, " ") << "\n";
    out << "ANCHORS (" << needs.anchors.size() << "): " << Join(needs.anchors, " ") << "\n\n";

    out << "ENTRIES, in table order\n";
    int index = 0;
    for (const auto& [key, data] : room) {
        ++index;
        out << index << ". " << key << "  item " << ItemsData::ItemName(key) << ", " << ToString(data.ACTION);
        if (data.TOOL != ToolType::none) out << ", tool " << ToString(data.TOOL);
        out << "\n";
        out << "     start " << data.START_POS_ANCHORS;
        if (!data.END_POS_ANCHOR.empty()) out << "  end " << data.END_POS_ANCHOR;
        // Both lists are printed raw, unsplit. PREFAB2 shows here only beside alternative anchors,
        // but its names still reach the templates line below.
        if (!data.END_POS_ANCHOR2.empty()) out << "  alt " << data.END_POS_ANCHOR2 << " as " << data.PREFAB2;
        if (data.START_ROT != 0) out << "  rot " << data.START_ROT;
        // kSameAsStartRot marks an entry with no end rotation of its own, so nothing is printed
        // for it.
        if (data.END_ROT != ItemData::kSameAsStartRot) out << "  end rot " << FloatText(data.END_ROT);
        if (data.END_SCALE_FACTOR != 1.0f) out << "  end scale " << FloatText(data.END_SCALE_FACTOR);
        out << "\n";
        if (!data.ITEM_HOLDER.empty()) {
            out << "     holder " << data.ITEM_HOLDER << (data.DESTROY_WITH_I_H ? " (destroyed with it)" : "")
                << "\n";
        }
        if (!data.ITEMS_LIST.empty()) out << "     list " << data.ITEMS_LIST << "\n";
        out << "     templates " << Join(roomneeds::TemplatesOf(key, data), " ") << "\n";
    }

    out << "\nANCHOR USES\n";
    // AnchorUses sorts with AnchorLess too, so these lines follow the order of the ANCHORS list
    // above, A2 before A10.
    for (const auto& [anchor, use] : AnchorUses(room)) out << anchor << ": " << use << "\n";
}

// Returns exit status 2 for main to pass on, distinct from the 1 of a failed write.
int Usage() {
    std::cerr << "usage: contentlist [ROOM | --write DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 1) {
        for (int roomNo = 1; roomNo <= roomfacts::RoomCount(); ++roomNo) {
            WriteRoom(std::cout, roomNo);
            std::cout << "\n";
        }
        return 0;
    }
    const std::string first = argv[1];
    // A --write without its directory matches neither this test nor the room test below, and ends
    // in Usage.
    if (first == "--write" && argc == 3) {
        for (int roomNo = 1; roomNo <= roomfacts::RoomCount(); ++roomNo) {
            const std::string path = std::string(argv[2]) + "/room" + std::to_string(roomNo) + ".txt";
            std::ofstream file(path);
            WriteRoom(file, roomNo);
            // A stream that failed to open stays failed through WriteRoom, so a missing directory
            // is caught here; files of earlier rooms remain.
            if (!file.good()) {
                std::cerr << "contentlist: cannot write " << path << "\n";
                return 1;
            }
            std::cout << "wrote " << path << "\n";
        }
        return 0;
    }
    // Exactly one digit is accepted, so "0", "9" and "12" go to Usage. The bounds are literals,
    // separate from the RoomCount() that limits the loops above.
    if (argc == 2 && first.size() == 1 && first[0] >= '1' && first[0] <= '8') {
        WriteRoom(std::cout, first[0] - '0');
        return 0;
    }
    return Usage();
}
