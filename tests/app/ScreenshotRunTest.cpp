#include "app/Sneakout.h"
#include "app/TempFolder.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

namespace {

// The shipped house, drawn with no display into a PNG of the size asked for.
TEST(ScreenshotRun, drawsTheLastFrameIntoAPngOfTheSizeAskedFor) {
    TempFolder folder;
    const auto png = folder.path() / "house.png";
    const Sneakout result = Sneakout::run({"--scene", "GamePlay", "--frames", "30", "--data-dir",
                                           (folder.path() / "data").string(), "--size", "640x360",
                                           "--screenshot", png.string()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("I screenshot " + png.string() + " (640x360, "), std::string::npos)
        << result.out;
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 360);
    stbi_image_free(pixels);
}

// The run is played and its store saved; the picture that could not be
// written is one line and the status of a run that did not save all it made.
TEST(ScreenshotRun, aScreenshotThatCannotBeWrittenIsOneLineAndStatusThree) {
    TempFolder folder;
    const auto png = folder.path() / "missing" / "house.png";
    const Sneakout result =
        Sneakout::run({"--scene", "GamePlay", "--frames", "2", "--data-dir",
                       (folder.path() / "data").string(), "--screenshot", png.string()});
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.err, "sneakout: cannot write the screenshot " + png.string() +
                              ": No such file or directory\n");
    EXPECT_NE(result.out.find("I run ended in GamePlay"), std::string::npos) << result.out;
}

} // namespace
