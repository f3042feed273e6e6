/*
 * Plays the house scene through the game binary with different audio outputs and checks exit
 * status, stderr and log. OpenAL Soft is steered by environment variables, so the tests need no
 * sound card, and the runs that play keep their data in a temporary folder.
 */
#include "Sneakout.h"
#include "TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// The lines of a run's log that are warnings or errors.
std::string complaints(const std::string& out) {
    std::istringstream lines(out);
    std::string line, found;
    while (std::getline(lines, line))
        if (line.starts_with("W ") || line.starts_with("E ")) found += line + "\n";
    return found;
}

// Returns one shell command line; the single quotes keep a path with spaces together as one
// argument.
std::string houseFor(const TempFolder& folder, const std::string& seconds) {
    return "'" SNEAKOUT_BINARY "' --headless --audio openal --scene GamePlay --seconds " + seconds +
           " --data-dir '" + (folder.path() / "data").string() + "'";
}

// OpenAL Soft writing its mix into a wave file stands for a sound card.
TEST(AudioRun, throughOpenAlTheHousePlaysThreeSecondsWithoutAComplaint) {
    TempFolder folder;
    const std::filesystem::path wave = folder.path() / "heard.wav";
    // Selects the library's wave writer and names its output file; ALSOFT_CONF below points the
    // library at this configuration.
    const auto config = folder.write(
        "alsoft.conf", "[general]\ndrivers = wave\n[wave]\nfile = " + wave.string() + "\n");
    const Sneakout run =
        Sneakout::shell(houseFor(folder, "3"), folder.path(), {"ALSOFT_CONF=" + config.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(complaints(run.out), "");
    EXPECT_TRUE(std::filesystem::exists(wave)) << "the output was opened";
}

TEST(AudioRun, withNoOutputDeviceTheGameSaysSoOnceAndPlaysSilently) {
    TempFolder folder;
    // No driver has this name, so the library finds no device to open.
    const Sneakout run =
        Sneakout::shell(houseFor(folder, "2"), folder.path(), {"ALSOFT_DRIVERS=none-here"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Comparing the whole text, not a part of it, is what proves the warning comes once and alone.
    EXPECT_EQ(complaints(run.out), "W audio: no OpenAL output device; the game plays silently\n");
    EXPECT_NE(run.out.find("I run ended in GamePlay after 2.0 s"), std::string::npos) << run.out;
}

TEST(AudioRun, anOutputItDoesNotKnowIsRefusedBeforeAnythingRuns) {
    const Sneakout run =
        Sneakout::run({"--headless", "--scene", "GamePlay", "--audio", "speakers"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--audio"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

} // namespace
