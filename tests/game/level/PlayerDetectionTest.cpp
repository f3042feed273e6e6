/*
 * Checks when walking into a zone ends the level. The fixture starts the house level with the
 * detection on the player and a box far off, then moves him into it. The tests read the outcome
 * from the stored play key, the log and the level-complete panel. The last test repeats the walk
 * in a bare world that has no level controller.
 */
#include "game/hand/PlayerDetection.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/level/GameControll.h"
#include "game/level/StoryLevel.h"
#include "kit/PlayerController.h"
#include "support/CaseName.h"

#include <fmt/format.h>
#include <string>

namespace {

constexpr engine::Vec3 kZoneAt{30.0f, 0.0f, 0.0f};

struct Zone {
    const char* tag;
    bool isTrigger;
    bool completes;
};

// The house level with the detection on its player and one zone away from him.
class ExitZone : public StoryTest, public ::testing::WithParamInterface<Zone> {
protected:
    // Takes the zone as an argument and not from GetParam, so the TEST_F below, which has no
    // parameter, can use it too. The closing two frames pass with him still outside the box, which
    // makes walkIn a real entry.
    void startWithZone(const Zone& zone) {
        startLevel({{"play", 1}}, false, [&](HouseLevel& level, StoryLevel&) {
            engine::SceneObject& player = level.player->object();
            player.addComponent<engine::CapsuleCollider>();
            player.addComponent<game::PlayerDetection>();
            engine::Scene& scene = player.scene();
            engine::SceneObject& exit = scene.createObject("FrontPorch");
            exit.setTag(zone.tag);
            exit.setPosition(kZoneAt);
            auto& box = exit.addComponent<engine::BoxCollider>();
            box.size = engine::Vec3(2.0f);
            box.isTrigger = zone.isTrigger;
        });
        world.frames(2);
    }
    void walkIn() {
        house.player->object().setPosition(kZoneAt);
        world.frames(2);
    }
};

TEST_P(ExitZone, onlyAnExitTriggerCompletesTheLevel) {
    const Zone zone = GetParam();
    startWithZone(zone);
    walkIn();
    EXPECT_EQ(world.settings().getInt("play"), zone.completes ? 0 : 1);
    EXPECT_EQ(world.log.contains("FrontPorch"), zone.completes);
    world.advance(11.0);
    EXPECT_EQ(story.levelCompletePanel->activeSelf(), zone.completes);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, ExitZone,
    ::testing::Values(Zone{"lvlComplete", true, true}, Zone{"lvlComplete", false, false},
                      Zone{"lapcounter", true, false}, Zone{"Untagged", true, false}),
    [](const auto& c) {
        // Case names must be unique and lvlComplete occurs twice, so the collider kind tells
        // "lvlComplete trigger" from "lvlComplete solid".
        return caseName(fmt::format("{} {}", c.param.tag, c.param.isTrigger ? "trigger" : "solid"));
    });

TEST_F(ExitZone, standingInTheZoneCompletesOnceAndLeavingAndReturningStartsTheEndingAgain) {
    startWithZone({"lvlComplete", true, true});
    walkIn();
    world.advance(5.0);
    EXPECT_EQ(world.log.count("FrontPorch"), 1u) << "staying is not entering again";
    house.player->object().setActive(true);
    house.player->object().setPosition({});
    world.frames(2);
    walkIn();
    // More than 15 s (5 + 10.5) have now passed since the first entry, so a panel still timed from
    // it would be showing. Counted from the second entry it is about 10.5 s here and just over 11
    // s after the next step.
    world.advance(10.5);
    EXPECT_FALSE(story.levelCompletePanel->activeSelf()) << "11 s after the first entry";
    world.advance(0.6);
    EXPECT_TRUE(story.levelCompletePanel->activeSelf());
}

TEST(ExitZoneWithoutController, warnsAndCompletesNothing) {
    TestWorld world;
    world.start([](engine::Scene& scene) {
        engine::SceneObject& player = scene.createObject("Player");
        player.addComponent<engine::CapsuleCollider>();
        player.addComponent<game::PlayerDetection>();
        engine::SceneObject& exit = scene.createObject("FrontPorch");
        exit.setTag("lvlComplete");
        exit.setPosition(kZoneAt);
        auto& box = exit.addComponent<engine::BoxCollider>();
        box.isTrigger = true;
    });
    world.frames(2);
    world.scene().find("Player")->setPosition(kZoneAt);
    world.frames(2);
    EXPECT_TRUE(
        world.log.contains("PlayerDetection: FrontPorch reached without a level controller"));
    // Asks for the key itself, because a stored 0 is what completing the level leaves behind.
    EXPECT_FALSE(world.settings().hasKey("play"));
}

} // namespace
