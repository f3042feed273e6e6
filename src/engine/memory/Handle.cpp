#include "engine/memory/Handle.h"

namespace engine {

Handle Handle::acquire() {
    if (freeSlots_.empty()) {
        generations_.push_back(1);
        return {static_cast<std::uint32_t>(generations_.size() - 1), 1};
    }
    const std::uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();
    return {index, generations_[index]};
}

void Handle::release() {
    if (!alive()) return;
    // Generation 0 means "never alive"; skip it when the counter wraps.
    std::uint32_t& generation = generations_[index_];
    generation = generation + 1 == 0 ? 1 : generation + 1;
    freeSlots_.push_back(index_);
    generation_ = 0;
}

} // namespace engine
