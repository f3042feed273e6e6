/*
 * Runs the shipped house and checks that the sounds, the sign, the searched point and the drawn
 * meters follow the mother's state. The tests set her private flags by name, or call her to a
 * noise, and then run at least one frame so that the cues can take up the change before anything
 * is read. The switch test goes through the stored setting and the label as well.
 */
#include "game/mother/StealthCues.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Text.h"
#include "game/mother/Enemy.h"
#include "game/mother/FieldProbe.h"
#include "game/mother/ZeroPosition.h"
#include "support/ShippedGame.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using game::Enemy;
using game::StealthCues;

// The shipped house past its intro, its HUD's cues read as a run shows them.
class HouseCues : public ::testing::Test {
protected:
    void SetUp() override {
        shipped.storeReturningPlayer();
        shipped.enter("GamePlay", 2);
        mother = Enemy::Instance.get();
        cues = shipped.find("Canvas/PlayerCanvas/StealthCues").getComponent<StealthCues>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use both
        // pointers without checking them again.
        ASSERT_TRUE(mother && cues);
    }

    bool playing(const std::string& path) {
        return shipped.find("Canvas/PlayerCanvas/StealthCues/" + path)
            .getComponent<engine::AudioSource>()
            ->isPlaying();
    }

    // Frames until `done` holds, at most `seconds` of them; whether it came.
    template <class Done> bool until(Done done, double seconds) {
        // The limit is turned into whole frames at 60 a second, so 10.0 allows 600. The condition
        // is asked only after a frame has run, so one that already holds still costs a frame.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            world.frames(1);
            if (done()) return true;
        }
        return false;
    }

    TestWorld world;
    ShippedGame shipped{world};
    Enemy* mother = nullptr;
    StealthCues* cues = nullptr;
};

TEST_F(HouseCues, aChaseStartsWithItsStingAndMusicAndAGivenUpSearchEndsThemWithAnother) {
    EXPECT_FALSE(playing("ChaseMusic"));
    describedField<bool>(*mother, "chasePlayer") = true;
    world.frames(1);
    EXPECT_TRUE(playing("ChaseSting"));
    EXPECT_TRUE(playing("ChaseMusic"));
    EXPECT_FALSE(playing("SearchOver"));
    describedField<bool>(*mother, "chasePlayer") = false;
    // Both flags change before the next frame, so the cues go straight from chase to search and
    // the music must carry on; it ends only once neither flag is set.
    describedField<bool>(*mother, "searchPlayer") = true;
    world.frames(1);
    EXPECT_TRUE(playing("ChaseMusic"));
    describedField<bool>(*mother, "searchPlayer") = false;
    world.frames(1);
    EXPECT_TRUE(playing("SearchOver"));
    EXPECT_FALSE(playing("ChaseMusic"));
}

TEST_F(HouseCues, theSwitchIsStoredNamedOnTheSettingsPanelAndTakesEveryCueAway) {
    const auto* label =
        shipped.find("Canvas/PausePanel/StealthCuesSwitch/Label").getComponent<engine::Text>();
    EXPECT_EQ(label->text, "Stealth cues: on");
    // Shows that meters are drawn to begin with; otherwise finding none after the switch would
    // prove nothing.
    EXPECT_FALSE(world.engine().gui().meters().empty());
    cues->ToggleStealthCues();
    world.frames(1);
    // The fallback is the opposite of the expected value, 1 here and 0 further down, so a key that
    // was never stored fails the check.
    EXPECT_EQ(world.settings().getInt(StealthCues::kSwitchKey, 1), 0);
    EXPECT_EQ(label->text, "Stealth cues: off");
    const engine::Gui& gui = world.engine().gui();
    EXPECT_TRUE(gui.meters().empty() && gui.edgeArcs().empty() && gui.floorLines().empty());
    cues->ToggleStealthCues();
    world.frames(1);
    EXPECT_EQ(world.settings().getInt(StealthCues::kSwitchKey, 0), 1);
    EXPECT_FALSE(gui.meters().empty());
}

TEST_F(HouseCues, aHeardPointIsMarkedWhileSheWalksToItAndStandsThereAndGoesWithTheSearch) {
    const engine::Vec3 noise = mother->object().position() + engine::Vec3(0.0f, 0.0f, 3.0f);
    mother->CallEnemy(noise);
    world.frames(1);
    EXPECT_EQ(cues->sign(), "?");
    EXPECT_FALSE(game::isZeroPosition(cues->searchedPoint()));
    // Once her progress reads 1 the sign is gone but the point stays marked, so the two cues end
    // at different moments.
    ASSERT_TRUE(until([&] { return mother->searchProgress() == 1; }, 10.0));
    EXPECT_EQ(cues->sign(), "");
    EXPECT_FALSE(game::isZeroPosition(cues->searchedPoint()));
    // Her stay is bounded by patrolTime with a second to spare; when the progress leaves 1, the
    // point must be back at the zero position, which stands for no mark.
    ASSERT_TRUE(until([&] { return mother->searchProgress() != 1; }, mother->patrolTime + 1.0));
    EXPECT_TRUE(game::isZeroPosition(cues->searchedPoint()));
}

} // namespace
