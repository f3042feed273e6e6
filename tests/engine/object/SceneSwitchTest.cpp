/*
 * Checks how SceneManager replaces the running scene. A load or reload is only a request; the
 * switch comes at the end of a frame, so the tests ask, run frames and then look at the active
 * scene. SetUp registers "Next" beside the running "Test" scene, and further tests cover refused
 * scenes, background loading and objects kept through switches.
 */
#include "engine/object/SceneManager.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using engine::Scene;
using engine::SceneManager;

namespace {

// Reads the key "seen" at its start, as level controllers read flow keys.
class KeyReader : public engine::Component {
public:
    // Static, so that the value can be read without finding the component in the new scene.
    static inline int seenAtStart = -1;

protected:
    void awake() override { seenAtStart = settings().getInt("seen"); }
};

class Counter : public engine::Component {
public:
    int updates = 0;

protected:
    void update() override { ++updates; }
};

class SceneSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        world.addScene("Next",
                       [](Scene& s) { s.createObject("Reader").addComponent<KeyReader>(); });
        world.start([](Scene& s) { s.createObject("Old"); });
    }
    SceneManager& scenes() { return world.engine().scenes(); }
    std::string activeName() { return scenes().active()->name(); }

    TestWorld world;
};

TEST_F(SceneSwitch, happensAtTheEndOfTheFrameWithKeysWrittenAfterTheRequest) {
    // Other tests load "Next" as well and set this, so it is reset to a value that the awake has
    // to replace.
    KeyReader::seenAtStart = -1;
    scenes().load("Next");
    // Written after load() on purpose: the new scene wakes at the end of the frame and must see
    // the 7.
    world.settings().setInt("seen", 7);
    EXPECT_EQ(activeName(), "Test");
    world.frames(1);
    EXPECT_EQ(activeName(), "Next");
    EXPECT_EQ(KeyReader::seenAtStart, 7);
    EXPECT_EQ(world.scene().find("Old"), nullptr);
}

TEST_F(SceneSwitch, commitsTheSettingsStore) {
    world.settings().setInt("kept", 1);
    scenes().load("Next");
    world.frames(1);
    // A second store opened on the same file reads what is on disk, not what the running world
    // holds in memory.
    engine::Settings reopened(world.dataDir() / engine::Settings::kFileName);
    EXPECT_EQ(reopened.getInt("kept"), 1);
}

TEST_F(SceneSwitch, reloadBuildsTheRunningSceneAgainByItsBuildIndex) {
    scenes().load("Next");
    world.frames(1);
    Scene* first = scenes().active();
    const auto starts = scenes().startCount();
    scenes().reload();
    world.frames(1);
    // The first scene may be gone by now; its pointer is compared and never followed.
    EXPECT_NE(scenes().active(), first);
    EXPECT_EQ(scenes().startCount(), starts + 1);
    EXPECT_EQ(activeName(), "Next");
    EXPECT_EQ(scenes().active()->buildIndex(), scenes().buildIndexOf("Next"));
}

// An unregistered name is refused by load() itself, whereas the scene in the next test is
// registered and fails only when the switch tries to build it.
TEST_F(SceneSwitch, unknownSceneIsRefusedWithAnErrorAndNothingChanges) {
    EXPECT_FALSE(scenes().load("Nowhere"));
    world.frames(1);
    EXPECT_EQ(activeName(), "Test");
    EXPECT_TRUE(world.log.contains("Scene 'Nowhere' is not in the build"));
}

TEST_F(SceneSwitch, refusedSceneKeepsTheRunningOneAndLogsTheReason) {
    scenes().add("Broken", [](Scene&) { return engine::Refusal("Broken.json: bad"); });
    scenes().load("Broken");
    world.frames(1);
    EXPECT_EQ(activeName(), "Test");
    EXPECT_TRUE(world.log.contains("Broken.json: bad"));
}

TEST_F(SceneSwitch, backgroundLoadWaitsForActivation) {
    auto load = scenes().loadInBackground("Next");
    // Has to be set before a frame runs, or the switch could go ahead.
    load->allowActivation = false;
    world.frames(5);
    EXPECT_EQ(activeName(), "Test");
    // Progress halts at 0.9 however many frames pass, and reaches 1 only once the scene is active.
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    load->allowActivation = true;
    world.frames(1);
    EXPECT_EQ(activeName(), "Next");
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
}

TEST_F(SceneSwitch, keptObjectsLiveThroughEverySwitchAndKeepUpdating) {
    auto& keeper = world.scene().createObject("Keeper");
    auto& counter = keeper.addComponent<Counter>();
    // Only the parent is handed to keepAcrossScenes; the child has to come along with it.
    world.scene().createObject("Child", &keeper);
    scenes().keepAcrossScenes(keeper);
    engine::Ref<Counter> ref(counter);
    scenes().load("Next");
    world.frames(2);
    scenes().reload();
    world.frames(1);
    ASSERT_TRUE(ref);
    // Two frames around the load and one around the reload: each frame updates it exactly once,
    // with none lost or doubled at a switch.
    EXPECT_EQ(ref->updates, 3);
    EXPECT_NE(scenes().kept().find("Keeper/Child"), nullptr);
}

} // namespace
