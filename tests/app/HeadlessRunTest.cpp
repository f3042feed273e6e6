/*
 * Starts the real game binary as a child process and checks its exit status, stdout and stderr.
 * Most cases play a tiny build that the HeadlessRun fixture writes to a temporary folder; others
 * use the shipped assets, an edited copy of them or an installed tree. Status 0 stands for a run
 * that played or a command that worked, 2 for a refusal before play, and 3 for a run that played
 * but could not save. The fixture leaves the data folder for the game to make, so its absence
 * after a refusal shows that no store was opened.
 */
#include "Sneakout.h"
#include "TempFolder.h"
#include "engine/content/SceneCatalog.h"
#include "engine/settings/Settings.h"
#include "services/TouchInput.h"
#include "support/CaseName.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr const char* kLevelEnd = "I run ended in Level after ";

// A build of a Boot and a small level, and a data folder, for the real binary.
class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The order counts: a run without --scene starts in the first entry, Boot. No test asks
        // for Later; it is there because every scene of the build has to load before a run.
        folder.write("assets/scenes/build.json", R"(["Boot", "Level", "Later"])");
        folder.write("assets/scenes/Boot.json", R"({"objects": [{"name": "Keeper"}]})");
        // Speaker is a child of House, so traces reach it by the path House/Speaker, and its world
        // pose depends on the turned parent.
        folder.write("assets/scenes/Level.json", R"({"objects": [
            {"name": "House", "position": [1, 0, 2], "rotation": [0, 90, 0]},
            {"name": "Speaker", "parent": "House", "position": [0, 0, 1],
             "components": [{"type": "AudioSource", "volume": 0.5}]}]})");
        folder.write("assets/scenes/Later.json", R"({"objects": [{"name": "Porch"}]})");
    }

    // Puts the fixture's folders in front of the test's own arguments. A test that needs another
    // data folder, or something on stdin, calls Sneakout::run itself.
    Sneakout run(std::vector<std::string> args) const {
        const std::vector<std::string> common{"--headless", "--assets",
                                              (folder.path() / "assets").string(), "--data-dir",
                                              (folder.path() / "data").string()};
        args.insert(args.begin(), common.begin(), common.end());
        return Sneakout::run(args);
    }

    // GoogleTest builds a new fixture for each test, so no store passes from one test to the next,
    // while several runs within one test share the same data folder.
    TempFolder folder;
};

