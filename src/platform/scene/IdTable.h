// Live objects or components by id, in one flat array: a scene registers hundreds of them while it is
// built, and a node allocated per entry cost more than building the rest of the object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tr {

template <class T>
class IdTable {
public:
    explicit IdTable(size_t capacity = 16) { Rehash(RoundUp(capacity * 2)); }

    // Id 0 is never handed out: it marks an empty slot.
    void Set(uint64_t id, T* value) {
        if ((m_count + 1) * 2 > m_slots.size()) Rehash(m_slots.size() * 2);
        size_t i = Home(id);
        while (m_slots[i].id != 0 && m_slots[i].id != id) i = (i + 1) & m_mask;
        if (m_slots[i].id == 0) ++m_count;
        m_slots[i] = {id, value};
    }
    T* Get(uint64_t id) const {
        if (id == 0) return nullptr;
        for (size_t i = Home(id);; i = (i + 1) & m_mask) {
            if (m_slots[i].id == id) return m_slots[i].value;
            if (m_slots[i].id == 0) return nullptr;
        }
    }
    bool Contains(uint64_t id) const { return Get(id) != nullptr; }
    void Erase(uint64_t id) {
        if (id == 0) return;
        size_t i = Home(id);
        while (m_slots[i].id != id) {
            if (m_slots[i].id == 0) return;
            i = (i + 1) & m_mask;
        }
        // Pull later entries of the same run back over the hole, so a probe never stops short of them.
        for (size_t j = (i + 1) & m_mask; m_slots[j].id != 0; j = (j + 1) & m_mask) {
            size_t home = Home(m_slots[j].id);
            bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (stays) continue;
            m_slots[i] = m_slots[j];
            i = j;
        }
        m_slots[i] = {};
        --m_count;
    }
    // Keeps the capacity: the next scene is about as big as the last.
    void Clear() {
        for (auto& s : m_slots) s = {};
        m_count = 0;
    }
    size_t Size() const { return m_count; }

private:
    struct Slot {
        uint64_t id = 0;
        T* value = nullptr;
    };
    static size_t RoundUp(size_t n) {
        size_t c = 16;
        while (c < n) c *= 2;
        return c;
    }
    // Ids are handed out in sequence; the multiply spreads neighbours over the table.
    size_t Home(uint64_t id) const {
        return static_cast<size_t>((id * 0x9E3779B97F4A7C15ull) >> m_shift) & m_mask;
    }
    void Rehash(size_t capacity) {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(capacity, Slot{});
        m_mask = capacity - 1;
        m_shift = 64;
        for (size_t c = capacity; c > 1; c >>= 1) --m_shift;
        m_count = 0;
        for (const Slot& s : old)
            if (s.id != 0) Set(s.id, s.value);
    }

    std::vector<Slot> m_slots;
    size_t m_mask = 0;
    unsigned m_shift = 64;
    size_t m_count = 0;
};

}  // namespace tr
