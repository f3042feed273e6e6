/*
 * Moves objects in and out of trigger zones and checks which enter, stay and exit messages each
 * side hears, and in what order. The fixture's start places a zone and a visitor, each with a
 * ContactLog that records what it hears as text, and lets a test add more to the same scene.
 * Positions take effect with the next physics step, while hiding an object or disabling a collider
 * ends the contact inside that very call. Two parameterised suites repeat the check for different
 * shapes and kinds of body.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/physics/Rigidbody.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>

using engine::Scene;
using engine::SceneObject;
using engine::Vec3;

namespace {

// The zone spans -1 to 1 on each axis, so the visitor here is several metres clear of it.
const Vec3 kOutside{5, 0, 0};
const Vec3 kInside{0.5f, 0, 0};

// A 2 m trigger zone at the origin and a small ball outside it; both write
// down what they hear.
class Trigger : public ::testing::Test {
protected:
    // The extra set-up runs last, when zone and visitor already exist, so it may add components to
    // them. It also means the fixture's zone is made before the ones a test adds.
    void start(const std::function<void(Scene&)>& more = {}) {
        world.start([&](Scene& s) {
            auto& box = addBox(s, "Zone", {0, 0, 0}, Vec3(2.0f));
            box.isTrigger = true;
            zone = &box.object();
            zoneLog = &zone->addComponent<ContactLog>();
            visitor = &addSphere(s, "Visitor", kOutside).object();
            visitorLog = &visitor->addComponent<ContactLog>();
            if (more) more(s);
        });
    }
    // At 50 frames a second each frame holds one physics step.
    void steps(int count) { world.frames(count, 50.0f); }

    TestWorld world;
    SceneObject* zone = nullptr;
    SceneObject* visitor = nullptr;
    ContactLog* zoneLog = nullptr;
    ContactLog* visitorLog = nullptr;
};

TEST_F(Trigger, bothObjectsHearEnterThenStayThenExit) {
    start();
    steps(2);
    // Two steps apart from each other leave no trace, so the events below start with the entry.
    EXPECT_TRUE(zoneLog->events.empty());
    visitor->setPosition(kInside);
    // Three steps inside give one enter and two stays: the step that finds the overlap reports the
    // enter and no stay with it.
    steps(3);
    visitor->setPosition(kOutside);
    // The first step outside reports the exit and the second adds nothing.
    steps(2);
    const std::vector<std::string> zoneHeard{"enter Visitor", "stay Visitor", "stay Visitor",
                                             "exit Visitor"};
    EXPECT_EQ(zoneLog->events, zoneHeard);
    EXPECT_EQ(visitorLog->events,
              (std::vector<std::string>{"enter Zone", "stay Zone", "stay Zone", "exit Zone"}));
}

TEST_F(Trigger, aListenerAddedWhileTheyTouchHearsTheStaysFromThen) {
    // Away from the others, a zone and a ball that nothing of theirs listens to.
    SceneObject* quiet = nullptr;
    start([&](Scene& s) {
        auto& box = addBox(s, "Quiet", {8, 0, 0}, Vec3(2.0f));
        box.isTrigger = true;
        quiet = &box.object();
        addSphere(s, "Ball", {8, 0, 0});
    });
    steps(3);
    // The contact has lasted for steps by now. Since the enter is past, the new log must begin
    // with a stay, which needs the contact to be tracked even while nobody listens.
    auto& late = quiet->addComponent<ContactLog>();
    steps(2);
    EXPECT_EQ(late.events, (std::vector<std::string>{"stay Ball", "stay Ball"}));
}

TEST_F(Trigger, everyComponentOfTheObjectHearsItEvenADisabledOne) {
    ContactLog* second = nullptr;
    start([&](Scene&) {
        second = &zone->addComponent<ContactLog>();
        // Disabling a component does not cut it off from trigger messages; only the collider's
        // state or the object's ends a contact.
        second->setEnabled(false);
    });
    visitor->setPosition(kInside);
    steps(1);
    EXPECT_EQ(zoneLog->count("enter Visitor"), 1u);
    EXPECT_EQ(second->count("enter Visitor"), 1u);
}

TEST_F(Trigger, overlapIsByTheRealShapesNotTheirBoundingBoxes) {
    // Just off the zone's corner: the bounding boxes overlap, the shapes do not.
    start();
    // The zone's corner is at (1, 1, 1), so the ball's middle is 0.2 * sqrt(3), about 0.35 m, away
    // from it, more than its radius of 0.25. On each axis taken alone it is only 0.2 away, which
    // is why the boxes overlap.
    visitor->setPosition({1.2f, 1.2f, 1.2f});
    steps(2);
    EXPECT_TRUE(zoneLog->events.empty());
    // Straight ahead of a face the middle is 0.1 m away, within the radius.
    visitor->setPosition({1.1f, 0.0f, 0.0f});
    steps(1);
    EXPECT_EQ(zoneLog->events, std::vector<std::string>{"enter Visitor"});
}

TEST_F(Trigger, hidingTheZoneEndsTheContactAtOnceAndShowingItBeginsAnother) {
    start();
    visitor->setPosition(kInside);
    steps(2);
    zone->setActive(false);
    // Checked without a step: setActive itself delivers the exit.
    EXPECT_EQ(visitorLog->events.back(), "exit Zone");
    EXPECT_EQ(zoneLog->count("exit Visitor"), 0u) << "a hidden object hears nothing";
    steps(2);
    // The steps after hiding must not report the same exit again.
    EXPECT_EQ(visitorLog->count("exit Zone"), 1u);
    zone->setActive(true);
    steps(1);
    // Showing the zone again starts a new contact, so a second enter follows instead of a stay.
    EXPECT_EQ(visitorLog->count("enter Zone"), 2u);
}

TEST_F(Trigger, destroyingEitherSideTellsTheOtherItLeft) {
    // A second ball stays inside, so that someone is left to hear the zone go after the visitor is
    // gone.
    start([](Scene& s) { addSphere(s, "Second", kInside).object().addComponent<ContactLog>(); });
    visitor->setPosition(kInside);
    steps(2);
    visitor->destroy();
    // The destruction is carried through while this frame runs; the exit is looked for only
    // afterwards.
    steps(1);
    EXPECT_EQ(zoneLog->count("exit Visitor"), 1u);
    SceneObject* second = world.scene().find("Second");
    zone->destroy();
    steps(1);
    EXPECT_EQ(second->getComponent<ContactLog>()->count("exit Zone"), 1u);
}

TEST_F(Trigger, disablingTheZoneColliderEndsTheContactForBothSides) {
    start();
    visitor->setPosition(kInside);
    steps(1);
    zone->getComponent<engine::Collider>()->setEnabled(false);
    // Unlike hiding, this leaves the zone's object active, so it hears the exit as well, and
    // neither side needs a step for it.
    EXPECT_EQ(zoneLog->events.back(), "exit Visitor");
    EXPECT_EQ(visitorLog->events.back(), "exit Zone");
}

TEST_F(Trigger, aZoneThatHidesWhatEntersHearsItLeave) {
    class Swallow : public engine::Component {
    protected:
        // Ends the contact from within the message that announces it, so the code delivering the
        // messages has to cope with its contacts changing under it.
        void onTriggerEnter(engine::Collider& other) override { other.object().setActive(false); }
    };
    start([&](Scene&) { zone->addComponent<Swallow>(); });
    visitor->setPosition(kInside);
    steps(2);
    EXPECT_FALSE(visitor->activeInHierarchy());
    // No stay may come in between, and the exit must arrive although the visitor caused it while
    // its enter was being delivered.
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter Visitor", "exit Visitor"}));
}

TEST_F(Trigger, zonesLeftAtOnceAreHeardInTheOrderTheyWereMade) {
    constexpr int kZones = 12;
    // Starts with the fixture's own zone, which was made first; the twelve others follow in the
    // loop.
    std::vector<std::string> exits{"exit Zone"};
    start([&](Scene& s) {
        for (int i = 0; i < kZones; ++i) {
            // With twelve zones the order of making differs from the order of names, where Zone10
            // would come before Zone2.
            const std::string name = fmt::format("Zone{}", i);
            addBox(s, name, {0, 0, 0}, Vec3(2.0f)).isTrigger = true;
            exits.push_back("exit " + name);
        }
    });
    // Picks the exits out of the visitor's log and empties it, so that the second round is not
    // mixed with the first.
    const auto heardExits = [&] {
        std::vector<std::string> heard;
        for (const std::string& event : visitorLog->events)
            if (event.starts_with("exit")) heard.push_back(event);
        visitorLog->events.clear();
        return heard;
    };
    visitor->setPosition(kInside);
    steps(2);
    visitor->setPosition(kOutside);
    steps(1);
    EXPECT_EQ(heardExits(), exits) << "walked out";
    visitor->setPosition(kInside);
    steps(2);
    // Takes the other way out, at once and without a step; the order must be the same as for
    // walking out.
    visitor->getComponent<engine::Collider>()->setEnabled(false);
    EXPECT_EQ(heardExits(), exits) << "its collider switched off";
}

TEST_F(Trigger, twoCollidersOfOneObjectNeverMeet) {
    // The sphere sits in the middle of the zone's own box, yet sharing an object keeps the two
    // from being a contact.
    start([&](Scene&) { zone->addComponent<engine::SphereCollider>(); });
    steps(2);
    EXPECT_TRUE(zoneLog->events.empty());
}

struct VisitorCase {
    const char* name;
    // Has to make an object named Guest, as the tests look for it under that name.
    std::function<void(Scene&)> place;
};

class WhatEntersAZone : public Trigger, public ::testing::WithParamInterface<VisitorCase> {};

TEST_P(WhatEntersAZone, isHeardByTheZone) {
    start(GetParam().place);
    // Long enough for the falling guest: it has 1.75 m to drop before it touches the zone's top at
    // y = 1, which takes about 0.6 s.
    world.advance(1.0);
    EXPECT_EQ(zoneLog->count("enter Guest"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WhatEntersAZone,
    ::testing::Values(
        VisitorCase{"staticSolidPlacedInside",
                    [](Scene& s) {
                        // Has no rigid body and never moves, so being there from the start must be
                        // enough to count as entering.
                        addBox(s, "Guest", {0, 0, 0.5f}, Vec3(0.2f));
                    }},
        VisitorCase{"anotherTrigger",
                    [](Scene& s) {
                        // Both sides are triggers here, and they still hear each other.
                        addSphere(s, "Guest", {0.5f, 0, 0}).isTrigger = true;
                    }},
        VisitorCase{"fallingBody",
                    [](Scene& s) {
                        addSphere(s, "Guest", {0, 3, 0}).object().addComponent<engine::Rigidbody>();
                    }},
        VisitorCase{
            "kinematicBody",
            [](Scene& s) {
                auto& body =
                    addSphere(s, "Guest", {0, 0, 0}).object().addComponent<engine::Rigidbody>();
                // Keeps gravity from carrying the body out of the zone.
                body.isKinematic = true;
            }}),
    CaseName());

// Carried across the zone a tenth of a metre a step, each guest reaching
// 0.25 m ahead of its middle: it is inside from 1.2 m before the zone's
// middle until 1.2 m past it, and hears a stay every step in between.
class WhatCrossesAZone : public Trigger, public ::testing::WithParamInterface<VisitorCase> {};

TEST_P(WhatCrossesAZone, isInsideWhileItsShapeOverlapsTheZone) {
    start(GetParam().place);
    SceneObject* guest = world.scene().find("Guest");
    std::vector<std::string> heard;
    // Forty-one positions from -2 to 2, one step at each.
    for (int step = 0; step <= 40; ++step) {
        const float x = -2.0f + 0.1f * static_cast<float>(step);
        guest->setPosition({x, 0, 0});
        // Tells a step that added an event from one that added none; otherwise the last event
        // would be noted again at later positions.
        const std::size_t before = zoneLog->events.size();
        steps(1);
        if (zoneLog->events.size() > before && zoneLog->events.back() != "stay Guest")
            heard.push_back(fmt::format("{} at {:.1f}", zoneLog->events.back(), x));
    }
    // At -1.3 the guest reaches to -1.05, just short of the zone's face at -1, and at -1.2 it
    // reaches to -0.95. The way out mirrors this: it still overlaps at 1.2 and is clear at 1.3.
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Guest at -1.2", "exit Guest at 1.3"}));
    // From -1.2 to 1.2 there are 25 steps inside; the first is the enter and the other 24 are
    // stays.
    EXPECT_EQ(zoneLog->count("stay Guest"), 24u);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, WhatCrossesAZone,
    ::testing::Values(
        VisitorCase{"triggerSphere",
                    [](Scene& s) { addSphere(s, "Guest", kOutside).isTrigger = true; }},
        VisitorCase{"solidSphere", [](Scene& s) { addSphere(s, "Guest", kOutside); }},
        VisitorCase{"standingTriggerCapsule",
                    [](Scene& s) {
                        auto& body =
                            s.createObject("Guest").addComponent<engine::CapsuleCollider>();
                        body.isTrigger = true;
                        body.radius = 0.25f;
                        // The height runs upright, across the path, so along x the capsule reaches
                        // no further than its radius.
                        body.height = 1.5f;
                    }},
        VisitorCase{"capsuleLyingAcross",
                    [](Scene& s) {
                        auto& bar = s.createObject("Guest").addComponent<engine::CapsuleCollider>();
                        bar.radius = 0.25f;
                        // Lies with its long axis across the path, so it too reaches only its
                        // radius ahead and enters at the same place as the sphere.
                        bar.direction = 2;
                    }}),
    CaseName());

} // namespace
