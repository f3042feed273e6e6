#include "Sneakout.h"
#include "TempFolder.h"

#include <filesystem>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kLevelEnd = "I run ended in Level after ";

// A build of a Boot and a small level, and a data folder, for the real binary.
class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("assets/scenes/build.json", R"(["Boot", "Level", "Broken"])");
        folder.write("assets/scenes/Boot.json", R"({"objects": [{"name": "Keeper"}]})");
        folder.write("assets/scenes/Level.json", R"({"objects": [
            {"name": "House", "position": [1, 0, 2], "rotation": [0, 90, 0]},
            {"name": "Speaker", "parent": "House", "position": [0, 0, 1],
             "components": [{"type": "AudioSource", "volume": 0.5}]}]})");
        folder.write("assets/scenes/Broken.json",
                     R"({"objects": [{"name": "Thing", "components": [{"type": "Dorr"}]}]})");
    }

    Sneakout run(std::vector<std::string> args) const {
        const std::vector<std::string> common{"--headless", "--assets",
                                              (folder.path() / "assets").string(), "--data-dir",
                                              (folder.path() / "data").string()};
        args.insert(args.begin(), common.begin(), common.end());
        return Sneakout::run(args);
    }

    TempFolder folder;
};

TEST_F(HeadlessRun, tracesTimeAndSceneAfterEveryFrameFromTheSwitchAtTheEndOfTheFirst) {
    const Sneakout result =
        run({"--scene", "Level", "--frames", "3", "--trace", "time", "--trace", "scene"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "T 1 0.016667 time {\"timeScale\": 1}\n"
                          "T 1 0.016667 scene {\"name\": \"Level\"}\n"
                          "T 2 0.033333 time {\"timeScale\": 1}\n"
                          "T 2 0.033333 scene {\"name\": \"Level\"}\n"
                          "T 3 0.05 time {\"timeScale\": 1}\n"
                          "T 3 0.05 scene {\"name\": \"Level\"}\n" +
                              std::string(kLevelEnd) +
                              "0.1 s: 0 catches, 0 keys found, not escaped\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(HeadlessRun, tracesAComponentsFieldsByPathAndNullWhileItIsAbsent) {
    const Sneakout result = run({"--scene", "Level", "--frames", "1", "--trace",
                                 "House/Speaker#AudioSource", "--trace", "Keeper#AudioSource"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("T 1 0.016667 House/Speaker#AudioSource {"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\"volume\":0.5"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\nT 1 0.016667 Keeper#AudioSource null\n"), std::string::npos)
        << result.out;
}

TEST_F(HeadlessRun, tracesAnObjectsWorldPoseByPathAndNullWhileItIsAbsent) {
    const Sneakout result = run({"--scene", "Level", "--frames", "1", "--trace",
                                 "House/Speaker#Transform", "--trace", "Nobody#Transform"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out,
              "T 1 0.016667 House/Speaker#Transform "
              "{\"active\":true,\"position\":[2.0,0.0,2.0],\"rotation\":[0.0,90.0,0.0]}\n"
              "T 1 0.016667 Nobody#Transform null\n" +
                  std::string(kLevelEnd) + "0.0 s: 0 catches, 0 keys found, not escaped\n");
}

TEST_F(HeadlessRun, aScriptCallThatMissesPrintsItsErrorInOrderAndTheRunEnds) {
    const auto script = folder.write("play.txt", "at 0.02 call Nobody#AudioSource.Play\n");
    const Sneakout result =
        run({"--scene", "Level", "--frames", "2", "--input", script.string(), "--trace", "time"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "T 1 0.016667 time {\"timeScale\": 1}\n"
                          "E " +
                              script.string() +
                              ":1: call Nobody#AudioSource.Play: no object Nobody\n"
                              "T 2 0.033333 time {\"timeScale\": 1}\n" +
                              kLevelEnd + "0.0 s: 0 catches, 0 keys found, not escaped\n");
}

struct Length {
    std::vector<std::string> args;
    const char* lastTrace;
    // How long the closing line says the run took.
    const char* seconds;
};

class RunLength : public HeadlessRun, public ::testing::WithParamInterface<Length> {};

TEST_P(RunLength, endsAfterTheFramesAskedForOrTheScriptsQuit) {
    TempFolder scripts;
    const auto quit = scripts.write("quit.txt", "at 0.25 quit # before the third frame\n");
    std::vector<std::string> args{"--scene", "Level", "--trace", "time"};
    for (const std::string& arg : GetParam().args)
        args.push_back(arg == "QUIT" ? quit.string() : arg);
    const Sneakout result = run(args);
    EXPECT_EQ(result.status, 0);
    const std::size_t last = result.out.rfind("\nT ");
    ASSERT_NE(last, std::string::npos);
    const std::size_t end = result.out.find('\n', last + 1);
    EXPECT_EQ(result.out.substr(last + 1, end - last), GetParam().lastTrace);
    EXPECT_EQ(result.out.substr(end + 1),
              fmt::format("{}{} s: 0 catches, 0 keys found, not escaped\n", kLevelEnd,
                          GetParam().seconds));
}

INSTANTIATE_TEST_SUITE_P(
    SecondsFramesAndQuit, RunLength,
    ::testing::Values(
        Length{{"--trace-every", "100"}, "T 600 10 time {\"timeScale\": 1}\n", "10.0"},
        Length{{"--seconds", "0.5", "--fps", "10"}, "T 5 0.5 time {\"timeScale\": 1}\n", "0.5"},
        Length{{"--frames", "7", "--fps", "10", "--trace-every", "3"},
               "T 6 0.6 time {\"timeScale\": 1}\n",
               "0.7"},
        Length{{"--fps", "10", "--input", "QUIT"}, "T 2 0.2 time {\"timeScale\": 1}\n", "0.2"}));

struct BadRun {
    std::vector<std::string> args;
    // What the one line on stderr says; "@" stands for the data folder.
    std::string error;
};

class RefusedRun : public HeadlessRun, public ::testing::WithParamInterface<BadRun> {};

TEST_P(RefusedRun, exitsWithStatusTwoAndOneLineBeforeAnythingRuns) {
    TempFolder scripts;
    scripts.write("bad.txt", "at 0 press A\nat 1 jump\n");
    std::vector<std::string> args;
    for (const std::string& arg : GetParam().args)
        args.push_back(arg == "BAD" ? (scripts.path() / "bad.txt").string() : arg);
    const Sneakout result = run(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    std::string expected = GetParam().error;
    if (const std::size_t at = expected.find('@'); at != std::string::npos)
        expected.replace(at, 1, scripts.path().string());
    EXPECT_EQ(result.err.rfind(expected, 0), 0u) << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data")) << "the store was touched";
}

INSTANTIATE_TEST_SUITE_P(
    ArgumentsScriptsAndSceneFiles, RefusedRun,
    ::testing::Values(
        BadRun{{"--scene", "Levl"},
               "sneakout: scene \"Levl\" is not in the build (Boot, Level, Broken)"},
        BadRun{{"--scene", "Broken"}, "Broken.json: Thing: no component type \"Dorr\""},
        BadRun{{"--scene", "Level", "--input", "BAD"}, "@/bad.txt:2: unknown command \"jump\""},
        BadRun{{"--scene", "Level", "--trace", "Speaker"},
               "sneakout: --trace Speaker: expected time, scene, PATH#Component or PATH#Transform"},
        BadRun{{"--scene", "Level", "--trace", "Speaker#Speeker"},
               "sneakout: --trace Speaker#Speeker: no component type \"Speeker\""},
        BadRun{{"--scene", "Level", "--frames", "3", "--seconds", "1"}, "sneakout: "},
        BadRun{{"--scene", "Level", "--fps", "0"}, "sneakout: --fps"},
        BadRun{{"--scene", "Level", "--trace-every", "0"}, "sneakout: --trace-every"},
        BadRun{{"--scene", "Level", "--frames", "many"}, "sneakout: --frames"},
        BadRun{{"--scene", "Level", "--speed", "2"}, "sneakout: "},
        BadRun{{"--frames", "3"}, "sneakout: --headless needs --scene NAME"}));

TEST_F(HeadlessRun, aBrokenBootSceneIsRefusedWhateverSceneIsAskedFor) {
    folder.write("assets/scenes/Boot.json", R"({"objects": [{"nmae": "Keeper"}]})");
    const Sneakout result = run({"--scene", "Level"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err.rfind("Boot.json: ", 0), 0u) << result.err;
}

// A fault that makes every save of a run fail, for root too (who writes
// through a read-only folder): made in the run's data folder.
struct StoreFault {
    const char* name;
    void (*make)(const std::filesystem::path& data);
};

// The store cannot be opened: the run plays on defaults.
void storePathIsAFolder(const std::filesystem::path& data) {
    std::filesystem::create_directories(data / "settings.db");
}

// The store opens, but no save can make its journal, as on a full disk.
void journalCannotBeMade(const std::filesystem::path& data) {
    const Sneakout set =
        Sneakout::run({"settings", "set", "earlier", "int", "1", "--data-dir", data.string()});
    ASSERT_EQ(set.status, 0) << set.err;
    std::filesystem::create_symlink(data / "missing" / "journal", data / "settings.db-journal");
}

class UnsavedRun : public HeadlessRun, public ::testing::WithParamInterface<StoreFault> {
protected:
    // A level whose controller writes the flow keys as it starts.
    void SetUp() override {
        HeadlessRun::SetUp();
        folder.write("assets/scenes/Level.json",
                     R"({"objects": [{"name": "Controller",
                                      "components": [{"type": "GameControll"}]}]})");
    }

    // The keys of the store, as `settings list` names them.
    std::string storedKeys() const {
        const Sneakout list = Sneakout::run({"settings", "list", "--data-dir", data().string()});
        std::istringstream lines(list.out);
        std::string keys;
        for (std::string line; std::getline(lines, line);)
            keys += (keys.empty() ? "" : ", ") + line.substr(0, line.find(' '));
        return keys;
    }

    std::filesystem::path data() const { return folder.path() / "data"; }
};

TEST_P(UnsavedRun, endsWithStatusThreeAndALineNamingTheStoreAndEveryKeyNotSaved) {
    ASSERT_EQ(run({"--scene", "Level", "--frames", "2"}).status, 0);
    const std::string written = storedKeys();
    ASSERT_FALSE(written.empty());
    std::filesystem::remove_all(data());
    GetParam().make(data());

    const Sneakout result = run({"--scene", "Level", "--frames", "2"});
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.err,
              "sneakout: " + (data() / "settings.db").string() + ": not saved: " + written + "\n");
    EXPECT_NE(result.out.find("\nI run ended in Level after "), std::string::npos) << result.out;
}

INSTANTIATE_TEST_SUITE_P(ReadOnlyOrFullDisk, UnsavedRun,
                         ::testing::Values(StoreFault{"storePathIsAFolder", storePathIsAFolder},
                                           StoreFault{"journalCannotBeMade", journalCannotBeMade}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(CommandLine, helpDescribesEveryCommandAndExitsZero) {
    const Sneakout result = Sneakout::run({"--help"});
    EXPECT_EQ(result.status, 0);
    for (const char* topic : {"--headless", "--trace-every", "at SECONDS call", "after SCENE",
                              "scene", "settings", "Exit status"})
        EXPECT_NE(result.out.find(topic), std::string::npos) << topic;
}

TEST(CommandLine, withoutAWindowAPlainStartAsksForHeadless) {
    const Sneakout result = Sneakout::run({});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("--headless"), std::string::npos);
}

} // namespace
