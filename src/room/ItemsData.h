#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "room/ItemData.h"

// A room's content table: keys in the order the entries were added, which is the order items are built in.
class RoomMap {
public:
    using Entry = std::pair<std::string, ItemData>;
    using const_iterator = std::vector<Entry>::const_iterator;

    // Keys are unique within a room; a second entry under a key already present is refused.
    bool insert(std::string key, ItemData data) {
        if (find(key) != end()) return false;
        m_entries.emplace_back(std::move(key), std::move(data));
        return true;
    }

    const_iterator find(std::string_view key) const {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->first == key) return it;
        }
        return m_entries.end();
    }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    void clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
};

// The content of the eight rooms. Each room's map is filled the first time the room is entered and kept
// for the rest of the run.
class ItemsData {
    static inline RoomMap m_noRoom;

public:
    static inline RoomMap Room1;
    static inline RoomMap Room2;
    static inline RoomMap Room3;
    static inline RoomMap Room4;
    static inline RoomMap Room5;
    static inline RoomMap Room6;
    static inline RoomMap Room7;
    static inline RoomMap Room8;

    // The room being played; an empty map of its own until a room is entered.
    static inline const RoomMap* ActiveRoom = &m_noRoom;

    // Fills room 1..8 if it is still empty and makes it the active room; other numbers change nothing.
    static void Init(int room);

    // Program-start state: every map empty, no active room.
    static void ResetStatics();

    // "Cobweb*2" -> "Cobweb": the part of a key before the first "*".
    static std::string ItemName(std::string_view key);

    // Name of the finished-state template: every "_A" becomes "_B" ("Cup2_A" -> "Cup2_B").
    static std::string EndStateName(std::string_view itemName);
};
