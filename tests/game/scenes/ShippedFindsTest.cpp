/*
 * Plays the shipped house and punishment scenes through the player's own moves and checks what he
 * finds there. A shared fixture turns the view towards a thing, requires the interact button to be
 * live, then presses and releases the input, so reach and line of sight are tested along with the
 * effect. The house tests start from a returning player's settings; the punishment tests store the
 * keys that select a chore or exercise before the scene loads. Results are read from object
 * visibility, inventory, doors, hint texts, settings and the log. The tests pass game time in
 * between, since panels, sounds and controls follow with a delay.
 */
#include "engine/audio/AudioSource.h"
#include "engine/math/Euler.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Operations.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/ClipSequencer.h"
#include "game/audio/SoundManager.h"
#include "game/doors/Door.h"
#include "game/level/GamePlayManager.h"
#include "kit/Inventory.h"
#include "kit/SlidingPuzzle.h"
#include "support/CaseName.h"
#include "support/ShippedGame.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>

namespace {

using engine::SceneObject;
using engine::Vec3;

// Standing places at floor height. Where interactWith follows, the spot must leave the thing
// within reach, since the helper fails when the interact button stays dead.
constexpr Vec3 kBeforeTheCabinet{23.6f, 0.0f, 4.4f};
constexpr Vec3 kEastOfThePlants{12.0f, 0.0f, 3.5f};
constexpr Vec3 kPackingStand{14.5f, 0.0f, 4.5f};
constexpr Vec3 kBeforeTheBuyer{13.0f, 0.0f, 1.5f};

// The shipped game as a player meets it, with the moves he makes: walking
// up to a thing, looking at it and touching it.
class ShippedPlay : public ::testing::Test {
protected:
    SceneObject& find(const std::string& path) { return shipped.find(path); }
    // Asks about the whole chain of parents, so an active object under a hidden panel counts as
    // not shown.
    bool shown(const std::string& path) { return find(path).activeInHierarchy(); }
    // Puts the player there at once without walking, so walls and doors on the way play no part.
    // The frames let the rest of the game catch up with the new position.
    void warpPlayer(const Vec3& to) {
        find("Player").setPosition(to);
        world.frames(2);
    }
    // Turns the body and tilts the camera so that the view runs through `point`.
    void lookAt(const Vec3& point) {
        // Measured from the camera, not from the body, so that the height of the eyes enters the
        // pitch.
        const Vec3 to = point - find("Player/Camera").position();
        // Yaw 0 looks along +z, hence x comes first: an offset of (1, 0, 1) gives 45 degrees.
        const float yaw = glm::degrees(std::atan2(to.x, to.z));
        // Positive pitch looks down, hence the minus: a point one unit below and one ahead gives
        // 45 degrees. The hypotenuse keeps the distance over the floor right for any yaw.
        const float pitch = glm::degrees(std::atan2(-to.y, std::hypot(to.x, to.z)));
        find("Player").setRotation(engine::fromEulerDegrees({0.0f, yaw, 0.0f}));
        find("Player/Camera").setLocalRotation(engine::fromEulerDegrees({pitch, 0.0f, 0.0f}));
        world.frames(1);
    }
    // The button is enabled while the view rests on something within reach, so it stands in for
    // the crosshair test.
    bool canInteract() {
        return find("Canvas/PlayerCanvas/InteractButton")
            .getComponent<engine::Button>()
            ->interactable;
    }
    // The release lets the next call count as a fresh press. A failed assertion here leaves just
    // this helper; the calling test runs on, so its later expectations may fail as a consequence.
    void interactWith(const std::string& path) {
        lookAt(find(path).position());
        ASSERT_TRUE(canInteract()) << path << " is out of reach";
        world.engine().input().press("Interact");
        world.frames(1);
        world.engine().input().release("Interact");
        world.frames(1);
    }

