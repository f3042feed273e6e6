/*
 * Slides a block by swapping two entries of the layout and moving the block's object by the same
 * step. The layout is judged once, on waking, and a board that fails there refuses its moves.
 * After each accepted slide the order is tested.
 */
#include "kit/SlidingPuzzle.h"

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace kit {

namespace {
constexpr int kEmpty = -1;
}

void SlidingPuzzle::describe(engine::Describer& d) {
    d.field("columns", columns);
    d.field("rows", rows);
    d.field("spacing", spacing);
    d.field("layout", layout);
    d.field("onSolved", onSolved);
    d.field("solved", solved);
}

void SlidingPuzzle::awake() {
    const bool sized =
        columns > 0 && rows > 0 && layout.size() == static_cast<std::size_t>(columns) * rows;
    valid_ = sized && std::count(layout.begin(), layout.end(), kEmpty) == 1;
    if (!valid_)
        engine::Log::error("SlidingPuzzle {}: layout needs {}x{} slots with one empty (-1)",
                           object().path(), columns, rows);
}

bool SlidingPuzzle::MoveBlock(engine::SceneObject& block, int id) {
    if (!valid_ || solved || id == kEmpty) return false;
    const int from = slotOf(id);
    const int to = slotOf(kEmpty);
    if (from < 0 || !adjacent(from, to)) return false;
    std::swap(layout[static_cast<std::size_t>(from)], layout[static_cast<std::size_t>(to)]);
    // Rows count downwards while y points up, so the row difference is taken the other way round.
    // With 3 columns, from 4 to 7 gives (0, -1) times the spacing, one slot down.
    const engine::Vec3 step((to % columns - from % columns) * spacing,
                            (from / columns - to / columns) * spacing, 0.0f);
    block.setPosition(block.position() + object().rotation() * step);
    if (inOrder()) {
        // Set before the actions run, so a move made from inside one of them is refused.
        solved = true;
        engine::Log::info("Puzzle solved");
        const std::string owner = "SlidingPuzzle " + object().path();
        for (const engine::OperationBinding& action : onSolved)
            action.call(owner);
    }
    return true;
}

int SlidingPuzzle::slotOf(int id) const {
    const auto found = std::find(layout.begin(), layout.end(), id);
    return found == layout.end() ? -1 : static_cast<int>(found - layout.begin());
}

// With 3 columns, slots 2 and 3 follow each other but lie 2 columns and 1 row apart, a sum of 3,
// so they are not neighbours.
bool SlidingPuzzle::adjacent(int a, int b) const {
    const int dx = std::abs(a % columns - b % columns);
    const int dy = std::abs(a / columns - b / columns);
    return dx + dy == 1;
}

// The gap may be anywhere: on a 3 by 3 board, 0 to 7 then the gap is in order, and so is the gap
// then 1 to 8.
bool SlidingPuzzle::inOrder() const {
    for (std::size_t slot = 0; slot < layout.size(); ++slot)
        if (layout[slot] != kEmpty && layout[slot] != static_cast<int>(slot)) return false;
    return true;
}

} // namespace kit
