#include "Sneakout.h"
#include "TempFolder.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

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
                          "T 3 0.05 scene {\"name\": \"Level\"}\n");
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
              "T 1 0.016667 Nobody#Transform null\n");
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
                              "T 2 0.033333 time {\"timeScale\": 1}\n");
}

struct Length {
    const char* name;
    std::vector<std::string> args;
    const char* lastTrace;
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
    const std::size_t last = result.out.rfind("T ");
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(result.out.substr(last), GetParam().lastTrace);
}

INSTANTIATE_TEST_SUITE_P(SecondsFramesAndQuit, RunLength,
                         ::testing::Values(Length{"tenSecondsByDefault",
                                                  {"--trace-every", "100"},
                                                  "T 600 10 time {\"timeScale\": 1}\n"},
                                           Length{"halfASecondAtTenFps",
                                                  {"--seconds", "0.5", "--fps", "10"},
                                                  "T 5 0.5 time {\"timeScale\": 1}\n"},
                                           Length{"sevenFramesTracedEveryThird",
                                                  {"--frames", "7", "--fps", "10", "--trace-every",
                                                   "3"},
                                                  "T 6 0.6 time {\"timeScale\": 1}\n"},
                                           Length{"untilTheScriptQuits",
                                                  {"--fps", "10", "--input", "QUIT"},
                                                  "T 2 0.2 time {\"timeScale\": 1}\n"}),
                         CaseName());

struct BadRun {
    const char* name;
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
        BadRun{"unknownScene",
               {"--scene", "Levl"},
               "sneakout: scene \"Levl\" is not in the build (Boot, Level, Broken)"},
        BadRun{
            "brokenScene", {"--scene", "Broken"}, "Broken.json: Thing: no component type \"Dorr\""},
        BadRun{"badInputScript",
               {"--scene", "Level", "--input", "BAD"},
               "@/bad.txt:2: unknown command \"jump\""},
        BadRun{"traceWithoutComponent",
               {"--scene", "Level", "--trace", "Speaker"},
               "sneakout: --trace Speaker: expected time, scene, PATH#Component or PATH#Transform"},
        BadRun{"traceOfUnknownComponent",
               {"--scene", "Level", "--trace", "Speaker#Speeker"},
               "sneakout: --trace Speaker#Speeker: no component type \"Speeker\""},
        BadRun{"framesAndSeconds",
               {"--scene", "Level", "--frames", "3", "--seconds", "1"},
               "sneakout: "},
        BadRun{"zeroFps", {"--scene", "Level", "--fps", "0"}, "sneakout: --fps"},
        BadRun{"zeroTraceEvery",
               {"--scene", "Level", "--trace-every", "0"},
               "sneakout: --trace-every"},
        BadRun{"framesAsAWord", {"--scene", "Level", "--frames", "many"}, "sneakout: --frames"},
        BadRun{"unknownOption", {"--scene", "Level", "--speed", "2"}, "sneakout: "},
        BadRun{"noScene", {"--frames", "3"}, "sneakout: --headless needs --scene NAME"}),
    CaseName());

TEST_F(HeadlessRun, aBrokenBootSceneIsRefusedWhateverSceneIsAskedFor) {
    folder.write("assets/scenes/Boot.json", R"({"objects": [{"nmae": "Keeper"}]})");
    const Sneakout result = run({"--scene", "Level"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err.rfind("Boot.json: ", 0), 0u) << result.err;
}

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
