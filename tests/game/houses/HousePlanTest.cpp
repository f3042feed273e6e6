/*
 * Generates houses from seeds and checks the drawn text against the rules of the house scene.
 * houseSceneOptions reads the scene's legend, and faultsOf runs the text through the engine's
 * FloorPlan and then through Drawing, a separate reading of the same text as a grid of cells.
 * Drawing floods that grid to tell which cells share a room and which can be walked to. Faults are
 * gathered as lines of text, so a failed test can print them next to the house. Other tests pin
 * the generator itself: the same seed must give the same text.
 */
#include "game/houses/HousePlan.h"

#include "engine/content/FieldReader.h"
#include "engine/content/FloorPlan.h"
#include "engine/content/SceneCatalog.h"
#include "engine/navigation/NavMeshKey.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using game::HousePlan;

// Which room holds which: the cells of each group share a room, as in the
// shipped house (the TV room, the key room, the store room, the hall, the
// bedroom, the task room, the cabinet room).
const std::vector<std::string> kRoomsHolding{"VT19e", "K2", "k3",  "S045abcZOWwUGIN",
                                             "BM6",   "P7", "QXE8"};

// Furniture belongs to a room but cannot be walked through, so roomOf lets these cells pass and
// the walking flood does not.
bool isFurniture(char c) {
    return std::string_view("=HVBX").find(c) != std::string_view::npos;
}

// The drawing as rows of cells, with the rooms flooded as the floor plan
// closes them in.
class Drawing {
public:
    struct Cell {
        int row;
        int column;
    };

    // A newline at the end adds no empty row: "ab\ncd\n" gives two rows, as does "ab\ncd". Without
    // a last newline `end` is npos, and substr then takes the rest of the text.
    explicit Drawing(const std::string& text) {
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find('\n', start);
            rows_.push_back(text.substr(start, end - start));
            start = end == std::string::npos ? text.size() : end + 1;
        }
    }

    int height() const { return static_cast<int>(rows_.size()); }
    // Taken from the first row, so there must be one. `at` copes with rows shorter than this.
    int width() const { return static_cast<int>(rows_.front().size()); }
    // Anything outside the drawing reads as a blank. The floods refuse blanks, so they stop at the
    // edge without a check of their own.
    char at(Cell cell) const {
        if (cell.row < 0 || cell.row >= height() || cell.column < 0 ||
            cell.column >= static_cast<int>(rows_[static_cast<std::size_t>(cell.row)].size()))
            return ' ';
        return rows_[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
    }
    // Cells come row by row from the top, and left to right within a row. The door numbers and the
    // bed and chest corners below depend on this order.
    std::vector<Cell> cellsOf(char c) const {
        std::vector<Cell> found;
        for (int row = 0; row < height(); ++row)
            for (int column = 0; column < width(); ++column)
                if (at({row, column}) == c) found.push_back({row, column});
        return found;
    }
    // The cells reachable from `from` through cells `passes` lets through.
    std::set<std::pair<int, int>> flood(Cell from, const std::function<bool(char)>& passes) const {
        // The starting cell is taken without asking `passes`. A cell is marked as seen when it is
        // pushed, so none is pushed twice and the loop ends. Steps go to the four sides, never
        // diagonally.
        std::set<std::pair<int, int>> seen{{from.row, from.column}};
        std::vector<Cell> open{from};
        while (!open.empty()) {
            const Cell cell = open.back();
            open.pop_back();
            for (const Cell next :
                 {Cell{cell.row - 1, cell.column}, Cell{cell.row + 1, cell.column},
                  Cell{cell.row, cell.column - 1}, Cell{cell.row, cell.column + 1}})
                if (passes(at(next)) && seen.insert({next.row, next.column}).second)
                    open.push_back(next);
        }
        return seen;
    }
    // The cells of the room `cell` stands in, furniture included.
    std::set<std::pair<int, int>> roomOf(Cell cell) const {
        // Doors end a room here, though the walking flood in faultsOf goes through them.
        return flood(cell, [](char c) { return c != '#' && c != 'D' && c != 'F' && c != ' '; });
    }

private:
    std::vector<std::string> rows_;
};

// Throws when the scene file or its "floorPlan" part is refused, so a test never goes on with
// half-read options. The world is started with an empty scene because readOptions needs one.
engine::FloorPlan::Options houseSceneOptions(TestWorld& world) {
    engine::JsonFile::Json scene;
    const auto file = engine::SceneCatalog::defaultAssetsDir() / "scenes" / "GamePlay.json";
    if (engine::Refusal refusal = engine::JsonFile::read(file, scene))
        throw std::runtime_error(refusal.reason());
    world.start([](engine::Scene&) {});
    engine::FloorPlan::Options options;
    if (engine::Refusal refusal =
            engine::FloorPlan::readOptions(scene["floorPlan"], world.scene(), options))
        throw std::runtime_error(refusal.reason());
    return options;
}

