/*
 * Serves small blocks from one free list per size class, cutting new blocks from a chunk when the
 * list is empty; other sizes go to the global heap. The size given to release must be the one
 * given to allocate, since it alone decides where the block goes back.
 */
#include "engine/memory/BlockPool.h"

#include <new>

namespace engine {

namespace {
// Under the address sanitizer every block comes from the global heap, so a
// use after destruction is still reported.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
} // namespace

std::array<BlockPool::SizeClass, BlockPool::kClasses> BlockPool::classes_;

void* BlockPool::allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
    SizeClass& sizeClass = classes_[classOf(size)];
    if (FreeBlock* block = sizeClass.free) {
        sizeClass.free = block->next;
        return block;
    }
    // A size of 40 falls in class 2 and gets a 48-byte block.
    const std::size_t blockSize = (classOf(size) + 1) * kGranule;
    if (sizeClass.cursor == sizeClass.end) {
        // A whole number of blocks, so the cursor meets the end exactly: 1365 blocks of 48 bytes
        // make 65520.
        sizeClass.cursor = static_cast<char*>(::operator new(kChunkSize / blockSize * blockSize));
        sizeClass.end = sizeClass.cursor + kChunkSize / blockSize * blockSize;
    }
    void* block = sizeClass.cursor;
    sizeClass.cursor += blockSize;
    return block;
}

void BlockPool::release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    SizeClass& sizeClass = classes_[classOf(size)];
    // The link is stored in the freed block itself, so releasing allocates nothing.
    sizeClass.free = new (block) FreeBlock{sizeClass.free};
}

} // namespace engine
