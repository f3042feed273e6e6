/*
 * Runs the game's binary headless on a temporary assets folder and checks that a bad factor file
 * ends it with the refusal status and one line on the error stream.
 */
#include "app/ExitStatus.h"
#include "app/Sneakout.h"
#include "app/TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The real binary reads the assets' factor file before the first scene.
TEST(DifficultyRun, aBadFactorFileIsRefusedWithOneLineBeforeAnythingPlays) {
    const TempFolder folder;
    folder.write("assets/scenes/build.json", R"(["Boot"])");
    folder.write("assets/scenes/Boot.json", R"({"objects": [{"name": "Keeper"}]})");
    // Normal is empty and Hard is absent too, yet the one line names Easy's seeDistance.
    folder.write("assets/difficulty.json", R"({"Easy": {}, "Normal": {}})");
    const Sneakout run =
        Sneakout::run({"--headless", "--assets", (folder.path() / "assets").string(), "--data-dir",
                       (folder.path() / "data").string(), "--frames", "1"});
    EXPECT_EQ(run.status, app::kExitRefused);
    EXPECT_EQ(run.err, "difficulty.json: Easy: seeDistance: missing\n");
    EXPECT_EQ(run.out.find("run ended"), std::string::npos) << run.out;
}

} // namespace
