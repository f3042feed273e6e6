/*
 * Pins down the order in which components receive their lifecycle calls. Recording components
 * append their label and the callback's name to one shared journal, and each test starts a world,
 * runs frames and compares the journal with the exact sequence expected. Other small components
 * act from inside a callback, by adding a component, keeping their object across scenes or
 * switching another component on, to show that the walk over the components copes with changes
 * made during it. Tests clear the journal midway when the calls of the start are not their
 * subject.
 */
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::Scene;
using engine::SceneObject;

namespace {

// Shared by all recorders, so it shows the order between components as well as within one. It
// outlives each test's world, and components torn down with the world can still write to it.
std::vector<std::string> journal;

class Recorder : public engine::Component {
public:
    std::string label;

protected:
    void awake() override { journal.push_back(label + ".awake"); }
    void onEnable() override { journal.push_back(label + ".onEnable"); }
    void start() override { journal.push_back(label + ".start"); }
    void update() override { journal.push_back(label + ".update"); }
    void onDisable() override { journal.push_back(label + ".onDisable"); }
    void onDestroy() override { journal.push_back(label + ".onDestroy"); }
};

// The label is set after the component is added. That is early enough inside a world's start,
// where awake waits until the scene has been filled.
Recorder& recorder(Scene& scene, const std::string& label, SceneObject* parent = nullptr) {
    auto& r = scene.createObject(label, parent).addComponent<Recorder>();
    r.label = label;
    return r;
}

class Grown : public Recorder {
public:
    // Set in the constructor, because this component is added during another's awake, when its own
    // awake may run before the caller could set a label.
    Grown() { label = "grown"; }
};

// Grows its object at awake, as a controller that builds its own parts does.
class Grower : public engine::Component {
protected:
    // Does not record itself; only the component it adds shows up in the journal.
    void awake() override { object().addComponent<Grown>(); }
};

// Keeps its object alive through scene switches, as long-lived registries do.
class Keeper : public Recorder {
protected:
    // Records first, then has its object kept while the scene is still waking the others, which is
    // the disturbance the test is after.
    void awake() override {
        Recorder::awake();
        object().engine().scenes().keepAcrossScenes(object());
    }
};

// Switches another component on at its next update, as a panel's controller shows the panel.
class Switcher : public Recorder {
public:
    // Null means there is nothing to switch. It is cleared after use, so the switch happens in one
    // update only.
    Recorder* target = nullptr;
    // Chooses between showing the target's whole object and enabling just the component.
    bool showsItsObject = false;

protected:
    void update() override {
        // Recorded before the switch, so the target's calls follow this entry in the journal.
        Recorder::update();
        if (!target) return;
        if (showsItsObject)
            target->object().setActive(true);
        else
            target->setEnabled(true);
        target = nullptr;
    }
};

class Lifecycle : public ::testing::Test {
protected:
    // The journal outlives the tests, so what the previous one left has to go.
    void SetUp() override { journal.clear(); }
    TestWorld world;
};

TEST_F(Lifecycle, sceneStartRunsEveryAwakeAndOnEnableBeforeAnyStart) {
    world.start([](Scene& s) {
        recorder(s, "a");
        recorder(s, "b");
    });
    world.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.onEnable", "b.awake", "b.onEnable",
                                                 "a.start", "b.start", "a.update", "b.update"}));
}

TEST_F(Lifecycle, inactiveObjectWakesWhenFirstShownAndStartsBeforeItsFirstUpdate) {
    Recorder* hidden = nullptr;
    world.start([&](Scene& s) {
        hidden = &recorder(s, "h");
        // Hidden while the scene is still being filled, before any awake. The frame below then
        // leaves the journal empty: a hidden object does not even wake.
        hidden->object().setActive(false);
    });
    world.frames(1);
    EXPECT_TRUE(journal.empty());
    hidden->object().setActive(true);
    world.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"h.awake", "h.onEnable", "h.start", "h.update"}));
}

TEST_F(Lifecycle, hidingAParentDisablesTheChildAndDestroyingItEndsTheChild) {
    Recorder* parent = nullptr;
    Recorder* child = nullptr;
    world.start([&](Scene& s) {
        parent = &recorder(s, "p");
        child = &recorder(s, "c", &parent->object());
    });
    // Drops the calls of the start, so only those of hiding and destroying are compared.
    journal.clear();
    parent->object().setActive(false);
    EXPECT_FALSE(child->object().activeInHierarchy());
    parent->object().destroy();
    // Destruction is carried out in this frame. The objects are already disabled, so onDisable
    // does not come again, and the child ends before its parent.
    world.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.onDisable", "c.onDisable", "c.onDestroy",
                                                 "p.onDestroy"}));
}

