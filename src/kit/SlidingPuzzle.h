#pragma once

#include "engine/object/Component.h"
#include "engine/object/OperationBinding.h"

#include <vector>

namespace kit {

// A board of `columns` × `rows` slots with one empty. A block next to the
// empty slot slides into it; the puzzle is solved when every block stands in
// the slot of its own number, and then it runs its `onSolved` actions and
// takes no more moves. Slots count from the top left, row by row, in the
// board object's own right (x) and up (y) directions, `spacing` apart.
class SlidingPuzzle : public engine::Component {
public:
    int columns = 3;
    int rows = 3;
    float spacing = 1.0f;
    // Slot by slot, the number of the block that stands in it; -1 is empty.
    std::vector<int> layout;
    std::vector<engine::OperationBinding> onSolved;
    bool solved = false;

    void describe(engine::Describer& d) override;

    // Slides block number `id`, whose object is `block`, into the empty slot
    // when it stands next to it; false when it cannot move.
    bool MoveBlock(engine::SceneObject& block, int id);

protected:
    void awake() override;

private:
    int slotOf(int id) const;
    bool adjacent(int a, int b) const;
    bool inOrder() const;

    bool valid_ = false;
};

} // namespace kit
