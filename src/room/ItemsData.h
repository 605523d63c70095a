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
    static inline const RoomMap kNoRoom;

public:
    // The filled maps and the active room in one place; a fresh Statics is the program-start state
    // (every map empty, no active room).
    struct Statics {
        RoomMap Room1;
        RoomMap Room2;
        RoomMap Room3;
        RoomMap Room4;
        RoomMap Room5;
        RoomMap Room6;
        RoomMap Room7;
        RoomMap Room8;
        // The room being played; an empty map of its own until a room is entered.
        const RoomMap* ActiveRoom = &kNoRoom;
    };
    static Statics statics;
    static inline RoomMap& Room1 = statics.Room1;
    static inline RoomMap& Room2 = statics.Room2;
    static inline RoomMap& Room3 = statics.Room3;
    static inline RoomMap& Room4 = statics.Room4;
    static inline RoomMap& Room5 = statics.Room5;
    static inline RoomMap& Room6 = statics.Room6;
    static inline RoomMap& Room7 = statics.Room7;
    static inline RoomMap& Room8 = statics.Room8;
    static inline const RoomMap*& ActiveRoom = statics.ActiveRoom;

    // Fills room 1..8 if it is still empty and makes it the active room; other numbers change nothing.
    static void Init(int room);

    // "Cobweb*2" -> "Cobweb": the part of a key before the first "*".
    static std::string ItemName(std::string_view key);

    // Name of the finished-state template: every "_A" becomes "_B" ("Cup2_A" -> "Cup2_B").
    static std::string EndStateName(std::string_view itemName);
};
