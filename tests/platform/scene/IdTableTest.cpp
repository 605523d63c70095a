// The id table against a std::map over a long mixed run of sets, erases and look-ups: ids in sequence (as
// the scene hands them out), removed in bursts (a scene unloads) and at random, through growth.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "platform/scene/IdTable.h"

namespace {

TEST(IdTable, AgreesWithAMapThroughGrowthAndErasesOfEveryShape) {
    tr::IdTable<int> table(4);
    std::map<uint64_t, int*> model;
    std::vector<int> values(4096);
    std::mt19937 rng(7);
    uint64_t next = 1;
    for (int step = 0; step < 20000; ++step) {
        const unsigned roll = rng() % 10;
        if (roll < 5 || model.empty()) {
            const uint64_t id = next++;
            int* v = &values[id % values.size()];
            table.Set(id, v);
            model[id] = v;
        } else if (roll < 8) {
            auto it = model.begin();
            std::advance(it, static_cast<long>(rng() % model.size()));
            table.Erase(it->first);
            model.erase(it);
        } else if (roll == 8) {
            // A burst of the oldest ids goes, as when a scene is left.
            for (int k = 0; k < 50 && !model.empty(); ++k) {
                table.Erase(model.begin()->first);
                model.erase(model.begin());
            }
        } else {
            const uint64_t id = 1 + rng() % next;
            auto it = model.find(id);
            ASSERT_EQ(table.Get(id), it == model.end() ? nullptr : it->second) << "step " << step;
        }
        ASSERT_EQ(table.Size(), model.size());
    }
    for (uint64_t id = 0; id <= next; ++id) {
        auto it = model.find(id);
        ASSERT_EQ(table.Get(id), it == model.end() ? nullptr : it->second) << id;
    }
    table.Erase(next + 5);  // not there: nothing changes
    EXPECT_EQ(table.Size(), model.size());
    table.Clear();
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_FALSE(table.Contains(model.empty() ? 1 : model.begin()->first));
}

}  // namespace
