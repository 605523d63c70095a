// Recycled blocks are whole and never shared: every size up to past the largest recycled one is filled
// end to end while the others stay intact, through two rounds (the second from recycled blocks).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/scene/BlockRecycler.h"

namespace {

TEST(BlockRecycler, BlocksOfEverySizeAreWholeAndApartAlsoWhenHandedOutAgain) {
    struct Block {
        unsigned char* p;
        size_t size;
        unsigned char fill;
    };
    for (int round = 0; round < 2; ++round) {
        std::vector<Block> blocks;
        for (size_t size = 1; size <= tr::BlockRecycler::kLargest + 64; size += 7)
            for (int k = 0; k < 3; ++k) {
                auto* p = static_cast<unsigned char*>(tr::BlockRecycler::Allocate(size));
                const auto fill = static_cast<unsigned char>(blocks.size() * 31 + 1);
                std::memset(p, fill, size);
                blocks.push_back({p, size, fill});
            }
        for (const Block& b : blocks)
            for (size_t i = 0; i < b.size; ++i)
                ASSERT_EQ(b.p[i], b.fill) << "round " << round << " size " << b.size;
        for (const Block& b : blocks) tr::BlockRecycler::Free(b.p, b.size);
    }
}

}  // namespace
