/*
 * Drives key rebinding through a live HUD scene and checks that the places that show a binding
 * agree: the static Bindings table, the stored settings, the on-screen button's label and the
 * message in ControlList. A test sets a request on ControlList, runs a frame so that it is carried
 * out, then reads the results. The last test skips the HUD and loads a Settings object straight
 * into the table.
 */
#include "HudScene.h"
#include "desktop/Bindings.h"
#include "engine/log/Log.h"
#include "engine/object/Systems.h"
#include "engine/platform/ControlList.h"
#include "engine/settings/Settings.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using desktop::Binding;
using desktop::Bindings;
using desktop::Trigger;

// The view owns no text, so compare it before the table changes again.
std::string_view boundTo(SDL_Scancode code) {
    const Binding* binding = Bindings::find({Trigger::Device::Key, code});
    return binding ? binding->name : "nothing";
}

// The HUD with its Interact and Crouch buttons, the controls published as the
// window publishes them; the table goes back to its defaults afterwards.
class Rebinding : public ::testing::Test {
protected:
    Rebinding() {
        engine::Scene& scene = hud.world.scene();
        interact = &hud.button(scene, "InteractButton", *hud.canvas, {0, 0}, {0, 0}, {10, 10});
        Bindings::publish(controls());
    }
    // The table is static and outlives the fixture; without this a rebinding would carry over into
    // the next test.
    ~Rebinding() override { Bindings::useStored(engine::Settings()); }

    engine::ControlList& controls() {
        return hud.world.engine().services().get<engine::ControlList>();
    }
    // The capture must be set before the tap, or the key would act as ordinary input.
    void pressFor(const char* action, SDL_Scancode code) {
        controls().capturing = action;
        controls().pad = false;
        hud.tapKey(code);
        hud.frame();
    }

    HudScene hud;
    engine::Button* interact = nullptr;
};

TEST_F(Rebinding, aKeyTakenFromAnotherActionSaysWhichItLeaves) {
    pressFor("Crouch", SDL_SCANCODE_E);
    EXPECT_EQ(boundTo(SDL_SCANCODE_E), "Crouch");
    EXPECT_EQ(boundTo(SDL_SCANCODE_C), "nothing") << "the new key stands alone";
    EXPECT_EQ(controls().message, "Crouch is now E; E leaves Interact");
    EXPECT_EQ(hud.world.settings().getString("Bind.Crouch.keys"), "key E");
    // A missing key would give "absent", so this also shows that the loss was written to the
    // store.
    EXPECT_EQ(hud.world.settings().getString("Bind.Interact.keys", "absent"), "");
    EXPECT_EQ(interact->keyLabel, "") << "Interact has no key left";
    EXPECT_TRUE(controls().capturing.empty());
}

TEST_F(Rebinding, theOnScreenButtonShowsTheReboundKey) {
    pressFor("Interact", SDL_SCANCODE_R);
    EXPECT_EQ(interact->keyLabel, "R");
    EXPECT_EQ(boundTo(SDL_SCANCODE_E), "nothing");
}

TEST_F(Rebinding, escapeKeepsTheKeysItHad) {
    pressFor("Interact", SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(boundTo(SDL_SCANCODE_E), "Interact");
    EXPECT_EQ(boundTo(SDL_SCANCODE_ESCAPE), "Pause");
    EXPECT_FALSE(hud.world.settings().hasKey("Bind.Interact.keys"));
}

TEST_F(Rebinding, resetGivesEveryActionItsDefaultKeysBack) {
    pressFor("Interact", SDL_SCANCODE_R);
    // Only a flag is raised here; the reset happens in the following frame.
    controls().resetAsked = true;
    hud.frame();
    EXPECT_EQ(boundTo(SDL_SCANCODE_E), "Interact");
    EXPECT_EQ(boundTo(SDL_SCANCODE_R), "nothing");
    EXPECT_FALSE(hud.world.settings().hasKey("Bind.Interact.keys"));
    EXPECT_EQ(interact->keyLabel, "E");
}

TEST_F(Rebinding, storedRebindingsAreInForceAtTheNextStartAndWhatDoesNotReadIsLeftOut) {
    // Must exist before useStored, which logs the entry it drops.
    engine::LogCapture log;
    engine::Settings stored;
    // Stored keys replace the defaults: R and mouse 2 are bound, NoSuchKey is dropped alone, and E
    // is freed.
    stored.setString("Bind.Interact.keys", "key R; key NoSuchKey; mouse 2");
    stored.setString("Bind.Hint.pad", "pad a");
    Bindings::useStored(stored);
    EXPECT_EQ(boundTo(SDL_SCANCODE_R), "Interact");
    EXPECT_EQ(boundTo(SDL_SCANCODE_E), "nothing");
    EXPECT_EQ(Bindings::find({Trigger::Device::Mouse, 2})->name, "Interact");
    EXPECT_EQ(log.count("controls: key NoSuchKey does not read as a key for Interact; left out"),
              1u);
    EXPECT_NE(Bindings::help().find("  R, middle mouse button "), std::string::npos);
}

} // namespace
