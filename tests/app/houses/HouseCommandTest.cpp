#include "app/Sneakout.h"
#include "app/TempFolder.h"
#include "engine/content/SceneCatalog.h"
#include "support/CaseName.h"

#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// `sneakout house check FILE`, FILE written into a folder of its own first
// unless it is the shipped house; no games, so that only the house's own
// checks and the command's are measured.
struct CommandCase {
    const char* name;
    // Empty: the shipped assets/maps/house.txt; "missing": no file at all.
    std::string drawing;
    int status;
    // How a line the command must print begins, on stdout or stderr.
    std::string line;
};

std::ostream& operator<<(std::ostream& out, const CommandCase& c) {
    return out << c.name;
}

std::string shippedHouse() {
    return (engine::SceneCatalog::defaultAssetsDir() / "maps" / "house.txt").string();
}

class HouseCommand : public ::testing::TestWithParam<CommandCase> {
protected:
    TempFolder folder;
};

TEST_P(HouseCommand, printsItsVerdictAndExitsByIt) {
    const CommandCase& c = GetParam();
    std::string file = shippedHouse();
    if (c.drawing == "missing")
        file = (folder.path() / "missing.txt").string();
    else if (!c.drawing.empty())
        file = folder.write("plan.txt", c.drawing).string();
    const Sneakout run = Sneakout::run(
        {"house", "check", file, "--games", "0", "--data-dir", (folder.path() / "data").string()});

    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    EXPECT_NE(("\n" + run.out + run.err).find("\n" + c.line), std::string::npos)
        << run.out << run.err;
}

const CommandCase kCommandCases[] = {
    {"shipped house", "", 0, "fair\n"},
    {"missing file", "missing", 2, "sneakout: cannot open "},
    {"unknown cell", "#####\n#.q.#\n#####\n", 1,
     "  the house does not start: GamePlay.json: floorPlan: plan.txt: row 2, column 3: unknown "
     "cell 'q'"},
};

INSTANTIATE_TEST_SUITE_P(HouseCommand, HouseCommand, ::testing::ValuesIn(kCommandCases),
                         CaseName());

// Big-endian, as a PNG's header holds its numbers.
std::uint32_t readBigEndian(std::ifstream& in) {
    unsigned char bytes[4] = {};
    in.read(reinterpret_cast<char*>(bytes), 4);
    return (std::uint32_t{bytes[0]} << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3];
}

TEST(HouseCommandPicture, drawsThePlanCellByCell) {
    const TempFolder folder;
    const std::string picture = (folder.path() / "plan.png").string();
    const Sneakout run =
        Sneakout::run({"house", "check", shippedHouse(), "--games", "0", "--picture", picture,
                       "--data-dir", (folder.path() / "data").string()});

    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("plan drawn into " + picture + "\n"), std::string::npos);
    std::ifstream in(picture, std::ios::binary);
    // Past the signature and the header chunk's length and type: its width and height.
    in.seekg(16);
    // The shipped drawing is 25 cells wide and 19 deep, 24 pixels a cell.
    EXPECT_EQ(readBigEndian(in), 25u * 24u);
    EXPECT_EQ(readBigEndian(in), 19u * 24u);
}

} // namespace

namespace {

TEST(HouseRun, aRunDrawsTheHouseFromTheDrawingItIsGiven) {
    const TempFolder folder;
    const std::string plan = folder.write("plan.txt", "#####\n#.q.#\n#####\n").string();
    const Sneakout run = Sneakout::run({"--headless", "--house", plan, "--seconds", "1",
                                        "--data-dir", (folder.path() / "data").string()});

    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "GamePlay.json: floorPlan: plan.txt: row 2, column 3: unknown cell 'q'\n");
}

} // namespace
