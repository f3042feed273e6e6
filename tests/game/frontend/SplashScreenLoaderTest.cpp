/*
 * Shows a hidden loading panel and checks how its bar fills and when the new scene takes over.
 * build() starts the scene with the panel hidden and show() activates it, which is what sets the
 * loader going; tests may change the loader's fields in between. Frames last a sixtieth of a
 * second unless a test gives another length, so expected bar values follow from frame counts.
 */
#include "game/frontend/SplashScreenLoader.h"

#include "engine/ui/Slider.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Scene;
using game::SplashScreenLoader;

// A loading panel, hidden, whose loader brings in "Menu" (or "Saved").
class LoadingPanel : public ::testing::Test {
protected:
    void SetUp() override {
        world.addScene("Menu", [](Scene& s) { s.createObject("MenuThing"); });
        world.addScene("Saved", [](Scene& s) { s.createObject("SavedThing"); });
    }
    void build(float minLoadTime) {
        world.start([this, minLoadTime](Scene& s) {
            panel = &s.createObject("Panel");
            // Hidden before the loader is added, so that loading cannot begin until show().
            panel->setActive(false);
            // The bar stands on an object of its own, outside the panel, so hiding the panel does
            // not hide it.
            bar = &s.createObject("Bar").addComponent<engine::Slider>();
            loader = &panel->addComponent<SplashScreenLoader>();
            loader->loadingBar = *bar;
            loader->minLoadTime = minLoadTime;
            loader->scenename = "Menu";
        });
    }
    void show() { panel->setActive(true); }
    std::string running() { return world.scene().name(); }

    TestWorld world;
    engine::SceneObject* panel = nullptr;
    engine::Slider* bar = nullptr;
    SplashScreenLoader* loader = nullptr;
};

// The value is frames / 60 / minLoadTime: 120 frames are 2 seconds, and 2 of 8 seconds give 0.25.
struct BarAt {
    const char* name;
    float minLoadTime;
    int frames;
    float value;
};

class LoaderBar : public LoadingPanel, public ::testing::WithParamInterface<BarAt> {};

// The bar shows time, not the load's progress, which is done in a frame.
TEST_P(LoaderBar, fillsByFrameTimeOverTheMinimumLoadTime) {
    build(GetParam().minLoadTime);
    show();
    world.frames(GetParam().frames);
    // One frame of an eight second load moves the bar by 1/480, about 0.002, so this tolerance
    // catches an error of a single frame.
    EXPECT_NEAR(bar->value(), GetParam().value, 1e-4f);
    EXPECT_EQ(running(), "Test");
}

INSTANTIATE_TEST_SUITE_P(Times, LoaderBar,
                         ::testing::Values(BarAt{"a quarter of eight seconds", 8.0f, 120, 0.25f},
                                           BarAt{"half of eight seconds", 8.0f, 240, 0.5f},
                                           BarAt{"a frame short of eight seconds", 8.0f, 479,
                                                 479.0f / 480.0f},
                                           BarAt{"half of two seconds", 2.0f, 60, 0.5f}),
                         CaseName());

TEST_F(LoadingPanel, theNewSceneNeverTakesOverBeforeTheMinimumTime) {
    build(8.0f);
    show();
    world.frames(479);
    EXPECT_EQ(running(), "Test");
    // The 480th frame completes the eight seconds; the other two leave room for the scene change
    // itself.
    world.frames(3);
    EXPECT_EQ(running(), "Menu");
}

TEST_F(LoadingPanel, noMinimumTimeFillsTheBarAtOnceAndTakesOverOnceLoaded) {
    build(0.0f);
    show();
    // Read before any frame has run, so the bar must be filled while the panel is being activated.
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    world.frames(2);
    EXPECT_EQ(running(), "Menu");
}

TEST_F(LoadingPanel, aFrameLongerThanWhatIsLeftShowsTheBarFull) {
    build(1.0f);
    show();
    world.frames(1, 0.5f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
}

TEST_F(LoadingPanel, aPausedGameHoldsTheBarAndTheNewScene) {
    build(1.0f);
    show();
    world.advance(0.5);
    world.engine().time().setTimeScale(0.0f);
    const float held = bar->value();
    // Five seconds is far beyond the half second still missing, so a loader that ignored the time
    // scale would have finished.
    world.advance(5.0);
    EXPECT_FLOAT_EQ(bar->value(), held);
    EXPECT_EQ(running(), "Test");
    world.engine().time().setTimeScale(1.0f);
    world.advance(1.0);
    EXPECT_EQ(running(), "Menu");
}

TEST_F(LoadingPanel, hiddenBeforeTheBarIsFullItNeverLetsTheSceneTakeOver) {
    build(1.0f);
    show();
    world.advance(0.5);
    panel->setActive(false);
    // Half a second was left when the panel was hidden, so three seconds would be ample if the
    // wait went on.
    world.advance(3.0);
    EXPECT_EQ(running(), "Test");
}

TEST_F(LoadingPanel, eachShowingLoadsAgain) {
    build(1.0f);
    show();
    world.advance(0.5);
    panel->setActive(false);
    show();
    // The first showing had brought the bar to about one half, so a value under 0.1 means that
    // progress was dropped. The second showing then needs its full second again.
    EXPECT_LT(bar->value(), 0.1f) << "the bar starts over";
    world.advance(1.1);
    EXPECT_EQ(running(), "Menu");
}

struct Stored {
    const char* name;
    const char* sceneName; // nullptr: absent
    const char* loaded;
    // Tested as exactly one log line or none, so any other message logged during the load fails
    // the case too.
    bool warned;
};

class LoaderSceneKey : public LoadingPanel, public ::testing::WithParamInterface<Stored> {};

TEST_P(LoaderSceneKey, loadsTheStoredSceneWhenItIsInTheBuild) {
    if (GetParam().sceneName) world.settings().setString("SceneName", GetParam().sceneName);
    build(0.0f);
    // Set after build(), while the panel is still hidden; the loader has to read it when shown.
    loader->sceneNameKey = "SceneName";
    show();
    world.frames(2);
    EXPECT_EQ(running(), GetParam().loaded);
    EXPECT_EQ(world.log.lines().size(), GetParam().warned ? 1u : 0u);
}

// A stored name that is no registered scene, such as "../x", falls back to scenename and leaves
// one log line; an absent key falls back silently.
INSTANTIATE_TEST_SUITE_P(Keys, LoaderSceneKey,
                         ::testing::Values(Stored{"absent", nullptr, "Menu", false},
                                           Stored{"a scene of the build", "Saved", "Saved", false},
                                           Stored{"no scene of the build", "../x", "Menu", true}),
                         CaseName());

} // namespace