// What is wrong with a generated house, one line a fault.
std::vector<std::string> faultsOf(const std::string& text,
                                  const engine::FloorPlan::Options& options) {
    std::vector<std::string> faults;
    engine::FloorPlan plan;
    std::vector<engine::FloorPlan::Placement> placements;
    // Placing is tried only when the text parses, and `placements` is used further down only if
    // both steps passed.
    if (engine::Refusal refusal = plan.parse(text, "house.txt", options))
        faults.push_back(refusal.reason());
    else if (engine::Refusal unplaced = plan.place(options, placements))
        faults.push_back(unplaced.reason());
    const Drawing drawing(text);
    // Every mark the house scene names, each object it places on its own cell.
    for (const auto& mark : options.marks)
        if (drawing.cellsOf(mark.cell[0]).size() != 1)
            faults.push_back(fmt::format("{} '{}' is not drawn once", mark.name, mark.cell));
    for (char digit = '0'; digit <= '9'; ++digit)
        if (drawing.cellsOf(digit).size() != 1)
            faults.push_back(fmt::format("way point {} is not drawn once", digit));
    const std::pair<char, std::size_t> pieces[] = {
        {'V', 2}, {'B', 6}, {'X', 2}, {'F', 1}, {'D', 7}};
    for (const auto& [cell, count] : pieces)
        if (drawing.cellsOf(cell).size() != count)
            faults.push_back(
                fmt::format("{} cells of '{}', not {}", drawing.cellsOf(cell).size(), cell, count));
    // The checks below take the first, last or fourth cell of these lists without looking at their
    // size, so they may run only when the counts are right.
    if (!faults.empty()) return faults;

    for (const std::string& together : kRoomsHolding) {
        // Floods from the first letter of the group and looks for the others in that room. For
        // "K2" it starts at K and expects way point 2 inside.
        const auto room = drawing.roomOf(drawing.cellsOf(together[0]).front());
        for (const char c : together) {
            const auto at = drawing.cellsOf(c).front();
            if (!room.contains({at.row, at.column}))
                faults.push_back(fmt::format("'{}' is not in the room of '{}'", c, together[0]));
        }
    }
    // Every cell that is not furniture or wall can be walked to from the spawn.
    const auto walked = drawing.flood(drawing.cellsOf('S').front(), [](char c) {
        return c != '#' && c != ' ' && !isFurniture(c);
    });
    for (int row = 0; row < drawing.height(); ++row)
        for (int column = 0; column < drawing.width(); ++column) {
            const char c = drawing.at({row, column});
            if (c != '#' && c != ' ' && !isFurniture(c) && !walked.contains({row, column}))
                faults.push_back(
                    fmt::format("row {}, column {} cannot be reached", row + 1, column + 1));
        }
    // The bed's stand point is right of it, the chest's left of it.
    const auto bed = drawing.cellsOf('B');
    const auto chest = drawing.cellsOf('X');
    // For a bed three rows high and two columns wide with its first cell at row 4, column 10, the
    // last is at row 6, column 11. The stand points are then column 12 in rows 4 and 6.
    for (const Drawing::Cell stand : {Drawing::Cell{bed.front().row, bed.back().column + 1},
                                      Drawing::Cell{bed.back().row, bed.back().column + 1},
                                      Drawing::Cell{chest.front().row, chest.front().column - 1}})
        if (!walked.contains({stand.row, stand.column}))
            faults.push_back(fmt::format("her stand point at row {}, column {} is not free",
                                         stand.row + 1, stand.column + 1));
    // Doors, numbered row by row: Door1 joins the TV room and the key room,
    // Door4 opens on the store room.
    const auto doors = drawing.cellsOf('D');
    // A wall to the left of the door means the wall runs along the row, so the door joins the
    // cells above and below it. Otherwise it joins left and right. The first of the pair is the
    // one above or to the left.
    const auto sides = [&](Drawing::Cell door) {
        const bool acrossRows = drawing.at({door.row, door.column - 1}) == '#';
        return acrossRows ? std::pair{Drawing::Cell{door.row - 1, door.column},
                                      Drawing::Cell{door.row + 1, door.column}}
                          : std::pair{Drawing::Cell{door.row, door.column - 1},
                                      Drawing::Cell{door.row, door.column + 1}};
    };
    const auto holds = [&](Drawing::Cell cell, char c) {
        const auto at = drawing.cellsOf(c).front();
        return drawing.roomOf(cell).contains({at.row, at.column});
    };
    const auto [left, right] = sides(doors[0]);
    // The two rooms may lie either way round, as long as each is on one side.
    if (!(holds(left, 'T') && holds(right, 'K')) && !(holds(left, 'K') && holds(right, 'T')))
        faults.push_back("Door1 does not join the TV room and the key room");
    // Here the side matters: the store room must be above or to the left of the door.
    if (!holds(sides(doors[3]).first, 'k'))
        faults.push_back("Door4 does not open on the store room");
    for (const auto door : doors) {
        const auto [one, other] = sides(door);
        if (isFurniture(drawing.at(one)) || isFurniture(drawing.at(other)))
            faults.push_back(fmt::format("furniture before the door at row {}, column {}",
                                         door.row + 1, door.column + 1));
    }
    // What the marks place stands in the house: on the floor, or up on furniture.
    for (const auto& placed : placements) {
        // Rows count down from the top while z grows upwards, and a cell is one unit wide. In a
        // house of 20 rows, z 18.5 gives 1.5 and so row 1.
        const Drawing::Cell at{
            static_cast<int>(std::floor(static_cast<float>(drawing.height()) - placed.position.z)),
            static_cast<int>(std::floor(placed.position.x))};
        const char c = drawing.at(at);
        // Something placed at 0.5 or higher may share its cell with furniture, but a wall or blank
        // cell is a fault at any height.
        const bool onTheFloor = placed.position.y < 0.5f;
        if (c == '#' || c == ' ' || (onTheFloor && isFurniture(c)))
            faults.push_back(fmt::format("{} stands in '{}' at row {}, column {}", placed.object, c,
                                         at.row + 1, at.column + 1));
    }
    // Both limits are allowed sizes: 20 to 30 columns and 17 to 21 rows.
    if (drawing.width() < 20 || drawing.width() > 30 || drawing.height() < 17 ||
        drawing.height() > 21)
        faults.push_back(fmt::format("{} columns by {} rows", drawing.width(), drawing.height()));
    return faults;
}

