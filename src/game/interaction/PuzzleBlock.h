#pragma once

#include "engine/memory/Ref.h"
#include "engine/object/Component.h"

namespace kit {
class SlidingPuzzle;
}

namespace game {

// A block of a sliding puzzle; an editor-bound action (an InteractCallEvent
// on the block) asks the puzzle to move it.
class PuzzleBlock : public engine::Component {
public:
    engine::Ref<kit::SlidingPuzzle> puzzle;
    int ID = 0;

    void describe(engine::Describer& d) override;

    void PuzzleMoveBlock();
};

} // namespace game
