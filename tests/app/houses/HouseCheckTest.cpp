/*
 * Runs HouseCheck on the shipped house, which must pass, and on copies with a few cells changed,
 * which must fail with a line naming the reason. Drawings are edited in memory by row and column,
 * so the shipped map stays untouched. The tests of the whole house play real games with the built
 * binary, while the broken plans ask for none, as their faults show without play.
 */
#include "app/houses/HouseCheck.h"

#include "app/houses/HouseDrawing.h"
#include "engine/content/SceneCatalog.h"
#include "support/CaseName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using app::HouseCheck;

// One cell of a drawing changed: its row and column, counted from 0.
struct CellEdit {
    int row;
    int column;
    char cell;
};

engine::MapSource::Drawing shippedHouse() {
    engine::MapSource::Drawing drawing;
    const auto refusal = app::HouseDrawing::read(
        engine::SceneCatalog::defaultAssetsDir() / "maps" / app::HouseDrawing::kMap, drawing);
    if (refusal) ADD_FAILURE() << refusal.reason();
    return drawing;
}

// The shipped house with its cells changed, named for the messages.
engine::MapSource::Drawing edited(const std::string& name, const std::vector<CellEdit>& edits) {
    // Each call reads the map afresh, so edits for one case do not reach another.
    engine::MapSource::Drawing drawing = shippedHouse();
    drawing.name = name;
    // Collects where each row begins, turning a row and column into an offset: row 2, column 19 is
    // `starts[2] + 19`.
    std::vector<std::size_t> starts{0};
    for (std::size_t at = 0; at < drawing.text.size(); ++at)
        if (drawing.text[at] == '\n') starts.push_back(at + 1);
    // Edits overwrite single characters, so the offsets hold throughout. A row must exist and a
    // column lie within it, or the edit would land on a line break or in another row. When two
    // edits name one cell, the later wins.
    for (const CellEdit& edit : edits)
        drawing.text[starts[edit.row] + edit.column] = edit.cell;
    return drawing;
}

std::vector<CellEdit> walls(const std::vector<std::pair<int, int>>& cells) {
    std::vector<CellEdit> edits;
    for (const auto& [row, column] : cells)
        edits.push_back({row, column, '#'});
    return edits;
}

