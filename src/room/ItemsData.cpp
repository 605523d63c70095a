/*
 * Holds the task tables of the eight rooms and picks the one in play. Init is the way in: it maps
 * a room number to a table and a fill function, runs the fill only while the table is empty, and
 * then makes that table the active one. The tables tie items together by plain strings: holders
 * name their contents, contents name their holder, and some items name each other's end places.
 * Two helpers translate such strings, one from key to item name, one from item name to end-state
 * name, so the spelling in the tables has to fit both.
 */
#include "room/ItemsData.h"

namespace {

using Act = ItemActionType;
using Tool = ToolType;

// Each room's entries in the order its items are built; a start list names every place the item may lie
// in the untidy room, one of them picked at random.
void FillRoom1(RoomMap& room) {
    // A key is the item name plus, where a room has several alike, a star and a number that keeps
    // the keys apart; ItemName turns Cobweb*1 and Cobweb*2 both into Cobweb. The designated
    // initialisers have to stay in the order in which ItemData declares its fields, or the entry
    // no longer compiles. START_ROT takes whole numbers while END_ROT is a float; a float constant
    // in START_ROT would be rejected as narrowing.
    room.insert("Cobweb*1",
                {.ACTION = Act::clean, .START_POS_ANCHORS = "A1;A3", .START_ROT = -45, .TOOL = Tool::duster});
    // START_ROT left out means 0. SCALE is left out by each entry of the eight tables, so every
    // item carries the default 45 by 45.
    room.insert("Cobweb*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A2", .TOOL = Tool::duster});
    // One of A4 and A5 gets the stain. No other entry of this room lists either of them, and the
    // same holds for the rest of its start anchors, so two items can't draw the same place. A new
    // entry needs an anchor of its own to keep that.
    room.insert(
        "Stain*1",
        {.ACTION = Act::clean, .START_POS_ANCHORS = "A4;A5", .START_ROT = -170, .TOOL = Tool::sponge});
    room.insert("Stain*2",
                {.ACTION = Act::clean, .START_POS_ANCHORS = "A6", .START_ROT = 28, .TOOL = Tool::sponge});
    // A clean entry names no end anchor but does name a TOOL, whose default is none. Throughout
    // the tables cobwebs take the duster, stains the sponge and dirt the brush.
    room.insert("Dirt*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A7;A9", .TOOL = Tool::brush});
    room.insert("Dirt*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A8", .TOOL = Tool::brush});
    // The _A ending goes with an item whose look changes: EndStateName makes Pillow_B of Pillow_A.
    // END_ROT has to be written out if the end is to differ from the start, as its default of -999
    // means the start rotation; 0.01 is a real angle and not that marker.
    room.insert("Pillow_A", {.ACTION = Act::moveAndChangeSprite,
                             .END_POS_ANCHOR = "E1",
                             .START_POS_ANCHORS = "A18;A34",
                             .END_ROT = 0.01f});
    // Two possible starts, A21 and A30, but a single end, E2. END_POS_ANCHOR holds one name;
    // further ends would go to END_POS_ANCHOR2.
    room.insert("Knob_A", {.ACTION = Act::moveAndChangeSprite,
                           .END_POS_ANCHOR = "E2",
                           .START_POS_ANCHORS = "A21;A30",
                           .END_ROT = 0.01f});
    // A changeSprite entry does name an end anchor, here E3, whereas the eraseSprite entries have
    // none. Leaving it out would give the item an empty anchor name.
    room.insert(
        "Blanket_A",
        {.ACTION = Act::changeSprite, .END_POS_ANCHOR = "E3", .START_POS_ANCHORS = "A10", .END_ROT = 0.01f});
    room.insert(
        "LampShade_A",
        {.ACTION = Act::changeSprite, .END_POS_ANCHOR = "E4", .START_POS_ANCHORS = "A11", .END_ROT = -90.0f});
    // A holder: ITEMS_LIST names what belongs in it, and each of the five names has an entry below
    // that points back with ITEM_HOLDER. Both sides are plain strings, so renaming Sock1 means
    // changing its key and this list together. END_ROT 90 repeats START_ROT and gives the same
    // angle as leaving it out.
    room.insert("Drawer", {.ACTION = Act::eraseSprite,
                           .START_POS_ANCHORS = "A12",
                           .START_ROT = 90,
                           .END_ROT = 90.0f,
                           .ITEMS_LIST = "Benkica;Sweater;Sock2;Sock1;Shorts"});
    // A plain move without a holder. The finished item keeps its name, since Candle has no _A for
    // EndStateName to change.
    room.insert("Candle",
                {.ACTION = Act::move, .END_POS_ANCHOR = "E5", .START_POS_ANCHORS = "A13", .END_ROT = 0.01f});
    // The factor 0.6 makes the sweater end smaller than it lies in the room. ITEM_HOLDER repeats
    // the holder's key letter for letter, and DESTROY_WITH_I_H, false by default, ties the item to
    // the end of its holder.
    room.insert("Sweater", {.ACTION = Act::move,
                            .END_SCALE_FACTOR = 0.6f,
                            .END_POS_ANCHOR = "E6",
                            .START_POS_ANCHORS = "A17;A32",
                            .ITEM_HOLDER = "Drawer",
                            .DESTROY_WITH_I_H = true});
    // The five things for the drawer have an end anchor each, E6 to E10, so no two of them share
    // an end.
    room.insert("Benkica", {.ACTION = Act::move,
                            .END_SCALE_FACTOR = 0.7f,
                            .END_POS_ANCHOR = "E7",
                            .START_POS_ANCHORS = "A14",
                            .ITEM_HOLDER = "Drawer",
                            .DESTROY_WITH_I_H = true});
    room.insert("Sock2", {.ACTION = Act::move,
                          .END_SCALE_FACTOR = 0.7f,
                          .END_POS_ANCHOR = "E8",
                          .START_POS_ANCHORS = "A26;A35",
                          .ITEM_HOLDER = "Drawer",
                          .DESTROY_WITH_I_H = true});
    // The only start list with three places. Sock1 and Sock2 carry no star, so ItemName leaves the
    // digit on and they stay two different names in the drawer's list; written as Sock*1 and
    // Sock*2, both would become Sock.
    room.insert("Sock1", {.ACTION = Act::move,
                          .END_SCALE_FACTOR = 0.7f,
                          .END_POS_ANCHOR = "E9",
                          .START_POS_ANCHORS = "A27;A28;A33",
                          .ITEM_HOLDER = "Drawer",
                          .DESTROY_WITH_I_H = true});
    room.insert("Shorts", {.ACTION = Act::move,
                           .END_SCALE_FACTOR = 0.7f,
                           .END_POS_ANCHOR = "E10",
                           .START_POS_ANCHORS = "A19;A31",
                           .ITEM_HOLDER = "Drawer",
                           .DESTROY_WITH_I_H = true});
    // A rotate task consists of its two angles: from -25 to 0.01 this picture turns by 25.01. Such
    // an entry has to set END_ROT, because the default would put the end where the start is. It
    // names no end anchor.
    room.insert("Picture1",
                {.ACTION = Act::rotate, .START_POS_ANCHORS = "A15", .START_ROT = -25, .END_ROT = 0.01f});
    room.insert("Picture2",
                {.ACTION = Act::rotate, .START_POS_ANCHORS = "A16", .START_ROT = 15, .END_ROT = 0.01f});
    room.insert("Picture3",
                {.ACTION = Act::rotate, .START_POS_ANCHORS = "A20", .START_ROT = -15, .END_ROT = 0.01f});
    // Start and end are both 90, so the rocket changes its place but not its angle.
    room.insert("Rocket", {.ACTION = Act::move,
                           .END_POS_ANCHOR = "E11",
                           .START_POS_ANCHORS = "A29;A36",
                           .START_ROT = 90,
                           .END_ROT = 90.0f});
    // With neither rotation given, the start is 0 and the end follows it, so it is 0 too.
    // PictureFrame below writes 0.01 and differs from this by a hundredth only.
    room.insert("PalmTree", {.ACTION = Act::move, .END_POS_ANCHOR = "E12", .START_POS_ANCHORS = "A22"});
    room.insert("BabyMonitor", {.ACTION = Act::move, .END_POS_ANCHOR = "E13", .START_POS_ANCHORS = "A23"});
    room.insert("PictureFrame",
                {.ACTION = Act::move, .END_POS_ANCHOR = "E14", .START_POS_ANCHORS = "A24", .END_ROT = 0.01f});
}

