/*
 * Checks which shared libraries a run of the game maps, and how it fares without the desktop one.
 * LoadedLibraries has the dynamic loader trace its work on stderr and searches that text for
 * library names. WithoutItsLibrary runs a copy of the binary from a folder that lacks the library,
 * and tells the run that must be refused from those that go on.
 */
#include "Sneakout.h"
#include "TempFolder.h"
#include "support/CaseName.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The window's and sound's library, and what it alone links.
constexpr const char* kDesktopLibrary = "libsneakout-desktop.so";
// Searched for as parts of file names, so no version is needed; the dot in "libGL." keeps libGLX
// and libGLdispatch from matching.
constexpr const char* kDisplayAndSound[] = {"libSDL2", "libX11",    "libGL.",
                                            "libEGL",  "libopenal", "libsndfile"};

struct LoadCase {
    const char* name;
    std::vector<std::string> args;
    bool loadsDesktop;
};

class LoadedLibraries : public ::testing::TestWithParam<LoadCase> {};

// The dynamic loader names on stderr every file it maps, linked or opened later.
TEST_P(LoadedLibraries, windowAndSoundOnlyForARunThatShowsDrawsOrSounds) {
    const LoadCase& c = GetParam();
    TempFolder data;
    std::vector<std::string> args = c.args;
    // The cases are built before the test has its folder, so the path goes in here:
    // "DATA/shot.png" becomes shot.png inside `data`.
    for (std::string& arg : args)
        if (arg.starts_with("DATA")) arg.replace(0, 4, data.path().string());
    const Sneakout run = Sneakout::run(args, "/dev/null", {"LD_DEBUG=files"});
    ASSERT_EQ(run.status, 0) << run.err.substr(0, 2000);
    EXPECT_EQ(run.err.find(kDesktopLibrary) != std::string::npos, c.loadsDesktop);
    // A run that loads the desktop library may map these too, so their absence is checked just for
    // the others.
    if (c.loadsDesktop) return;
    for (const char* library : kDisplayAndSound)
        EXPECT_EQ(run.err.find(library), std::string::npos) << library;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LoadedLibraries,
    ::testing::Values(
        LoadCase{"headless", {"--headless", "--frames", "2", "--data-dir", "DATA"}, false},
        LoadCase{"headless with sound",
                 {"--headless", "--audio", "openal", "--frames", "2", "--data-dir", "DATA"},
                 true},
        LoadCase{"a screenshot",
                 {"--screenshot", "DATA/shot.png", "--frames", "2", "--data-dir", "DATA"},
                 true},
        LoadCase{"the help", {"--help"}, true}),
    CaseName{});

// The game copied into a folder of its own with its assets and meshes, but not its library.
class WithoutItsLibrary : public ::testing::Test {
protected:
    // The binary is copied, since a link would resolve back to the build folder. The asset links
    // need absolute targets, as a relative one would be looked up from the link's own folder;
    // canonical() gives that and throws if the folder is missing.
    void SetUp() override {
        const std::filesystem::path build = std::filesystem::path(SNEAKOUT_BINARY).parent_path();
        std::filesystem::copy_file(SNEAKOUT_BINARY, game.path() / "sneakout");
        for (const char* folder : {"assets", "navmesh"})
            std::filesystem::create_directory_symlink(std::filesystem::canonical(build / folder),
                                                      game.path() / folder);
    }
    // The shell splits `args` at spaces, so a value that holds one needs quotes of its own.
    Sneakout run(const std::string& args) {
        return Sneakout::shell("./sneakout --frames 2 --data-dir data " + args, game.path(), {});
    }

    TempFolder game;
};

TEST_F(WithoutItsLibrary, aScreenshotIsRefusedInOneLineNamingTheLibrary) {
    const Sneakout shot = run("--screenshot shot.png");
    EXPECT_EQ(shot.status, 2);
    EXPECT_EQ(shot.err.rfind("sneakout: cannot load the window and sound library: ", 0), 0u)
        << shot.err;
    EXPECT_NE(shot.err.find(kDesktopLibrary), std::string::npos) << shot.err;
    EXPECT_EQ(std::count(shot.err.begin(), shot.err.end(), '\n'), 1) << shot.err;
}

TEST_F(WithoutItsLibrary, soundPlaysSilentlyAndAHeadlessRunAsEver) {
    const Sneakout loud = run("--headless --audio openal");
    EXPECT_EQ(loud.status, 0) << loud.err;
    // The missing library costs this run its sound but not its status, and the notice goes to
    // stdout, not stderr.
    EXPECT_NE(loud.out.find("audio: cannot load the window and sound library"), std::string::npos)
        << loud.out;
    EXPECT_EQ(run("--headless").status, 0);
}

} // namespace