// Lets a plan join its walls to other edits. `a` is taken by value, so the caller's list is not
// changed.
std::vector<CellEdit> operator+(std::vector<CellEdit> a, const std::vector<CellEdit>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// `games` counts for each batch: 8 here gives 8 in both batches of the shipped house's test. With
// 0, only the checks that need no play can fail a house.
HouseCheck::Options quickOptions(int games) {
    HouseCheck::Options options;
    options.assetsDir = engine::SceneCatalog::defaultAssetsDir();
    options.program = SNEAKOUT_BINARY;
    options.games = games;
    options.jobs = 2;
    return options;
}

std::string failuresOf(const HouseCheck::Verdict& verdict) {
    std::string lines;
    for (const std::string& failure : verdict.failures)
        lines += failure + "\n";
    return lines;
}

TEST(HouseCheck, theShippedHouseIsFairOnEveryCount) {
    const HouseCheck::Verdict verdict = HouseCheck::check(shippedHouse(), quickOptions(8));

    EXPECT_TRUE(verdict.fair()) << failuresOf(verdict);
    std::vector<std::string> reached;
    for (const HouseCheck::Reach& reach : verdict.reach)
        if (reach.reached) reached.push_back(reach.target);
    // Compares order as well as content, so a target that is missing, added or moved in the list
    // fails.
    EXPECT_EQ(reached, (std::vector<std::string>{"hiding place Bed1", "hiding place Chest1",
                                                 "front door", "Store Key", "Main Door Key"}));
    ASSERT_EQ(verdict.idle.size(), 8u);
    for (const HouseCheck::Idle& idle : verdict.idle)
        EXPECT_LT(idle.seenAt, 0.0) << idle.seed;
    ASSERT_EQ(verdict.batches.size(), 2u);
    for (const HouseCheck::BatchFigures& batch : verdict.batches) {
        EXPECT_EQ(batch.games, 8);
        // The sum is zero only when no game got stuck and none was faulty.
        EXPECT_EQ(batch.stuck + batch.faulty, 0) << batch.batch.skill;
        // A house where she catches nobody would pass the counts above, so each batch must show at
        // least one catch.
        EXPECT_GT(batch.catches, 0) << batch.batch.skill;
    }
    // Her walk and the catches are what the plan's picture draws.
    EXPECT_TRUE(std::ranges::any_of(verdict.games, [](const app::HouseGame& game) {
        // A single game has to hold both, not one game the walk and another the catches.
        return !game.motherWalk.empty() && !game.catchPlaces.empty();
    }));
}

TEST(HouseCheck, aShareOfWinsOutsideItsBandFailsTheHouse) {
    HouseCheck::Options options = quickOptions(2);
    // Replaces the default batches with one of skill 0.2 whose wins must lie between 0.5 and 1.0.
    // Neither of its two games is won, and 0 % is below 50 %.
    options.batches = {{0.2f, 0.5, 1.0}};
    const HouseCheck::Verdict verdict = HouseCheck::check(shippedHouse(), options);

    // Compared whole, so the band must be the only thing this house fails on.
    EXPECT_EQ(failuresOf(verdict), "skill 0.2: 0 of 2 games won (0 %), outside 50 to 100 %\n");
}

// A plan broken on purpose and the one failure line it must give.
struct BrokenPlan {
    const char* name;
    std::vector<CellEdit> edits;
    // Part of a line is enough: two of these stop before a figure or place that the check fills
    // in.
    const char* failure;
};

std::ostream& operator<<(std::ostream& out, const BrokenPlan& plan) {
    return out << plan.name;
}

class BrokenHouse : public ::testing::TestWithParam<BrokenPlan> {};

TEST_P(BrokenHouse, isRefusedWithTheLineThatSaysWhy) {
    const BrokenPlan& plan = GetParam();
    const HouseCheck::Verdict verdict =
        HouseCheck::check(edited(std::string(plan.name) + ".txt", plan.edits), quickOptions(0));

    EXPECT_FALSE(verdict.fair());
    // Searches instead of comparing whole, since one broken plan may give further lines, as when
    // the bed and the chest are both walled in.
    EXPECT_NE(failuresOf(verdict).find(plan.failure), std::string::npos) << failuresOf(verdict);
}

// The store room's key walled in where it lies (its way point moved out of
// the way); the bed and the chest each walled into a room of its own.
const BrokenPlan kBrokenPlans[] = {
    {"key behind a wall",
     walls({{3, 20}, {3, 21}, {3, 22}, {4, 20}, {4, 22}, {5, 21}}) +
         std::vector<CellEdit>{{2, 19, '3'}},
     "Main Door Key at (21.5, 14.5) cannot be walked to from the spawn"},
    {"spawn in her view",
     {{17, 6, '.'}, {10, 14, 'M'}},
     "patrol seed 1: she sees the boy standing at the spawn after"},
    {"no hiding place",
     walls({{13, 1},  {13, 2},  {13, 3},  {13, 4},  {13, 5},  {16, 1},  {16, 2},  {16, 3},
            {16, 4},  {16, 5},  {14, 1},  {15, 1},  {14, 5},  {15, 5},  {15, 20}, {15, 21},
            {15, 22}, {15, 23}, {16, 20}, {17, 20}, {17, 21}, {17, 22}, {17, 23}}),
     "hiding place Chest1 at"},
};

// In the first plan the walls close the four sides of row 4, column 21, whose middle is the x of
// 21.5 in the message. The cells at row 5, columns 20 and 22, stay as they were, touching it only
// at its corners.
INSTANTIATE_TEST_SUITE_P(HouseCheck, BrokenHouse, ::testing::ValuesIn(kBrokenPlans), CaseName());

} // namespace
