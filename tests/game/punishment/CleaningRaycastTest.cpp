/*
 * Checks which dirt the cleaning ray counts and what its removals add up to. The static flag
 * LevelManager::istrigger gates the ray: a counted contact clears it, and a test sets it again to
 * allow the next. That makes the flag both the input and the evidence, since it stays set when the
 * ray found nothing to count. The tests cover dirt that is absent, untagged, out of range or on
 * other layers, and then a full run of fifteen removals.
 */
#include "game/punishment/CleaningRaycast.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/punishment/CleaningLevel.h"
#include "game/punishment/LevelManager.h"
#include "support/CaseName.h"

#include <fmt/format.h>
#include <ostream>
#include <string>

using engine::SceneObject;
using engine::Vec3;
using game::LevelManager;

namespace {

class CleaningRay : public CleaningLevel {
protected:
    // Opens the flag for each contact, as one wash press per contact does.
    void sweep(SceneObject& piece, const SceneObject& tool, int contacts) {
        // The piece is not taken out between contacts; reopening the flag is enough for the ray to
        // count it again.
        for (int contact = 0; contact < contacts; ++contact) {
            LevelManager::istrigger = true;
            bringIn(piece, tool);
        }
    }
};

TEST_F(CleaningRay, aRayThatMeetsNoDirtKeepsTheFlagAndCastsAgainEachFrame) {
    startChore(0);
    SceneObject& tool = newTool();
    equipRay(tool);
    // Set by hand, since no wash press is made in this test.
    LevelManager::istrigger = true;
    world.frames(5);
    EXPECT_TRUE(LevelManager::istrigger) << "nothing in reach";

    SceneObject& crate = dirt("Untagged");
    bringIn(crate, tool);
    world.frames(5);
    EXPECT_TRUE(LevelManager::istrigger) << "nothing tagged in reach";
    // Clears the ray's path, so that the foot is the one thing it can meet next.
    takeOut(crate);

    SceneObject& foot = dirt("feet");
    bringIn(foot, tool);
    EXPECT_FALSE(LevelManager::istrigger);
    EXPECT_EQ(tint(foot), engine::Color(1.0f, 1.0f, 1.0f, 0.35f));
    EXPECT_TRUE(world.log.contains("Feet cleaning effect started!"));
    // The foot stays in reach for five more frames, but the closed flag must keep the count at
    // one.
    world.frames(5);
    const std::string counted = fmt::format("Object {} triggered 1 time(s)", foot.name());
    EXPECT_EQ(world.log.count(counted), 1u) << "one contact per opening of the flag";
}

struct ReachCase {
    const char* name;
    Vec3 at;
    int layer;
    float toolYawDegrees;
    bool counted;
    friend std::ostream& operator<<(std::ostream& out, const ReachCase& c) { return out << c.name; }
};

class RayReach : public CleaningRay, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(RayReach, countsOnlyDirtAheadWithinItsDistanceOnItsLayers) {
    const ReachCase c = GetParam();
    startChore(0);
    SceneObject& tool = newTool();
    // A yaw of 90 degrees turns the ray from +z to +x, where the last case puts its dirt.
    tool.setRotation(glm::angleAxis(glm::radians(c.toolYawDegrees), Vec3(0.0f, 1.0f, 0.0f)));
    game::CleaningRaycast& ray = equipRay(tool);
    // Bits 0 and 3 give a mask of 9; layer 5 would need bit 32, so dirt there is passed over.
    ray.detectionLayer = 1 << 0 | 1 << 3;
    SceneObject& foot = dirt("feet");
    foot.setLayer(c.layer);
    // Placed directly, because bringIn would move it to its own fixed spot ahead of the tool.
    foot.setPosition(c.at);
    LevelManager::istrigger = true;
    world.frames(3);
    EXPECT_EQ(LevelManager::istrigger, !c.counted);
    // A first contact fades feet to 0.35; uncounted dirt keeps its full alpha of 1.
    EXPECT_EQ(tint(foot).w, c.counted ? 0.35f : 1.0f);
}

// Dirt is 0.5 m deep, so its near face is 0.25 closer than its centre: 1.25 away in the first
// case, 2.35 in the second.
INSTANTIATE_TEST_SUITE_P(
    Places, RayReach,
    ::testing::Values(ReachCase{"Ahead", {0.0f, 0.0f, 1.5f}, 0, 0.0f, true},
                      ReachCase{"BeyondTheRayDistance", {0.0f, 0.0f, 2.6f}, 0, 0.0f, false},
                      ReachCase{"Behind", {0.0f, 0.0f, -1.0f}, 0, 0.0f, false},
                      ReachCase{"OnAnotherMaskedLayer", {0.0f, 0.0f, 1.0f}, 3, 0.0f, true},
                      ReachCase{"OnALayerOffTheMask", {0.0f, 0.0f, 1.0f}, 5, 0.0f, false},
                      ReachCase{"AheadOfATurnedTool", {1.5f, 0.0f, 0.0f}, 0, 90.0f, true}),
    CaseName());

// Every removal counts towards the fifteen, whatever the dirt.
TEST_F(CleaningRay, carDustMovesTheLapBarAndTheFifteenthRemovalFinishes) {
    startLaps();
    ASSERT_TRUE(room.car->activeSelf());
    equipRay(*room.car);
    // Two contacts remove the feet. This is removal number one, yet the lap bar stays empty
    // because only car dust moves it here.
    sweep(dirt("feet"), *room.car, 2);
    EXPECT_FLOAT_EQ(room.lapBar->fillAmount(), 0.0f);

    float lap = 0.0f;
    // Starts at 2 because the feet were the first removal, which leaves fourteen pieces of car
    // dust.
    for (int removal = 2; removal <= 15; ++removal) {
        SceneObject& dust = dirt("car_dust");
        sweep(dust, *room.car, 2);
        // Summed step by step in float, so that rounding builds up as in the bar and the exact
        // comparison below can hold. Fourteen steps come to about 0.924.
        lap += 0.066f;
        EXPECT_FALSE(dust.activeSelf());
        EXPECT_EQ(room.lapBar->fillAmount(), lap) << "removal " << removal;
        EXPECT_EQ(room.choreDone->isPlaying(), removal == 15) << "removal " << removal;
        takeOut(dust);
    }
    EXPECT_FALSE(room.exerciseDone->isPlaying()) << "fourteen lap steps do not fill the bar";

    world.advance(3.4);
    EXPECT_EQ(stored("father_punish"), 2);
    EXPECT_TRUE(inHouse());
}

} // namespace
