/*
 * Checks that the television zone runs its picture and the father's animation only while the
 * player is in it. Both start switched off; the tests walk the player and a visitor in and out and
 * look at the two together. The visitor's tag varies, to show that neither his coming nor his
 * going counts.
 */
#include "game/watchers/TV.h"

#include "engine/animation/Animator.h"
#include "game/support/Zones.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::SceneObject;
using engine::Vec3;

constexpr Vec3 kNearTheTv{10.0f, 0.0f, 0.0f};
constexpr Vec3 kAway{0.0f, 0.0f, 0.0f};

// The zone before the television, its picture off and the father frozen as
// the level authors them, and the player and someone else away from it.
class TelevisionZone : public ::testing::TestWithParam<const char*> {
protected:
    // Takes the visitor's tag as an argument instead of reading GetParam, because the plain TEST_F
    // below shares this fixture and has no parameter.
    void start(const char* tag) {
        world.start([&](engine::Scene& scene) {
            picture = &scene.createObject("Picture");
            picture->setActive(false);
            SceneObject& father = scene.createObject("Father");
            fatherAnimator = &father.addComponent<engine::Animator>();
            fatherAnimator->setEnabled(false);
            auto& tv =
                triggerZone(scene, "TVZone", "Untagged", kNearTheTv).addComponent<game::TV>();
            tv.tv = picture;
            // The zone is given the father's object, not his Animator; the tests watch the
            // Animator itself.
            tv.fatherAnim = &father;
            player = &walker(scene, "Player", "Player", kAway);
            visitor = &walker(scene, "Visitor", tag, kAway, true);
        });
        world.frames(1);
    }
    bool running() const { return picture->activeSelf() && fatherAnimator->enabled(); }
    // Not the opposite of running(): if only one of the picture and the animation were on, both
    // checks would fail.
    bool stopped() const { return !picture->activeSelf() && !fatherAnimator->enabled(); }

    TestWorld world;
    SceneObject* picture = nullptr;
    engine::Animator* fatherAnimator = nullptr;
    SceneObject* player = nullptr;
    SceneObject* visitor = nullptr;
};

// Leaving must take effect within walkTo's own two frames, while starting is given one frame more.
// The second visit shows that leaving does not switch the zone off for good.
TEST_F(TelevisionZone, runsWhileThePlayerIsNearFreezesWhenHeLeavesAndResumesWhenHeIsBack) {
    start("Enemy");
    walkTo(world, *player, kNearTheTv);
    world.frames(1);
    EXPECT_TRUE(running());
    walkTo(world, *player, kAway);
    EXPECT_TRUE(stopped());
    world.advance(1.0);
    EXPECT_TRUE(stopped());
    walkTo(world, *player, kNearTheTv);
    world.frames(1);
    EXPECT_TRUE(running());
}

// First the visitor stands in the zone alone and nothing starts. Then he leaves while the player
// is there, and his leaving must not stop what the player started.
TEST_P(TelevisionZone, anyoneElseComingOrGoingChangesNothing) {
    start(GetParam());
    walkTo(world, *visitor, kNearTheTv);
    world.advance(1.0);
    EXPECT_TRUE(stopped());
    walkTo(world, *player, kNearTheTv);
    walkTo(world, *visitor, kAway);
    EXPECT_TRUE(running());
}

INSTANTIATE_TEST_SUITE_P(Tags, TelevisionZone, ::testing::Values("Enemy", "Item"), CaseName());

} // namespace
