/*
 * Tries each row count from 1 to the number of rooms, keeps the one with the biggest button, then
 * works out the centres in a second pass with the same column formula.
 */
#include "scenes/MapLayout.h"

#include <algorithm>

namespace {
// A button takes at most this share of its cell, so neighbours keep a gap.
constexpr float kFill = 0.85f;
}  // namespace

std::vector<MapButtonPlace> MapButtonPlaces(int rooms, const MapArea& area) {
    std::vector<MapButtonPlace> places;
    // From here on there is at least one room, so `columns` cannot be 0 in the divisions below.
    if (rooms <= 0) return places;
    int bestRows = 1;
    float bestSize = 0;
    for (int rows = 1; rows <= rooms; ++rows) {
        // Rounds up: 7 rooms in 2 rows need (7 + 2 - 1) / 2 = 4 columns.
        const int columns = (rooms + rows - 1) / rows;
        const float cell =
            std::min(area.width / static_cast<float>(columns), area.height / static_cast<float>(rows));
        const float size = std::min(area.button, kFill * cell);
        // Keeping fewer rows on a tie also avoids empty ones: 5 rooms need 2 columns in 3 rows or
        // in 4, and the fourth row would hold nothing.
        if (size > bestSize) {  // a tie keeps the fewer rows
            bestSize = size;
            bestRows = rows;
        }
    }
    const int columns = (rooms + bestRows - 1) / bestRows;
    const float cellW = area.width / static_cast<float>(columns);
    const float cellH = area.height / static_cast<float>(bestRows);
    for (int i = 0; i < rooms; ++i) {
        const int row = i / columns, column = i % columns;
        const int inRow = std::min(columns, rooms - row * columns);
        // A short last row is centred by its own width: 7 rooms in 4 columns leave 3 for it, so it
        // starts half a cell in.
        const float left = area.x + (area.width - cellW * static_cast<float>(inRow)) / 2;
        places.push_back({left + cellW * (static_cast<float>(column) + 0.5f),
                          area.y + cellH * (static_cast<float>(row) + 0.5f), bestSize});
    }
    return places;
}
