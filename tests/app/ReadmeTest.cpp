#include "Sneakout.h"
#include "TempFolder.h"
#include "engine/content/JsonFile.h"
#include "services/TouchInput.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The README's examples, run as a reader runs them from the top of a fresh
// clone. Each indented block that holds `$` commands runs in one shell, with
// this build's binary for build/release/sneakout, and with a home, a data home
// and a temporary folder of the test's own: no command reaches the user's
// store, and what "$(mktemp -d)" makes goes with the test. A block must
// succeed and print the lines shown under its commands, in order; "..."
// stands for lines left out, a line ending in "..." for the rest of its line.

namespace {

const std::filesystem::path kClone = std::filesystem::path(__FILE__).parent_path() / "../..";
constexpr std::string_view kBinary = "build/release/sneakout";
constexpr std::string_view kElided = "...";

struct Block {
    int line;
    std::vector<std::string> lines;
};

// The README's indented code blocks, with the indent taken off.
std::vector<Block> codeBlocks() {
    std::ifstream in(kClone / "README.md");
    std::vector<Block> blocks;
    bool inBlock = false;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        const bool code = text.rfind("    ", 0) == 0;
        if (code && !inBlock) blocks.push_back({number, {}});
        if (code) blocks.back().lines.push_back(text.substr(4));
        inBlock = code;
    }
    return blocks;
}

bool isCommand(const std::string& line) {
    return line.rfind("$ ", 0) == 0;
}

std::string readme(const Block& block) {
    return "README.md:" + std::to_string(block.line);
}

// The commands of a block as the shell gets them, this build's binary in place.
std::string commandsOf(const Block& block) {
    std::string commands;
    for (const std::string& line : block.lines) {
        if (!isCommand(line)) continue;
        std::string command = line.substr(2);
        const std::string binary = "'" SNEAKOUT_BINARY "'";
        for (std::size_t at = command.find(kBinary); at != std::string::npos;
             at = command.find(kBinary, at + binary.size()))
            command.replace(at, kBinary.size(), binary);
        commands += command + "\n";
    }
    return commands;
}

bool matches(const std::string& shown, const std::string& printed) {
    if (shown.size() >= kElided.size() && shown.ends_with(kElided))
        return printed.rfind(shown.substr(0, shown.size() - kElided.size()), 0) == 0;
    return printed == shown;
}

// The first line the block shows that `out` does not print in its order; ""
// when it prints them all.
std::string firstMissing(const Block& block, const std::string& out) {
    std::istringstream printed(out);
    std::string line;
    for (const std::string& shown : block.lines) {
        if (isCommand(shown) || shown == kElided) continue;
        bool found = false;
        while (!found && std::getline(printed, line))
            found = matches(shown, line);
        if (!found) return shown;
    }
    return {};
}

class Readme : public ::testing::Test {
protected:
    Sneakout runBlock(const Block& block) const {
        for (const char* folder : {"home", "data", "config", "tmp"})
            std::filesystem::create_directories(own.path() / folder);
        return Sneakout::shell(commandsOf(block), kClone,
                               {"HOME=" + (own.path() / "home").string(),
                                "XDG_DATA_HOME=" + (own.path() / "data").string(),
                                "XDG_CONFIG_HOME=" + (own.path() / "config").string(),
                                "TMPDIR=" + (own.path() / "tmp").string()});
    }

    TempFolder own;
};

TEST_F(Readme, everyExampleRunsAsWrittenAndPrintsWhatItShows) {
    int examples = 0;
    for (const Block& block : codeBlocks()) {
        if (commandsOf(block).empty()) continue;
        ++examples;
        const Sneakout result = runBlock(block);
        EXPECT_EQ(result.status, 0) << readme(block) << "\n" << result.err;
        EXPECT_EQ(firstMissing(block, result.out), "") << readme(block) << " printed:\n"
                                                       << result.out;
    }
    EXPECT_GT(examples, 0) << "no README examples found in " << kClone / "README.md";
}

// A command written without its "$" would be shown and never run.
TEST_F(Readme, everySneakoutCommandItShowsIsAnExample) {
    for (const Block& block : codeBlocks())
        for (const std::string& line : block.lines)
            EXPECT_FALSE(line.rfind(kBinary, 0) == 0 || line.rfind("sneakout ", 0) == 0)
                << readme(block) << ": " << line;
}

// The scripts it shows (not the lines of its grammar) are ones the runner takes.
TEST_F(Readme, everyScriptItShowsIsAccepted) {
    for (const Block& block : codeBlocks()) {
        bool script = true;
        for (const std::string& line : block.lines)
            script = script && (line.rfind("at ", 0) == 0 || line.rfind("after ", 0) == 0) &&
                     line.find("SECONDS") == std::string::npos;
        if (!script) continue;
        std::string text;
        for (const std::string& line : block.lines)
            text += line + "\n";
        const Sneakout result = Sneakout::run({"--headless", "--scene", "GamePlay", "--frames", "1",
                                               "--data-dir", (own.path() / "data").string(),
                                               "--input", own.write("script.txt", text).string()});
        EXPECT_EQ(result.status, 0) << readme(block) << "\n" << result.err;
    }
}

// The buttons it lists for scripts are those the touch input answers.
TEST_F(Readme, theInputScriptSectionListsEveryButtonTheGameAnswers) {
    std::ifstream in(kClone / "README.md");
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    const std::size_t begin = text.find("The buttons a script may press");
    ASSERT_NE(begin, std::string::npos);
    const std::size_t end = text.find("The two axes", begin);
    std::set<std::string> listed;
    for (std::size_t open = text.find('`', begin); open < end;
         open = text.find('`', text.find('`', open + 1) + 1))
        listed.insert(text.substr(open + 1, text.find('`', open + 1) - open - 1));
    const std::set<std::string> buttons(services::TouchInput::kButtons.begin(),
                                        services::TouchInput::kButtons.end());
    EXPECT_EQ(listed, buttons);
}

// Level designers draw houses from its table of the house's marks: each cell
// and mark of the shipped scene, and no other.
TEST_F(Readme, theHousesMarkTableListsEveryMarkOfTheShippedHouse) {
    std::ifstream in(kClone / "README.md");
    std::set<std::pair<std::string, std::string>> listed;
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        inTable = line.rfind("| Cell | Mark |", 0) == 0 || (inTable && line.rfind("|", 0) == 0);
        if (!inTable || line.rfind("| `", 0) != 0) continue;
        const std::size_t cell = line.find('`') + 1;
        const std::size_t mark = line.find('`', line.find('`', cell) + 1) + 1;
        listed.emplace(line.substr(cell, line.find('`', cell) - cell),
                       line.substr(mark, line.find('`', mark) - mark));
    }
    engine::JsonFile::Json scene;
    ASSERT_FALSE(engine::JsonFile::read(kClone / "assets/scenes/GamePlay.json", scene));
    std::set<std::pair<std::string, std::string>> shipped;
    for (const auto& mark : scene["floorPlan"]["marks"])
        shipped.emplace(mark["cell"].get<std::string>(), mark["name"].get<std::string>());
    EXPECT_EQ(listed, shipped);
}

} // namespace
