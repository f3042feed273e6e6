/*
 * Compares drawn frames to check that messages leave the screen in time, do not show through
 * panels, and that panels and dialogs dim what lies under them. The usual step is to draw, switch
 * a scene object with setActive() and draw again without playing on, so the difference comes from
 * that object. HouseMessages holds the game and the helpers for the house scene; its two derived
 * suites take a panel's path as their parameter. The last two tests play other scenes and set up
 * their own game.
 */
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/UiLayout.h"
#include "game/interaction/Item.h"
#include "kit/Inventory.h"
#include "render/RenderedGame.h"
#include "support/CaseName.h"

namespace {

constexpr const char* kSkipIntro = "at 0.05 call Canvas/SkipPannel/SkipButton#Button.Click\n";
const engine::Vec2 kFrame(1280, 720);

// The house after the skipped intro, the player standing still.
class HouseMessages : public ::testing::Test {
protected:
    void SetUp() override {
        game.open();
        game.play("GamePlay", kSkipIntro, 1.0);
    }
    // Calls the item's interact() directly with the player's inventory, so the player need not
    // walk to the key or aim at it.
    void pickStoreKey() {
        game.game.find("Keys/StoreKey")
            .getComponent<game::Item>()
            ->interact(game.game.find("Player").getComponent<kit::Inventory>());
    }
    // Also called for objects that were just switched off, so the layout has to give a rectangle
    // for inactive ones too.
    engine::ScreenRect regionOf(const char* path) const {
        return engine::UiLayout(kFrame).rectOf(game.game.find(path));
    }

