/*
 * Works the options screen through its sliders, switches, keys and controller axes, then reads the
 * result back from the settings, the audio system or the player. Most tests share Screen, which
 * starts a world, puts the OptionsScreen on an inactive panel and opens it at one section. Rows
 * are found by path, "Options/" plus the option's key, so the keys double as object names. Slider
 * and key changes get a frame before they are read, while switch clicks are read at once. The last
 * test needs no screen: it runs two engines one after the other over the same folder.
 */
#include "game/frontend/OptionsScreen.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/settings/OptionTable.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/AudioSwitches.h"
#include "kit/PlayerController.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using engine::OptionTable;
namespace options = engine::options;

// An options screen on a canvas of a scene of its own, with a player whose
// look it turns, opened at `section`.
struct Screen {
    // The start callback fills `player` and `screen`, so Open and ShowSection can only come after
    // it. The screen gets its player while the panel is still inactive.
    explicit Screen(int section) {
        world.start([this](engine::Scene& s) {
            player = &s.createObject("Player").addComponent<kit::PlayerController>();
            engine::SceneObject& panel = s.createObject("Options");
            panel.setActive(false);
            screen = &panel.addComponent<game::OptionsScreen>();
            screen->player = player;
        });
        screen->Open();
        screen->ShowSection(section);
    }
    // The result of find is not checked, so the key must name an existing row. Rows of a section
    // not shown must be found too, since a test asks them whether they are active.
    engine::SceneObject& row(std::string_view key) {
        return *world.scene().find("Options/" + std::string(key));
    }
    engine::Slider& slider(std::string_view key) {
        return *world.scene()
                    .find("Options/" + std::string(key) + "/Slider")
                    ->getComponent<engine::Slider>();
    }
    std::string shown(std::string_view key, std::string_view part) {
        return world.scene()
            .find("Options/" + std::string(key) + "/" + std::string(part) + "/Label")
            ->getComponent<engine::Text>()
            ->text;
    }

    TestWorld world;
    // Both point at components in the scene of `world`, so they are of use only as long as this
    // Screen lives.
    game::OptionsScreen* screen = nullptr;
    kit::PlayerController* player = nullptr;
};

struct SliderCase {
    const char* key;
    int section;
    // Set on the slider and expected back unchanged, so it must be a value the slider keeps as
    // given.
    float value;
    // What the game puts in force for the option, read back.
    std::function<float(Screen&)> inForce;
};

// SliderCase has a key where other case structs have a name, so it brings its own naming functor.
struct SliderName {
    std::string operator()(const ::testing::TestParamInfo<SliderCase>& info) const {
        return caseName(info.param.key);
    }
};

class SliderOption : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderOption, isStoredAndInForceAsTheSliderMoves) {
    Screen screen(GetParam().section);
    screen.slider(GetParam().key).setValue(GetParam().value);
    screen.world.frames(1);
    const engine::Option& option = OptionTable::get(GetParam().key);
    EXPECT_FLOAT_EQ(option.read(screen.world.settings()), GetParam().value);
    // Reading the right value is not enough: the option must also have its own entry in the
    // engine's configuration.
    EXPECT_TRUE(screen.world.engine().configuration().entries().contains(GetParam().key));
    EXPECT_FLOAT_EQ(GetParam().inForce(screen), GetParam().value);
}

// Four slider cases read the setting itself through this. The other five ask the audio system or
// the player, which shows that the stored value also reached them.
float stored(Screen& screen, const char* key) {
    return OptionTable::get(key).read(screen.world.settings());
}

// The second value is the section the screen is opened at, and has to be the one that holds the
// option's row.
INSTANTIATE_TEST_SUITE_P(
    Options, SliderOption,
    ::testing::Values(
        SliderCase{options::kFrameCap, 0, 60.0f,
                   [](Screen& s) { return stored(s, options::kFrameCap); }},
        SliderCase{options::kBrightness, 0, 1.25f,
                   [](Screen& s) { return stored(s, options::kBrightness); }},
        SliderCase{options::kFieldOfView, 0, 90.0f,
                   [](Screen& s) { return stored(s, options::kFieldOfView); }},
        SliderCase{options::kVolume, 1, 0.5f,
                   [](Screen& s) { return s.world.engine().audio().listenerVolume(); }},
        SliderCase{options::kMusicVolume, 1, 0.25f,
                   [](Screen& s) { return s.world.engine().audio().musicVolume(); }},
        SliderCase{options::kEffectsVolume, 1, 0.75f,
                   [](Screen& s) { return s.world.engine().audio().effectsVolume(); }},
        SliderCase{options::kVoicesVolume, 1, 0.4f,
                   [](Screen& s) { return s.world.engine().audio().voicesVolume(); }},
        SliderCase{options::kSensitivity, 2, 80.0f,
                   [](Screen& s) { return s.player->lookSensitivity; }},
        SliderCase{options::kSubtitleSize, 3, 1.5f,
                   [](Screen& s) { return stored(s, options::kSubtitleSize); }}),
    SliderName());