TEST_F(Lifecycle, refReadsAsNoneOnceItsTargetIsDestroyed) {
    Recorder* r = nullptr;
    world.start([&](Scene& s) { r = &recorder(s, "r"); });
    engine::Ref<Recorder> ref(r);
    engine::Ref<SceneObject> objectRef(&r->object());
    r->object().destroy();
    EXPECT_EQ(ref.get(), r) << "destruction waits for the end of the callback";
    world.frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
}

TEST_F(Lifecycle, disabledComponentGetsNoUpdatesButKeepsItsObjectActive) {
    Recorder* r = nullptr;
    world.start([&](Scene& s) { r = &recorder(s, "r"); });
    r->setEnabled(false);
    // The start has already run start(), and its entry is dropped here with the rest. That is why
    // enabling the component again gives onEnable and update but no second start.
    journal.clear();
    world.frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{}));
    r->setEnabled(true);
    world.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.onEnable", "r.update"}));
}

TEST_F(Lifecycle, anAwakeThatAddsComponentsOrKeepsItsObjectLeavesTheStartIntact) {
    world.start([](Scene& s) {
        s.createObject("grower").addComponent<Grower>();
        s.createObject("keeper").addComponent<Keeper>().label = "keeper";
        recorder(s, "after");
    });
    world.frames(1);
    // The awakes follow the order in which the objects were made. The starts and updates do not:
    // the last object starts first, and the kept one updates first. Each component still gets each
    // call exactly once.
    EXPECT_EQ(journal, (std::vector<std::string>{"grown.awake", "grown.onEnable", "keeper.awake",
                                                 "keeper.onEnable", "after.awake", "after.onEnable",
                                                 "after.start", "grown.start", "keeper.start",
                                                 "keeper.update", "after.update", "grown.update"}));
}

struct SwitchOnCase {
    const char* name;
    // Whether the switcher is added before its target. Both objects are created in the same order
    // either way, so the order of the components alone makes the difference.
    bool switcherFirst;
    bool showsItsObject;
    std::vector<std::string> twoFrames;
};

class SwitchedOnMidFrame : public Lifecycle, public ::testing::WithParamInterface<SwitchOnCase> {};

TEST_P(SwitchedOnMidFrame, runsInTheSameFrameWhenItComesAfterTheOneThatSwitchedItOn) {
    Switcher* switcher = nullptr;
    Recorder* target = nullptr;
    world.start([&](Scene& s) {
        SceneObject& panel = s.createObject("panel");
        SceneObject& controller = s.createObject("controller");
        const auto addTarget = [&] {
            target = &panel.addComponent<Recorder>();
            target->label = "target";
        };
        if (!GetParam().switcherFirst) addTarget();
        switcher = &controller.addComponent<Switcher>();
        switcher->label = "switcher";
        if (GetParam().switcherFirst) addTarget();
        switcher->showsItsObject = GetParam().showsItsObject;
        if (GetParam().showsItsObject)
            panel.setActive(false);
        else
            target->setEnabled(false);
    });
    // A frame without a target gets the switcher's own start out of the way; the target is set
    // after the journal is cleared, so the switch falls in the first of the two frames compared.
    world.frames(1);
    journal.clear();
    switcher->target = target;
    world.frames(2);
    EXPECT_EQ(journal, GetParam().twoFrames);
}

// A target that comes after the switcher updates in the same frame, so twice in two frames. One
// that comes before it has had its turn and updates only in the second frame, ahead of the
// switcher. Targets on a hidden object also wake first; disabled ones woke at the start.
INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchedOnMidFrame,
    ::testing::Values(SwitchOnCase{"enabledByAnEarlierOne",
                                   true,
                                   false,
                                   {"switcher.update", "target.onEnable", "target.start",
                                    "target.update", "switcher.update", "target.update"}},
                      SwitchOnCase{"shownByAnEarlierOne",
                                   true,
                                   true,
                                   {"switcher.update", "target.awake", "target.onEnable",
                                    "target.start", "target.update", "switcher.update",
                                    "target.update"}},
                      SwitchOnCase{"enabledByALaterOne",
                                   false,
                                   false,
                                   {"switcher.update", "target.onEnable", "target.start",
                                    "target.update", "switcher.update"}},
                      SwitchOnCase{"shownByALaterOne",
                                   false,
                                   true,
                                   {"switcher.update", "target.awake", "target.onEnable",
                                    "target.start", "target.update", "switcher.update"}}),
    CaseName());

} // namespace
