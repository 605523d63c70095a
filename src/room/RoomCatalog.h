// The rooms as the assets folder describes them. Each room is a folder rooms/room1, rooms/room2, ... (no
// gaps): its tasks in tasks.json, its facts in room.json, its anchors in layout.json, its picture and item
// art beside them. docs/rooms.md describes the files.
#pragma once

#include <string>
#include <vector>

#include "room/ItemsData.h"

// The anchors the first-play tutorial points at in a room (names under "ImageBG/Room" + n): the cobweb the
// duster goes to, an item a tap finishes at once ("" where the room has none), an item to drag and its place.
struct TutorialPlaces {
    std::string F1End;
    std::string F2Start;
    std::string F3Start;
    std::string F3End;
};

// One room's data, read and checked as a whole.
struct RoomContent {
    RoomMap tasks;              // the content table of the room, in file order
    int time = 0;               // seconds on the clock when the room starts
    float backgroundShift = 0;  // the picture's offset above (+) or below (-) the screen's middle, px
    TutorialPlaces tutorial;
};

// Where the map screen lays out the room buttons (rooms/map.json): a box of the 1920x1080 screen, top left
// origin, and the largest button size; the grid is worked out from the number of rooms.
struct MapArea {
    float x = 0, y = 0, width = 0, height = 0;
    float button = 0;
};

namespace roomcatalog {

// Reads every room folder under ASSETS_DIR/rooms. False with one line in *error naming the file, the record
// and the field of the first fault (an unknown action, an anchor layout.json lacks, a missing template, a
// holder listing an item the room does not have ...); *rooms is then left empty. Without checkArt only the
// files' own content is checked, not the templates and anchors they name.
bool Read(const std::string& assetsDir, std::vector<RoomContent>* rooms, std::string* error,
          bool checkArt = true);

// Reads ASSETS_DIR/rooms/map.json; false with one line naming the file and the field.
bool ReadMap(const std::string& assetsDir, MapArea* area, std::string* error);

// Reads the rooms and the map area of ASSETS_DIR into the game's catalogue; on a fault the catalogue is
// empty and *error holds the line.
bool Load(const std::string& assetsDir, std::string* error);

// Counts the room folders under ASSETS_DIR/rooms (room1, room2, ... up to the first missing) without
// reading them, for a start that shows its first frame before it reads the rooms: until the next Load,
// Count() is that number. Room() and Map() still read the rooms at their first use.
int CountFolders(const std::string& assetsDir);

// The loaded room 1..Count(), or null. Until a Load, the first use loads the engine's assets folder (or,
// without one, the source tree's), logging a fault.
const RoomContent* Room(int room);
int Count();
const MapArea& Map();

}  // namespace roomcatalog
