/*
 * Runs the sneakout program headless, each run with its own data folder, and judges it by exit
 * status and printed text. Two runs with equal arguments are compared by their trace hash, two
 * further tests look for the story lines of a whole autoplayed game, and a parameterized suite
 * expects bad arguments to be refused.
 */
#include "Sneakout.h"
#include "TempFolder.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Two calls differ only in the data folder; seed, skill and traces are fixed. The hash expected
// below belongs to exactly these arguments, so changing one here can call for a new value there.
std::vector<std::string> seededGame(const TempFolder& data) {
    return {"--headless", "--scene",           "GamePlay",      "--autoplay", "--seed",
            "7",          "--autoplay-skill",  "0.5",           "--trace",    "Player#Transform",
            "--trace",    "Mother#Transform",  "--trace-every", "10",         "--trace-hash",
            "--data-dir", data.path().string()};
}

// Gives the last line without its newline, or an empty text if there is nothing but newlines. For
// "a\nb\n" `end` is 2 and the newline before it is at 1, so one character from 2 is taken: "b".
// With a single line rfind gives npos, and the unsigned arithmetic wraps to start 0 and length end
// + 1, the whole line.
std::string lastLine(const std::string& out) {
    const std::size_t end = out.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    return out.substr(out.rfind('\n', end) + 1, end - out.rfind('\n', end));
}

TEST(AutoplayRun, aSeededGamePrintsTheSameTraceHashOnEveryRun) {
    // A folder for each run, so the second does not start from anything the first saved.
    TempFolder first;
    TempFolder second;
    const Sneakout one = Sneakout::run(seededGame(first));
    const Sneakout two = Sneakout::run(seededGame(second));
    ASSERT_EQ(one.status, 0) << one.err;
    ASSERT_EQ(two.status, 0) << two.err;
    // Compared with each other first: a failure here means the runs themselves differ, while a
    // failure of the fixed value alone means both changed alike.
    EXPECT_EQ(lastLine(one.out), lastLine(two.out));
    // The one hash of this game in every build and on every machine; it
    // changes with what the game or the autoplay does, and a new value is
    // read off a run whose story has been checked.
    EXPECT_EQ(lastLine(one.out), "I trace hash 5fe677b0c56d5df4");
}

TEST(AutoplayRun, tellsItsStoryFromTheFirstKeyToTheEnd) {
    TempFolder data;
    const Sneakout run = Sneakout::run({"--headless", "--scene", "GamePlay", "--autoplay", "--seed",
                                        "7", "--data-dir", data.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // No skill is passed, so this line also holds the default, 0.80, in place.
    EXPECT_NE(run.out.find("I autoplay: plays seed 7 at skill 0.80\n"), std::string::npos);
    EXPECT_NE(run.out.find("I autoplay: found the store key\n"), std::string::npos) << run.out;
    // Escaping and being caught out both count as an end; the leading newline makes the phrase
    // begin a line.
    const bool ended = run.out.find("\nI autoplay: escaped after") != std::string::npos ||
                       run.out.find("\nI autoplay: game over after") != std::string::npos;
    EXPECT_TRUE(ended) << run.out;
}

TEST(AutoplayRun, onlyReadingTheHudItPlaysToAnEndAndTheCuesHoldTrueAllTheWay) {
    TempFolder data;
    const Sneakout run =
        Sneakout::run({"--headless", "--scene", "GamePlay", "--autoplay", "--autoplay-reads-hud",
                       "--check-cues", "--seed", "4", "--data-dir", data.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The ending "reading the HUD" shows that the flag reached the autoplayer.
    EXPECT_NE(run.out.find("I autoplay: plays seed 4 at skill 0.80, reading the HUD\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("\nI stealth cues: 0 frames disagreed with the mother\n"),
              std::string::npos)
        << run.out;
    const bool ended = run.out.find("\nI autoplay: escaped after") != std::string::npos ||
                       run.out.find("\nI autoplay: game over after") != std::string::npos;
    EXPECT_TRUE(ended) << run.out;
}

// `args` are added to a valid headless command line, and `says` is text the error output must
// contain.
struct BadAutoplay {
    std::string name;
    std::vector<std::string> args;
    std::string says;
};

class AutoplayRefused : public ::testing::TestWithParam<BadAutoplay> {};

TEST_P(AutoplayRefused, withStatusTwoAndOneLineNamingTheOption) {
    TempFolder data;
    std::vector<std::string> args{"--headless", "--scene", "GamePlay", "--data-dir",
                                  data.path().string()};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const Sneakout run = Sneakout::run(args);
    EXPECT_EQ(run.status, 2);
    // Nothing on the standard output: the refusal comes before the run prints a line of its log.
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
    // One newline in all, so the refusal is a single line with no usage text after it.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// The skill cases cover both sides of the range 0 to 1 and texts that are no plain decimal number;
// the others pair options that need `--autoplay` or clash with it. For a clash the line must name
// the other option, `--input`.
INSTANTIATE_TEST_SUITE_P(
    Arguments, AutoplayRefused,
    ::testing::Values(
        BadAutoplay{
            "skill above one", {"--autoplay", "--autoplay-skill", "1.5"}, "--autoplay-skill"},
        BadAutoplay{
            "skill below zero", {"--autoplay", "--autoplay-skill", "-0.1"}, "--autoplay-skill"},
        BadAutoplay{
            "skill not a number", {"--autoplay", "--autoplay-skill", "nan"}, "--autoplay-skill"},
        BadAutoplay{"skill in hex", {"--autoplay", "--autoplay-skill", "0x1"}, "--autoplay-skill"},
        BadAutoplay{"skill empty", {"--autoplay", "--autoplay-skill", ""}, "--autoplay-skill"},
        BadAutoplay{"skill without autoplay", {"--autoplay-skill", "0.5"}, "--autoplay"},
        BadAutoplay{"reading the HUD without autoplay", {"--autoplay-reads-hud"}, "--autoplay"},
        BadAutoplay{"checking the cues without autoplay", {"--check-cues"}, "--autoplay"},
        BadAutoplay{"autoplay with a script", {"--autoplay", "--input", "-"}, "--input"}),
    CaseName());

} // namespace
