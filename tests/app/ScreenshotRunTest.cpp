#include "app/Sneakout.h"
#include "app/TempFolder.h"
#include "engine/content/SceneCatalog.h"
#include "support/CaseName.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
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

struct FrameSize {
    const char* name;
    int width;
    int height;
};

class FrameTimeInScreenshot : public ::testing::TestWithParam<FrameSize> {};

// The rows of the frame's left fifth that hold white, the frame-time label's
// colour: from the first to the last, as a share of the frame's height.
float whiteRowsShare(const stbi_uc* pixels, int width, int height) {
    int first = height;
    int last = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 5; ++x) {
            const stbi_uc* pixel = pixels + (static_cast<std::size_t>(y) * width + x) * 4;
            if (pixel[0] < 245 || pixel[1] < 245 || pixel[2] < 245) continue;
            first = std::min(first, y);
            last = y;
        }
    return last < first ? 0.0f : static_cast<float>(last - first + 1) / static_cast<float>(height);
}

// The frame-time overlay switched on in the title: in a picture of any size
// its font is a tenth of the frame high, as it is in the window.
TEST_P(FrameTimeInScreenshot, isSizedForTheFramesHeight) {
    TempFolder folder;
    const std::filesystem::path assets = folder.path() / "assets";
    std::filesystem::copy(engine::SceneCatalog::defaultAssetsDir(), assets,
                          std::filesystem::copy_options::recursive);
    std::ifstream in(assets / "scenes" / "Title.json");
    std::string title{std::istreambuf_iterator<char>(in), {}};
    const std::string off = R"("fpsDisplay", "enabled": false)";
    const std::size_t at = title.find(off);
    ASSERT_NE(at, std::string::npos);
    title.replace(at, off.size(), R"("fpsDisplay")");
    folder.write("assets/scenes/Title.json", title);
    const auto png = folder.path() / "title.png";
    const FrameSize& size = GetParam();
    const Sneakout result = Sneakout::run(
        {"--assets", assets.string(), "--scene", "Title", "--frames", "10", "--data-dir",
         (folder.path() / "data").string(), "--size", fmt::format("{}x{}", size.width, size.height),
         "--screenshot", png.string()});
    ASSERT_EQ(result.status, 0) << result.err;
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    const float share = whiteRowsShare(pixels, width, height);
    stbi_image_free(pixels);
    // Its font is a tenth of the frame high, the glyphs' white about two thirds of that.
    EXPECT_GT(share, 0.045f);
    EXPECT_LT(share, 0.08f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FrameTimeInScreenshot,
                         ::testing::Values(FrameSize{"small", 640, 360},
                                           FrameSize{"reference", 1280, 720},
                                           FrameSize{"tall", 600, 800}),
                         CaseName());

} // namespace
