/*
 * Starts a house level with different saved settings and checks what the start restores, shows and
 * writes, and where it puts the player. The keys try, play, punish, attempt and father_punish
 * choose the path; startHouse takes them and runs the start, which leaves the player locked.
 * Placement and release follow with the next frame, so the tests that look at them run one first.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Slider.h"
#include "game/level/GameControll.h"
#include "game/mother/Enemy.h"
#include "game/support/HouseLevel.h"
#include "kit/PlayerController.h"
#include "services/TouchInput.h"
#include "support/CaseName.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace {

using game::GameControll;

// Five saved keys going in and three results coming out. The placement is optional, because some
// key values match no position.
struct StartCase {
    int tryFlag;
    int play;
    int punish;
    int attempt;
    int fatherPunish;
    bool noIntroStart;
    int playAfterStart;
    // Where the placement puts the player; none leaves him where he was authored.
    std::optional<engine::Vec3> placed;
};

class LevelStart : public HouseTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LevelStart, followsTheFlowKeysAndThenReleasesThePlayer) {
    const StartCase c = GetParam();
    startHouse({{"try", c.tryFlag},
                {"play", c.play},
                {"punish", c.punish},
                {"attempt", c.attempt},
                {"father_punish", c.fatherPunish}});

    EXPECT_TRUE(world.log.contains(fmt::format("Play Value of player pref{}", c.play)));
    EXPECT_TRUE(world.log.contains("Player_Transform_000065675656567567"));
    // The skip panel serves as a sign of the path taken: here it is hidden only when the start
    // goes straight into play.
    EXPECT_EQ(!house.skipPannel->activeSelf(), c.noIntroStart);
    EXPECT_EQ(house.enemy->object().activeSelf(), c.noIntroStart) << "only the no-intro start "
                                                                     "brings the mother back";
    EXPECT_EQ(world.settings().getInt("play"), c.playAfterStart);
    EXPECT_TRUE(house.player->locked) << "locked until the placement";

    world.frames(1);
    EXPECT_TRUE(placedAt(c.placed.value_or(HouseLevel::authoredPosition())));
    if (c.tryFlag == 1 && c.punish == 1) {
        EXPECT_TRUE(world.log.contains(std::to_string(c.attempt))) << "the chore is logged";
    }
    EXPECT_FALSE(house.player->locked);
    // Release also takes back limits on looking and hiding, so the player is free whatever path
    // led here.
    EXPECT_FALSE(house.player->movementLocked);
    EXPECT_FLOAT_EQ(house.player->minPitch, -90.0f);
    EXPECT_FLOAT_EQ(house.player->maxPitch, 90.0f);
    EXPECT_FALSE(house.player->clampYaw);
    EXPECT_FALSE(house.player->hidingPlace);
    EXPECT_EQ(house.camera->localRotation(), engine::kIdentity);
    EXPECT_TRUE(house.cameraAnimation->isPlaying("Idle"));
}

// try 0 leads to the spawn position. try 1 with punish 1 takes the chore place numbered by
// attempt, and with punish 0 the exercise place numbered by father_punish: 1, 1, 0, 2, 1 gives
// exercisePosition(1) and ignores the attempt of 2. punish 7 and try 2 fit no rule and place
// nobody. Play begins at once only for try 0 with play 0 or 1.
INSTANTIATE_TEST_SUITE_P(
    FlowKeys, LevelStart,
    ::testing::Values(StartCase{0, 0, 0, 0, 0, true, 1, HouseLevel::spawnPosition()},
                      StartCase{0, 1, 0, 0, 0, true, 1, HouseLevel::spawnPosition()},
                      StartCase{0, 2, 0, 0, 0, false, 2, HouseLevel::spawnPosition()},
                      StartCase{1, 0, 1, 2, 0, false, 0, HouseLevel::chorePosition(2)},
                      StartCase{1, 1, 1, 0, 1, false, 1, HouseLevel::chorePosition(0)},
                      StartCase{1, 1, 0, 2, 1, false, 1, HouseLevel::exercisePosition(1)},
                      StartCase{1, 0, 0, 0, 0, false, 0, HouseLevel::exercisePosition(0)},
                      StartCase{1, 0, 7, 0, 0, false, 0, std::nullopt},
                      StartCase{2, 0, 1, 0, 0, false, 0, std::nullopt}),
    [](const auto& c) {
        // Names each case after its five keys, which keeps the names distinct.
        return fmt::format("try{}Play{}Punish{}Attempt{}FatherPunish{}", c.param.tryFlag,
                           c.param.play, c.param.punish, c.param.attempt, c.param.fatherPunish);
    });

TEST_F(HouseTest, firstRunOnAnEmptyStoreUsesDefaultsAndCommitsPlay) {
    startHouse();
    EXPECT_FLOAT_EQ(world.engine().audio().listenerVolume(), 1.0f);
    EXPECT_FLOAT_EQ(house.volumeSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(house.player->lookSensitivity, 50.0f);
    EXPECT_FLOAT_EQ(house.sensitivitySlider->value(), 50.0f);
    EXPECT_TRUE(world.log.contains("Play Value of player pref0"));
    EXPECT_TRUE(world.log.contains("Volume of BG set to 1"));

    // A second Settings on the same file sees what was written to disk, not the values held in
    // memory by the running world.
    engine::Settings reopened(world.dataDir() / engine::Settings::kFileName);
    EXPECT_EQ(reopened.getInt("play"), 1) << "flushed at once, before any scene switch";

    world.frames(1);
    EXPECT_TRUE(placedAt(HouseLevel::spawnPosition()));
    const engine::Quat spawnYaw =
        glm::angleAxis(glm::radians(HouseLevel::kSpawnYaw), engine::Vec3(0.0f, 1.0f, 0.0f));
    // A quaternion and its negative are the same rotation, so the dot product may be near 1 or -1;
    // abs accepts both.
    EXPECT_GT(std::abs(glm::dot(house.player->object().rotation(), spawnYaw)), 0.99999f);
}

TEST_F(HouseTest, restoresStoredVolumeAndSensitivity) {
    // Stored ahead of startHouse, since the start reads both; the values differ from the defaults
    // of 1 and 50.
    world.settings().setFloat("Volume", 0.25f);
    world.settings().setFloat("Sensitivity", 80.0f);
    startHouse();
    EXPECT_FLOAT_EQ(world.engine().audio().listenerVolume(), 0.25f);
    EXPECT_FLOAT_EQ(house.volumeSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(house.player->lookSensitivity, 80.0f);
    EXPECT_FLOAT_EQ(house.sensitivitySlider->value(), 80.0f);
}

TEST_F(HouseTest, noIntroStartShowsThePlayFieldAndHidesTheCutscene) {
    startHouse();
    EXPECT_FALSE(house.cutscene->activeSelf());
    EXPECT_FALSE(house.cutpannel->activeSelf());
    EXPECT_TRUE(house.playercanvas->activeSelf());
    EXPECT_TRUE(house.door8->activeSelf());
    EXPECT_TRUE(house.fatherSounds->activeSelf());
    EXPECT_TRUE(house.key->activeSelf());
    EXPECT_FALSE(house.pausePanel->activeSelf());
    EXPECT_EQ(GameControll::instance.get(), house.control);
}

class CursorAtStart : public HouseTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CursorAtStart, isHiddenAndLockedOnlyWhenTheLevelAsks) {
    const bool hide = GetParam();
    // Changes the level before its start, which is when the cursor is set.
    startHouse({}, [hide](HouseLevel& level) { level.control->hideCursor = hide; });
    auto& touch = world.engine().services().get<services::TouchInput>();
    EXPECT_EQ(touch.cursorVisible(), !hide);
    EXPECT_EQ(touch.cursorLock() == services::TouchInput::CursorLock::Locked, hide);
}

INSTANTIATE_TEST_SUITE_P(HideCursor, CursorAtStart, ::testing::Bool(),
                         [](const auto& c) { return c.param ? "asked" : "notAsked"; });

TEST_F(HouseTest, missingPunishmentPositionLeavesThePlayerInPlaceButReleasesHim) {
    // The house has no position 3, so the player is not moved after the chore is logged; the
    // release runs all the same, or he would stay locked.
    startHouse({{"try", 1}, {"punish", 1}, {"attempt", 3}});
    world.frames(1);
    EXPECT_TRUE(world.log.contains("3"));
    EXPECT_TRUE(world.log.contains("GameControll: PlayerPosition has no entry 3"));
    EXPECT_TRUE(placedAt(HouseLevel::authoredPosition()));
    EXPECT_FALSE(house.player->locked);
}

} // namespace
