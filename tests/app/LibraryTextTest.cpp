/*
 * Runs the game where drawing must fail and checks how the refusal reads. Each case gives the
 * arguments and environment that break the drawing, and the line expected on stderr. The test
 * plays a case twice, without and then with --verbose: the first run may print one line, the
 * second must print more, with the same line among them.
 */
#include "Sneakout.h"
#include "TempFolder.h"
#include "support/CaseName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A machine that cannot draw, where the libraries have words of their own for it.
struct CannotDraw {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> environment;
    const char* line;
};

// GoogleTest finds this by the argument's type and prints the name in place of the struct's bytes.
void PrintTo(const CannotDraw& machine, std::ostream* out) {
    *out << machine.name;
}

class LibraryText : public ::testing::TestWithParam<CannotDraw> {
protected:
    Sneakout run(bool verbose) const {
        std::vector<std::string> args = GetParam().args;
        args.insert(args.end(), {"--frames", "1", "--data-dir", (folder.path() / "data").string(),
                                 "--screenshot", (folder.path() / "shot.png").string()});
        if (verbose) args.push_back("--verbose");
        return Sneakout::run(args, "/dev/null", GetParam().environment);
    }

    TempFolder folder;
};

TEST_P(LibraryText, staysOutOfTheRefusalUnlessVerbose) {
    const Sneakout quiet = run(false);
    EXPECT_EQ(quiet.status, 2);
    // rfind from position 0 tests a prefix, so the refusal must open stderr; the newline count
    // below then rules out a second line.
    EXPECT_EQ(quiet.err.rfind(GetParam().line, 0), 0u) << quiet.err;
    EXPECT_EQ(std::ranges::count(quiet.err, '\n'), 1) << quiet.err;
    const Sneakout verbose = run(true);
    EXPECT_EQ(verbose.status, 2);
    EXPECT_GT(std::ranges::count(verbose.err, '\n'), 1) << verbose.err;
    // Here the line may stand anywhere, since library text can come before it.
    EXPECT_NE(verbose.err.find(GetParam().line), std::string::npos) << verbose.err;
}

INSTANTIATE_TEST_SUITE_P(
    Machines, LibraryText,
    ::testing::Values(CannotDraw{"a window on a wayland session that is not there",
                                 {"--window"},
                                 {"DISPLAY=", "WAYLAND_DISPLAY=wayland-none",
                                  "XDG_RUNTIME_DIR=", "SDL_VIDEODRIVER="},
                                 "sneakout: no display to open the window on"},
                      CannotDraw{"a screenshot without the driver of its OpenGL",
                                 {},
                                 {"LIBGL_DRIVERS_PATH=/nonexistent"},
                                 "sneakout: no OpenGL 3.3 context without a display"}),
    CaseName());

} // namespace