    RenderedGame game;
};

TEST_F(HouseMessages, AKeysMessageLeavesItsPlaceToTheViewAfterItsTime) {
    engine::SceneObject& message = game.game.find("Canvas/KeyPick");
    pickStoreKey();
    game.playOn(0.1);
    ASSERT_TRUE(message.activeSelf());
    const Frame shown = game.draw();
    message.setActive(false);
    const Frame bare = game.draw();
    // Switched back on before play goes on, so the message is as the pick left it and its own
    // timing has to clear it.
    message.setActive(true);
    EXPECT_GT(shown.differenceIn(bare, regionOf("Canvas/KeyPick")), 255.0f * 200.0f);
    game.playOn(3.0);
    const Frame later = game.draw();
    message.setActive(false);
    // Hiding the message must change nothing by now. This holds whether it was made inactive or
    // merely stopped drawing.
    EXPECT_FLOAT_EQ(later.differenceIn(game.draw(), regionOf("Canvas/KeyPick")), 0.0f)
        << "the message is still on the screen";
}

class PanelOverMessages : public HouseMessages,
                          public ::testing::WithParamInterface<const char*> {};

// Shown or not, the message and the quest line under a panel leave no pixel
// of their own on it.
TEST_P(PanelOverMessages, ShowsNoneOfTheirText) {
    engine::SceneObject& message = game.game.find("Canvas/ScreenMessage");
    engine::SceneObject& quest = game.game.find("Canvas/PlayerCanvas/Quest");
    message.setActive(true);
    game.game.find(GetParam()).setActive(true);
    // The panel stays up in both frames and just the two texts are switched off between them, so
    // text showing through even faintly makes a difference.
    const Frame withText = game.draw();
    message.setActive(false);
    quest.setActive(false);
    const Frame without = game.draw();
    EXPECT_FLOAT_EQ(withText.differenceIn(without, regionOf("Canvas/ScreenMessage")), 0.0f);
    EXPECT_FLOAT_EQ(withText.differenceIn(without, regionOf("Canvas/PlayerCanvas/Quest")), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelOverMessages,
                         ::testing::Values("Canvas/PausePannel", "Canvas/LevelCompletePanel",
                                           "Canvas/LevelFailedPanel", "Canvas/GameOverPanel"),
                         [](const ::testing::TestParamInfo<const char*>& panel) {
                             // Drops the seven characters of "Canvas/", so the case is named after
                             // the panel alone.
                             return caseName(std::string(panel.param).substr(7));
                         });

class PanelOverKeyBar : public HouseMessages, public ::testing::WithParamInterface<const char*> {};

// The key bar is the HUD's like the buttons: a panel over the game dims it too.
TEST_P(PanelOverKeyBar, DimsItWithTheRestOfTheScreen) {
    game.game.find("Canvas/Key").setActive(true);
    const engine::ScreenRect bar = regionOf("Canvas/Key");
    const auto brightnessOfBar = [&](const Frame& frame) {
        // mean() takes its corners as shares of the frame, hence the division by the frame's size.
        const engine::Vec3 mean = frame.mean(bar.min.x / kFrame.x, bar.min.y / kFrame.y,
                                             bar.max().x / kFrame.x, bar.max().y / kFrame.y);
        return mean.x + mean.y + mean.z;
    };
    const float bare = brightnessOfBar(game.draw());
    game.game.find(GetParam()).setActive(true);
    // The panel must take more than three tenths of the bar's brightness: a channel sum of 300 has
    // to fall below 210.
    EXPECT_LT(brightnessOfBar(game.draw()), bare * 0.7f);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelOverKeyBar,
                         ::testing::Values("Canvas/PausePannel", "Canvas/GameOverPanel",
                                           "Canvas/GameWinPanel", "Canvas/LevelCompletePanel",
                                           "Canvas/LevelFailedPanel"),
                         [](const ::testing::TestParamInfo<const char*>& panel) {
                             return caseName(std::string(panel.param).substr(7));
                         });

// The coins a served chore brings are told in the middle of the covered screen.
TEST(ServedChore, TellsItsCoinsInTheMiddleOfTheScreen) {
    RenderedGame game;
    game.open();
    game.world.settings().setInt("punish", 1);
    game.play("PunishmentLevel", "", 1.0);
    game.game.find("Canvas/BlankPannel").setActive(true);
    // The blank panel is already up in this frame, so what differs in the next one comes from the
    // served panel.
    const Frame covered = game.draw();
    game.game.find("Canvas/ServedPanel").setActive(true);
    const Frame told = game.draw();
    engine::Vec2 sum(0.0f);
    int count = 0;
    for (int y = 0; y < told.height; ++y)
        for (int x = 0; x < told.width; ++x)
            if (glm::distance(told.at(x, y), covered.at(x, y)) > 100.0f) {
                sum += engine::Vec2(static_cast<float>(x), static_cast<float>(y));
                ++count;
            }
    // Stops the test before the division below when there is too little text for a meaningful
    // middle, or none.
    ASSERT_GT(count, 200);
    const engine::Vec2 middle = sum / static_cast<float>(count);
    // The middle may be off by a twentieth of the frame: 64 pixels across and 36 down.
    EXPECT_NEAR(middle.x, kFrame.x * 0.5f, kFrame.x * 0.05f);
    EXPECT_NEAR(middle.y, kFrame.y * 0.5f, kFrame.y * 0.05f);
}

// The skin screen under the not-enough-coins dialog is dimmed: its buttons
// take no pointer while the dialog waits for an answer.
TEST(ModalDialog, DimsTheScreenUnderIt) {
    RenderedGame game;
    game.open();
    game.play("CharacterSelection", "", 0.5);
    const engine::ScreenRect back =
        engine::UiLayout(kFrame).rectOf(game.game.find("Canvas/MainPannel/Back"));
    const auto meanOfBack = [&](const Frame& frame) {
        return frame.mean(back.min.x / kFrame.x, back.min.y / kFrame.y, back.max().x / kFrame.x,
                          back.max().y / kFrame.y);
    };
    // Taken before the dialog opens, as the measure for the dimmed button: its channel sum has to
    // fall below 0.7 of this.
    const engine::Vec3 before = meanOfBack(game.draw());
    game.game.find("Canvas/NotEnoughCoins").setActive(true);
    const engine::Vec3 after = meanOfBack(game.draw());
    EXPECT_LT(after.x + after.y + after.z, (before.x + before.y + before.z) * 0.7f);
}

} // namespace
