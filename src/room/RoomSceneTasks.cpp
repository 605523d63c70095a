// placeholder until the room-play work lands: replaced as a whole by its owner.
#include "room/RoomScene.h"

void RoomScene::TaskCompleted(tr::Vec3) {}
tr::Routine RoomScene::End() { co_return; }
