#pragma once

#include <map>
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

// The content of the rooms (roomcatalog reads it from each room's tasks.json at start). Each room's map is
// filled the first time the room is entered and kept for the rest of the run.
class ItemsData {
    static inline const RoomMap kNoRoom;

public:
    // The filled maps and the active room in one place; a fresh Statics is the program-start state
    // (every map empty, no active room).
    struct Statics {
        std::map<int, RoomMap> Rooms;  // by room number; a map stays where it is once made
        // The room being played; an empty map of its own until a room is entered.
        const RoomMap* ActiveRoom = &kNoRoom;
    };
    static Statics statics;
    static inline const RoomMap*& ActiveRoom = statics.ActiveRoom;

    // The map of room n as filled so far (empty before its first Init).
    static const RoomMap& Room(int n) { return statics.Rooms[n]; }

    // Fills room 1..RoomCount() if it is still empty and makes it the active room; other numbers change
    // nothing.
    static void Init(int room);

    // "Cobweb*2" -> "Cobweb": the part of a key before the first "*".
    static std::string ItemName(std::string_view key);

    // Name of the finished-state template: every "_A" becomes "_B" ("Cup2_A" -> "Cup2_B").
    static std::string EndStateName(std::string_view itemName);
};
