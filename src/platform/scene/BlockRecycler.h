// Memory for scene objects and components, kept when they are freed and handed out again: leaving a scene
// frees a few thousand small blocks and the next scene asks for about as many of the same sizes at once.
// Blocks are kept per thread and per 16-byte size, never given back (a scene's worth, reused by the next);
// sizes above kLargest go to the heap as usual. With AddressSanitizer every block goes to the heap, so a
// use after free is still caught.
#pragma once

#include <cstddef>

namespace tr {

class BlockRecycler {
public:
    static constexpr size_t kLargest = 1024;
    static void* Allocate(size_t size);
    static void Free(void* block, size_t size) noexcept;
};

}  // namespace tr
