/*
 * Hands out table slots that are reused after release, telling old owners from new ones by a
 * per-slot generation. Releasing raises the generation before the slot can be taken again: slot 0
 * goes out as {0, 1}, then as {0, 2}, so copies of the first handle no longer match the table.
 */
#include "engine/core/Handle.h"

namespace engine {

std::vector<std::uint32_t>& Handle::generations() {
    static std::vector<std::uint32_t> table;
    return table;
}

std::vector<std::uint32_t>& Handle::freeSlots() {
    static std::vector<std::uint32_t> slots;
    return slots;
}

Handle Handle::acquire() {
    auto& table = generations();
    auto& slots = freeSlots();
    if (slots.empty()) {
        table.push_back(1);
        return {static_cast<std::uint32_t>(table.size() - 1), 1};
    }
    std::uint32_t index = slots.back();
    slots.pop_back();
    return {index, table[index]};
}

void Handle::release() {
    if (!alive()) return;
    auto& table = generations();
    // Generation 0 means "never alive"; skip it when the counter wraps.
    table[index_] = table[index_] + 1 == 0 ? 1 : table[index_] + 1;
    freeSlots().push_back(index_);
    generation_ = 0;
}

} // namespace engine
