/*
 * Drives the game's executable from outside and judges it by two things alone: the text it prints
 * and the settings it leaves behind. A test seeds settings if it needs to, plays a timed input
 * script, then reads the scene order back out of the trace and the settings back through the same
 * executable. Seeding has to come before playing, since each step is a run of its own and only the
 * data folder carries anything from one to the next. The last tests share one body, fed by a table
 * of ways out of the house.
 */
#include "app/Sneakout.h"
#include "app/TempFolder.h"
#include "support/CaseName.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// The scenes around the levels, played headless by the real binary on a
// store of its own, with the running scene traced after every frame.
namespace {

// Turns a traced frame number into seconds: frame 570 is 9.5 seconds in.
constexpr double kFps = 60.0;

// GoogleTest builds a new fixture for each test, so the data folder is shared by the runs within
// one test but not between tests.
class FrontEnd : public ::testing::Test {
protected:
    // Plays from the title, or from `scene` after its first frame (which the
    // first trace, after that frame, already shows).
    void play(const std::string& script, const char* seconds, const char* scene = nullptr) {
        // A second play in the same test writes its script under the same name, while the store
        // beside it keeps what the first run saved.
        const auto file = data.write("script.txt", script);
        std::vector<std::string> args{
            "--headless", "--seed",      "1",         "--data-dir", data.path().string() + "/store",
            "--input",    file.string(), "--seconds", seconds,      "--trace",
            "scene"};
        if (scene) args.insert(args.end(), {"--scene", scene});
        run = Sneakout::run(args);
        ASSERT_EQ(run.status, 0) << run.err;
    }
    // Looks in the folder that __FILE__ named at compile time, so the scripts have to stay next to
    // this source.
    static std::string scriptBeside(const char* name) {
        std::ifstream in(std::filesystem::path(__FILE__).parent_path() / name);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Goes through the executable's own settings command, on the same store that play passes on.
    // The result stays in a local, so the output of the last play is not overwritten.
    void store(const char* key, const char* type, const char* value) {
        const Sneakout set = Sneakout::run(
            {"settings", "set", key, type, value, "--data-dir", data.path().string() + "/store"});
        ASSERT_EQ(set.status, 0) << set.err;
    }
    // Cuts the last character, the line end, so "100" and a newline come back as "100". A failing
    // command gives "absent", which lets a test tell a key that was never written from one holding
    // "0".
    std::string stored(const char* key) const {
        const Sneakout got =
            Sneakout::run({"settings", "get", key, "--data-dir", data.path().string() + "/store"});
        return got.status == 0 ? got.out.substr(0, got.out.size() - 1) : "absent";
    }
    // The scenes the run went through, in order, each with the seconds it began at.
    std::vector<std::pair<std::string, double>> scenes() const {
        std::vector<std::pair<std::string, double>> seen;
        std::istringstream out(run.out);
        const std::string marker = " scene {\"name\": \"";
        for (std::string line; std::getline(out, line);) {
            const std::size_t at = line.find(marker);
            if (line.rfind("T ", 0) != 0 || at == std::string::npos) continue;
            // What follows the marker is the name and two closing characters: from Title"} the
            // last two are dropped, leaving Title.
            const std::string name =
                line.substr(at + marker.size(), line.size() - at - marker.size() - 2);
            // The scene is traced after each frame, so only a change of name adds an entry; a
            // scene entered again later is listed again. The number after "T " is the frame.
            if (seen.empty() || seen.back().first != name)
                seen.emplace_back(name, std::stol(line.substr(2)) / kFps);
        }
        return seen;
    }
    std::vector<std::string> sceneNames() const {
        std::vector<std::string> names;
        for (const auto& [name, at] : scenes())
            names.push_back(name);
        return names;
    }
    // Matches a whole line, not a part of one: the text needs a line end on both sides, so it
    // can't be the first line of the output.
    bool printed(const std::string& line) const {
        return run.out.find("\n" + line + "\n") != std::string::npos;
    }

    TempFolder data;
    Sneakout run;
};

using Names = std::vector<std::string>;

TEST_F(FrontEnd, fromTheTitleThroughATapTheLoadingSceneAndTheMenuIntoTheHouse) {
    play(scriptBeside("title_to_house.txt"), "30");
    EXPECT_EQ(sceneNames(), (Names{"Title", "LoadScene", "MainMenuSelection", "GamePlay"}));
    // The first bound adds up to 9.5 seconds from the start of the run; the second is measured
    // from the moment the loading scene began.
    const auto seen = scenes();
    // The boy runs for seven seconds, the title's panel loads for two, the loading scene for eight.
    EXPECT_GE(seen[1].second, 0.5 + 7.0 + 2.0);
    EXPECT_GE(seen[2].second - seen[1].second, 8.0);
    EXPECT_TRUE(printed("I Interstitial ad requested (1)")) << "the title's, as the panel shows";
    EXPECT_TRUE(printed("I Play")) << "the menu's manager";
    EXPECT_EQ(run.out.find("\nE "), std::string::npos) << run.out;
}

TEST_F(FrontEnd, aSkinBoughtWithExactlyItsPriceIsUnlockedAndLeavesNoCoins) {
    store("Coin", "int", "100");
    play(scriptBeside("buy_skin.txt"), "6", "CharacterSelection");
    EXPECT_EQ(stored("CharacterUnlock1"), "1");
    EXPECT_EQ(stored("Coin"), "0");
    // The test stored only the coins, so this key was written by the run itself.
    EXPECT_EQ(stored("CharacterUnlock0"), "1");
    EXPECT_EQ(sceneNames(), (Names{"CharacterSelection", "GamePlay"}))
        << "played, the skin's loading panel brings in the house";
}

// The same script as the purchase above with 99 coins instead of 100, which pins the price from
// both sides. The unlock key must not be written at all, not even as 0.
TEST_F(FrontEnd, oneCoinShortTheSkinStaysLocked) {
    store("Coin", "int", "99");
    play(scriptBeside("buy_skin.txt"), "6", "CharacterSelection");
    EXPECT_EQ(stored("CharacterUnlock1"), "absent");
    EXPECT_EQ(stored("Coin"), "99");
    EXPECT_EQ(sceneNames(), (Names{"CharacterSelection"})) << "no play button to press";
}

TEST_F(FrontEnd, theMenuSwitchesShowWhatThePlayerLeftThemAtOnTheNextRun) {
    play("at 0.5 call Canvas/MainMenu/MusicOff#Button.Click\n"
         "at 0.6 call Canvas/MainMenu/SoundOff#Button.Click\n",
         "1", "MainMenuSelection");
    EXPECT_EQ(stored("music"), "0");
    EXPECT_EQ(stored("sound"), "0");
    // Run directly because it needs other traces and just two frames. It is a new process, so the
    // switches can know the earlier choice only from the store. Frame 2 at 60 a second is the
    // 0.033333 looked for below.
    run = Sneakout::run({"--headless", "--scene", "MainMenuSelection", "--frames", "2",
                         "--data-dir", data.path().string() + "/store", "--trace",
                         "Canvas/MainMenu/MusicOn#Transform", "--trace",
                         "Canvas/MainMenu/SoundOff#Transform"});
    EXPECT_NE(run.out.find("T 2 0.033333 Canvas/MainMenu/MusicOn#Transform {\"active\":true"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("T 2 0.033333 Canvas/MainMenu/SoundOff#Transform {\"active\":false"),
              std::string::npos)
        << run.out;
}

// The escape as the house's own script plays it, then Home on the
// level-complete panel, which has paid the escape's coins.
TEST_F(FrontEnd, anEscapePaysItsCoinsAndTheLevelCompletePanelLeadsBackToTheMenu) {
    std::string script = scriptBeside("escape.txt");
    // Drops everything from that line to the end of the script, so the later quit leaves time for
    // the click at 31. The text must be in escape.txt: if it isn't found, erase throws.
    script.erase(script.find("at 32 quit"));
    script += "at 31 call Canvas/LevelCompletePanel/Home#Button.Click\nat 33 quit\n";
    play(script, "40", "GamePlay");
    EXPECT_TRUE(printed("I Added 100 coins. Total: 100"));
    EXPECT_EQ(stored("Coins"), "100");
    EXPECT_EQ(stored("Coin"), "100");
    EXPECT_EQ(sceneNames(), (Names{"GamePlay", "MenuScene"}));
}

TEST_F(FrontEnd, aChoreServedPaysItsCoinsAndASkippedOneNothing) {
    play(scriptBeside("caught.txt") + scriptBeside("chore_feet.txt"), "90", "GamePlay");
    EXPECT_TRUE(printed("I Added 20 coins. Total: 20"));
    EXPECT_EQ(stored("Coin"), "20");
    EXPECT_EQ(stored("attempt"), "1");

    // Plays on the store of the first run, so an unchanged 20 means the skipped chore paid
    // nothing, while attempt goes from 1 to 2.
    play(scriptBeside("caught.txt") +
             "after PunishmentLevel\nat 3 call Canvas/PlayerCanvas/SkipButton#Button.Click\n",
         "30", "GamePlay");
    EXPECT_EQ(stored("Coin"), "20");
    EXPECT_EQ(stored("attempt"), "2");
}

TEST_F(FrontEnd, aHeadlessRunNamesTheWebPageItWouldHaveOpened) {
    play("at 0.5 call Canvas/MainMenu/Privacy#Button.Click\n", "1", "MainMenuSelection");
    EXPECT_TRUE(printed("I Web page https://sneakout.games/privacy (not opened in a headless run)"))
        << run.out;
}

struct Exit {
    const char* name;
    const char* script;
    Names scenes;
    // Compared with what stored returns, so "absent" expects that the key was never written, which
    // is different from "0".
    const char* hasSaveGame;
};

class HouseExit : public FrontEnd, public ::testing::WithParamInterface<Exit> {};

TEST_P(HouseExit, reachesTheSceneItNames) {
    store("play", "int", "1");
    // Fourteen seconds leave room for the slowest way out: a click at 1.5 and a loading scene of
    // about eight seconds end near 9.5.
    play(GetParam().script, "14", "GamePlay");
    EXPECT_EQ(sceneNames(), GetParam().scenes);
    EXPECT_EQ(stored("HasSaveGame"), GetParam().hasSaveGame);
    EXPECT_EQ(run.out.find("is not in the build"), std::string::npos) << run.out;
}

// The three rows cover each state of the save key: untouched, set to 1 and set to 0. A further way
// out needs only another row, with its scenes listed from GamePlay on.
INSTANTIATE_TEST_SUITE_P(
    Buttons, HouseExit,
    ::testing::Values(Exit{"pauseMenuHome",
                           "at 1 call GameController#GameControll.Pause\n"
                           "at 1.5 call Canvas/PausePannel/Home#Button.Click\n",
                           {"GamePlay", "MenuScene"},
                           "absent"},
                      Exit{"pauseMenuSaveAndExit",
                           "at 1 call GameController#GameControll.Pause\n"
                           "at 1.5 call Canvas/PausePannel/SaveAndExit#Button.Click\n",
                           {"GamePlay", "LoadScene", "MainMenu"},
                           "1"},
                      Exit{"winPanelMainMenu",
                           "at 1 call GameController#GameControll.GameWin\n"
                           "at 1.5 call Canvas/GameWinPanel/MainMenu#Button.Click\n",
                           {"GamePlay", "LoadScene", "MainMenu"},
                           "0"}),
    CaseName());

} // namespace
