#include "platform/scene/BlockRecycler.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TR_RECYCLE_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TR_RECYCLE_BLOCKS 0
#endif
#endif
#ifndef TR_RECYCLE_BLOCKS
#define TR_RECYCLE_BLOCKS 1
#endif

namespace tr {

namespace {

constexpr size_t kGrain = 16;
constexpr size_t kClasses = BlockRecycler::kLargest / kGrain;

struct FreeBlock {
    FreeBlock* next;
};

// One list of free blocks per size. Nothing to destroy: objects freed while the program ends (after this
// thread's own clean-up) still find their list, and what is kept is released with the process.
thread_local FreeBlock* t_heads[kClasses];

size_t ClassOf(size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* BlockRecycler::Allocate(size_t size) {
    if (!TR_RECYCLE_BLOCKS || size == 0 || size > kLargest) return ::operator new(size);
    const size_t c = ClassOf(size);
    if (FreeBlock* b = t_heads[c]) {
        t_heads[c] = b->next;
        return b;
    }
    return ::operator new((c + 1) * kGrain);
}

void BlockRecycler::Free(void* block, size_t size) noexcept {
    if (!block) return;
    if (!TR_RECYCLE_BLOCKS || size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    const size_t c = ClassOf(size);
    auto* b = static_cast<FreeBlock*>(block);
    b->next = t_heads[c];
    t_heads[c] = b;
}

}  // namespace tr