TEST_F(HeadlessRun, tracesTimeAndSceneAfterEveryFrameFromTheSwitchAtTheEndOfTheFirst) {
    // Frames are 1/60 s by default, so they end at 0.016667, 0.033333 and 0.05. Within a frame the
    // traces print in the order they were asked for, and the first line already names Level.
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

TEST_F(HeadlessRun, aHouseSeedIsStoredForTheHouseLevelAndTheRunsAfter) {
    // A proven seed plays as it is, with no check of its house first.
    folder.write("assets/houses/proven.json", "[2147483647]");
    // This is the last seed the option takes (2147483648 is refused further down), so the round
    // trip through the store is checked at the edge of the range.
    ASSERT_EQ(run({"--scene", "Level", "--frames", "1", "--house-seed", "2147483647"}).status, 0);
    const auto store = folder.path() / "data" / engine::Settings::kFileName;
    // Reads the store after the game has exited, so the value is one that reached the disk. The
    // Settings object is a temporary, gone before the next run starts.
    EXPECT_EQ(engine::Settings(store).getInt("HouseSeed"), 2147483647);
    ASSERT_EQ(run({"--scene", "Level", "--frames", "1"}).status, 0);
    EXPECT_EQ(engine::Settings(store).getInt("HouseSeed"), 2147483647) << "left as it was";
}

TEST_F(HeadlessRun, withNoSceneAskedForPlaysTheFirstSceneOfTheBuild) {
    const Sneakout result = run({"--frames", "2", "--trace", "scene"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out,
              "T 1 0.016667 scene {\"name\": \"Boot\"}\n"
              "T 2 0.033333 scene {\"name\": \"Boot\"}\n"
              "I run ended in Boot after 0.0 s: 0 catches, 0 keys found, not escaped\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(HeadlessRun, tracesAComponentsFieldsByPathAndNullWhileItIsAbsent) {
    const Sneakout result = run({"--scene", "Level", "--frames", "1", "--trace",
                                 "House/Speaker#AudioSource", "--trace", "Keeper#AudioSource"});
    EXPECT_EQ(result.status, 0);
    // Only the start of the line and one field are checked, so the component may trace other
    // fields without breaking this test.
    EXPECT_NE(result.out.find("T 1 0.016667 House/Speaker#AudioSource {"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\"volume\":0.5"), std::string::npos) << result.out;
    // Newlines on both sides make this a whole line: an absent component traces a bare null, not
    // an empty object.
    EXPECT_NE(result.out.find("\nT 1 0.016667 Keeper#AudioSource null\n"), std::string::npos)
        << result.out;
}

TEST_F(HeadlessRun, tracesAnObjectsWorldPoseByPathAndNullWhileItIsAbsent) {
    const Sneakout result = run({"--scene", "Level", "--frames", "1", "--trace",
                                 "House/Speaker#Transform", "--trace", "Nobody#Transform"});
    EXPECT_EQ(result.status, 0);
    // House stands at [1, 0, 2] turned 90 degrees about y, which swings the Speaker's local [0, 0,
    // 1] onto the x axis: x is 1 + 1 = 2 and z stays 2. The rotation is the parent's, as the
    // Speaker has none.
    EXPECT_EQ(result.out,
              "T 1 0.016667 House/Speaker#Transform "
              "{\"active\":true,\"position\":[2.0,0.0,2.0],\"rotation\":[0.0,90.0,0.0]}\n"
              "T 1 0.016667 Nobody#Transform null\n" +
                  std::string(kLevelEnd) + "0.0 s: 0 catches, 0 keys found, not escaped\n");
}

TEST_F(HeadlessRun, aScriptCallThatMissesPrintsItsErrorInOrderAndTheRunEnds) {
    // 0.02 lies between the ends of frame 1 (0.016667) and frame 2 (0.033333), so the error has to
    // appear between their two trace lines.
    const auto script = folder.write("play.txt", "at 0.02 call Nobody#AudioSource.Play\n");
    const Sneakout result =
        run({"--scene", "Level", "--frames", "2", "--input", script.string(), "--trace", "time"});
    // A call that finds no object is an error of play, not of the script's form, so the run goes
    // on and still ends with 0.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "T 1 0.016667 time {\"timeScale\": 1}\n"
                          "E " +
                              script.string() +
                              ":1: call Nobody#AudioSource.Play: no object Nobody\n"
                              "T 2 0.033333 time {\"timeScale\": 1}\n" +
                              kLevelEnd + "0.0 s: 0 catches, 0 keys found, not escaped\n");
}

// One way to set the length of a run. The argument "QUIT" stands for the path of a script that
// quits, which is known only once the test has made its folder.
struct Length {
    const char* name;
    std::vector<std::string> args;
    const char* lastTrace;
    // How long the closing line says the run took.
    const char* seconds;
};

class RunLength : public HeadlessRun, public ::testing::WithParamInterface<Length> {};

TEST_P(RunLength, endsAfterTheFramesAskedForOrTheScriptsQuit) {
    TempFolder scripts;
    // At 10 fps the frames end at 0.1, 0.2 and 0.3, so a quit at 0.25 leaves frame 2 as the last
    // one played.
    const auto quit = scripts.write("quit.txt", "at 0.25 quit # before the third frame\n");
    std::vector<std::string> args{"--scene", "Level", "--trace", "time"};
    for (const std::string& arg : GetParam().args)
        args.push_back(arg == "QUIT" ? quit.string() : arg);
    const Sneakout result = run(args);
    EXPECT_EQ(result.status, 0);
    // The leading newline keeps the match at the start of a line. It also means that a case must
    // trace at least two frames, since the very first line of output has no newline before it.
    const std::size_t last = result.out.rfind("\nT ");
    ASSERT_NE(last, std::string::npos);
    const std::size_t end = result.out.find('\n', last + 1);
    // The length end - last, counted from last + 1, takes in the closing newline, which is why
    // each lastTrace ends in one.
    EXPECT_EQ(result.out.substr(last + 1, end - last), GetParam().lastTrace);
    EXPECT_EQ(result.out.substr(end + 1),
              fmt::format("{}{} s: 0 catches, 0 keys found, not escaped\n", kLevelEnd,
                          GetParam().seconds));
}

// The default is 10 s at 60 fps, so 600 frames, and 600 is a multiple of the trace step of 100.
// Half a second at 10 fps is 5 frames. Of 7 frames traced every third, 3 and 6 print, yet the
// closing line still counts the seventh: 0.7 s.
INSTANTIATE_TEST_SUITE_P(SecondsFramesAndQuit, RunLength,
                         ::testing::Values(Length{"tenSecondsByDefault",
                                                  {"--trace-every", "100"},
                                                  "T 600 10 time {\"timeScale\": 1}\n",
                                                  "10.0"},
                                           Length{"halfASecondAtTenFps",
                                                  {"--seconds", "0.5", "--fps", "10"},
                                                  "T 5 0.5 time {\"timeScale\": 1}\n",
                                                  "0.5"},
                                           Length{"sevenFramesTracedEveryThird",
                                                  {"--frames", "7", "--fps", "10", "--trace-every",
                                                   "3"},
                                                  "T 6 0.6 time {\"timeScale\": 1}\n",
                                                  "0.7"},
                                           Length{"untilTheScriptQuits",
                                                  {"--fps", "10", "--input", "QUIT"},
                                                  "T 2 0.2 time {\"timeScale\": 1}\n",
                                                  "0.2"}),
                         CaseName());

// A run the game must refuse. Arguments and expected error are written with a placeholder because
// the table is built before the test's temporary folder exists.
struct BadRun {
    const char* name;
    // "@" stands for a folder of scripts: "@/play.txt" holds `script`, "@/pipe" is a pipe.
    std::vector<std::string> args;
    // Written to play.txt for every case, and left empty where no argument names that file.
    std::string script;
    // What the one line on stderr starts with.
    std::string error;
};

// Replaces the first "@" only; text without one comes back unchanged. It serves both the arguments
// and the expected errors, so the two name the same folder.
std::string withFolder(std::string text, const std::filesystem::path& folder) {
    if (const std::size_t at = text.find('@'); at != std::string::npos)
        text.replace(at, 1, folder.string());
    return text;
}

class RefusedRun : public HeadlessRun, public ::testing::WithParamInterface<BadRun> {};

TEST_P(RefusedRun, exitsWithStatusTwoAndOneLineBeforeAnythingRuns) {
    TempFolder scripts;
    scripts.write("play.txt", GetParam().script);
    // A plain open of a pipe that nobody writes to would block, so this case ends only if the game
    // looks at the kind of file before it opens it.
    ASSERT_EQ(::mkfifo((scripts.path() / "pipe").c_str(), 0600), 0);
    std::vector<std::string> args;
    for (const std::string& arg : GetParam().args)
        args.push_back(withFolder(arg, scripts.path()));
    const Sneakout result = run(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // rfind from position 0 is a test for a prefix. The rest of the line is left free, so an
    // expected error as short as "sneakout: " checks little more than who is speaking.
    EXPECT_EQ(result.err.rfind(withFolder(GetParam().error, scripts.path()), 0), 0u) << result.err;
    // The first newline must be the last character, so the error is exactly one line. For empty
    // text both sides are npos and would match; the prefix check above is what catches a silent
    // refusal.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data")) << "the store was touched";
}

INSTANTIATE_TEST_SUITE_P(
    ArgumentsScriptsAndSceneFiles, RefusedRun,
    ::testing::Values(
        BadRun{"sceneNotInTheBuild",
               {"--scene", "Levl"},
               "",
               "sneakout: scene \"Levl\" is not in the build (Boot, Level, Later)"},
        BadRun{"badScriptLine",
               {"--scene", "Level", "--input", "@/play.txt"},
               "at 0 press Crouch\nat 1 jump\n",
               "@/play.txt:2: unknown command \"jump\""},
        BadRun{"scriptIsAFolder",
               {"--scene", "Level", "--input", "@"},
               "",
               "cannot read @: not a regular file"},
        BadRun{"scriptIsAnEndlessDevice",
               {"--scene", "Level", "--input", "/dev/zero"},
               "",
               "cannot read /dev/zero: not a regular file"},
        BadRun{"scriptIsAPipe",
               {"--scene", "Level", "--input", "@/pipe"},
               "",
               "cannot read @/pipe: not a regular file"},
        BadRun{"buttonInLowerCase",
               {"--scene", "Level", "--input", "@/play.txt"},
               "at 0 press crouch\n",
               "@/play.txt:1: no button \"crouch\" (press and release take Crouch, Interact, "
               "Pick, Throw, Shoot or Gun;"},
        BadRun{"releaseOfAButtonNobodyReads",
               {"--scene", "Level", "--input", "@/play.txt"},
               "at 0 press Interact\nat 1 release NoSuchButton\n",
               "@/play.txt:2: no button \"NoSuchButton\""},
        BadRun{"firstBadNameByLineNotByTime",
               {"--scene", "Level", "--input", "@/play.txt"},
               "at 2 press Jump\nat 1 call Speaker#Speeker.Play\n",
               "@/play.txt:1: no button \"Jump\""},
        BadRun{"traceWithoutAType",
               {"--scene", "Level", "--trace", "Speaker"},
               "",
               "sneakout: --trace Speaker: expected time, scene, PATH#Component or PATH#Transform"},
        BadRun{"traceOfAnUnknownType",
               {"--scene", "Level", "--trace", "Speaker#Speeker"},
               "",
               "sneakout: --trace Speaker#Speeker: no component type \"Speeker\""},
        BadRun{"framesAndSeconds",
               {"--scene", "Level", "--frames", "3", "--seconds", "1"},
               "",
               "sneakout: "},
        BadRun{"fpsZero", {"--scene", "Level", "--fps", "0"}, "", "sneakout: --fps"},
        BadRun{"fpsNotANumber",
               {"--scene", "Level", "--fps", "nan"},
               "",
               "sneakout: --fps: expected a decimal number, got nan"},
        BadRun{"secondsNotANumber",
               {"--scene", "Level", "--seconds", "nan"},
               "",
               "sneakout: --seconds: expected a decimal number, got nan"},
        BadRun{"secondsInHex",
               {"--scene", "Level", "--seconds", "0x10"},
               "",
               "sneakout: --seconds: expected a decimal number, got 0x10"},
        BadRun{"framesInHex",
               {"--scene", "Level", "--frames", "0x10"},
               "",
               "sneakout: --frames: expected a whole number, got 0x10"},
        BadRun{"traceEveryZero",
               {"--scene", "Level", "--trace-every", "0"},
               "",
               "sneakout: --trace-every: Value 0 not in range 1 to 2147483647 (see --help)"},
        BadRun{"framesAsAWord", {"--scene", "Level", "--frames", "many"}, "", "sneakout: --frames"},
        BadRun{"houseSeedZero",
               {"--scene", "Level", "--house-seed", "0"},
               "",
               "sneakout: --house-seed: Value 0 not in range 1 to 2147483647 (see --help)"},
        BadRun{"houseSeedPastTheLast",
               {"--scene", "Level", "--house-seed", "2147483648"},
               "",
               "sneakout: --house-seed: Value 2147483648 not in range 1 to 2147483647"},
        BadRun{"houseSeedNegative",
               {"--scene", "Level", "--house-seed", "-5"},
               "",
               "sneakout: --house-seed: expected a whole number, got -5"},
        BadRun{"unknownOption", {"--scene", "Level", "--speed", "2"}, "", "sneakout: "},
        BadRun{"sizeWithoutHeight",
               {"--scene", "Level", "--size", "1280"},
               "",
               "sneakout: --size: expected WIDTHxHEIGHT, 16 to 8192 each, got 1280"},
        BadRun{"sizeTooSmall",
               {"--scene", "Level", "--size", "8x8"},
               "",
               "sneakout: --size: expected WIDTHxHEIGHT, 16 to 8192 each, got 8x8"},
        BadRun{"sizeNegative",
               {"--scene", "Level", "--size", "-640x480"},
               "",
               "sneakout: --size: expected WIDTHxHEIGHT, 16 to 8192 each, got -640x480"}),
    CaseName());

// The parameter is the name of the one scene to break; the other two stay as the base fixture
// wrote them.
class BrokenSceneInTheBuild : public HeadlessRun,
                              public ::testing::WithParamInterface<const char*> {};

// Play may reach any scene of the build, so each is read before the run,
// not only Boot and the one asked for.
TEST_P(BrokenSceneInTheBuild, refusesTheRunWhicheverSceneItIs) {
    const std::string scene = GetParam();
    // Replaces a good scene with one whose component type does not exist. The run asks for a
    // single frame of Level, so Later could not be reached by playing.
    folder.write("assets/scenes/" + scene + ".json",
                 R"({"objects": [{"name": "Thing", "components": [{"type": "Dorr"}]}]})");
    const Sneakout result = run({"--scene", "Level", "--frames", "1"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, scene + ".json: Thing: no component type \"Dorr\"\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data")) << "the store was touched";
}

INSTANTIATE_TEST_SUITE_P(BootAskedForAndNeverReached, BrokenSceneInTheBuild,
                         ::testing::Values("Boot", "Level", "Later"),
                         [](const auto& c) { return std::string(c.param); });

// One change to one shipped file, and the full error it must lead to.
struct Edit {
    const char* name;
    // Relative to the assets folder.
    const char* file;
    // The first `find` becomes `replace`; with no `find` the file is removed.
    const char* find;
    // A std::string rather than a literal, since one case builds its text from 200000 brackets.
    std::string replace;
    // "@" stands for the edited assets folder.
    std::string error;
};

class EditedShippedAssets : public ::testing::TestWithParam<Edit> {};

// One number or name edited in the shipped game: the run is refused before
// it starts (these crashed it, or surfaced only in play, before).
TEST_P(EditedShippedAssets, refuseTheRunWithOneLineNamingThePlace) {
    TempFolder folder;
    const std::filesystem::path assets = folder.path() / "assets";
    // The edit is made in a full copy, so the shipped files stay as they are for the other tests.
    std::filesystem::copy(engine::SceneCatalog::defaultAssetsDir(), assets,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path file = assets / GetParam().file;
    if (GetParam().find) {
        std::ifstream in(file);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        const std::size_t at = text.find(GetParam().find);
        // The text to find is quoted from the shipped assets. If they change so that it no longer
        // occurs, the test stops here instead of running an unedited copy.
        ASSERT_NE(at, std::string::npos) << GetParam().find;
        text.replace(at, std::string_view(GetParam().find).size(), GetParam().replace);
        // write takes a path relative to the temporary folder, so the full path is cut back first.
        folder.write(std::filesystem::relative(file, folder.path()), text);
    } else {
        std::filesystem::remove(file);
    }
    // The scene asked for is GamePlay in each case, even where the fault lies in PunishmentLevel
    // or shows up through Title: the whole build is read before the first frame.
    const Sneakout result =
        Sneakout::run({"--headless", "--scene", "GamePlay", "--frames", "1", "--assets",
                       assets.string(), "--data-dir", (folder.path() / "data").string()});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // Compared in full, unlike the refusals above, so the place, the allowed range and the value
    // found are all part of the check.
    EXPECT_EQ(result.err, withFolder(GetParam().error, assets) + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data")) << "the store was touched";
}

// Cell sizes are tried beyond both ends of their ranges. In the deep scene five levels are open
// before the brackets start (root, objects, object, components, component), so the 96th bracket
// opens level 101 and is refused. The position 75:171 points into the shipped file, so lines added
// above its first objects list move it.
INSTANTIATE_TEST_SUITE_P(
    OneEdit, EditedShippedAssets,
    ::testing::Values(
        Edit{"floorPlanOfMillimetreCells", "scenes/GamePlay.json", R"("cellSize": 1.0)",
             R"("cellSize": 0.001)",
             "GamePlay.json: floorPlan: cellSize: expected 0.1 to 10, got 0.001"},
        Edit{"navMeshOfKilometreCells", "scenes/GamePlay.json", R"("type": "NavMeshSurface",)",
             R"("type": "NavMeshSurface", "cellSize": 1000,)",
             "GamePlay.json: House/NavMesh: NavMeshSurface.cellSize: expected 0.01 to 1, got 1000"},
        Edit{"navMeshOfNegativeCells", "scenes/GamePlay.json", R"("type": "NavMeshSurface",)",
             R"("type": "NavMeshSurface", "cellSize": -1,)",
             "GamePlay.json: House/NavMesh: NavMeshSurface.cellSize: expected 0.01 to 1, got -1"},
        Edit{"sceneNestedAHundredThousandDeep", "scenes/GamePlay.json", R"("objects": [)",
             R"("objects": [{"name": "Deep", "components": [{"type": "Renderer", "size": )" +
                 std::string(100000, '[') + std::string(100000, ']') + "}]},",
             "GamePlay.json:75:171: nested deeper than 100 levels"},
        Edit{"wallsHigherThanAFloatHolds", "scenes/GamePlay.json", R"("wallHeight": 2.6)",
             R"("wallHeight": 3e38)",
             "GamePlay.json: floorPlan: wallHeight: expected 0 to 100, got 3e+38"},
        Edit{"tableHigherThanTheSky", "scenes/GamePlay.json", R"("height": 0.8)",
             R"("height": 1e30)",
             "GamePlay.json: floorPlan: furniture[0].height: expected 0 to 100, got 1e+30"},
        Edit{"poolOfTwoBillionBalls", "scenes/GamePlay.json", R"("poolSize": 10)",
             R"("poolSize": 2000000000)",
             "GamePlay.json: Player/Camera/BallGun: ObjectPooler.poolSize: expected 0 to 1000, got "
             "2000000000"},
        Edit{"brokenPunishmentLevel", "scenes/PunishmentLevel.json", R"("type": "GameControll")",
             R"("type": "GameControl")",
             "PunishmentLevel.json: GameController: no component type \"GameControl\""},
        Edit{"noClipList", "audio/clips.json", nullptr, "",
             "Title.json: Persistent/SoundManager: SoundManager.sounds[0].clip: no audio clip "
             "\"BackgroundMusic\": @/audio/clips.json is missing"}),
    CaseName());

TEST_F(HeadlessRun, standardInputIsReadAsAScriptCalledStdinWithTheSameCap) {
    const auto script = folder.write("play.txt", "at 0.02 call Nobody#AudioSource.Play\n");
    // Calls Sneakout::run directly to pass the script file as standard input, which "--input -"
    // asks the game to read. No trace is asked for, so the error is the first line.
    const Sneakout played = Sneakout::run(
        {"--headless", "--scene", "Level", "--frames", "2", "--input", "-", "--assets",
         (folder.path() / "assets").string(), "--data-dir", (folder.path() / "data").string()},
        script);
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.out,
              std::string("E stdin:1: call Nobody#AudioSource.Play: no object Nobody\n") +
                  kLevelEnd + "0.0 s: 0 catches, 0 keys found, not escaped\n");

    // Given by path, /dev/zero is refused as not a regular file; on standard input it is read, and
    // only the size cap ends the reading. A folder of its own keeps this run apart from the store
    // of the one before.
    const Sneakout endless = Sneakout::run({"--headless", "--scene", "Level", "--input", "-",
                                            "--assets", (folder.path() / "assets").string(),
                                            "--data-dir", (folder.path() / "data2").string()},
                                           "/dev/zero");
    EXPECT_EQ(endless.status, 2);
    EXPECT_EQ(endless.err, "cannot read stdin: larger than 1024 KiB\n");
}

TEST_F(HeadlessRun, anEmptyDataFolderIsRefusedForRunsAndSettingsAlike) {
    const std::string assets = (folder.path() / "assets").string();
    // One argument list plays a level and the other edits settings; both must refuse the empty
    // folder with the same words. The fixture's run would add a data folder of its own.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--headless", "--scene", "Level", "--assets", assets, "--data-dir", ""},
             {"settings", "--data-dir", "", "set", "coins", "int", "1"}}) {
        const Sneakout result = Sneakout::run(args);
        EXPECT_EQ(result.status, 2) << args[0];
        EXPECT_EQ(result.err,
                  "sneakout: --data-dir: expected a folder, got an empty path (see --help)\n");
    }
    // An empty folder joined with the store's file name gives a bare settings.db, which would land
    // in the working folder of the test. A file of that name left there earlier fails this check
    // too.
    EXPECT_FALSE(std::filesystem::exists("settings.db")) << "written to the working folder";
}

TEST_F(HeadlessRun, oneFolderForTheProgressAndTheOptionsIsRefusedForRunsAndSettingsAlike) {
    const std::string assets = (folder.path() / "assets").string();
    const std::string data = (folder.path() / "data").string();
    // The same folder spelled as assets/../data/ with a slash at the end, so comparing the two
    // options as plain text would miss that they are one. The error still names the folder as
    // --data-dir spelled it.
    const std::string same = (folder.path() / "assets" / ".." / "data" / "").string();
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--headless", "--scene", "Level", "--assets", assets, "--data-dir", data,
              "--config-dir", same},
             {"settings", "--data-dir", data, "--config-dir", same, "reset"}}) {
        const Sneakout result = Sneakout::run(args);
        EXPECT_EQ(result.status, 2) << args[0];
        EXPECT_EQ(result.err, "sneakout: --data-dir and --config-dir are one folder, " + data +
                                  ": the progress and the options each keep a store of their "
                                  "own\n");
    }
    EXPECT_FALSE(std::filesystem::exists(data)) << "a store was opened";
}

