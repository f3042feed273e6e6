/*
 * Checks how text is measured and broken into lines, without drawing a frame. A Typeface loads the
 * font into its own atlas, TextLayout splits a string by that font's widths, and the result is
 * compared with the expected lines.
 */
#include "engine/content/SceneCatalog.h"
#include "render/AtlasBitmap.h"
#include "render/Font.h"
#include "render/TextLayout.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// The font must be loaded into the atlas before anything is measured, so the constructor does it.
// A failure is recorded without stopping the test, since gtest's ASSERT macros cannot be used in a
// constructor.
struct Typeface {
    Typeface() {
        const engine::Refusal refusal =
            font.load(engine::SceneCatalog::defaultAssetsDir() / "fonts" / "DejaVuSans.ttf", atlas);
        EXPECT_FALSE(refusal) << refusal.reason();
    }
    render::AtlasBitmap atlas{1100, 1100};
    render::Font font;
};

struct WrapCase {
    const char* name;
    const char* text;
    float width;
    bool wrap;
    std::vector<std::string> lines;
};

class TextLines : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextLines, BreakWhereTheWidthAndTheNewlinesSay) {
    const Typeface face;
    const render::TextLayout layout(face.font);
    const WrapCase& c = GetParam();
    const std::vector<std::string_view> lines = layout.lines(c.text, 20.0f, c.width, c.wrap);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), c.lines);
    // A line of more than one word fits the width it was wrapped to.
    for (const std::string_view line : lines)
        if (c.wrap && line.find(' ') != std::string_view::npos) {
            // At size 20 "store key" may take at most 100, while "Unbelievably", given 30, has no
            // space to break at and may run over.
            EXPECT_LE(face.font.width(line, 20.0f), c.width) << line;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextLines,
    ::testing::Values(
        WrapCase{"fits one line", "Find the key", 400.0f, true, {"Find the key"}},
        WrapCase{"breaks between words",
                 "Find the store key first",
                 100.0f,
                 true,
                 {"Find the", "store key", "first"}},
        WrapCase{"runs on unwrapped",
                 "Find the store key first",
                 130.0f,
                 false,
                 {"Find the store key first"}},
        WrapCase{"keeps a long word whole", "Unbelievably", 30.0f, true, {"Unbelievably"}},
        WrapCase{
            "breaks at newlines", "Paused\n\nPress Esc", 400.0f, true, {"Paused", "", "Press Esc"}},
        WrapCase{"drops the spaces at a break",
                 "Mom   is   coming",
                 60.0f,
                 true,
                 {"Mom", "is", "coming"}}),
    CaseName());

TEST(Font, ScalesItsWidthWithTheSizeAndShowsWhatItLacksAsAQuestionMark) {
    const Typeface face;
    const float small = face.font.width("Restart", 20.0f);
    EXPECT_GT(small, 50.0f);
    EXPECT_NEAR(face.font.width("Restart", 40.0f), small * 2.0f, small * 0.1f);
    EXPECT_FLOAT_EQ(face.font.width("caf\xc3\xa9", 20.0f), face.font.width("caf?", 20.0f));
}

TEST(Font, AMissingFileIsRefusedNamingIt) {
    render::AtlasBitmap atlas(64, 64);
    render::Font font;
    const engine::Refusal refusal = font.load("/nonexistent/DejaVuSans.ttf", atlas);
    // Stops here if nothing was refused, as the next check reads the reason.
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal.reason().find("/nonexistent/DejaVuSans.ttf"), std::string::npos);
    EXPECT_FALSE(font.loaded());
}

} // namespace
