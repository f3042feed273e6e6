/*
 * Runs the CMake script that checks which game folders may include which, against a small game
 * folder made for each case. checkFloors starts cmake through a shell and gathers its exit status
 * and text. The parameterized test writes one file, runs the check and expects either success or a
 * failure whose text names the fault.
 */
#include "app/TempFolder.h"
#include "support/CaseName.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

const std::filesystem::path kScript =
    std::filesystem::path(__FILE__).parent_path() / "../../cmake/GameFloors.cmake";

struct Floors {
    int status;
    std::string output;
};

Floors checkFloors(const std::filesystem::path& game) {
    // popen reads only stdout, so stderr is joined to it; CMake prints its errors there.
    const std::string command = std::string(SNEAKOUT_CMAKE) + " -DGAME=" + game.string() + " -P " +
                                kScript.string() + " 2>&1";
    // If the pipe cannot be opened, -1 with no text fails both kinds of case: it is not 0, and
    // empty output holds no fault.
    Floors result{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 512> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), pipe))
        result.output += chunk.data();
    result.status = pclose(pipe);
    return result;
}

struct FloorCase {
    const char* name;
    const char* file;
    const char* text;
    // Empty when the floors hold.
    const char* fault;
};

class GameFloors : public ::testing::TestWithParam<FloorCase> {};

TEST_P(GameFloors, holdOrNameTheIncludeThatBreaksThem) {
    const FloorCase& c = GetParam();
    TempFolder game;
    game.write("SceneRefs.h", "#pragma once\n");
    game.write(c.file, c.text);
    const Floors floors = checkFloors(game.path());
    if (std::string(c.fault).empty()) {
        EXPECT_EQ(floors.status, 0) << floors.output;
    } else {
        EXPECT_NE(floors.status, 0);
        EXPECT_NE(floors.output.find(c.fault), std::string::npos) << floors.output;
    }
}

// A file may include its own folder or a lower floor: mother (3) may include doors (2), but doors
// may include neither mother nor tasks, which shares floor 2.
INSTANTIATE_TEST_SUITE_P(
    Includes, GameFloors,
    ::testing::Values(
        FloorCase{"down a floor", "mother/Enemy.cpp", "#include \"game/doors/Door.h\"\n", ""},
        FloorCase{"within its folder", "doors/Door.cpp", "#include \"game/doors/Door.h\"\n", ""},
        FloorCase{"the scene refs at the root", "ads/BrakeAd.cpp",
                  "#include \"game/SceneRefs.h\"\n", ""},
        FloorCase{"up a floor", "doors/Door.cpp", "#include \"game/mother/Enemy.h\"\n",
                  "doors/Door.cpp (floor 2) includes game/mother/Enemy.h (floor 3)"},
        FloorCase{"beside it", "doors/Door.cpp", "#include \"game/tasks/TaskStep.h\"\n",
                  "doors/Door.cpp (floor 2) includes game/tasks/TaskStep.h (floor 2)"},
        FloorCase{"a folder with no floor", "extra/Thing.h", "#pragma once\n",
                  "extra/ has no floor"}),
    CaseName{});

} // namespace
