/*
 * Puts a player near a bed that carries a trigger zone and a HidingPlace, taps Interact and looks
 * at where he ends up and what he may still do. Hiding covers going in, coming out and the cases
 * where nothing happens, HidingWatched the callbacks of a witness, and HidingAimed the choice
 * between the zone and what the interaction ray meets. The player's hidingPlace is the state that
 * the tests share: set while he hides, empty otherwise.
 */
#include "kit/HidingPlace.h"

#include "PlayerScene.h"
#include "kit/Interactable.h"
#include "kit/InteractionRay.h"
#include "support/CaseName.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>
#include <ostream>

using engine::Scene;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Compares each component on its own, so two points may differ by 1e-4 along every axis at once.
bool near(const Vec3& a, const Vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

// A bed a step ahead of the player, its zone reaching round him, its
// hiding anchor under it, turned to face the room.
class Hiding : public ::testing::Test, public PlayerScene {
protected:
    void SetUp() override {
        start([&](Scene& s) {
            SceneObject& bed = s.createObject("Bed");
            bed.setPosition({0, 0, 1});
            auto& zone = bed.addComponent<engine::BoxCollider>();
            zone.isTrigger = true;
            // With the bed at z = 1 the zone spans x from -1 to 1 and z from 0 to 2. The player at
            // the origin stands on its edge, and his 0.3 m capsule reaches into it.
            zone.size = {2, 1, 2};
            zone.center = {0, 0.5f, 0};
            place = &bed.addComponent<kit::HidingPlace>();
            anchor = &s.createObject("Under", &bed);
            // In the world this is (0.5, 0.1, 1), away from every spot the tests put the player
            // on, so going in always shows as a move.
            anchor->setLocalPosition({0.5f, 0.1f, 0});
            // A quarter turn from the way the player faces, so a player who came out still turned
            // like the anchor would fail the check of his yaw.
            anchor->setLocalRotation(engine::fromEulerDegrees({0, 90, 0}));
            place->hidingAnchor = anchor;
        });
        world.frames(2);
    }

    kit::HidingPlace* place = nullptr;
    SceneObject* anchor = nullptr;
};

TEST_F(Hiding, interactInTheZoneHidesAtTheAnchorAndAgainLeavesToWhereHeWentIn) {
    // Off the origin on purpose: coming out at the place he started the scene, or at the bed's
    // middle, would not pass for coming out where he went in.
    body().setPosition({0.2f, 0, 0});
    world.frames(2);
    tap("Interact");
    ASSERT_EQ(player->hidingPlace.get(), place);
    EXPECT_TRUE(near(body().position(), anchor->position()));
    EXPECT_TRUE(player->movementLocked);
    walk({0, 1}, 0.5);
    EXPECT_TRUE(near(body().position(), anchor->position())) << "no walking out of a bed";

    tap("Interact");
    EXPECT_FALSE(player->hidingPlace);
    EXPECT_FALSE(player->movementLocked);
    EXPECT_TRUE(near(body().position(), {0.2f, 0, 0}));
    EXPECT_NEAR(engine::toEulerDegrees(body().rotation()).y, 0.0f, 1e-3f);
    // Half a second at 3 m/s is 1.5 m, so from z = 0 he must get past -1. This shows that he can
    // really move again, beyond the flag being cleared.
    walk({0, -1}, 0.5);
    EXPECT_LT(body().position().z, -1.0f);
}

TEST_F(Hiding, interactOutsideEveryZoneDoesNothing) {
    body().setPosition({5, 0, 0});
    world.frames(2);
    tap("Interact");
    EXPECT_FALSE(player->hidingPlace);
    EXPECT_TRUE(near(body().position(), {5, 0, 0}));
}

TEST_F(Hiding, aLockedPlayerStaysWhereHeHides) {
    tap("Interact");
    ASSERT_TRUE(player->hidingPlace);
    // Hiding sets movementLocked, which still lets Interact bring him out; locked is the stronger
    // state and stops that too.
    player->locked = true;
    tap("Interact");
    EXPECT_EQ(player->hidingPlace.get(), place);
}

class HidingWatched : public Hiding, public ::testing::WithParamInterface<bool> {};

TEST_P(HidingWatched, theWitnessHearsOnlyWhatItSawAfterTheHidingPlaceIsSet) {
    const bool seen = GetParam();
    std::vector<bool> heard;
    // The first callback answers whether he is seen, the second is told that he hid. It records
    // whether hidingPlace was already set at that moment, so a call made too early would leave
    // false in the list instead of true.
    player->witness = {[seen] { return seen; },
                       [&] { heard.push_back(player->hidingPlace.get() == place); }};
    tap("Interact");
    ASSERT_TRUE(player->hidingPlace);
    // Comparing whole lists checks the number of calls as well as their moment: exactly one true
    // when seen, none when not.
    EXPECT_EQ(heard, seen ? std::vector<bool>{true} : std::vector<bool>{});
    tap("Interact");
    EXPECT_EQ(heard.size(), seen ? 1u : 0u) << "leaving is not hiding";
}

INSTANTIATE_TEST_SUITE_P(Witness, HidingWatched, ::testing::Values(true, false),
                         [](const auto& c) { return c.param ? "seen" : "unseen"; });

// Counts its touches.
class Touchable : public kit::Interactable {
public:
    int touches = 0;
    void interact(kit::Inventory*) override { ++touches; }
};

struct AimCase {
    const char* name;
    // What stands half a metre ahead of his eyes, inside the bed's zone.
    bool solid;
    bool touchable;
    bool hides;
};

// Lets GoogleTest print a failing case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const AimCase& c) {
    return out << c.name;
}