// Adds the second room's tasks, with two holders of different kinds: Door is an eraseSprite item
// whose five contents carry the destroy flag, while the washing machine door changes its sprite
// and its five contents leave the flag off. Names such as A1 and E1 turn up again here, so an
// anchor name means something only together with its room.
void FillRoom2(RoomMap& room) {
    room.insert("Cobweb*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A1;A2", .TOOL = Tool::duster});
    room.insert("Cobweb*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A3;A4", .TOOL = Tool::duster});
    room.insert("Stain*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A5", .TOOL = Tool::sponge});
    room.insert("Stain*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A6;A7", .TOOL = Tool::sponge});
    room.insert("Dirt*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A8", .TOOL = Tool::brush});
    room.insert("Dirt*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A9", .TOOL = Tool::brush});
    // The names listed are those of move entries below, which keep their names when placed, so
    // none of them ends in _B.
    room.insert("Door", {.ACTION = Act::eraseSprite,
                         .START_POS_ANCHORS = "A10",
                         .ITEMS_LIST = "HairCurlers;HairBrushRound;HairGel;HairDryer;HairBrushFlat"});
    // The factor 0.001 asks for a thousandth of the size, which on the default 45 would be 0.045,
    // so the item as good as vanishes at its end. The other four things behind this door use the
    // same factor.
    room.insert("HairCurlers", {.ACTION = Act::move,
                                .END_SCALE_FACTOR = 0.001f,
                                .END_POS_ANCHOR = "E1",
                                .START_POS_ANCHORS = "A22;A36",
                                .ITEM_HOLDER = "Door",
                                .DESTROY_WITH_I_H = true});
    room.insert("HairBrushRound", {.ACTION = Act::move,
                                   .END_SCALE_FACTOR = 0.001f,
                                   .END_POS_ANCHOR = "E2",
                                   .START_POS_ANCHORS = "A23;A35",
                                   .ITEM_HOLDER = "Door",
                                   .DESTROY_WITH_I_H = true});
    // Starts at 90 and, with END_ROT left out, ends at 90 too. Another end angle would have to be
    // written out, even if it were 0.
    room.insert("HairGel", {.ACTION = Act::move,
                            .END_SCALE_FACTOR = 0.001f,
                            .END_POS_ANCHOR = "E3",
                            .START_POS_ANCHORS = "A11",
                            .START_ROT = 90,
                            .ITEM_HOLDER = "Door",
                            .DESTROY_WITH_I_H = true});
    room.insert("HairDryer", {.ACTION = Act::move,
                              .END_SCALE_FACTOR = 0.001f,
                              .END_POS_ANCHOR = "E4",
                              .START_POS_ANCHORS = "A26;A37",
                              .ITEM_HOLDER = "Door",
                              .DESTROY_WITH_I_H = true});
    room.insert("HairBrushFlat", {.ACTION = Act::move,
                                  .END_SCALE_FACTOR = 0.001f,
                                  .END_POS_ANCHOR = "E5",
                                  .START_POS_ANCHORS = "A12",
                                  .START_ROT = 90,
                                  .ITEM_HOLDER = "Door",
                                  .DESTROY_WITH_I_H = true});
    // This holder changes its own look, to DoorWashingMachine_B by EndStateName, and goes from 0
    // to 90. Its contents refer to it by the _A key all the same, and that is the form ITEM_HOLDER
    // takes.
    room.insert("DoorWashingMachine_A", {.ACTION = Act::changeSprite,
                                         .END_POS_ANCHOR = "E6",
                                         .START_POS_ANCHORS = "A13",
                                         .END_ROT = 90.0f,
                                         .ITEMS_LIST = "Shorts;Sweater;Benkica;Sock1;Sock2"});
    // DESTROY_WITH_I_H stays false for this entry and the next four, the only held items in the
    // tables without it. Their factor of 0.701 leaves them at about seven tenths of the size,
    // where the things behind Door shrink to almost nothing.
    room.insert("Shorts", {.ACTION = Act::move,
                           .END_SCALE_FACTOR = 0.701f,
                           .END_POS_ANCHOR = "E7",
                           .START_POS_ANCHORS = "A14",
                           .ITEM_HOLDER = "DoorWashingMachine_A"});
    room.insert("Sweater", {.ACTION = Act::move,
                            .END_SCALE_FACTOR = 0.701f,
                            .END_POS_ANCHOR = "E8",
                            .START_POS_ANCHORS = "A15",
                            .ITEM_HOLDER = "DoorWashingMachine_A"});
    room.insert("Benkica", {.ACTION = Act::move,
                            .END_SCALE_FACTOR = 0.701f,
                            .END_POS_ANCHOR = "E9",
                            .START_POS_ANCHORS = "A20",
                            .ITEM_HOLDER = "DoorWashingMachine_A"});
    room.insert("Sock1", {.ACTION = Act::move,
                          .END_SCALE_FACTOR = 0.701f,
                          .END_POS_ANCHOR = "E10",
                          .START_POS_ANCHORS = "A25",
                          .ITEM_HOLDER = "DoorWashingMachine_A"});
    room.insert("Sock2", {.ACTION = Act::move,
                          .END_SCALE_FACTOR = 0.701f,
                          .END_POS_ANCHOR = "E11",
                          .START_POS_ANCHORS = "A27",
                          .ITEM_HOLDER = "DoorWashingMachine_A"});
    // Apple1 and Apple2 are separate names rather than starred twins: ItemName leaves the digits
    // on, and each apple has one fixed end, E12 or E13.
    room.insert("Apple1", {.ACTION = Act::move, .END_POS_ANCHOR = "E12", .START_POS_ANCHORS = "A16;A17"});
    room.insert("Apple2", {.ACTION = Act::move, .END_POS_ANCHOR = "E13", .START_POS_ANCHORS = "A18;A19"});
    room.insert("ShampooPurple", {.ACTION = Act::move, .END_POS_ANCHOR = "E14", .START_POS_ANCHORS = "A28"});
    // An item named Sponge isn't Tool::sponge: it is carried to E15 like other things, and its own
    // TOOL stays none.
    room.insert("Sponge", {.ACTION = Act::move, .END_POS_ANCHOR = "E15", .START_POS_ANCHORS = "A21;A24"});
    room.insert("SoapBotle", {.ACTION = Act::move, .END_POS_ANCHOR = "E16", .START_POS_ANCHORS = "A29"});
    // The towel and the three entries after it are both carried and changed: they go to E17, E18,
    // E19 and E20 and end under their _B names.
    room.insert("Towel_A", {.ACTION = Act::moveAndChangeSprite,
                            .END_POS_ANCHOR = "E17",
                            .START_POS_ANCHORS = "A30",
                            .END_ROT = 0.01f});
    room.insert("HeartBottle_A", {.ACTION = Act::moveAndChangeSprite,
                                  .END_POS_ANCHOR = "E18",
                                  .START_POS_ANCHORS = "A31",
                                  .END_ROT = 0.01f});
    room.insert("ToothBrush_A", {.ACTION = Act::moveAndChangeSprite,
                                 .END_POS_ANCHOR = "E19",
                                 .START_POS_ANCHORS = "A32",
                                 .END_ROT = 0.01f});
    // Unlike the three before it, which start at 0, this one has a real turn to make, from 90 to
    // 0.01.
    room.insert("ToothPaste_A", {.ACTION = Act::moveAndChangeSprite,
                                 .END_POS_ANCHOR = "E20",
                                 .START_POS_ANCHORS = "A33",
                                 .START_ROT = 90,
                                 .END_ROT = 0.01f});
}

