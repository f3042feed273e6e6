/*
 * Drives a single throwable item through its life: resting, being picked into the hand, flying
 * after a throw and settling at its first contact. The fixture builds a hand scene with one item,
 * "Cup", and steps the world by frames or seconds, so a test can stop at a chosen moment and read
 * the item's flags, rigidbody and sounds. Throws take their direction from where the scene's eye
 * looks, so the view is turned before ThrowBox. Two parameterised suites cover the throw impulse
 * for several views and the outcome of the first contact for several targets.
 */
#include "game/hand/ItemPick.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/hand/HandScene.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using engine::SceneObject;
using engine::Vec3;

namespace {

class ItemTest : public ::testing::Test {
protected:
    // Extra objects are added by `more` once the hand scene and the item exist, so it may use
    // both. One frame has run on return, so the item is already live when the test touches it.
    void start(const Vec3& at, const std::function<void(engine::Scene&)>& more = {}) {
        world.start([&](engine::Scene& s) {
            scene.build(s);
            item = &scene.addItem(s, "Cup", at);
            if (more) more(s);
        });
        world.frames(1);
    }
    engine::Rigidbody* body() const { return item->object().getComponent<engine::Rigidbody>(); }
    std::vector<const engine::AudioClip*> sounds() const {
        return item->object().getComponent<engine::AudioSource>()->oneShotsPlaying();
    }
    // Frames until the first contact settles the thrown item; false after `seconds`.
    bool untilLanded(double seconds) {
        // Sixty frames count as one second, so 2.0 allows at most 120 frames. The loop stops on
        // the landing frame itself, which lets a caller read the height and the sounds at the
        // moment of contact.
        for (int frame = 0; frame < seconds * 60 && !item->hasLanded; ++frame)
            world.frames(1);
        return item->hasLanded;
    }