// A fault that makes every save of a run fail, for root too (who writes
// through a read-only folder): made in the run's data folder.
struct StoreFault {
    const char* name;
    // Called after the data folder has been removed, so each function has to create what it needs
    // there.
    void (*make)(const std::filesystem::path& data);
};

// The store cannot be opened: the run plays on defaults.
void storePathIsAFolder(const std::filesystem::path& data) {
    // A folder stands where the file should be. Opening it as a database fails whatever rights the
    // user has.
    std::filesystem::create_directories(data / "settings.db");
}

// The store opens, but no save can make its journal, as on a full disk.
void journalCannotBeMade(const std::filesystem::path& data) {
    // A real save creates the folder and a store that opens. Its key "earlier" must not turn up in
    // the error, which names only what the run itself failed to save.
    const Sneakout set =
        Sneakout::run({"settings", "set", "earlier", "int", "1", "--data-dir", data.string()});
    ASSERT_EQ(set.status, 0) << set.err;
    // SQLite keeps its rollback journal beside the database under this name. The link leads into a
    // folder that does not exist, so creating the journal fails while the database itself can
    // still be opened.
    std::filesystem::create_symlink(data / "missing" / "journal", data / "settings.db-journal");
}

class UnsavedRun : public HeadlessRun, public ::testing::WithParamInterface<StoreFault> {
protected:
    // A level whose controller writes the flow keys as it starts.
    void SetUp() override {
        // The base goes first, as it writes a Level.json of its own that would otherwise replace
        // the one below.
        HeadlessRun::SetUp();
        folder.write("assets/scenes/Level.json",
                     R"({"objects": [{"name": "Controller",
                                      "components": [{"type": "GameControll"}]}]})");
    }

    // The keys of the store, as `settings list` names them.
    std::string storedKeys() const {
        // Each line of the list starts with the key, so the text up to the first space is kept.
        // The keys are joined with ", " to match the form of the error they are compared with.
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
    // A run with a working store comes first, to learn which keys the level writes; no list of
    // them has to be kept here.
    ASSERT_EQ(run({"--scene", "Level", "--frames", "2"}).status, 0);
    const std::string written = storedKeys();
    // With no keys to lose, the second run would have nothing to report and the test would prove
    // nothing.
    ASSERT_FALSE(written.empty());
    // Removes the good store, so the second run starts without saved values, as the first did, and
    // then meets the fault.
    std::filesystem::remove_all(data());
    GetParam().make(data());

    const Sneakout result = run({"--scene", "Level", "--frames", "2"});
    EXPECT_EQ(result.status, 3);
    // The keys are expected in the order in which settings list prints them.
    EXPECT_EQ(result.err,
              "sneakout: " + (data() / "settings.db").string() + ": not saved: " + written + "\n");
    // The run must still play to its end and print its closing line; the failed save shows only in
    // the status and on stderr.
    EXPECT_NE(result.out.find("\nI run ended in Level after "), std::string::npos) << result.out;
}