class HidingAimed : public ::testing::TestWithParam<AimCase>, public PlayerScene {
protected:
    kit::HidingPlace* place = nullptr;
};

// A press in the zone touches what the crosshair is on; only when it is on
// nothing to touch does he go in.
TEST_P(HidingAimed, whatTheCrosshairIsOnWinsOverTheZone) {
    const AimCase c = GetParam();
    Touchable* touchable = nullptr;
    // Started here and not in a SetUp, because what the scene holds depends on the case.
    start([&](Scene& s) {
        SceneObject& bed = s.createObject("Bed");
        bed.setPosition({0, 0, 1});
        auto& zone = bed.addComponent<engine::BoxCollider>();
        zone.isTrigger = true;
        // Spans y from 0 to 2 and z from -0.5 to 2.5, so his eyes at 1.5 m are inside the trigger
        // and the ray starts within it. The zone itself must not count as something the crosshair
        // is on.
        zone.size = {2, 2, 3};
        zone.center = {0, 1, 0};
        place = &bed.addComponent<kit::HidingPlace>();
        if (c.solid) {
            // The near face is at z = 0.4, clear of the 0.3 m capsule, so the box stands in the
            // line of sight without pushing him.
            engine::BoxCollider& ahead = addBox(s, "Ahead", {0, 1.5f, 0.5f}, Vec3(0.2f));
            if (c.touchable) touchable = &ahead.object().addComponent<Touchable>();
        }
        auto& ray = body().addComponent<kit::InteractionRay>();
        ray.player = player;
    });
    world.frames(2);
    tap("Interact");
    EXPECT_EQ(player->hidingPlace.get() == place, c.hides);
    // Null unless the case has something to touch. The tap lasts two frames, yet it must count as
    // one touch.
    if (touchable) EXPECT_EQ(touchable->touches, 1);
}

INSTANTIATE_TEST_SUITE_P(Crosshair, HidingAimed,
                         ::testing::Values(AimCase{"on a door", true, true, false},
                                           AimCase{"on a wall", true, false, true},
                                           AimCase{"on nothing", false, false, true}),
                         CaseName{});

} // namespace
