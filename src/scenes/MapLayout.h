// The grid of room buttons on the map: as many rows as give the biggest buttons in the map's area, each
// row centred, rooms numbered left to right and top to bottom.
#pragma once

#include <vector>

#include "room/RoomCatalog.h"

struct MapButtonPlace {
    float x = 0, y = 0;  // the button's centre, screen px from the top left
    float size = 0;      // its width and height
};

std::vector<MapButtonPlace> MapButtonPlaces(int rooms, const MapArea& area);
