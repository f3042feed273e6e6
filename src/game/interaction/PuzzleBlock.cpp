/*
 * Passes the move request on to the puzzle with the block's own object and ID; without a puzzle
 * nothing happens.
 */
#include "game/interaction/PuzzleBlock.h"

#include "engine/reflection/Describer.h"
#include "kit/SlidingPuzzle.h"

namespace game {

void PuzzleBlock::describe(engine::Describer& d) {
    d.field("puzzle", puzzle);
    d.field("ID", ID);
    d.operation("PuzzleMoveBlock", &PuzzleBlock::PuzzleMoveBlock);
}

void PuzzleBlock::PuzzleMoveBlock() {
    if (puzzle) puzzle->MoveBlock(object(), ID);
}

} // namespace game
