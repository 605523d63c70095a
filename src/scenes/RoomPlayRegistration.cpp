// placeholder until the room-play work lands: replaced as a whole by its owner.
#include "scenes/Scenes.h"

void RegisterRoomPlay() {}
