#pragma once

#include <array>
#include <cstddef>

namespace engine {

// Storage for components and sequence frames: blocks of one size class come
// from shared chunks, so what the frame loop and the sequence pass walk lies
// close together in memory instead of among the objects' strings and
// vectors. Single-threaded, as the engine is; chunks live as long as the
// process.
class BlockPool {
public:
    static void* allocate(std::size_t size);
    static void release(void* block, std::size_t size) noexcept;

private:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargest = 512;
    static constexpr std::size_t kChunkSize = 64 * 1024;
    static constexpr std::size_t kClasses = kLargest / kGranule;

    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        FreeBlock* free = nullptr;
        char* cursor = nullptr;
        char* end = nullptr;
    };

    static std::size_t classOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

    static std::array<SizeClass, kClasses> classes_;
};

} // namespace engine
