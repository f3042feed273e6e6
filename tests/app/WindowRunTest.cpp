#include "Sneakout.h"
#include "TempFolder.h"
#include "support/CaseName.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <sstream>
#include <stb/stb_image.h>
#include <string>
#include <vector>

// The real window on a virtual X server (xvfb-run), driven by a script and by
// keys the X server sends, as a player's would be.

namespace {

// The folder of PATH holding `program`, or "" when none does.
std::string onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (std::filesystem::exists(std::filesystem::path(folder) / program)) return folder;
    return {};
}

// Share of the picture's pixels unlike its top left one; -1 when it does not read.
double unlikeTheCorner(const std::filesystem::path& png) {
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    if (!pixels) return -1.0;
    long unlike = 0;
    const long count = static_cast<long>(width) * height;
    for (long i = 1; i < count; ++i)
        for (int c = 0; c < 3; ++c)
            if (pixels[i * 4 + c] != pixels[c]) {
                ++unlike;
                break;
            }
    stbi_image_free(pixels);
    return static_cast<double>(unlike) / static_cast<double>(count);
}

// The number of the last traced frame.
long lastTracedFrame(const std::string& out) {
    const std::size_t at = out.rfind("\nT ");
    return at == std::string::npos ? 0 : std::stol(out.substr(at + 3));
}

class WindowRun : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* program : {"xvfb-run", "xdotool"})
            ASSERT_NE(onPath(program), "")
                << program
                << " is not installed (`make test` installs the xvfb and xdotool packages)";
    }

    // Runs `commands` in a shell on a fresh virtual X server, $SNEAKOUT this build's binary.
    Sneakout onXServer(const std::string& commands) const {
        const std::string script = folder.write("on-x.sh", commands).string();
        // Under the sanitizers, the X server's GL driver keeps a few blocks past
        // the end from threads of its own, out of the reach of the leak guard;
        // addresses and undefined behaviour are still checked.
        return Sneakout::shell("xvfb-run -a -s '-screen 0 1280x720x24' sh -e " + script,
                               folder.path(),
                               {std::string("SNEAKOUT=") + SNEAKOUT_BINARY,
                                "SDL_VIDEODRIVER=", "LSAN_OPTIONS=detect_leaks=0"});
    }

    TempFolder folder;
};

TEST_F(WindowRun, playsAScriptForThreeSecondsInRealTimeAndDrawsItsLastFrame) {
    folder.write("walk.txt", "at 0.5 call Canvas/SkipPannel/SkipButton#Button.Click\n"
                             "at 1 look 0 -10\nat 1.5 move 0 1\nat 2.5 move 0 0\n");
    const auto begun = std::chrono::steady_clock::now();
    const Sneakout result = onXServer(
        "\"$SNEAKOUT\" --window --scene GamePlay --seconds 3 --data-dir data --input walk.txt "
        "--screenshot shot.png --trace time --trace-every 10\n");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
    ASSERT_EQ(result.status, 0) << result.err << result.out;
    EXPECT_NE(result.out.find("I screenshot shot.png (1280x720, "), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("I run ended in GamePlay after 3.0 s"), std::string::npos)
        << result.out;
    EXPECT_GT(unlikeTheCorner(folder.path() / "shot.png"), 0.02) << "the frame is blank";
    EXPECT_GE(took.count(), 3.0) << "three seconds of play take three seconds";
    // The screen's refresh paces it (60 a second on the virtual server), not the machine's speed.
    EXPECT_LE(lastTracedFrame(result.out), 3 * 60 + 20) << result.out;
}

TEST_F(WindowRun, keysFromTheXServerSkipTheIntroAndSaveAScreenshotIntoTheDataFolder) {
    const Sneakout result =
        onXServer("\"$SNEAKOUT\" --scene GamePlay --seconds 4 --data-dir data &\n"
                  "window=$(xdotool search --sync --name '^sneakout$' | head -n 1)\n"
                  "sleep 1\n"
                  "xdotool key --window \"$window\" Return\n"
                  "sleep 0.5\n"
                  "xdotool key --window \"$window\" F12\n"
                  "wait $!\n");
    ASSERT_EQ(result.status, 0) << result.err << result.out;
    const std::filesystem::path shots = folder.path() / "data" / "screenshots";
    ASSERT_TRUE(std::filesystem::is_directory(shots)) << result.out;
    const std::filesystem::path shot = std::filesystem::directory_iterator(shots)->path();
    EXPECT_NE(
        result.out.find("I screenshot " +
                        (std::filesystem::path("data") / "screenshots" / shot.filename()).string()),
        std::string::npos)
        << result.out;
    EXPECT_GT(unlikeTheCorner(shot), 0.02) << "the frame is blank";
    const Sneakout play =
        Sneakout::run({"settings", "get", "play", "--data-dir", (folder.path() / "data").string()});
    EXPECT_EQ(play.out, "1\n") << "Enter skipped the intro";
}

