#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A liveness token for engine objects. Every SceneObject and Component owns a
// slot in one table; destroying the object bumps the slot's generation, so
// every handle taken before reads as dead without touching freed memory.
class Handle {
public:
    Handle() = default;

    static Handle acquire();
    void release();
    // Its place in the table; unique among the objects alive at one time.
    std::uint32_t slot() const { return index_; }

    bool alive() const {
        return generation_ != 0 && index_ < generations_.size() &&
               generations_[index_] == generation_;
    }

private:
    Handle(std::uint32_t index, std::uint32_t generation)
        : index_(index), generation_(generation) {}

    static inline std::vector<std::uint32_t> generations_;
    static inline std::vector<std::uint32_t> freeSlots_;

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace engine
