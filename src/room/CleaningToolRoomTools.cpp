#include "room/CleaningTool.h"
#include "room/RoomFacts.h"

std::array<ToolType, 3> CleaningTool::ReturnRoomTools(int room) {
    std::array<ToolType, 3> t{ToolType::none, ToolType::none, ToolType::none};
    // Every room has the same three tools, in slot order.
    if (roomfacts::IsRoom(room)) t = {ToolType::duster, ToolType::brush, ToolType::sponge};
    return t;
}