// A screenshots folder the filesystem cannot resolve costs the picture, not the game.
TEST_F(WindowRun, aScreenshotIntoAFolderInALoopIsAWarningAndPlayGoesOn) {
    const Sneakout result =
        onXServer("mkdir data\nln -s screenshots data/screenshots\n"
                  "\"$SNEAKOUT\" --scene GamePlay --seconds 3 --data-dir data &\n"
                  "window=$(xdotool search --sync --name '^sneakout$' | head -n 1)\n"
                  "sleep 1\n"
                  "xdotool key --window \"$window\" F12\n"
                  "wait $!\n");
    ASSERT_EQ(result.status, 0) << result.err << result.out;
    EXPECT_NE(result.out.find("screenshot not taken: cannot make data/screenshots: Too many "
                              "levels of symbolic links"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("I run ended in GamePlay after 3.0 s"), std::string::npos)
        << result.out;
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The trace lines of `out` without their frame times: the window sums its
// steps in floats, the headless runner counts frames.
std::vector<std::string> tracedStates(const std::string& out) {
    std::vector<std::string> states;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("T ", 0) != 0) continue;
        const std::size_t frameEnd = line.find(' ', 2);
        const std::size_t timeEnd = line.find(' ', frameEnd + 1);
        states.push_back(line.substr(0, frameEnd) + line.substr(timeEnd));
    }
    return states;
}

// Keys sent to the window while it records; the script it writes replays
// headless to the same frames, the same player and the same mother.
TEST_F(WindowRun, aRecordedSessionReplaysHeadlessToTheSameTrace) {
    const std::string traces = "--trace Player#Transform --trace Mother#Transform --trace-every 5";
    const Sneakout window = onXServer(
        "\"$SNEAKOUT\" --scene GamePlay --seconds 3 --data-dir recorded --record session.txt " +
        traces +
        " > window.out &\n"
        "window=$(xdotool search --sync --name '^sneakout$' | head -n 1)\n"
        "sleep 0.6\n"
        "xdotool key --window \"$window\" Return\n"
        "sleep 0.3\n"
        "xdotool keydown --window \"$window\" w\n"
        "sleep 0.8\n"
        "xdotool keyup --window \"$window\" w\n"
        "xdotool key --window \"$window\" c\n"
        "wait $!\n");
    ASSERT_EQ(window.status, 0) << window.err << window.out;
    const std::string recorded = fileText(folder.path() / "window.out");
    ASSERT_NE(recorded.find("I recorded 180 frames of input into session.txt"), std::string::npos)
        << recorded;
    const std::string script = fileText(folder.path() / "session.txt");
    EXPECT_NE(script.find("call Canvas/SkipPannel/SkipButton#Button.Click"), std::string::npos)
        << script;
    EXPECT_NE(script.find("move 0 1"), std::string::npos) << script;
    const Sneakout replay = Sneakout::shell(
        "\"$SNEAKOUT\" --headless --scene GamePlay --seconds 60 --data-dir replayed --input "
        "session.txt " +
            traces + "\n",
        folder.path(), {std::string("SNEAKOUT=") + SNEAKOUT_BINARY});
    ASSERT_EQ(replay.status, 0) << replay.err;
    const std::vector<std::string> played = tracedStates(recorded);
    EXPECT_EQ(played.size(), 2u * 180u / 5u);
    EXPECT_EQ(tracedStates(replay.out), played);
}

// A second window takes the focus for three seconds: the first plays none of them.
TEST_F(WindowRun, holdsTheGameStillWhileTheWindowHasNoFocus) {
    const auto begun = std::chrono::steady_clock::now();
    const Sneakout result = onXServer(
        "\"$SNEAKOUT\" --scene GamePlay --seconds 4 --data-dir first > first.log &\n"
        "first=$!\n"
        "window=$(xdotool search --sync --name '^sneakout$' | head -n 1)\n"
        "xdotool windowfocus \"$window\"\n"
        "sleep 1\n"
        "\"$SNEAKOUT\" --scene GamePlay --data-dir second > second.log &\n"
        "second=$!\n"
        "sleep 1\n"
        "other=$(xdotool search --name '^sneakout$' | grep -v \"^$window$\" | head -n 1)\n"
        "xdotool windowfocus \"$other\"\n"
        "sleep 3\n"
        "xdotool windowfocus \"$window\"\n"
        "wait $first\n"
        "kill $second\n");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_GE(took.count(), 4.0 + 2.5) << "the first window played on without its focus";
}