INSTANTIATE_TEST_SUITE_P(ReadOnlyOrFullDisk, UnsavedRun,
                         ::testing::Values(StoreFault{"storePathIsAFolder", storePathIsAFolder},
                                           StoreFault{"journalCannotBeMade", journalCannotBeMade}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(CommandLine, helpDescribesEveryCommandAndExitsZero) {
    const Sneakout result = Sneakout::run({"--help"});
    EXPECT_EQ(result.status, 0);
    for (const char* topic :
         {"--headless", "--window", "--trace-every", "at SECONDS call", "after SCENE", "scene",
          "settings", "Exit status", "--screenshot", "--size", "Controls:"})
        EXPECT_NE(result.out.find(topic), std::string::npos) << topic;
}

TEST(CommandLine, versionPrintsTheVersionAndExitsZero) {
    const Sneakout result = Sneakout::run({"--version"});
    EXPECT_EQ(result.status, 0);
    // regex_match covers the whole output, so anything printed besides the name, three numbers and
    // a newline fails.
    EXPECT_TRUE(std::regex_match(result.out, std::regex("sneakout [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << result.out;
}

TEST(CommandLine, helpsInputScriptSectionNamesEveryButtonAScriptMayPress) {
    const Sneakout result = Sneakout::run({"--help"});
    const std::size_t from = result.out.find("Input script");
    // If "Input script" is missing, from is npos and this search finds nothing either, so the one
    // assertion below covers both headings.
    const std::size_t to = result.out.find("Traces", from);
    ASSERT_NE(to, std::string::npos) << result.out;
    const std::string section = result.out.substr(from, to - from);
    // Searched in the cut section only, so a button named elsewhere in the help does not count.
    // The list comes from the game's own table: a button added there must be added to the help as
    // well.
    for (std::string_view button : services::TouchInput::kButtons)
        EXPECT_NE(section.find(button), std::string::npos) << button;
}

// The shipped house's first seconds log its developers' lines, as they stand.
TEST(CommandLine, theDevelopersLinesPrintOnStderrOnlyWithVerbose) {
    TempFolder data;
    // No --assets here, so the shipped game is played. Both runs share one data folder: the second
    // starts from what the first stored and must still print the same stdout.
    const std::vector<std::string> args{
        "--headless", "--scene", "GamePlay", "--seconds", "1", "--data-dir", data.path().string()};
    const Sneakout quiet = Sneakout::run(args);
    std::vector<std::string> verboseArgs = args;
    verboseArgs.push_back("--verbose");
    const Sneakout verbose = Sneakout::run(verboseArgs);
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    ASSERT_EQ(verbose.status, 0) << verbose.err;
    for (const char* line : {"KB", "Player_Transform_000065675656567567"}) {
        EXPECT_EQ(quiet.out.find(line), std::string::npos) << line;
        EXPECT_EQ(verbose.out.find(line), std::string::npos) << line;
        // Under --verbose each line goes to stderr behind the mark "D ", while stdout stays free
        // of it in both runs.
        EXPECT_NE(verbose.err.find(fmt::format("D {}\n", line)), std::string::npos) << line;
    }
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(quiet.out, verbose.out) << "the player's log is the same";
}

TEST(CommandLine, withNoDisplayAPlainStartSaysSoInOneLineAndLeavesTheStoreAlone) {
    TempFolder folder;
    // Emptying the two display variables hides a desktop the test may be started from.
    // SDL_VIDEODRIVER is emptied too, since a driver set there, such as dummy, could open a window
    // with no display.
    const Sneakout result =
        Sneakout::run({"--data-dir", (folder.path() / "data").string()}, "/dev/null",
                      {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err.rfind("sneakout: no display to open the window on; --headless runs "
                               "without one",
                               0),
              0u)
        << result.err;
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data")) << "the store was touched";
}

// The view is made before anything runs, so what it lacks leaves the store alone.
TEST_F(HeadlessRun, aScreenshotWithoutItsMaterialTableIsRefusedBeforeTheStoreOpens) {
    const Sneakout result = run({"--scene", "Level", "--frames", "1", "--screenshot",
                                 (folder.path() / "shot.png").string()});
    EXPECT_EQ(result.status, 2);
    // The fixture writes scenes but no materials.json, so making the view fails at that file.
    EXPECT_EQ(result.err.rfind("sneakout: materials.json: cannot open ", 0), 0u) << result.err;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "shot.png"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data")) << "the store was touched";
}

} // namespace

namespace {

// Installed under a prefix, the game finds its assets there, not in the tree it was built in.
TEST(InstalledGame, findsItsAssetsUnderItsPrefix) {
    TempFolder folder;
    // cmake --install needs the build tree, taken here to be the folder that holds the binary.
    const std::string build = std::filesystem::path(SNEAKOUT_BINARY).parent_path().string();
    // The shell works inside the temporary folder, so prefix and data are made there. The build
    // path comes in through the environment, which spares quoting it within the script, and
    // SNEAKOUT_ASSETS is emptied so that a value set outside cannot choose the assets.
    const Sneakout result = Sneakout::shell(
        "cmake --install \"$BUILD\" --prefix prefix >/dev/null\n"
        "prefix/bin/sneakout --headless --scene GamePlay --frames 2 --data-dir data\n",
        folder.path(), {"BUILD=" + build, "SNEAKOUT_ASSETS="});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(
        std::filesystem::exists(folder.path() / "prefix/share/sneakout/assets/scenes/build.json"));
    EXPECT_NE(result.out.find("I run ended in GamePlay after 0.0 s"), std::string::npos)
        << result.out;
}

} // namespace