    // Declared before the shipped game, which is built on a reference to it; members are
    // constructed in this order.
    TestWorld world;
    ShippedGame shipped{world};
};

// What the shipped house holds beside its keys, found as a returning player
// finds it: the puzzle cabinet, the side task with its buyer, the outlines.
class ShippedHouseFinds : public ShippedPlay {
protected:
    void SetUp() override {
        // The stored settings have to precede the entry, since the scene starts from them.
        shipped.storeReturningPlayer();
        shipped.enter("GamePlay", 3);
        board = game::GamePlayManager::Instance.get();
        ASSERT_TRUE(board);
    }
    bool holds(int item) { return find("Player").getComponent<kit::Inventory>()->hasItem(item); }
    bool controlsShown() { return shown("Canvas/PlayerCanvas/InteractButton"); }
    // Searches all the audio sources on the sound manager's object, as it may carry several. Only
    // one-shot sounds are compared, by clip name.
    bool soundPlaying(const std::string& clip) {
        for (const auto& component : game::SoundManager::Instance->object().components())
            if (const auto* source = dynamic_cast<const engine::AudioSource*>(component.get()))
                for (const engine::AudioClip* playing : source->oneShotsPlaying())
                    if (playing->name == clip) return true;
        return false;
    }

    // Belongs to the scene entered in SetUp. A test that loads the scene again must fetch the
    // manager anew instead of using this pointer.
    game::GamePlayManager* board = nullptr;
};

// The cabinet in the chest room is latched until its sliding puzzle is
// solved; inside lie scissors, whose snip gives the controls back.
TEST_F(ShippedHouseFinds, theChestRoomCabinetOpensOnceItsPuzzleIsSolvedAndHoldsScissors) {
    const auto* door = find("House/Cabinet/Door").getComponent<game::Door>();
    warpPlayer(kBeforeTheCabinet);
    // Touched once while still latched: the door must stay closed and tell the player why.
    interactWith("House/Cabinet/Door/Panel");
    EXPECT_EQ(door->state, game::Door::kClosed);
    EXPECT_EQ(find("Canvas/PlayerCanvas/KeyHint").getComponent<engine::Text>()->text,
              "Something still holds it shut.");

    // The shortest solution: 2, 0, 1 round the board twice.
    for (const char* block : {"Block2", "Block0", "Block1", "Block2", "Block0", "Block1"})
        interactWith(std::string("House/Cabinet/Puzzle/") + block);
    EXPECT_TRUE(find("House/Cabinet/Puzzle").getComponent<kit::SlidingPuzzle>()->solved);
    EXPECT_FALSE(shown("House/Cabinet/Door/Latch"));
    EXPECT_EQ(door->locksCount, 0);

    world.advance(2.0);
    interactWith("House/Cabinet/Door/Panel");
    EXPECT_EQ(door->state, game::Door::kOpenA);
    world.advance(1.0);
    // Needs the open door from the step before; the scissors lie behind it.
    interactWith("House/Cabinet/Scissors");
    EXPECT_TRUE(holds(4));
    EXPECT_FALSE(controlsShown()) << "the scissors' animation plays";
    // The snip is heard half a second after the scissors are taken, and the controls are back
    // after 1.3 seconds in all. Changing the animation's length moves both marks.
    world.advance(0.5);
    EXPECT_TRUE(soundPlaying("CutEffect"));
    world.advance(0.8);
    EXPECT_TRUE(controlsShown());
    EXPECT_EQ(board->Counter, 0) << "scissors are no key";
}

// The plant task's steps show one at a time, and the buyer hands over his
// payment only once the package is ready.
TEST_F(ShippedHouseFinds, theSideTaskShowsItsStepsInTurnAndTheBuyerPaysForTheReadyPackage) {
    EXPECT_TRUE(shown("Canvas/PlayerCanvas/SideTaskPlant"));
    EXPECT_FALSE(shown("Canvas/PlayerCanvas/SideTaskPack"));
    EXPECT_FALSE(shown("House/PlantTask/Seller/Sale/Payment"));
    warpPlayer(kBeforeTheBuyer);
    // Aims at a fixed point, because interactWith would fail the test when there is nothing to
    // take, which is exactly what is expected here.
    lookAt({14.0f, 1.1f, 1.5f});
    EXPECT_FALSE(canInteract()) << "nothing to take before the package is ready";

    world.advance(4.0);
    warpPlayer(kEastOfThePlants);
    interactWith("House/PlantTask/Planter/Plant1");
    EXPECT_FALSE(shown("Canvas/PlayerCanvas/SideTaskPlant"));
    EXPECT_TRUE(shown("Canvas/PlayerCanvas/SideTaskPack"));

    warpPlayer(kPackingStand);
    // Packing is started with its own button rather than the interact input. The next step and the
    // payment appear once about three seconds have passed.
    find("Canvas/PlayerCanvas/SPackButton").getComponent<engine::Button>()->click();
    world.advance(3.1);
    EXPECT_FALSE(shown("Canvas/PlayerCanvas/SideTaskPack"));
    EXPECT_TRUE(shown("House/PlantTask/Seller/Indicator"));
    EXPECT_TRUE(shown("House/PlantTask/Seller/Sale/Payment"));

    warpPlayer(kBeforeTheBuyer);
    interactWith("House/PlantTask/Seller/Sale/Payment");
    EXPECT_TRUE(holds(3));
    EXPECT_TRUE(shown("Canvas/SellMessage"));
    EXPECT_FALSE(shown("House/PlantTask/Seller/Indicator"));
    EXPECT_TRUE(controlsShown());
    // The payment enters the inventory as item 3 but, like the scissors, does not count towards
    // the keys.
    EXPECT_EQ(board->Counter, 0);
}

TEST_F(ShippedHouseFinds, theKeysToFindAreDrawnOutlined) {
    const auto material = [&](const char* key) {
        return find(key).getComponent<engine::Renderer>()->material;
    };
    EXPECT_EQ(material("Keys/StoreKey"), "KeyOutline");
    // The main door key is switched on by hand before its material is read. Its renderer sits on
    // the child "Key", while the store key carries its own.
    find("Keys/MainDoorKey").setActive(true);
    world.frames(1);
    EXPECT_EQ(material("Keys/MainDoorKey/Key"), "KeyOutline");
}

// A scene event fails the level by name; the panel offers a way on.
TEST_F(ShippedHouseFinds, failedByNameShowsTheLevelFailedPanelWhoseRestartPlaysAgain) {
    // The call goes by the operation's name, as a scene event's does, and returns false if it
    // could not be made, so renaming the method breaks this test.
    ASSERT_TRUE(engine::Operations::call(*board, "Failed"));
    // The panel follows the failure after about two seconds.
    world.advance(2.05);
    ASSERT_TRUE(shown("Canvas/LevelFailedPanel"));
    find("Canvas/LevelFailedPanel/Restart").getComponent<engine::Button>()->click();
    // The restart loads the scene anew, and a few frames are needed before the new one can be
    // examined.
    world.frames(3);
    EXPECT_EQ(world.scene().name(), "GamePlay");
    EXPECT_FALSE(shown("Canvas/LevelFailedPanel"));
}

// The punishment level as a boy sent there finds it.
class ShippedPunishmentFinds : public ShippedPlay {
protected:
    // Writes the keys first, because the level picks its chore or exercise from them on entry.
    // Keys not listed keep what the settings already hold.
    void enterWith(std::initializer_list<std::pair<const char*, int>> keys) {
        for (const auto& [key, value] : keys)
            world.settings().setInt(key, value);
        shipped.enter("PunishmentLevel", 3);
        world.advance(2.5);
    }
    float degreesOffFacing(const std::string& figure) {
        const SceneObject& watcher = find(figure);
        const Vec3 to = glm::normalize(find("Player").position() - watcher.position());
        // Rounding can push the dot product of two unit vectors to slightly above 1, where acos
        // yields NaN. The clamp turns that case into 0 degrees, a perfect facing, instead of a
        // failed comparison.
        return glm::degrees(std::acos(std::clamp(glm::dot(watcher.forward(), to), -1.0f, 1.0f)));
    }
};

TEST_F(ShippedPunishmentFinds, theFatherBesideTheLapsTurnsToFollowTheBoyRunningThem) {
    enterWith({{"play", 1}, {"try", 1}, {"punish", 0}, {"father_punish", 1}});
    ASSERT_TRUE(shown("Exercises/Laps/Father"));
    // Two places far apart, so that a fixed facing which happens to suit one of them is not
    // enough.
    for (const Vec3 at : {Vec3{27.0f, 0.0f, -5.0f}, Vec3{33.0f, 0.0f, 5.5f}}) {
        warpPlayer(at);
        EXPECT_LT(degreesOffFacing("Exercises/Laps/Father"), 0.5f);
    }
}

// Mom walks about while he sweeps; a try of the back door sets her after
// him, and her catch starts the chore over.
TEST_F(ShippedPunishmentFinds,
       theBackDoorTriedDuringTheSweepingSetsMomAfterHimAndTheChoreStartsOver) {
    enterWith({{"play", 1}, {"try", 1}, {"punish", 1}, {"attempt", 1}});
    ASSERT_TRUE(shown("Chores/Floor/Mother"));
    const Vec3 start = find("Chores/Floor/Mother").position();
    world.advance(6.0);
    EXPECT_GT(glm::distance(find("Chores/Floor/Mother").position(), start), 0.1f) << "she wanders";

    warpPlayer({-7.5f, 0.0f, 2.0f});
    // Clears the remembered door before the touch, so that the reaction checked afterwards comes
    // from this try.
    game::ClipSequencer::forgetLockedDoor();
    interactWith("Chores/Floor/BackDoor");
    EXPECT_TRUE(game::ClipSequencer::reactionDue()) << "the door holds, and Mom's voice answers it";
    world.advance(3.0);
    ASSERT_TRUE(shown("Canvas/CaughtPanel"));
    // The panel alone would not show that she came after him; she must also stand within 1.5 units
    // when he is caught.
    EXPECT_LT(glm::distance(find("Chores/Floor/Mother").position(), find("Player").position()),
              1.5f);

    find("Canvas/CaughtPanel/Again").getComponent<engine::Button>()->click();
    world.frames(3);
    world.advance(2.5);
    EXPECT_EQ(world.scene().name(), "PunishmentLevel");
    EXPECT_FALSE(shown("Canvas/CaughtPanel"));
    EXPECT_TRUE(shown("Chores/Floor"));
    // Still the same chore: being caught neither advances the index nor sends him back to the
    // first one.
    EXPECT_EQ(world.settings().getInt("attempt"), 1);
}

TEST_F(ShippedPunishmentFinds, caughtAtTheBackDoorTheBoyStandsStillUnderThePanel) {
    enterWith({{"play", 1}, {"try", 1}, {"punish", 1}, {"attempt", 1}});
    warpPlayer({-7.5f, 0.0f, 2.0f});
    interactWith("Chores/Floor/BackDoor");
    world.advance(3.0);
    ASSERT_TRUE(shown("Canvas/CaughtPanel"));
    const Vec3 under = find("Player").position();
    // Pushes the stick forward for two seconds under the panel. The position is compared exactly,
    // so even a tiny drift fails.
    world.engine().input().setMove({0.0f, 1.0f});
    world.advance(2.0);
    EXPECT_EQ(find("Player").position(), under);
}

struct WalkCase {
    const char* name;
    // 1 for a chore, 0 for an exercise; it also decides under which key the index is stored.
    int punish;
    // "attempt" for a chore, "father_punish" for an exercise.
    int index;
    // x runs to the right and y forward, so {-1, 0} walks left.
    engine::Vec2 stick;
};

// GoogleTest prints a failing parameter through this; without it the report would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const WalkCase& c) {
    return out << c.name;
}