    TestWorld world;
    HandScene scene;
    game::ItemPick* item = nullptr;
};

struct ThrowCase {
    const char* name;
    Vec3 view;
    Vec3 impulse; // with the default forces
};

class ThrowFormula : public ItemTest, public ::testing::WithParamInterface<ThrowCase> {};

// High in the air, a thrown box of mass 1 leaves at the impulse's velocity,
// give or take the pull of one physics step.
TEST_P(ThrowFormula, theItemLeavesAlongTheViewLiftedAFifthAndPushedUp) {
    start({0.0f, 20.0f, 0.0f});
    scene.look(GetParam().view);
    // The view is normalised first because throwImpulse is given a unit direction here; {1, 0, 1}
    // would otherwise be longer than 1. The comparison is exact, so the table must hold the very
    // floats the formula gives.
    EXPECT_EQ(item->throwImpulse(glm::normalize(GetParam().view)), GetParam().impulse);
    item->ThrowBox();
    world.frames(1);
    const Vec3 velocity = body()->velocity();
    EXPECT_NEAR(velocity.x, GetParam().impulse.x, 1e-3f);
    EXPECT_NEAR(velocity.y, GetParam().impulse.y, 0.25f);
    EXPECT_NEAR(velocity.z, GetParam().impulse.z, 1e-3f);
}

// Each impulse is ten times the unit view plus 5 upwards. Straight up gives 10 + 5 = 15, straight
// down -10 + 5 = -5, and the diagonal 10 / sqrt(2) = 7.0710678 on both x and z.
INSTANTIATE_TEST_SUITE_P(
    Views, ThrowFormula,
    ::testing::Values(ThrowCase{"level", {0, 0, 1}, {0, 5, 10}},
                      ThrowCase{"straightUp", {0, 1, 0}, {0, 15, 0}},
                      ThrowCase{"straightDown", {0, -1, 0}, {0, -5, 0}},
                      ThrowCase{"sideways", {-1, 0, 0}, {-10, 5, 0}},
                      ThrowCase{"halfRightHalfAhead", {1, 0, 1}, {7.0710678f, 5, 7.0710678f}}),
    CaseName());

// Feet and Wall use the same block and differ in its tag alone, so differing results between them
// come from the tag "feet".
enum class Target { Feet, Wall, Floor };

struct ContactCase {
    const char* name;
    Target target;
    bool breakable;
    bool hitSound;
    bool broken;
    bool pushedUp;
};

// Thrown from the eye at a block two units ahead, or straight down at the floor.
class FirstContact : public ItemTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(FirstContact, settlesTheItemAndPlaysTheSoundOfWhatItStruck) {
    const ContactCase& c = GetParam();
    SceneObject* pieces = nullptr;
    start({0.0f, 1.2f, 0.5f}, [&](engine::Scene& s) {
        if (c.target != Target::Floor)
            scene.addBlock(s, "Target", {0.0f, 0.0f, 2.5f}, {2.0f, 3.0f, 0.4f},
                           c.target == Target::Feet ? "feet" : "Untagged");
        // The pieces start inactive, so finding them active later shows that the item broke.
        pieces = &s.createObject("Pieces");
        pieces->setActive(false);
    });
    item->isDestroy = c.breakable;
    item->ItemPieces = pieces;
    body()->useGravity = false;
    scene.look(c.target == Target::Floor ? Vec3(0.0f, -1.0f, 0.0f) : Vec3(0.0f, 0.0f, 1.0f));
    item->ThrowBox();
    ASSERT_TRUE(untilLanded(2.0));
    EXPECT_FALSE(item->attack);
    // Read before any further frame runs, as the base for measuring a push upwards.
    const float contactHeight = item->object().position().y;
    // The whole list is compared, so a second sound at the contact fails as well as a wrong one.
    EXPECT_EQ(sounds(),
              std::vector<const engine::AudioClip*>{c.hitSound ? scene.hitClip : scene.dropClip});
    float highest = contactHeight;
    // Twelve frames are 0.2 seconds. A rise of more than 0.05 in that time counts as a push, which
    // leaves room for small movements as the item settles.
    for (int frame = 0; frame < 12; ++frame) {
        world.frames(1);
        highest = std::max(highest, item->object().position().y);
    }
    EXPECT_EQ(highest > contactHeight + 0.05f, c.pushedUp);
    EXPECT_EQ(pieces->activeSelf(), c.broken);
    // Breaking takes the item out of play: it loses its tag, rigidbody, collider and visible
    // model, while its own object stays and marks where the pieces must appear.
    EXPECT_EQ(item->object().tag(), c.broken ? "Untagged" : "Item");
    EXPECT_EQ(body() == nullptr, c.broken);
    EXPECT_EQ(item->object().children().front()->activeSelf(), !c.broken);
    EXPECT_EQ(item->object().getComponent<engine::Collider>()->enabled(), !c.broken);
    if (c.broken) {
        EXPECT_LT(glm::distance(pieces->position(), item->object().position()), 1e-4f);
    }
}

// An item breaks when it is both breakable and at the feet. A sturdy one there is pushed up
// instead, and on a wall or the floor even a breakable item just plays the drop sound.
INSTANTIATE_TEST_SUITE_P(
    Targets, FirstContact,
    ::testing::Values(ContactCase{"breakableAtTheMothersFeet", Target::Feet, true, true, true,
                                  false},
                      ContactCase{"sturdyAtTheMothersFeet", Target::Feet, false, true, false, true},
                      ContactCase{"breakableAtAWall", Target::Wall, true, false, false, false},
                      ContactCase{"sturdyOnTheFloor", Target::Floor, false, false, false, false},
                      ContactCase{"breakableOnTheFloor", Target::Floor, true, false, false, false}),
    CaseName());

TEST_F(ItemTest, onlyTheFirstContactAfterAThrowCounts) {
    start({0.0f, 1.2f, 0.0f});
    scene.look({0.0f, -1.0f, 0.0f});
    item->ThrowBox();
    ASSERT_TRUE(untilLanded(2.0));
    // Lifting the landed item makes it fall and strike the floor again without a new throw. A
    // count of one needs the first sound to be still playing after these 1.5 seconds and no second
    // one beside it.
    item->object().setPosition({0.0f, 3.0f, 0.0f});
    world.advance(1.5);
    EXPECT_EQ(sounds().size(), 1u);
    EXPECT_TRUE(item->hasLanded);
}

TEST_F(ItemTest, contactsWhileRestingOrCarriedChangeNothing) {
    // The item drops onto the crate from above, which gives it a contact that no throw came
    // before. Later it is carried while the eye moves, and that must not count as landing either.
    start({0.0f, 2.0f, 1.0f}, [&](engine::Scene& s) {
        scene.addBlock(s, "Crate", {0.3f, 0.0f, 1.2f}, {0.6f, 1.4f, 0.6f});
    });
    world.advance(1.5);
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(item->hasLanded);
    item->PikBox(*scene.carry[0]);
    scene.eye->setPosition({0.0f, 1.5f, 1.5f});
    world.advance(1.0);
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(item->attack);
    EXPECT_FALSE(item->hasLanded);
}

TEST_F(ItemTest, thePickMovesAndTurnsTheItemIntoTheHandOverHalfASecond) {
    start({1.0f, 0.1f, 2.0f});
    item->object().setRotation(glm::angleAxis(2.0f, glm::normalize(Vec3(1.0f, 1.0f, 0.0f))));
    // ItemPicked is static and outlives a test's world, so it is cleared here to keep an earlier
    // test from deciding the result.
    game::ItemPick::ItemPicked = false;
    item->PikBox(*scene.carry[0]);
    EXPECT_TRUE(body()->isKinematic);
    EXPECT_FALSE(body()->useGravity);
    EXPECT_EQ(item->object().parent(), scene.carry[0]);
    world.advance(0.25);
    const float halfWay = glm::length(item->object().localPosition());
    EXPECT_GT(halfWay, 0.05f);
    EXPECT_FALSE(game::ItemPick::ItemPicked);
    // 0.25 + 0.27 = 0.52 seconds, just past the half second the move takes.
    world.advance(0.27);
    EXPECT_LT(glm::length(item->object().localPosition()), 1e-5f);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_GT(std::abs(glm::dot(item->object().localRotation(), engine::kIdentity)), 0.99999f);
    EXPECT_TRUE(game::ItemPick::ItemPicked);
    item->ThrowBox();
    EXPECT_FALSE(game::ItemPick::ItemPicked);
}

// A throw before the item reached the hand sends it from where it was.
TEST_F(ItemTest, aThrowDuringTheMoveToTheHandFliesFromWhereTheItemWas) {
    start({3.0f, 0.1f, 2.0f});
    item->PikBox(*scene.carry[0]);
    world.advance(0.1);
    const Vec3 from = item->object().position();
    item->ThrowBox();
    world.frames(3);
    // The level throw leaves at (0, 5, 10), about 11.2 units per second, so three frames cover
    // roughly 0.56 units. The limit of 1 leaves some slack around that.
    EXPECT_LT(glm::distance(item->object().position(), from), 1.0f);
    EXPECT_EQ(item->object().parent(), nullptr);
}

TEST_F(ItemTest, inFlightItSpinsAndLogsOncePerFrame) {
    start({0.0f, 1.5f, 0.0f});
    scene.look({0.0f, 1.0f, 0.0f});
    // Cleared right before the throw, so ten flight frames must give exactly ten lines.
    world.log.clear();
    item->ThrowBox();
    world.frames(10);
    EXPECT_EQ(world.log.count("Is this works?"), 10u);
    EXPECT_GT(glm::length(body()->angularVelocity()), 0.0f);
    // Thrown straight up at 15 units per second, the item needs a little over 3 seconds to come
    // back down under ordinary gravity, so 4 are enough.
    ASSERT_TRUE(untilLanded(4.0));
    world.log.clear();
    world.frames(10);
    EXPECT_EQ(world.log.count("Is this works?"), 0u);
}

} // namespace
