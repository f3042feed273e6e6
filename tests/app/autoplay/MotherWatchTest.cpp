/*
 * Checks that a MotherWatch working from the HUD's cues learns the mother's place only when she is
 * near and the cues are on. The test stops her moving, sets the cue switch, puts her at an offset
 * from the boy and runs one frame before the watch looks once. That order matters, since the watch
 * reads cues that follow the world.
 */
#include "app/autoplay/MotherWatch.h"

#include "app/autoplay/Controls.h"
#include "app/autoplay/PlayFrame.h"
#include "engine/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/object/SceneObject.h"
#include "engine/settings/Settings.h"
#include "game/mother/Enemy.h"
#include "game/mother/StealthCues.h"
#include "kit/PlayerController.h"
#include "support/CaseName.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>
#include <random>

namespace {

struct Placing {
    std::string name;
    // Where she stands from the boy, and whether the HUD places her there.
    engine::Vec3 offset;
    bool cuesOn;
    bool placed;
};

// A boy who knows the mother from the HUD alone, in the shipped house, she
// held where the case puts her.
class HudWatch : public ::testing::TestWithParam<Placing> {};

TEST_P(HudWatch, placesHerWhereTheHudShowsHerDistanceAndNowhereElse) {
    const Placing& c = GetParam();
    TestWorld world;
    ShippedGame shipped(world);
    shipped.storeReturningPlayer();
    shipped.enter("GamePlay", 2);
    engine::SceneObject& her = shipped.find("Mother");
    // Her own behaviour and her path following are both switched off, or the frame below could
    // move her from the place under test.
    her.getComponent<game::Enemy>()->setEnabled(false);
    her.getComponent<engine::NavAgent>()->setEnabled(false);
    auto* boy = shipped.find("Player").getComponent<kit::PlayerController>();
    auto* cues = shipped.find("Canvas/PlayerCanvas/StealthCues").getComponent<game::StealthCues>();
    world.settings().setInt(game::StealthCues::kSwitchKey, c.cuesOn ? 1 : 0);
    her.setPosition(boy->object().position() + c.offset);
    // Gives the cues a frame to take in her new place and the switch.
    world.frames(1);

    app::MotherWatch watch(&her, 1.0f, cues);
    app::Controls controls(world.engine().input());
    std::mt19937 random(1);
    app::PlayFrame frame{world.engine(), controls, *boy, random, 10.0, 1.0f / 60.0f};
    watch.look(frame);
    EXPECT_EQ(watch.known(), c.placed);
    if (c.placed) {
        // Only the floor plane is compared, each axis to within 0.05.
        EXPECT_NEAR(watch.lastAt().x, her.position().x, 0.05f);
        EXPECT_NEAR(watch.lastAt().z, her.position().z, 0.05f);
    }
}

// The near offsets lie about 2.2 and 3.2 away, the far one 8. The last row repeats the first
// offset, so only the switch can account for its different result.
INSTANTIATE_TEST_SUITE_P(
    Places, HudWatch,
    ::testing::Values(Placing{"near to the right", {2.0f, 0.0f, 1.0f}, true, true},
                      Placing{"near behind", {-1.0f, 0.0f, -3.0f}, true, true},
                      Placing{"beyond the meter", {8.0f, 0.0f, 0.0f}, true, false},
                      Placing{"near with the cues off", {2.0f, 0.0f, 1.0f}, false, false}),
    CaseName());

} // namespace