class PunishmentLevelEdges : public ShippedPunishmentFinds,
                             public ::testing::WithParamInterface<WalkCase> {};

// However long he walks, the boy stays over the ground: the level is fenced in.
TEST_P(PunishmentLevelEdges, walkingOnNeverTakesTheBoyPastTheGround) {
    const WalkCase c = GetParam();
    enterWith({{"play", 1},
               {"try", 1},
               {"punish", c.punish},
               {c.punish == 1 ? "attempt" : "father_punish", c.index}});
    world.engine().input().setMove(c.stick);
    // Thirty seconds with the stick held give him ample time to reach an edge and keep pushing
    // against it.
    world.advance(30.0);
    const Vec3 at = find("Player").position();
    const Vec3 ground = find("Ground").position();
    // The limits form a rectangle of 50 by 30 units around the ground's own position, so moving
    // the ground moves them too. Height is not checked.
    EXPECT_LT(std::abs(at.x - ground.x), 25.0f) << at.x;
    EXPECT_LT(std::abs(at.z - ground.z), 15.0f) << at.z;
}

INSTANTIATE_TEST_SUITE_P(EachStartAndWay, PunishmentLevelEdges,
                         ::testing::Values(WalkCase{"feet forward", 1, 0, {0.0f, 1.0f}},
                                           WalkCase{"floor forward", 1, 1, {0.0f, 1.0f}},
                                           WalkCase{"floor back", 1, 1, {0.0f, -1.0f}},
                                           WalkCase{"chair left", 1, 2, {-1.0f, 0.0f}},
                                           WalkCase{"chair back", 1, 2, {0.0f, -1.0f}},
                                           WalkCase{"laps right", 0, 1, {1.0f, 0.0f}},
                                           WalkCase{"laps forward", 0, 1, {0.0f, 1.0f}}),
                         CaseName());

