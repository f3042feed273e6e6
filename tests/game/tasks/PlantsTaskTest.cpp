/*
 * Checks the plant and packaging side task on a small level built in code. The seedling's end of
 * animation reports to the planter, the planter's hand-over shows the packed message and the
 * packing stand, and the finished package shows its ready message and marks the buyer. The
 * animation callbacks are called directly, so no test has to wait for a clip to play. Most steps
 * go through the level's message board, and the last test runs the same components without one.
 * Timed checks look just before and just after the moment a message should vanish.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/level/GameControll.h"
#include "game/level/GamePlayManager.h"
#include "game/level/StoryLevel.h"
#include "game/support/Zones.h"
#include "game/tasks/PlantChildController.h"
#include "game/tasks/PlantsController.h"
#include "game/tasks/SPackagingScript.h"
#include "game/tasks/TriggerManager.h"
#include "kit/PlayerController.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::SceneObject;
using engine::Vec3;

// Ten units from the spot below and far from the spawn, so the two-unit zone is entered and left
// only when a test moves the player.
constexpr Vec3 kStandAt{30.0f, 0.0f, 0.0f};
constexpr Vec3 kAway{30.0f, 0.0f, -10.0f};

// Switched off before the caller adds components, so their enable hook first runs when a test
// shows the object.
SceneObject& hidden(engine::Scene& scene, const char* name, SceneObject* parent = nullptr) {
    SceneObject& object = scene.createObject(name, parent);
    object.setActive(false);
    return object;
}

// Notes whether the player's controls were back when its object was shown.
class ShownAfterControls : public engine::Component {
public:
    std::vector<SceneObject*> controls;
    // Stays empty until the object is shown, which keeps "not shown at all" apart from "shown too
    // early". Each further showing overwrites it.
    std::optional<bool> controlsBack;

protected:
    // Runs at the moment the object is shown, which catches an order of steps that a check made
    // afterwards could not see. With no controls listed the answer is true.
    void onEnable() override {
        controlsBack = true;
        for (const SceneObject* control : controls)
            if (!control->activeSelf()) controlsBack = false;
    }
};

// The side task's objects: the planter playing its planting animation with
// its planting child, the plants and the box it hands over to, hidden; the
// package's ready message, hidden.
struct PlantTask {
    // The package object must already have its Animator, because it is looked up here and not
    // added. The other objects are created in the given scene, and the pointers below refer to
    // them.
    void build(engine::Scene& scene, engine::SceneObject& packageObject) {
        SceneObject& planterObject = scene.createObject("Planter");
        planterAnimation = &planterObject.addComponent<engine::Animator>();
        planter = &planterObject.addComponent<game::PlantsController>();
        for (const char* name : {"Rose", "Tulip"})
            plants.push_back(&hidden(scene, name, &planterObject));
        planter->plants.assign(plants.begin(), plants.end());
        planter->anim = planterAnimation;
        box = &hidden(scene, "Box");
        planter->child = box;
        seedling = &scene.createObject("Seedling", &planterObject);
        seedling->addComponent<engine::Animator>();
        // The link back to the planter is how the seedling reports that its animation has ended.
        // One of the tests leaves it out on purpose.
        seedling->addComponent<game::PlantChildController>().plantsController = planter;

        packageAnimation = packageObject.getComponent<engine::Animator>();
        package = &packageObject.addComponent<game::SPackagingScript>();
        ready = &hidden(scene, "PackageReady");
        // Added while the message is hidden, so the probe's first answer comes from the real
        // showing and not from the setup.
        readyProbe = &ready->addComponent<ShownAfterControls>();
        package->message = ready;
    }

    // These pointers own nothing. They are set by build and can be used as long as the scene they
    // point into exists.
    game::PlantsController* planter = nullptr;
    engine::Animator* planterAnimation = nullptr;
    std::vector<SceneObject*> plants;
    SceneObject* box = nullptr;
    SceneObject* seedling = nullptr;
    game::SPackagingScript* package = nullptr;
    engine::Animator* packageAnimation = nullptr;
    SceneObject* ready = nullptr;
    ShownAfterControls* readyProbe = nullptr;
};

// The house level with the side task, the packing stand hidden away from
// the spawn, the packaging button hidden, the buyer unmarked.
class PlantsAndPackaging : public StoryTest {
protected:
    void SetUp() override {
        // The callback changes the level before it starts, so the components find their
        // references, tags and hidden objects already in place.
        startLevel({{"play", 1}}, false, [this](HouseLevel& level, StoryLevel& s) {
            engine::Scene& scene = level.control->object().scene();
            SceneObject& body = level.player->object();
            // The tag, the capsule and the trigger manager together make the player someone the
            // packing stand can notice.
            body.setTag("Player");
            body.addComponent<engine::CapsuleCollider>();
            body.addComponent<game::TriggerManager>().PStandbutton = s.packButton;
            s.packButton->setActive(false);
            s.sellerIndicator->setActive(false);
            stand = &triggerZone(scene, "PackingStand", "PStand", kStandAt);
            stand->setActive(false);
            // Created beside the packaging button, under the same parent.
            packedMessage = &hidden(scene, "PackedMessage", s.packButton->parent());
            seller = &scene.createObject("Buyer");
            s.board->packedMessage = packedMessage;
            s.board->SPackTrigger = stand;
            s.board->seller = seller;
            task.build(scene, *s.pack);
            // Has to follow the build, which creates the probe.
            task.readyProbe->controls = s.controls;
        });
        world.frames(1);
    }
    SceneObject& player() { return house.player->object(); }
    // True when every control is shown, so a false result means at least one is hidden, not
    // necessarily all of them.
    bool controlsShown() const {
        for (const SceneObject* control : story.controls)
            if (!control->activeSelf()) return false;
        return true;
    }

    PlantTask task;
    SceneObject* stand = nullptr;
    SceneObject* packedMessage = nullptr;
    SceneObject* seller = nullptr;
};

TEST_F(PlantsAndPackaging, theEndOfThePlantingShowsThePlantsAndMakesThePlanterInteractable) {
    // Stands in for the end of the seedling's animation. The seedling hides itself, and the rest
    // of the change happens on the planter.
    task.seedling->getComponent<game::PlantChildController>()->FunctionCallAfterAnim();
    EXPECT_FALSE(task.planterAnimation->enabled());
    EXPECT_EQ(task.planter->object().tag(), "Interact");
    for (const SceneObject* plant : task.plants)
        EXPECT_TRUE(plant->activeSelf()) << plant->name();
    EXPECT_FALSE(task.seedling->activeSelf());
    // The end of planting and the hand-over are separate steps: the box and the stand must wait
    // for the second.
    EXPECT_FALSE(task.box->activeSelf()) << "the hand-over comes later";
    EXPECT_FALSE(stand->activeSelf());
}

TEST_F(PlantsAndPackaging, theHandOverShowsThePackedMessageForFiveSecondsAndThePackingStand) {
    task.planter->PlantChildOn();
    EXPECT_TRUE(task.box->activeSelf());
    EXPECT_FALSE(task.planterAnimation->enabled());
    EXPECT_TRUE(packedMessage->activeSelf());
    EXPECT_TRUE(stand->activeSelf());
    // This wait and the next end at 4.95 and 5.05 seconds, on either side of the five seconds. The
    // message goes, but the stand must stay for the player to walk to.
    world.advance(4.95);
    EXPECT_TRUE(packedMessage->activeSelf());
    world.advance(0.1);
    EXPECT_FALSE(packedMessage->activeSelf());
    EXPECT_TRUE(stand->activeSelf());
}

TEST_F(PlantsAndPackaging, aSecondHandOverWithinFiveSecondsHasItsTimerCutShort) {
    task.planter->PlantChildOn();
    world.advance(2.0);
    task.planter->PlantChildOn();
    // The first hand-over is at 0 seconds and the second at 2, so this reaches 5.05: past the
    // first timer, but short of the 7 seconds at which the second would end.
    world.advance(3.05);
    EXPECT_FALSE(packedMessage->activeSelf()) << "five seconds after the first";
    // Shown again by hand, so that a second timer would have something to hide. The clock then
    // runs to 8.05, beyond 7, and the message must still be there.
    packedMessage->setActive(true);
    world.advance(3.0);
    EXPECT_TRUE(packedMessage->activeSelf()) << "the second timer never fires";
}

// The task's messages stand where the board's do: each takes the place of
// the one shown before.
TEST_F(PlantsAndPackaging, itsMessagesAndTheBoardsTakeEachOthersPlace) {
    story.board->ShowMessage(story.sellMessage);
    task.planter->PlantChildOn();
    EXPECT_FALSE(story.sellMessage->activeSelf());
    EXPECT_TRUE(packedMessage->activeSelf());
    // Outlasts the sell message's own display time. The timer of a message that was already
    // replaced must not hide the one now in its place.
    world.advance(3.5);
    EXPECT_TRUE(packedMessage->activeSelf()) << "the sell message's time took it away";
    story.board->ShowMessage(story.keypick);
    EXPECT_FALSE(packedMessage->activeSelf());
    task.package->PlantChildOn();
    EXPECT_FALSE(story.keypick->activeSelf());
    EXPECT_TRUE(task.ready->activeSelf());
}

TEST_F(PlantsAndPackaging, packagingEndsWithTheControlsBackThenTheReadyMessageAndTheBuyerMarked) {
    task.planter->PlantChildOn();
    walkTo(world, player(), kStandAt);
    ASSERT_TRUE(story.packButton->activeSelf());
    // Starts the packaging as the button would, which takes the controls away and runs the
    // package's animation.
    story.board->SPackaging();
    ASSERT_FALSE(controlsShown());
    ASSERT_TRUE(task.packageAnimation->enabled());

    task.package->StopAnimation();
    // Fails both when the message was not shown and when it came up before the controls were back.
    EXPECT_EQ(task.readyProbe->controlsBack, std::optional<bool>(true));
    EXPECT_TRUE(task.ready->activeSelf());
    EXPECT_FALSE(task.packageAnimation->enabled());
    EXPECT_FALSE(stand->activeSelf());
    EXPECT_EQ(seller->tag(), "Interact");
    EXPECT_TRUE(story.sellerIndicator->activeSelf());
    // The stand was switched off with the player still on it, so leaving it has to be noticed over
    // the next frames before the button goes.
    world.frames(2);
    EXPECT_FALSE(story.packButton->activeSelf()) << "the stand is gone from under him";
    // The two frames above and these 4.9 seconds stay under five, and the next 0.2 go past it.
    world.advance(4.9);
    EXPECT_TRUE(task.ready->activeSelf());
    world.advance(0.2);
    EXPECT_FALSE(task.ready->activeSelf());
}

// A tag given to the zone, and whether a zone with that tag should count as the packing stand.
struct StandCase {
    const char* tag;
    bool isStand;
};

class ZoneUnderfoot : public PlantsAndPackaging, public ::testing::WithParamInterface<StandCase> {};

TEST_P(ZoneUnderfoot, onlyThePackingStandShowsThePackagingButtonWhileThePlayerIsOnIt) {
    // The tag is changed while the zone is still hidden, so the player cannot meet it under its
    // old tag.
    stand->setTag(GetParam().tag);
    stand->setActive(true);
    walkTo(world, player(), kStandAt);
    EXPECT_EQ(story.packButton->activeSelf(), GetParam().isStand);
    // Forced on so that leaving has something to hide. For "PStand" the button must go off again,
    // while for "Plant" it was off on the zone and must now stay on, because leaving such a zone
    // changes nothing.
    story.packButton->setActive(true);
    walkTo(world, player(), kAway);
    EXPECT_EQ(story.packButton->activeSelf(), !GetParam().isStand);
}

// The tag itself names each case, so a failing run shows which zone was misjudged.
INSTANTIATE_TEST_SUITE_P(Tags, ZoneUnderfoot,
                         ::testing::Values(StandCase{"PStand", true}, StandCase{"Plant", false},
                                           StandCase{"Untagged", false}),
                         [](const auto& c) { return caseName(c.param.tag); });

// Built in a bare world with no board. Each component must log a warning that names itself and its
// object, and still carry out the part of its work that does not need the board.
TEST(PlantsWithoutMessageBoard, warnAndStillDoWhatNeedsNoBoard) {
    TestWorld world;
    PlantTask task;
    world.start([&](engine::Scene& scene) {
        SceneObject& packageObject = scene.createObject("Package");
        packageObject.addComponent<engine::Animator>();
        task.build(scene, packageObject);
        // Left without a planter to report to, which is the case its warning is about.
        scene.createObject("Stray").addComponent<game::PlantChildController>();
    });
    world.frames(1);
    task.planter->PlantChildOn();
    task.package->StopAnimation();
    world.scene()
        .find("Stray")
        ->getComponent<game::PlantChildController>()
        ->FunctionCallAfterAnim();
    EXPECT_TRUE(
        world.log.contains("PlantsController on Planter: the level has no GamePlayManager"));
    EXPECT_TRUE(
        world.log.contains("SPackagingScript on Package: the level has no GamePlayManager"));
    EXPECT_TRUE(
        world.log.contains("PlantChildController on Stray: no plantsController to report to"));
    EXPECT_TRUE(task.box->activeSelf());
    EXPECT_TRUE(task.ready->activeSelf());
    // The seedling hides itself even though its report could not be delivered.
    EXPECT_FALSE(world.scene().find("Stray")->activeSelf());
    // The ready message still goes after five seconds, so its timer must not depend on the board.
    world.advance(5.1);
    EXPECT_FALSE(task.ready->activeSelf());
}

} // namespace
