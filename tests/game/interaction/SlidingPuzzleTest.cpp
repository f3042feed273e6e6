/*
 * Drives a two by two sliding puzzle through its blocks and checks block positions, the layout,
 * the solved flag and the solved action. start builds the board and fills the pointers that at and
 * the tests read, so it has to run first in a test. The layout holds one block ID per slot, row by
 * row from the top left, with -1 for the empty slot; a block asked to move either trades places
 * with that slot or stays.
 */
#include "kit/SlidingPuzzle.h"

#include "engine/object/SceneObject.h"
#include "engine/reflection/Describer.h"
#include "game/interaction/PuzzleBlock.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <vector>

using engine::Scene;
using engine::Vec3;

namespace {

// Counts the puzzle's solved action.
class Prize : public engine::Component {
public:
    int given = 0;
    // Publishes Give under the name that onSolved uses to reach it.
    void describe(engine::Describer& d) override { d.operation("Give", &Prize::Give); }
    void Give() { ++given; }
};

// A 2 by 2 board whose slot 2 (bottom left) is empty: block 2 stands bottom
// right, one step from solved; each block stands at its slot's position.
class SlidingPuzzleTest : public ::testing::Test {
protected:
    void start(std::vector<int> layout = {0, 1, -1, 2}) {
        world.start([&](Scene& s) {
            puzzle = &s.createObject("Puzzle").addComponent<kit::SlidingPuzzle>();
            puzzle->columns = 2;
            puzzle->rows = 2;
            puzzle->layout = layout;
            prize = &puzzle->object().addComponent<Prize>();
            puzzle->onSolved = {{prize, "Give"}};
            const std::vector<Vec3> slots{{0, 0, 0}, {1, 0, 0}, {0, -1, 0}, {1, -1, 0}};
            for (int id = 0; id < 3; ++id) {
                auto& block = s.createObject("Block").addComponent<game::PuzzleBlock>();
                block.puzzle = puzzle;
                block.ID = id;
                // A starting place only: the loop below moves the block to the slot whose entry
                // equals its ID.
                block.object().setPosition(slots[3]);
                for (std::size_t slot = 0; slot < layout.size(); ++slot)
                    if (layout[slot] == id) block.object().setPosition(slots[slot]);
                blocks.push_back(&block);
            }
        });
    }
    Vec3 at(int id) const { return blocks[static_cast<std::size_t>(id)]->object().position(); }

    TestWorld world;
    kit::SlidingPuzzle* puzzle = nullptr;
    Prize* prize = nullptr;
    std::vector<game::PuzzleBlock*> blocks;
};

TEST_F(SlidingPuzzleTest, aBlockNotNextToTheEmptySlotStaysPut) {
    start();
    // Block 1 is top right and the gap bottom left, so they touch only diagonally, which does not
    // count.
    blocks[1]->PuzzleMoveBlock();
    EXPECT_EQ(at(1), Vec3(1, 0, 0));
    EXPECT_EQ(puzzle->layout, (std::vector<int>{0, 1, -1, 2}));
}

TEST_F(SlidingPuzzleTest, blocksSlideIntoTheEmptySlotAndTheLastMoveSolves) {
    start();
    blocks[0]->PuzzleMoveBlock();
    EXPECT_EQ(at(0), Vec3(0, -1, 0));
    blocks[0]->PuzzleMoveBlock();
    EXPECT_EQ(at(0), Vec3(0, 0, 0));
    EXPECT_FALSE(puzzle->solved);
    EXPECT_EQ(prize->given, 0);

    // This gives {0, 1, 2, -1}, the solved order.
    blocks[2]->PuzzleMoveBlock();
    EXPECT_EQ(at(2), Vec3(0, -1, 0));
    EXPECT_TRUE(puzzle->solved);
    EXPECT_EQ(prize->given, 1);
    EXPECT_TRUE(world.log.contains("Puzzle solved"));
}

TEST_F(SlidingPuzzleTest, aSolvedPuzzleTakesNoMoreMoves) {
    start();
    blocks[2]->PuzzleMoveBlock();
    // Slot 3 is now the gap beside block 2, so only the solved state keeps it from sliding back.
    blocks[2]->PuzzleMoveBlock();
    EXPECT_EQ(at(2), Vec3(0, -1, 0));
    EXPECT_EQ(prize->given, 1);
}

TEST_F(SlidingPuzzleTest, aLayoutWithoutOneEmptySlotIsReportedAndRefusesMoves) {
    // Four entries fit the board, but none is -1.
    start({0, 1, 2, 3});
    EXPECT_TRUE(
        world.log.contains("SlidingPuzzle Puzzle: layout needs 2x2 slots with one empty (-1)"));
    blocks[2]->PuzzleMoveBlock();
    EXPECT_EQ(puzzle->layout, (std::vector<int>{0, 1, 2, 3}));
}

} // namespace
