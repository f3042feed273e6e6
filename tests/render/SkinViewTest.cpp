/*
 * Checks by colour that the character selection scene dresses its preview in the skin the player
 * has stepped to. A script clicks the Next button some number of times, one frame is drawn, and a
 * patch of the shirt and one of the trousers are matched to the nearest material.
 */
#include "render/RenderedGame.h"
#include "support/CaseName.h"

#include <string>
#include <vector>

namespace {

struct Skin {
    const char* name;
    const char* script;
    const char* shirt;
    const char* trousers;
};

class SkinView : public ::testing::TestWithParam<Skin> {};

// The preview model wears the four textures put on the boy's materials:
// drawn in colours only, each part in its texture's colour.
TEST_P(SkinView, thePreviewWearsTheSkinOnShow) {
    RenderedGame game;
    game.open();
    // The last click comes at 0.6, which leaves 0.4 seconds of frames for the preview to change
    // before it is drawn.
    game.play("CharacterSelection", GetParam().script, 1.0);
    const Frame frame = game.draw();
    const std::vector<std::string> shirts{"SkinShirt0", "SkinShirt1", "SkinShirt2"};
    const std::vector<std::string> trousers{"SkinTrousers0", "SkinTrousers1", "SkinTrousers2"};
    // The patch is compared with the three shirts alone, so a nearest name always comes back, and
    // the patch has to stay well inside the shirt to mean anything.
    EXPECT_EQ(game.nearestOf(frame.mean(0.47f, 0.36f, 0.53f, 0.46f), shirts), GetParam().shirt);
    EXPECT_EQ(game.nearestOf(frame.mean(0.48f, 0.56f, 0.52f, 0.66f), trousers),
              GetParam().trousers);
}

INSTANTIATE_TEST_SUITE_P(Ring, SkinView,
                         ::testing::Values(Skin{"the free skin", "", "SkinShirt0", "SkinTrousers0"},
                                           Skin{"the next",
                                                "at 0.5 call Canvas/MainPannel/Next#Button.Click\n",
                                                "SkinShirt1", "SkinTrousers1"},
                                           Skin{"two on, locked as it is",
                                                "at 0.5 call Canvas/MainPannel/Next#Button.Click\n"
                                                "at 0.6 call Canvas/MainPannel/Next#Button.Click\n",
                                                "SkinShirt2", "SkinTrousers2"}),
                         CaseName());

} // namespace
