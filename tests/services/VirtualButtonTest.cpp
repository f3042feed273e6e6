/*
 * Checks that a named input press clicks the on-screen button that carries the same name. The
 * press goes through the engine's input to the virtual button, then to the button's click list,
 * and ends in a counter the test can read.
 */
#include "services/VirtualButton.h"

#include "engine/object/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Describer.h"
#include "engine/ui/Button.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// Counts the clicks its button relays.
class Counter : public engine::Component {
public:
    int clicks = 0;
    // The click list finds the method by this name, so it has to match the one given in SetUp().
    void describe(engine::Describer& d) override { d.operation("Count", &Counter::Count); }
    void Count() { ++clicks; }
};

class VirtualButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.start([this](engine::Scene& s) {
            counter = &s.createObject("Counter").addComponent<Counter>();
            button = &s.createObject("PickButton");
            auto& onScreen = button->addComponent<engine::Button>();
            onScreen.onClick = {{counter, "Count"}};
            button->addComponent<services::VirtualButton>().button = "Pick";
        });
        world.frames(1);
    }
    // Held for three frames, so a click on each held frame would count 3. The frame after the
    // release keeps two presses apart.
    void press(const char* name) {
        world.engine().input().press(name);
        world.frames(3);
        world.engine().input().release(name);
        world.frames(1);
    }

    TestWorld world;
    Counter* counter = nullptr;
    engine::SceneObject* button = nullptr;
};

TEST_F(VirtualButtonTest, aPressOfItsNameClicksTheButtonOnceAndOnlyWhileItIsShown) {
    press("Pick");
    EXPECT_EQ(counter->clicks, 1);
    press("Throw");
    EXPECT_EQ(counter->clicks, 1);
    button->setActive(false);
    press("Pick");
    EXPECT_EQ(counter->clicks, 1);
    // Shown again first, so that the interactable flag alone can hold back the next click.
    button->setActive(true);
    button->getComponent<engine::Button>()->interactable = false;
    press("Pick");
    EXPECT_EQ(counter->clicks, 1);
}

} // namespace