struct WindowStop {
    const char* name;
    // What ends the window: $game is its process, $xvfb the X server's.
    const char* command;
    const char* told;
};

void PrintTo(const WindowStop& stop, std::ostream* out) {
    *out << stop.name;
}

class WindowStopped : public WindowRun, public ::testing::WithParamInterface<WindowStop> {};

// The music switched off in the menu lives in memory until the closing
// save, which each way of ending the window must still reach.
// An X server of the test's own, which the test may take away; the game
// plays the menu on it and switches the music off.
constexpr const char* kGameOnItsOwnServer =
    "Xvfb -displayfd 3 -screen 0 1280x720x24 3>display.txt 2>/dev/null &\n"
    "xvfb=$!\n"
    "for i in $(seq 200); do [ -s display.txt ] && break; sleep 0.05; done\n"
    "export DISPLAY=:$(cat display.txt)\n"
    "\"$SNEAKOUT\" --scene MainMenu --data-dir data --audio silent --input music.txt > game.out &\n"
    "game=$!\n"
    "for i in $(seq 200); do grep -q 'Volume of BG set to 0' game.out && break; sleep 0.05; done\n";

TEST_P(WindowStopped, savesWhatTheGameHeld) {
    folder.write("music.txt", "at 0.2 call Menu#MenuManager.MusicOf\n");
    const std::string script = std::string(kGameOnItsOwnServer) + GetParam().command +
                               "\nstatus=0\nwait $game || status=$?\n"
                               "kill $xvfb 2>/dev/null || true\nexit $status\n";
    const Sneakout result =
        Sneakout::shell("sh -e " + folder.write("stop.sh", script).string(), folder.path(),
                        {std::string("SNEAKOUT=") + SNEAKOUT_BINARY,
                         "SDL_VIDEODRIVER=", "LSAN_OPTIONS=detect_leaks=0"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE((result.err + fileText(folder.path() / "game.out")).find(GetParam().told),
              std::string::npos)
        << result.err;
    const Sneakout music = Sneakout::run(
        {"settings", "get", "music", "--data-dir", (folder.path() / "data").string()});
    EXPECT_EQ(music.out, "0\n");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WindowStopped,
    ::testing::Values(WindowStop{"its terminal closed", "kill -HUP $game",
                                 "I SIGHUP: the run ends here, as closing its window does\n"},
                      WindowStop{
                          "the X server gone", "kill $xvfb",
                          "sneakout: the display went away; the game saves what it holds\n"}),
    CaseName());

struct InspectorCase {
    const char* name;
    std::string flags;
    bool told;
};

void PrintTo(const InspectorCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowInspector : public WindowRun, public ::testing::WithParamInterface<InspectorCase> {};

// The inspector edits the game: a player's F4 only hears where it is.
TEST_P(WindowInspector, opensOnF4OnlyWithTheDevelopersFlag) {
    const Sneakout result =
        onXServer("\"$SNEAKOUT\" --scene GamePlay --seconds 2 --data-dir data " + GetParam().flags +
                  " &\n"
                  "window=$(xdotool search --sync --name '^sneakout$' | head "
                  "-n 1)\n"
                  "sleep 0.5\n"
                  "xdotool key --window \"$window\" F4\n"
                  "xdotool key --window \"$window\" F4\n"
                  "wait $!\n");
    ASSERT_EQ(result.status, 0) << result.err << result.out;
    const std::string line = "I the inspector opens with --dev-tools\n";
    const std::size_t first = result.out.find(line);
    EXPECT_EQ(first != std::string::npos, GetParam().told) << result.out;
    if (GetParam().told) {
        EXPECT_EQ(result.out.find(line, first + 1), std::string::npos) << "told once";
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, WindowInspector,
                         ::testing::Values(InspectorCase{"a player's window", "", true},
                                           InspectorCase{"with dev tools", "--dev-tools", false}),
                         CaseName());

// The window manager's task bar and title draw the game's own icon, not a generic one.
TEST_F(WindowRun, showsTheGamesIconOnItsWindow) {
    ASSERT_NE(onPath("xprop"), "") << "xprop is not installed (`make test` installs x11-utils)";
    const Sneakout result =
        onXServer("\"$SNEAKOUT\" --seconds 2 --data-dir data > run.log &\n"
                  "window=$(xdotool search --sync --name '^sneakout$' | head -n 1)\n"
                  "sleep 1\n"
                  "xprop -id \"$window\" -notype _NET_WM_ICON | head -n 1\n"
                  "wait $!\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Icon (128 x 128)"), std::string::npos) << result.out;
}

} // namespace