class ToggleOption : public ::testing::TestWithParam<const char*> {};

// The state before the click is read first, so the test holds for an option that starts on as well
// as for one that starts off. An option that was on must end up stored as off, with the label
// "Off".
TEST_P(ToggleOption, flipsStoredAndShowsItsState) {
    const engine::Option& option = OptionTable::get(GetParam());
    Screen screen(static_cast<int>(option.section));
    const bool was = option.on(screen.world.settings());
    // No frame runs after the click, so both the setting and the label have to change within it.
    screen.world.scene()
        .find("Options/" + std::string(GetParam()) + "/Switch")
        ->getComponent<engine::Button>()
        ->click();
    EXPECT_EQ(option.on(screen.world.settings()), !was);
    EXPECT_EQ(screen.shown(GetParam(), "Switch"), was ? "Off" : "On");
}

INSTANTIATE_TEST_SUITE_P(Options, ToggleOption,
                         ::testing::Values(options::kFullscreen, options::kVSync,
                                           options::kCameraShake, options::kInvertY,
                                           options::kSubtitles, options::kSoundCaptions),
                         CaseName());

TEST(OptionsScreen, showsOnlyTheRowsOfItsSection) {
    Screen screen(1);
    EXPECT_TRUE(screen.row(options::kVolume).activeSelf());
    EXPECT_FALSE(screen.row(options::kFieldOfView).activeSelf());
    // Changing section on the open screen must hide the old rows as well as show the new ones.
    screen.screen->ShowSection(0);
    EXPECT_FALSE(screen.row(options::kVolume).activeSelf());
    EXPECT_TRUE(screen.row(options::kFieldOfView).activeSelf());
}

TEST(OptionsScreen, keysAndAControllerGoThroughItAsTheMouseDoes) {
    Screen screen(1);
    engine::Input& input = screen.world.engine().input();
    // The axes go back to zero for a frame after each push, so two pushes the same way count as
    // two steps and not as one long hold.
    const auto push = [&](engine::Vec2 axes) {
        input.setMove(axes);
        screen.world.frames(1);
        input.setMove(engine::Vec2(0.0f));
        screen.world.frames(1);
    };
    // Down leaves the tabs for the first row of section 1, the master volume, and left then lowers
    // it to 0.95.
    push({0.0f, -1.0f});
    push({-1.0f, 0.0f});
    EXPECT_FLOAT_EQ(screen.world.engine().audio().listenerVolume(), 0.95f)
        << "master, a notch down";
    push({0.0f, 1.0f});
    push({1.0f, 0.0f});
    EXPECT_TRUE(screen.row(options::kInvertY).activeSelf()) << "right on the tabs: Controls";
    // From the tabs, two steps down reach the invert switch, and Interact turns it on.
    push({0.0f, -1.0f});
    push({0.0f, -1.0f});
    input.press("Interact");
    screen.world.frames(1);
    EXPECT_TRUE(OptionTable::get(options::kInvertY).on(screen.world.settings()));
}

TEST(OptionsScreen, theMenusMusicSwitchSilencesTheMusicVolumeWithoutLosingIt) {
    Screen screen(1);
    screen.slider(options::kMusicVolume).setValue(0.3f);
    screen.world.frames(1);
    // No frame runs between the switch and the check, so the volume must follow at once. Switching
    // back on restores the slider's 0.3, not full volume.
    game::AudioSwitches::setMusic(screen.world.engine(), false);
    EXPECT_FLOAT_EQ(screen.world.engine().audio().musicVolume(), 0.0f);
    game::AudioSwitches::setMusic(screen.world.engine(), true);
    EXPECT_FLOAT_EQ(screen.world.engine().audio().musicVolume(), 0.3f);
}

TEST(OptionsScreen, whatItStoresHoldsAtTheNextStart) {
    TestWorld world;
    const auto folder = world.dataDir() / "config";
    {
        // The inner block ends the first engine before the second opens the same folder, so 100
        // can only come from what was stored there.
        engine::Engine first(engine::EngineConfig{{}, 1, folder});
        OptionTable::get(options::kFieldOfView).write(first.settings(), 100.0f);
        first.shutDown();
    }
    engine::Engine next(engine::EngineConfig{{}, 1, folder});
    EXPECT_FLOAT_EQ(OptionTable::get(options::kFieldOfView).read(next.settings()), 100.0f);
}

} // namespace