// No faults give an empty text, which is what the seed test compares with.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(HousePlan, drawsTheSameHouseForTheSameSeedAndAnotherForAnother) {
    EXPECT_EQ(HousePlan::generate(7), HousePlan::generate(7));
    EXPECT_NE(HousePlan::generate(7), HousePlan::generate(8));
}

// Every build and the browser draw the very same houses.
TEST(HousePlan, drawsTheSameHousesOnEveryBuild) {
    // Each house is hashed on from the result of the one before, so a single changed cell in any
    // of the five changes the end value, and so does another order of seeds. A wanted change to
    // the drawing needs a new expected value.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::uint32_t seed : {1u, 2u, 3u, 1234u, 2147483647u}) {
        const std::string text = HousePlan::generate(seed);
        hash = engine::fnv1a(text.data(), text.size(), hash);
    }
    EXPECT_EQ(fmt::format("{:016x}", hash), "d6039349d62d9cba");
}

// Test names may hold only letters, digits and underscores, so seed 42 becomes "seed42".
std::string seedName(const ::testing::TestParamInfo<std::uint32_t>& seed) {
    return "seed" + std::to_string(seed.param);
}

class GeneratedHouse : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(GeneratedHouse, parsesWithTheHouseScenesLegendAndIsWalkableEverywhere) {
    TestWorld world;
    const std::string text = HousePlan::generate(GetParam());
    EXPECT_EQ(joined(faultsOf(text, houseSceneOptions(world))), "") << text;
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedHouse,
                         ::testing::Values(1u, 2u, 3u, 42u, 1234u, 65535u, 2147483647u), seedName);

// A rare draw that breaks a rule shows among many.
TEST(HousePlan, aThousandSeedsDrawAThousandSoundHouses) {
    TestWorld world;
    // Read once for all the seeds, since the legend does not depend on the house.
    const auto options = houseSceneOptions(world);
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        const std::string text = HousePlan::generate(seed);
        const auto faults = faultsOf(text, options);
        // Stops at the first bad seed and prints its number, its faults and the drawing, which is
        // enough to draw it again.
        ASSERT_TRUE(faults.empty()) << "seed " << seed << ":\n" << joined(faults) << text;
    }
}

} // namespace