struct AimCase {
    const char* name;
    int attempt;
    const char* firstDirt;
    const char* hint;
};

std::ostream& operator<<(std::ostream& out, const AimCase& c) {
    return out << c.name;
}

class ChoreAim : public ShippedPunishmentFinds, public ::testing::WithParamInterface<AimCase> {
protected:
    // The wait covers the stroke, since a hit or a miss is known only after the tool has moved.
    void pressWash() {
        find("Canvas/PlayerCanvas/WashButton").getComponent<engine::Button>()->click();
        world.advance(0.6);
    }
};

// He starts with the crosshair on what to clean; looking away, a press says where to aim.
TEST_P(ChoreAim, theCrosshairStartsOnTheDirtAndAMissSaysWhereToAim) {
    const AimCase c = GetParam();
    enterWith({{"play", 1}, {"try", 1}, {"punish", 1}, {"attempt", c.attempt}});
    pressWash();
    // The log line names the object and its count, so this proves both that the right dirt was
    // struck first and that one press struck it once.
    EXPECT_EQ(world.log.count(fmt::format("Object {} triggered 1 time(s)", c.firstDirt)), 1u);
    EXPECT_EQ(find("Canvas/PlayerCanvas/AimHint").getComponent<engine::Text>()->text, "");

    // Turns the view off the dirt through the look input, the way the player would, not by setting
    // the rotation.
    world.engine().input().addLook({25.0f, 0.0f});
    world.frames(1);
    pressWash();
    EXPECT_EQ(find("Canvas/PlayerCanvas/AimHint").getComponent<engine::Text>()->text, c.hint);
}

// These are the chores at index 0 and 2; the floor at index 1 has no case here.
INSTANTIATE_TEST_SUITE_P(ClothChores, ChoreAim,
                         ::testing::Values(AimCase{"feet", 0, "Grime0", "Aim at her feet"},
                                           AimCase{"chair", 2, "ChairDust0",
                                                   "Aim at the dust on the chair's back"}),
                         CaseName());

} // namespace