// Adds the third room's tasks. In room order it is the first table with things to dispose of, with
// a holder whose contents change their look on the way in, and with a pair of items that may
// exchange ends. The start anchors A1 to A32 are each listed once.
void FillRoom3(RoomMap& room) {
    room.insert("Cobweb*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A1", .TOOL = Tool::duster});
    room.insert("Cobweb*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A2", .TOOL = Tool::duster});
    room.insert("Dirt*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A3", .TOOL = Tool::brush});
    room.insert("Dirt*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A4", .TOOL = Tool::brush});
    room.insert("Stain*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A5", .TOOL = Tool::sponge});
    room.insert("Stain*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A6", .TOOL = Tool::sponge});
    room.insert("Stain*3", {.ACTION = Act::clean, .START_POS_ANCHORS = "A7", .TOOL = Tool::sponge});
    // A dispose entry gives only its start: no end anchor, no tool, no end rotation. Both apples
    // come out of ItemName as AppleBad, while their keys and places stay apart.
    room.insert("AppleBad*1", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A8"});
    room.insert("AppleBad*2", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A9"});
    room.insert("CrumpledPaper*1", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A10"});
    room.insert("CrumpledPaper*2", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A11"});
    room.insert("BrokenPlate", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A12"});
    room.insert("BananaBad", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A13"});
    // Cup stands ahead of its holder Door_A and Cup2_A after it. A holder can thus be on either
    // side of its contents in a table, and code that links the two can't count on having met the
    // holder first.
    room.insert("Cup", {.ACTION = Act::move,
                        .END_POS_ANCHOR = "E1",
                        .START_POS_ANCHORS = "A14",
                        .ITEM_HOLDER = "Door_A",
                        .DESTROY_WITH_I_H = true});
    // The two cacti may end either way round: this one aims at E2 and accepts E3, its twin has the
    // two swapped. PREFAB2 gives one end-state template for each alternative anchor, so one anchor
    // goes with one name. That name is plain Cactus, as ItemName returns it, and not the key
    // Cactus*1.
    room.insert("Cactus*1", {.ACTION = Act::move,
                             .END_POS_ANCHOR = "E2",
                             .START_POS_ANCHORS = "A15",
                             .END_POS_ANCHOR2 = "E3",
                             .PREFAB2 = "Cactus"});
    // The twin has to mirror the entry above. If E2 were not an alternative here, the first cactus
    // could take E3 and leave this one without a free end.
    room.insert("Cactus*2", {.ACTION = Act::move,
                             .END_POS_ANCHOR = "E3",
                             .START_POS_ANCHORS = "A18",
                             .END_POS_ANCHOR2 = "E2",
                             .PREFAB2 = "Cactus"});
    room.insert("Vinegar", {.ACTION = Act::move, .END_POS_ANCHOR = "E4", .START_POS_ANCHORS = "A16;A17"});
    room.insert("Bread", {.ACTION = Act::move,
                          .END_POS_ANCHOR = "E5",
                          .START_POS_ANCHORS = "A19",
                          .ITEM_HOLDER = "BreadBoxLid_A",
                          .DESTROY_WITH_I_H = true});
    // The list mixes two kinds of names. Cup is only moved and keeps its name, but Cup2_A and
    // Plate_A change their sprite, so they are listed as what EndStateName makes of them, Cup2_B
    // and Plate_B. Writing Cup2_A here would name the untidy item instead of the finished one.
    room.insert("Door_A", {.ACTION = Act::changeSprite,
                           .END_POS_ANCHOR = "E6",
                           .START_POS_ANCHORS = "A20",
                           .START_ROT = 90,
                           .END_ROT = 0.01f,
                           .ITEMS_LIST = "Cup;Cup2_B;Plate_B"});
    // The only holder with a single thing to take, so its list needs no semicolon. The lid keeps
    // its start rotation of 0 and ends as BreadBoxLid_B.
    room.insert("BreadBoxLid_A", {.ACTION = Act::changeSprite,
                                  .END_POS_ANCHOR = "E7",
                                  .START_POS_ANCHORS = "A21",
                                  .ITEMS_LIST = "Bread"});
    // EndStateName changes only the letter after the underscore, so Cup2_A gives Cup2_B and the
    // digit still tells it from the plain Cup. It goes from 90 to -1, and -1 is an ordinary angle:
    // the marker for "as at the start" is -999 alone.
    room.insert("Cup2_A", {.ACTION = Act::moveAndChangeSprite,
                           .END_POS_ANCHOR = "E8",
                           .START_POS_ANCHORS = "A22",
                           .START_ROT = 90,
                           .END_ROT = -1.0f,
                           .ITEM_HOLDER = "Door_A",
                           .DESTROY_WITH_I_H = true});
    room.insert("Plate_A", {.ACTION = Act::moveAndChangeSprite,
                            .END_POS_ANCHOR = "E9",
                            .START_POS_ANCHORS = "A23",
                            .ITEM_HOLDER = "Door_A",
                            .DESTROY_WITH_I_H = true});
    // Salt_A and the entries after it belong to no holder. Those that leave out both angles start
    // and end at 0. The two with a slanted start, Spoon_A at 25 and Glowe_A at -25, need their
    // END_ROT, or they would keep the slant at their end place.
    room.insert("Salt_A",
                {.ACTION = Act::moveAndChangeSprite, .END_POS_ANCHOR = "E10", .START_POS_ANCHORS = "A24"});
    room.insert("Heart_A",
                {.ACTION = Act::moveAndChangeSprite, .END_POS_ANCHOR = "E11", .START_POS_ANCHORS = "A25"});
    room.insert("CuttingBoard_A",
                {.ACTION = Act::moveAndChangeSprite, .END_POS_ANCHOR = "E12", .START_POS_ANCHORS = "A28"});
    room.insert(
        "Fork_A",
        {.ACTION = Act::moveAndChangeSprite, .END_POS_ANCHOR = "E13", .START_POS_ANCHORS = "A26;A27"});
    room.insert("Spoon_A", {.ACTION = Act::moveAndChangeSprite,
                            .END_POS_ANCHOR = "E14",
                            .START_POS_ANCHORS = "A29",
                            .START_ROT = 25,
                            .END_ROT = 0.01f});
    room.insert("Knife_A",
                {.ACTION = Act::moveAndChangeSprite, .END_POS_ANCHOR = "E15", .START_POS_ANCHORS = "A30"});
    room.insert("Glowe_A", {.ACTION = Act::moveAndChangeSprite,
                            .END_POS_ANCHOR = "E16",
                            .START_POS_ANCHORS = "A31",
                            .START_ROT = -25,
                            .END_ROT = 0.01f});
    room.insert("TeaTowel_A",
                {.ACTION = Act::moveAndChangeSprite, .END_POS_ANCHOR = "E17", .START_POS_ANCHORS = "A32"});
}

// Adds the fourth room's tasks. There are no holders here, so ITEM_HOLDER and ITEMS_LIST stay
// empty throughout; the room has seven rotate tasks instead, and two pairs with exchangeable ends,
// the cacti and the coffee cups.
void FillRoom4(RoomMap& room) {
    room.insert("Cobweb*1",
                {.ACTION = Act::clean, .START_POS_ANCHORS = "A1", .START_ROT = -25, .TOOL = Tool::duster});
    room.insert("Cobweb*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A2", .TOOL = Tool::duster});
    room.insert("Stain*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A3", .TOOL = Tool::sponge});
    room.insert("Stain*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A4", .TOOL = Tool::sponge});
    room.insert("Dirt*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A5", .TOOL = Tool::brush});
    room.insert("Dirt*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A6", .TOOL = Tool::brush});
    // The goal of a rotate task need not be near 0. This picture starts at 0 and has to reach 8,
    // the next one -8, so being done is a matter of END_ROT and not of hanging level.
    room.insert("Picture1", {.ACTION = Act::rotate, .START_POS_ANCHORS = "A7", .END_ROT = 8.0f});
    room.insert("Picture2", {.ACTION = Act::rotate, .START_POS_ANCHORS = "A8", .END_ROT = -8.0f});
    // Numbers in names needn't run on: Lamp3 follows with no Lamp2 in between, so names can't be
    // produced by counting.
    room.insert("Lamp1", {.ACTION = Act::rotate, .START_POS_ANCHORS = "A9", .END_ROT = -33.0f});
    room.insert("Lamp3", {.ACTION = Act::rotate, .START_POS_ANCHORS = "A10", .END_ROT = -20.0f});
    // The turn passes through 0: from 5 to -2 makes 7 in all. Crown below crosses it the other
    // way, from -15 to 10, which makes 25.
    room.insert("Chandelier",
                {.ACTION = Act::rotate, .START_POS_ANCHORS = "A11", .START_ROT = 5, .END_ROT = -2.0f});
    room.insert("Crown",
                {.ACTION = Act::rotate, .START_POS_ANCHORS = "A12", .START_ROT = -15, .END_ROT = 10.0f});
    room.insert("VaseAndFlowers", {.ACTION = Act::rotate, .START_POS_ANCHORS = "A13", .END_ROT = 18.0f});
    // In room 1 Blanket_A is a changeSprite item, here it is carried to E1 as well. The tables are
    // separate, so a key says nothing about the action it has in another room.
    room.insert("Blanket_A",
                {.ACTION = Act::moveAndChangeSprite, .END_POS_ANCHOR = "E1", .START_POS_ANCHORS = "A14"});
    room.insert("BookBlue_A",
                {.ACTION = Act::moveAndChangeSprite, .END_POS_ANCHOR = "E2", .START_POS_ANCHORS = "A15"});
    // The pink book lies at A16 or A37. In this room A36 to A40 serve as second places only, so
    // each of them stays bare whenever the first place of its list is drawn.
    room.insert("BookPink_A",
                {.ACTION = Act::moveAndChangeSprite, .END_POS_ANCHOR = "E3", .START_POS_ANCHORS = "A16;A37"});
    room.insert("Doily_A",
                {.ACTION = Act::moveAndChangeSprite, .END_POS_ANCHOR = "E4", .START_POS_ANCHORS = "A17"});
    room.insert("Flowers_A",
                {.ACTION = Act::moveAndChangeSprite, .END_POS_ANCHOR = "E5", .START_POS_ANCHORS = "A19;A39"});
    room.insert("WheelScrew_A",
                {.ACTION = Act::moveAndChangeSprite, .END_POS_ANCHOR = "E6", .START_POS_ANCHORS = "A20;A38"});
    room.insert("Cushion_A",
                {.ACTION = Act::moveAndChangeSprite, .END_POS_ANCHOR = "E7", .START_POS_ANCHORS = "A18"});
    // Room 5 has a Curtain without _A, which is erased, while this one changes its look. In the
    // tables the _A ending goes with changeSprite and moveAndChangeSprite only, so changing an
    // entry's action may mean changing its key too.
    room.insert("Curtain_A",
                {.ACTION = Act::changeSprite, .END_POS_ANCHOR = "E8", .START_POS_ANCHORS = "A21"});
    // Crossed like the pair in room 3, on E9 and E10: whichever cactus is placed first, the other
    // still has an end left.
    room.insert("Cactus*1", {.ACTION = Act::move,
                             .END_POS_ANCHOR = "E9",
                             .START_POS_ANCHORS = "A22",
                             .END_POS_ANCHOR2 = "E10",
                             .PREFAB2 = "Cactus"});
    room.insert("Cactus*2", {.ACTION = Act::move,
                             .END_POS_ANCHOR = "E10",
                             .START_POS_ANCHORS = "A23",
                             .END_POS_ANCHOR2 = "E9",
                             .PREFAB2 = "Cactus"});
    room.insert("CandleBlue", {.ACTION = Act::move, .END_POS_ANCHOR = "E11", .START_POS_ANCHORS = "A24"});
    room.insert("CandleWhite", {.ACTION = Act::move, .END_POS_ANCHOR = "E12", .START_POS_ANCHORS = "A25"});
    room.insert("TeddyBear", {.ACTION = Act::move, .END_POS_ANCHOR = "E13", .START_POS_ANCHORS = "A26"});
    // Exchangeable ends can go with random starts. The cups share E14 and E15 but not their
    // starts, A27 or A40 for this one and A28 or A36 for the other, so they never lie on the same
    // spot.
    room.insert("CoffeeCup*1", {.ACTION = Act::move,
                                .END_POS_ANCHOR = "E14",
                                .START_POS_ANCHORS = "A27;A40",
                                .END_POS_ANCHOR2 = "E15",
                                .PREFAB2 = "CoffeeCup"});
    room.insert("CoffeeCup*2", {.ACTION = Act::move,
                                .END_POS_ANCHOR = "E15",
                                .START_POS_ANCHORS = "A28;A36",
                                .END_POS_ANCHOR2 = "E14",
                                .PREFAB2 = "CoffeeCup"});
    room.insert("Kitty", {.ACTION = Act::move, .END_POS_ANCHOR = "E16", .START_POS_ANCHORS = "A29"});
    room.insert("AppleBad*1", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A30"});
    room.insert("AppleBad*2", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A31"});
    room.insert("Paper", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A32"});
    // The first 1 belongs to the name, the second only keeps the keys apart: ItemName cuts at the
    // star and gives CrumpledPaper1.
    room.insert("CrumpledPaper1*1", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A33"});
    room.insert("CrumpledPaper1*2", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A34"});
    room.insert("BananaBad", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A35"});
}

// Adds the fifth room's tasks: three each of cobwebs, stains and dirt, then things to place, to
// dispose of and to turn. No entry has a holder or an alternative end, so each one can be changed
// without touching another, as long as its anchors stay its own.
void FillRoom5(RoomMap& room) {
    room.insert("Cobweb*1",
                {.ACTION = Act::clean, .START_POS_ANCHORS = "A1", .START_ROT = 85, .TOOL = Tool::duster});
    room.insert("Cobweb*2",
                {.ACTION = Act::clean, .START_POS_ANCHORS = "A2", .START_ROT = 20, .TOOL = Tool::duster});
    // Whichever of A3 and A4 is drawn, the cobweb gets rotation 65, since START_ROT is one value
    // for the item and not one per anchor. Places in the same list therefore have to suit the same
    // angle.
    room.insert("Cobweb*3",
                {.ACTION = Act::clean, .START_POS_ANCHORS = "A3;A4", .START_ROT = 65, .TOOL = Tool::duster});
    room.insert("Stain*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A13;A14", .TOOL = Tool::sponge});
    room.insert("Stain*2",
                {.ACTION = Act::clean, .START_POS_ANCHORS = "A5", .START_ROT = 32, .TOOL = Tool::sponge});
    room.insert(
        "Stain*3",
        {.ACTION = Act::clean, .START_POS_ANCHORS = "A16;A17", .START_ROT = 40, .TOOL = Tool::sponge});
    room.insert("Dirt*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A44;A45", .TOOL = Tool::brush});
    room.insert("Dirt*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A10", .TOOL = Tool::brush});
    room.insert("Dirt*3", {.ACTION = Act::clean, .START_POS_ANCHORS = "A47;A48", .TOOL = Tool::brush});
    // End angles needn't be round: the scissors go from 0 to 91 and the pencil below from 0 to 85.
    room.insert("Scissors_A", {.ACTION = Act::moveAndChangeSprite,
                               .END_POS_ANCHOR = "E1",
                               .START_POS_ANCHORS = "A11",
                               .END_ROT = 91.0f});
    room.insert("Pen_A", {.ACTION = Act::moveAndChangeSprite,
                          .END_POS_ANCHOR = "E2",
                          .START_POS_ANCHORS = "A6;A7",
                          .END_ROT = 0.01f});
    room.insert("Pencil_A", {.ACTION = Act::moveAndChangeSprite,
                             .END_POS_ANCHOR = "E3",
                             .START_POS_ANCHORS = "A8;A9",
                             .END_ROT = 85.0f});
    // The four books come from different angles, 90 for this one, -90 for the green and the blue,
    // 0 for the brown, and they all end at 0.01.
    room.insert("PinkBook_A", {.ACTION = Act::moveAndChangeSprite,
                               .END_POS_ANCHOR = "E4",
                               .START_POS_ANCHORS = "A12",
                               .START_ROT = 90,
                               .END_ROT = 0.01f});
    // The end size is a matter of the single entry: 0.7 and 0.8 make the green and the blue book
    // smaller, 1.2 makes the brown one larger, the only factor above 1 in the tables, and the pink
    // book without a factor keeps 1.
    room.insert("GreenBook_A", {.ACTION = Act::moveAndChangeSprite,
                                .END_SCALE_FACTOR = 0.7f,
                                .END_POS_ANCHOR = "E5",
                                .START_POS_ANCHORS = "A15",
                                .START_ROT = -90,
                                .END_ROT = 0.01f});
    room.insert("BlueBook_A", {.ACTION = Act::moveAndChangeSprite,
                               .END_SCALE_FACTOR = 0.8f,
                               .END_POS_ANCHOR = "E6",
                               .START_POS_ANCHORS = "A22",
                               .START_ROT = -90,
                               .END_ROT = 0.01f});
    room.insert("BrownBook_A", {.ACTION = Act::moveAndChangeSprite,
                                .END_SCALE_FACTOR = 1.2f,
                                .END_POS_ANCHOR = "E7",
                                .START_POS_ANCHORS = "A23",
                                .END_ROT = 0.01f});
    // The start is the default 0, so the changed look, LampSpring_B, ends 42 away from the angle
    // the item had before.
    room.insert(
        "LampSpring_A",
        {.ACTION = Act::changeSprite, .END_POS_ANCHOR = "E8", .START_POS_ANCHORS = "A24", .END_ROT = 42.0f});
    room.insert("Vase_A", {.ACTION = Act::changeSprite,
                           .END_POS_ANCHOR = "E9",
                           .START_POS_ANCHORS = "A25",
                           .START_ROT = 90,
                           .END_ROT = 0.01f});
    room.insert("Box", {.ACTION = Act::move, .END_POS_ANCHOR = "E10", .START_POS_ANCHORS = "A26"});
    room.insert("Quill", {.ACTION = Act::move, .END_POS_ANCHOR = "E11", .START_POS_ANCHORS = "A18;A19"});
    room.insert("PinkCandle", {.ACTION = Act::move, .END_POS_ANCHOR = "E12", .START_POS_ANCHORS = "A20;A21"});
    room.insert("PalmTree", {.ACTION = Act::move, .END_POS_ANCHOR = "E13", .START_POS_ANCHORS = "A29"});
    room.insert("BlueCandle", {.ACTION = Act::move, .END_POS_ANCHOR = "E14", .START_POS_ANCHORS = "A27;A28"});
    // With one cup in the room the key needs no star and the entry no alternative end; room 4 has
    // two cups and uses both.
    room.insert("CoffeeCup", {.ACTION = Act::move, .END_POS_ANCHOR = "E15", .START_POS_ANCHORS = "A33;A34"});
    room.insert("Paper", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A30"});
    room.insert("BrokenPlate", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A31"});
    room.insert("CrumpledPaper1*1", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A32"});
    room.insert("CrumpledPaper1*2", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A37"});
    // Apple and Banana are disposed of although their names lack the Bad used in rooms 3, 4 and 7.
    // What happens to an item comes from ACTION, not from its name.
    room.insert("Apple", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A35;A36"});
    room.insert("Banana", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A38"});
    // The four rotate tasks aim at -8, 6, -2 and -5. Only the chandelier also starts away from 0,
    // at 8, and so turns by 10.
    room.insert("Painting3", {.ACTION = Act::rotate, .START_POS_ANCHORS = "A39", .END_ROT = -8.0f});
    room.insert("Painting2", {.ACTION = Act::rotate, .START_POS_ANCHORS = "A40", .END_ROT = 6.0f});
    room.insert("Chandelier",
                {.ACTION = Act::rotate, .START_POS_ANCHORS = "A41", .START_ROT = 8, .END_ROT = -2.0f});
    room.insert("Clock", {.ACTION = Act::rotate, .START_POS_ANCHORS = "A42", .END_ROT = -5.0f});
    // An eraseSprite item need not be a holder: ITEMS_LIST stays empty here, unlike for the
    // drawers of rooms 1, 7 and 8 and the door of room 2.
    room.insert("Curtain", {.ACTION = Act::eraseSprite, .START_POS_ANCHORS = "A43"});
}

// Adds the sixth room's tasks, with many links between entries: seven toys for one chest and three
// pairs that may exchange ends. Unlike the cacti of other rooms, the partners of a pair have
// different names, and each gives the other's name as its template for the exchanged place.
void FillRoom6(RoomMap& room) {
    room.insert("Cobweb*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A1;A2", .TOOL = Tool::duster});
    room.insert("Cobweb*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A3", .TOOL = Tool::duster});
    room.insert("Cobweb*3", {.ACTION = Act::clean, .START_POS_ANCHORS = "A4", .TOOL = Tool::duster});
    room.insert("Stain*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A5", .TOOL = Tool::sponge});
    room.insert("Stain*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A6;A7", .TOOL = Tool::sponge});
    room.insert("Dirt*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A8", .TOOL = Tool::brush});
    room.insert("Dirt*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A9", .TOOL = Tool::brush});
    room.insert("Apple*1", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A10"});
    room.insert("Apple*2", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A11"});
    room.insert("Banana", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A12"});
    room.insert("CrumpledPaper*1", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A13"});
    room.insert("CrumpledPaper*2", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A14"});
    room.insert("BrokenPlate", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A15"});
    // The five rotate tasks of this room all come to rest at 0.01, from starts between -20 and 70.
    room.insert("Poster",
                {.ACTION = Act::rotate, .START_POS_ANCHORS = "A16", .START_ROT = -13, .END_ROT = 0.01f});
    room.insert("MushrumShade",
                {.ACTION = Act::rotate, .START_POS_ANCHORS = "A17", .START_ROT = -20, .END_ROT = 0.01f});
    room.insert("O", {.ACTION = Act::rotate, .START_POS_ANCHORS = "A18", .START_ROT = 70, .END_ROT = 0.01f});
    room.insert("Note",
                {.ACTION = Act::rotate, .START_POS_ANCHORS = "A19", .START_ROT = 15, .END_ROT = 0.01f});
    room.insert("Painting",
                {.ACTION = Act::rotate, .START_POS_ANCHORS = "A20", .START_ROT = 13, .END_ROT = 0.01f});
    room.insert("TeaPot", {.ACTION = Act::move,
                           .END_POS_ANCHOR = "E1",
                           .START_POS_ANCHORS = "A21;A22",
                           .START_ROT = 90,
                           .END_ROT = 90.0f});
    room.insert("LavaLamp", {.ACTION = Act::move, .END_POS_ANCHOR = "E2", .START_POS_ANCHORS = "A23"});
    // At E3 this pot ends under its own name. At the alternative E4, PREFAB2 gives FlowerPot2, the
    // name that belongs to that place, so E4 gets the same end state whichever pot lands there.
    // Both entries use -90 at start and end, which matters because an alternative anchor has no
    // rotation field of its own.
    room.insert("FlowerPot1", {.ACTION = Act::move,
                               .END_POS_ANCHOR = "E3",
                               .START_POS_ANCHORS = "A24;A25",
                               .START_ROT = -90,
                               .END_ROT = -90.0f,
                               .END_POS_ANCHOR2 = "E4",
                               .PREFAB2 = "FlowerPot2"});
    room.insert("FlowerPot2", {.ACTION = Act::move,
                               .END_POS_ANCHOR = "E4",
                               .START_POS_ANCHORS = "A26;A27",
                               .START_ROT = -90,
                               .END_ROT = -90.0f,
                               .END_POS_ANCHOR2 = "E3",
                               .PREFAB2 = "FlowerPot1"});
    // Crossed in the same way on E5 and E6. PREFAB2 and END_POS_ANCHOR2 belong together entry by
    // entry, so adding a second alternative means adding a name to both lists.
    room.insert("Lego1", {.ACTION = Act::move,
                          .END_POS_ANCHOR = "E5",
                          .START_POS_ANCHORS = "A28",
                          .END_POS_ANCHOR2 = "E6",
                          .PREFAB2 = "Lego2"});
    room.insert("Lego2", {.ACTION = Act::move,
                          .END_POS_ANCHOR = "E6",
                          .START_POS_ANCHORS = "A29;A30",
                          .END_POS_ANCHOR2 = "E5",
                          .PREFAB2 = "Lego1"});
    room.insert("Puppy", {.ACTION = Act::move,
                          .END_POS_ANCHOR = "E7",
                          .START_POS_ANCHORS = "A31",
                          .START_ROT = 90,
                          .END_ROT = 90.0f});
    room.insert("Kitty", {.ACTION = Act::move, .END_POS_ANCHOR = "E8", .START_POS_ANCHORS = "A32"});
    room.insert("TeddyBear", {.ACTION = Act::move, .END_POS_ANCHOR = "E9", .START_POS_ANCHORS = "A33"});
    // End anchors needn't follow the order of the entries: the tea cups use E11 and E12 ahead of
    // LetterBricks with E10. What counts is that an end is named by one entry, or by both partners
    // of a crossed pair.
    room.insert("TeaCup1", {.ACTION = Act::move,
                            .END_POS_ANCHOR = "E11",
                            .START_POS_ANCHORS = "A36;A37",
                            .END_POS_ANCHOR2 = "E12",
                            .PREFAB2 = "TeaCup2"});
    room.insert("TeaCup2", {.ACTION = Act::move,
                            .END_POS_ANCHOR = "E12",
                            .START_POS_ANCHORS = "A38;A39",
                            .END_POS_ANCHOR2 = "E11",
                            .PREFAB2 = "TeaCup1"});
    // The seven toys stand before their holder, ToyChestLid_A, and shrink to a thousandth like the
    // hair things behind the door in room 2. Each still has its own end anchor.
    room.insert("LetterBricks", {.ACTION = Act::move,
                                 .END_SCALE_FACTOR = 0.001f,
                                 .END_POS_ANCHOR = "E10",
                                 .START_POS_ANCHORS = "A34;A35",
                                 .ITEM_HOLDER = "ToyChestLid_A",
                                 .DESTROY_WITH_I_H = true});
    room.insert("Ball", {.ACTION = Act::move,
                         .END_SCALE_FACTOR = 0.001f,
                         .END_POS_ANCHOR = "E13",
                         .START_POS_ANCHORS = "A40",
                         .ITEM_HOLDER = "ToyChestLid_A",
                         .DESTROY_WITH_I_H = true});
    room.insert("RubberDucky", {.ACTION = Act::move,
                                .END_SCALE_FACTOR = 0.001f,
                                .END_POS_ANCHOR = "E14",
                                .START_POS_ANCHORS = "A41",
                                .ITEM_HOLDER = "ToyChestLid_A",
                                .DESTROY_WITH_I_H = true});
    room.insert("Airplane", {.ACTION = Act::move,
                             .END_SCALE_FACTOR = 0.001f,
                             .END_POS_ANCHOR = "E15",
                             .START_POS_ANCHORS = "A42",
                             .ITEM_HOLDER = "ToyChestLid_A",
                             .DESTROY_WITH_I_H = true});
    room.insert("Car", {.ACTION = Act::move,
                        .END_SCALE_FACTOR = 0.001f,
                        .END_POS_ANCHOR = "E16",
                        .START_POS_ANCHORS = "A43",
                        .ITEM_HOLDER = "ToyChestLid_A",
                        .DESTROY_WITH_I_H = true});
    room.insert("Elephant", {.ACTION = Act::move,
                             .END_SCALE_FACTOR = 0.001f,
                             .END_POS_ANCHOR = "E17",
                             .START_POS_ANCHORS = "A44",
                             .ITEM_HOLDER = "ToyChestLid_A",
                             .DESTROY_WITH_I_H = true});
    // The key is spelt with a double s, and so is the name in the lid's list. Changing one without
    // the other would leave the list naming an item the room doesn't have.
    room.insert("Octopuss", {.ACTION = Act::move,
                             .END_SCALE_FACTOR = 0.001f,
                             .END_POS_ANCHOR = "E18",
                             .START_POS_ANCHORS = "A45",
                             .ITEM_HOLDER = "ToyChestLid_A",
                             .DESTROY_WITH_I_H = true});
    // Ball comes first in this list while LetterBricks is the first toy in the table, so the order
    // of a list isn't the order in which its items are added. The seven are plain moves, hence no
    // name with _B.
    room.insert("ToyChestLid_A",
                {.ACTION = Act::changeSprite,
                 .END_POS_ANCHOR = "E19",
                 .START_POS_ANCHORS = "A46",
                 .END_ROT = 0.01f,
                 .ITEMS_LIST = "Ball;RubberDucky;Airplane;LetterBricks;Car;Elephant;Octopuss"});
    // An END_ROT of 0.0 counts as given, since only -999 stands for the start rotation. With a
    // start of 0 the result is the same as leaving it out; Book2_A below goes from 0 to 90 and
    // does need its value.
    room.insert("Book_A", {.ACTION = Act::moveAndChangeSprite,
                           .END_POS_ANCHOR = "E20",
                           .START_POS_ANCHORS = "A47",
                           .END_ROT = 0.0f});
    room.insert("Book2_A", {.ACTION = Act::moveAndChangeSprite,
                            .END_POS_ANCHOR = "E21",
                            .START_POS_ANCHORS = "A48",
                            .END_ROT = 90.0f});
}

// Adds the seventh room's tasks. The start anchors A1 to A42 and the end anchors E1 to E18 are
// each named by a single entry, as no item here has an alternative end. The one holder, the
// drawer, takes five things.
void FillRoom7(RoomMap& room) {
    room.insert("Cobweb*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A1", .TOOL = Tool::duster});
    room.insert("Cobweb*2",
                {.ACTION = Act::clean, .START_POS_ANCHORS = "A2", .START_ROT = 65, .TOOL = Tool::duster});
    room.insert("Cobweb*3", {.ACTION = Act::clean, .START_POS_ANCHORS = "A3", .TOOL = Tool::duster});
    room.insert("Stain*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A4", .TOOL = Tool::sponge});
    room.insert("Stain*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A5", .TOOL = Tool::sponge});
    room.insert("Stain*3",
                {.ACTION = Act::clean, .START_POS_ANCHORS = "A6", .START_ROT = 148, .TOOL = Tool::sponge});
    room.insert("Dirt*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A7", .TOOL = Tool::brush});
    room.insert("Dirt*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A8", .TOOL = Tool::brush});
    room.insert("Dirt*3", {.ACTION = Act::clean, .START_POS_ANCHORS = "A9", .TOOL = Tool::brush});
    // Drawer is a key in rooms 1 and 8 too, each time with other contents. Here it takes the
    // shorts and four socks, and it stands at 0 where the one in room 1 stands at 90.
    room.insert("Drawer", {.ACTION = Act::eraseSprite,
                           .START_POS_ANCHORS = "A10",
                           .ITEMS_LIST = "Shorts;Sock1;Sock2;Sock3;Sock4"});
    room.insert("Picture1",
                {.ACTION = Act::rotate, .START_POS_ANCHORS = "A11", .START_ROT = 15, .END_ROT = 0.01f});
    room.insert("Picture2",
                {.ACTION = Act::rotate, .START_POS_ANCHORS = "A12", .START_ROT = -10, .END_ROT = 0.01f});
    room.insert("Picture3",
                {.ACTION = Act::rotate, .START_POS_ANCHORS = "A13", .START_ROT = 20, .END_ROT = 0.01f});
    room.insert("BrokenPlate", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A14"});
    // ItemName doesn't look at what follows the star, so the three papers share the name
    // CrumpledPaper and a further one needs just another number.
    room.insert("CrumpledPaper*1", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A15"});
    room.insert("CrumpledPaper*2", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A16"});
    room.insert("CrumpledPaper*3", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A17"});
    room.insert("AppleBad*1", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A18"});
    room.insert("AppleBad*2", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A19"});
    room.insert("BananaBad", {.ACTION = Act::dispose, .START_POS_ANCHORS = "A20"});
    // The key is Shoes1 while the others are Shoe2 to Shoe5. The five go to E1 to E5 in turn, each
    // with its own end and no exchange between them.
    room.insert("Shoes1", {.ACTION = Act::move, .END_POS_ANCHOR = "E1", .START_POS_ANCHORS = "A21"});
    room.insert("Shoe2", {.ACTION = Act::move, .END_POS_ANCHOR = "E2", .START_POS_ANCHORS = "A22;A23"});
    room.insert("Shoe3", {.ACTION = Act::move, .END_POS_ANCHOR = "E3", .START_POS_ANCHORS = "A24;A25"});
    room.insert("Shoe4", {.ACTION = Act::move, .END_POS_ANCHOR = "E4", .START_POS_ANCHORS = "A26;A27"});
    room.insert("Shoe5", {.ACTION = Act::move, .END_POS_ANCHOR = "E5", .START_POS_ANCHORS = "A28"});
    // Goes 90 to the negative side from a start of 0; the vase below goes nearly as far, from 90
    // down to 0.01.
    room.insert(
        "Stool_A",
        {.ACTION = Act::changeSprite, .END_POS_ANCHOR = "E6", .START_POS_ANCHORS = "A29", .END_ROT = -90.0f});
    room.insert("Vase_A", {.ACTION = Act::changeSprite,
                           .END_POS_ANCHOR = "E7",
                           .START_POS_ANCHORS = "A32",
                           .START_ROT = 90,
                           .END_ROT = 0.01f});
    room.insert("Knob_A",
                {.ACTION = Act::moveAndChangeSprite, .END_POS_ANCHOR = "E8", .START_POS_ANCHORS = "A30;A31"});
    room.insert("Vest_A",
                {.ACTION = Act::moveAndChangeSprite, .END_POS_ANCHOR = "E9", .START_POS_ANCHORS = "A33"});
    // Sweater_A is another name than the Sweater of rooms 1 and 2. This one ends as Sweater_B,
    // while EndStateName returns the other unchanged.
    room.insert("Sweater_A",
                {.ACTION = Act::moveAndChangeSprite, .END_POS_ANCHOR = "E10", .START_POS_ANCHORS = "A34"});
    room.insert("Benka_A",
                {.ACTION = Act::moveAndChangeSprite, .END_POS_ANCHOR = "E11", .START_POS_ANCHORS = "A35"});
    room.insert("Jacket_A",
                {.ACTION = Act::moveAndChangeSprite, .END_POS_ANCHOR = "E12", .START_POS_ANCHORS = "A36"});
    // Of the six moveAndChangeSprite items in this room only the shirt is given an end angle; the
    // others start and end at 0.
    room.insert("Shirt_A", {.ACTION = Act::moveAndChangeSprite,
                            .END_POS_ANCHOR = "E13",
                            .START_POS_ANCHORS = "A37",
                            .END_ROT = 90.0f});
    // The shorts go to a drawer in room 1 as well, but at 0.7 of their size instead of 0.001. The
    // factor belongs to the entry and doesn't follow from the item or from its holder.
    room.insert("Shorts", {.ACTION = Act::move,
                           .END_SCALE_FACTOR = 0.001f,
                           .END_POS_ANCHOR = "E14",
                           .START_POS_ANCHORS = "A38",
                           .ITEM_HOLDER = "Drawer",
                           .DESTROY_WITH_I_H = true});
    room.insert("Sock1", {.ACTION = Act::move,
                          .END_SCALE_FACTOR = 0.001f,
                          .END_POS_ANCHOR = "E15",
                          .START_POS_ANCHORS = "A39",
                          .ITEM_HOLDER = "Drawer",
                          .DESTROY_WITH_I_H = true});
    room.insert("Sock2", {.ACTION = Act::move,
                          .END_SCALE_FACTOR = 0.001f,
                          .END_POS_ANCHOR = "E16",
                          .START_POS_ANCHORS = "A40",
                          .ITEM_HOLDER = "Drawer",
                          .DESTROY_WITH_I_H = true});
    room.insert("Sock3", {.ACTION = Act::move,
                          .END_SCALE_FACTOR = 0.001f,
                          .END_POS_ANCHOR = "E17",
                          .START_POS_ANCHORS = "A41",
                          .ITEM_HOLDER = "Drawer",
                          .DESTROY_WITH_I_H = true});
    room.insert("Sock4", {.ACTION = Act::move,
                          .END_SCALE_FACTOR = 0.001f,
                          .END_POS_ANCHOR = "E18",
                          .START_POS_ANCHORS = "A42",
                          .ITEM_HOLDER = "Drawer",
                          .DESTROY_WITH_I_H = true});
}

// Adds the eighth room's tasks. Each start list has a single anchor, so this is the one room whose
// starting places don't depend on chance. Two holders divide twelve items between them: nine
// belong to Door_A and three to the drawer.
void FillRoom8(RoomMap& room) {
    room.insert("Cobweb*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A1", .TOOL = Tool::duster});
    room.insert("Cobweb*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A2", .TOOL = Tool::duster});
    room.insert("Cobweb*3", {.ACTION = Act::clean, .START_POS_ANCHORS = "A3", .TOOL = Tool::duster});
    room.insert("Stain*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A4", .TOOL = Tool::sponge});
    room.insert("Stain*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A5", .TOOL = Tool::sponge});
    room.insert("Stain*3", {.ACTION = Act::clean, .START_POS_ANCHORS = "A6", .TOOL = Tool::sponge});
    room.insert("Dirt*1", {.ACTION = Act::clean, .START_POS_ANCHORS = "A7", .TOOL = Tool::brush});
    room.insert("Dirt*2", {.ACTION = Act::clean, .START_POS_ANCHORS = "A8", .TOOL = Tool::brush});
    room.insert("Dirt*3", {.ACTION = Act::clean, .START_POS_ANCHORS = "A9", .TOOL = Tool::brush});
    // The drawer is added long before its three contents, which close the table. Bracelete has to
    // be spelt here just as in its key.
    room.insert(
        "Drawer",
        {.ACTION = Act::eraseSprite, .START_POS_ANCHORS = "A10", .ITEMS_LIST = "Bracelete;Necklace;Tiara"});
    // The longest list of the tables, nine names, each answered below by an entry with ITEM_HOLDER
    // Door_A. Perfume2 stands among those entries but sets no holder, and accordingly it isn't
    // listed.
    room.insert(
        "Door_A",
        {.ACTION = Act::changeSprite,
         .END_POS_ANCHOR = "E1",
         .START_POS_ANCHORS = "A11",
         .END_ROT = 0.01f,
         .ITEMS_LIST =
             "Comb;Wig2;Wig1;HairStraightener;HairCurlers;HairDryer;HairBrushFlat;HairBrushRound;Powder"});
    room.insert(
        "Perfume_A",
        {.ACTION = Act::changeSprite, .END_POS_ANCHOR = "E2", .START_POS_ANCHORS = "A12", .END_ROT = 0.01f});
    room.insert(
        "Poster_A",
        {.ACTION = Act::changeSprite, .END_POS_ANCHOR = "E3", .START_POS_ANCHORS = "A13", .END_ROT = 0.01f});
    // Room 5 uses the keys GreenBook_A and PinkBook_A too, there with starts of -90 and 90. Here
    // both books start and end at 0 and shrink to 0.7.
    room.insert("GreenBook_A", {.ACTION = Act::moveAndChangeSprite,
                                .END_SCALE_FACTOR = 0.7f,
                                .END_POS_ANCHOR = "E4",
                                .START_POS_ANCHORS = "A14"});
    room.insert("PinkBook_A", {.ACTION = Act::moveAndChangeSprite,
                               .END_SCALE_FACTOR = 0.7f,
                               .END_POS_ANCHOR = "E5",
                               .START_POS_ANCHORS = "A15"});
    room.insert("Shoe_A", {.ACTION = Act::moveAndChangeSprite,
                           .END_POS_ANCHOR = "E6",
                           .START_POS_ANCHORS = "A16",
                           .START_ROT = -90,
                           .END_ROT = 0.01f});
    // Brush_A and Brush2_A end as Brush_B and Brush2_B, so the digit ahead of the underscore keeps
    // them apart. Neither has to do with Tool::brush, which belongs to the dirt entries.
    room.insert("Brush_A", {.ACTION = Act::moveAndChangeSprite,
                            .END_POS_ANCHOR = "E7",
                            .START_POS_ANCHORS = "A17",
                            .END_ROT = 0.01f});
    room.insert("Flower_A", {.ACTION = Act::moveAndChangeSprite,
                             .END_POS_ANCHOR = "E8",
                             .START_POS_ANCHORS = "A18",
                             .END_ROT = 0.01f});
    room.insert("EyeShadow_A", {.ACTION = Act::moveAndChangeSprite,
                                .END_POS_ANCHOR = "E9",
                                .START_POS_ANCHORS = "A19",
                                .END_ROT = 0.01f});
    room.insert("Brush2_A", {.ACTION = Act::moveAndChangeSprite,
                             .END_POS_ANCHOR = "E10",
                             .START_POS_ANCHORS = "A20",
                             .END_ROT = 0.01f});
    // The four rotate tasks run from 5 to -2, 0 to 5, 0 to -9 and -18 to -3, turns of 7, 5, 9 and
    // 15. None of them ends at 0.
    room.insert("Chandelier",
                {.ACTION = Act::rotate, .START_POS_ANCHORS = "A21", .START_ROT = 5, .END_ROT = -2.0f});
    room.insert("Lamp", {.ACTION = Act::rotate, .START_POS_ANCHORS = "A22", .END_ROT = 5.0f});
    room.insert("Picture1", {.ACTION = Act::rotate, .START_POS_ANCHORS = "A23", .END_ROT = -9.0f});
    room.insert("Picture2",
                {.ACTION = Act::rotate, .START_POS_ANCHORS = "A24", .START_ROT = -18, .END_ROT = -3.0f});
    room.insert("CandlePink", {.ACTION = Act::move, .END_POS_ANCHOR = "E11", .START_POS_ANCHORS = "A25"});
    room.insert("CandleWhite", {.ACTION = Act::move, .END_POS_ANCHOR = "E12", .START_POS_ANCHORS = "A26"});
    // The things behind Door_A differ in their end size: 0.8 for the powder, the wigs and the
    // comb, 0.7 for the two brushes, the curlers and the straightener, 0.6 for the dryer. Room 2
    // sends the same brushes, curlers and dryer to 0.001.
    room.insert("Powder", {.ACTION = Act::move,
                           .END_SCALE_FACTOR = 0.8f,
                           .END_POS_ANCHOR = "E13",
                           .START_POS_ANCHORS = "A27",
                           .ITEM_HOLDER = "Door_A",
                           .DESTROY_WITH_I_H = true});
    room.insert("Perfume2", {.ACTION = Act::move, .END_POS_ANCHOR = "E14", .START_POS_ANCHORS = "A28"});
    room.insert("HairBrushRound", {.ACTION = Act::move,
                                   .END_SCALE_FACTOR = 0.7f,
                                   .END_POS_ANCHOR = "E15",
                                   .START_POS_ANCHORS = "A29",
                                   .ITEM_HOLDER = "Door_A",
                                   .DESTROY_WITH_I_H = true});
    // The only one of the nine with a start angle. As END_ROT is left out, it lies at 90 behind
    // the door too.
    room.insert("HairBrushFlat", {.ACTION = Act::move,
                                  .END_SCALE_FACTOR = 0.7f,
                                  .END_POS_ANCHOR = "E16",
                                  .START_POS_ANCHORS = "A30",
                                  .START_ROT = 90,
                                  .ITEM_HOLDER = "Door_A",
                                  .DESTROY_WITH_I_H = true});
    room.insert("HairDryer", {.ACTION = Act::move,
                              .END_SCALE_FACTOR = 0.6f,
                              .END_POS_ANCHOR = "E17",
                              .START_POS_ANCHORS = "A31",
                              .ITEM_HOLDER = "Door_A",
                              .DESTROY_WITH_I_H = true});
    room.insert("HairCurlers", {.ACTION = Act::move,
                                .END_SCALE_FACTOR = 0.7f,
                                .END_POS_ANCHOR = "E18",
                                .START_POS_ANCHORS = "A32",
                                .ITEM_HOLDER = "Door_A",
                                .DESTROY_WITH_I_H = true});
    room.insert("HairStraightener", {.ACTION = Act::move,
                                     .END_SCALE_FACTOR = 0.7f,
                                     .END_POS_ANCHOR = "E19",
                                     .START_POS_ANCHORS = "A33",
                                     .ITEM_HOLDER = "Door_A",
                                     .DESTROY_WITH_I_H = true});
    room.insert("Wig1", {.ACTION = Act::move,
                         .END_SCALE_FACTOR = 0.8f,
                         .END_POS_ANCHOR = "E20",
                         .START_POS_ANCHORS = "A34",
                         .ITEM_HOLDER = "Door_A",
                         .DESTROY_WITH_I_H = true});
    room.insert("Wig2", {.ACTION = Act::move,
                         .END_SCALE_FACTOR = 0.8f,
                         .END_POS_ANCHOR = "E21",
                         .START_POS_ANCHORS = "A35",
                         .ITEM_HOLDER = "Door_A",
                         .DESTROY_WITH_I_H = true});
    room.insert("Comb", {.ACTION = Act::move,
                         .END_SCALE_FACTOR = 0.8f,
                         .END_POS_ANCHOR = "E22",
                         .START_POS_ANCHORS = "A36",
                         .ITEM_HOLDER = "Door_A",
                         .DESTROY_WITH_I_H = true});
    // The three pieces of jewellery end at 0.45, less than half their size and the smallest factor
    // in the tables apart from the 0.001 ones.
    room.insert("Bracelete", {.ACTION = Act::move,
                              .END_SCALE_FACTOR = 0.45f,
                              .END_POS_ANCHOR = "E23",
                              .START_POS_ANCHORS = "A37",
                              .ITEM_HOLDER = "Drawer",
                              .DESTROY_WITH_I_H = true});
    room.insert("Necklace", {.ACTION = Act::move,
                             .END_SCALE_FACTOR = 0.45f,
                             .END_POS_ANCHOR = "E24",
                             .START_POS_ANCHORS = "A38",
                             .ITEM_HOLDER = "Drawer",
                             .DESTROY_WITH_I_H = true});
    room.insert("Tiara", {.ACTION = Act::move,
                          .END_SCALE_FACTOR = 0.45f,
                          .END_POS_ANCHOR = "E25",
                          .START_POS_ANCHORS = "A39",
                          .ITEM_HOLDER = "Drawer",
                          .DESTROY_WITH_I_H = true});
}

}  // namespace

// Chooses the table for a room number and makes it the active one, filling it on first use. The
// switch only collects a pointer to the table and one to its fill function, so the check for an
// empty table and the change of room are written once for all eight. A ninth room needs a table, a
// fill function and a case of its own, and the case has to set both pointers, because the code
// after the switch uses both.
void ItemsData::Init(int room) {
    RoomMap* map = nullptr;
    void (*fill)(RoomMap&) = nullptr;
    switch (room) {
        // Table and function have to carry the same number. They have the same types in each case,
        // so a mix-up would compile and put one room's tasks into another's table.
        case 1:
            map = &Room1;
            fill = FillRoom1;
            break;
        case 2:
            map = &Room2;
            fill = FillRoom2;
            break;
        case 3:
            map = &Room3;
            fill = FillRoom3;
            break;
        case 4:
            map = &Room4;
            fill = FillRoom4;
            break;
        case 5:
            map = &Room5;
            fill = FillRoom5;
            break;
        case 6:
            map = &Room6;
            fill = FillRoom6;
            break;
        case 7:
            map = &Room7;
            fill = FillRoom7;
            break;
        case 8:
            map = &Room8;
            fill = FillRoom8;
            break;
        // For a number outside 1 to 8, such as 0 or 9, nothing changes: the room that was active
        // before stays active, and Init, being void, reports nothing to its caller.
        default:
            return;
    }
    // Calling Init again for a room that is already filled adds nothing, so returning to a room
    // neither repeats its entries nor undoes changes made to them since. To get a fresh table, it
    // has to be emptied before the call.
    if (map->empty()) fill(*map);
    // Set after the fill, so the active room is switched only once its table is complete.
    ActiveRoom = map;
}

// The one definition of the class's static state. It has to stay in a single source file; in a
// header, each file including it would define it again and linking would fail.
ItemsData::Statics ItemsData::statics;

// Gives the item name behind a table key by cutting at the first star: Cobweb*2 becomes Cobweb.
// Without a star find returns npos, and substr then takes the whole key, so Candle stays Candle
// and an empty key gives an empty name. The result is a string of its own and may outlive the text
// behind the view.
std::string ItemsData::ItemName(std::string_view key) {
    return std::string(key.substr(0, key.find('*')));
}

// Gives the name of an item's finished form by turning the A of each "_A" into a B: Door_A becomes
// Door_B, the spelling the holders' lists use for changed items. A name without that pair comes
// back as it was. The match isn't tied to the end of the name, so Lamp_Arm would become Lamp_Brm;
// keep _A out of names that should stay the same.
std::string ItemsData::EndStateName(std::string_view itemName) {
    std::string name(itemName);
    // Replacing one letter by another keeps the length, so positions found stay valid. The search
    // goes on two further, just behind the pair it has changed: in Door_A the pair is at 4, the
    // next search starts at 6, which is the end of the name, and find returns npos.
    for (std::size_t at = name.find("_A"); at != std::string::npos; at = name.find("_A", at + 2))
        name[at + 1] = 'B';
    return name;
}
