#pragma once

#include "engine/math/Math.h"
#include "engine/memory/Ref.h"
#include "engine/object/Component.h"
#include "engine/settings/OptionTable.h"

#include <string>
#include <vector>

namespace engine {
class Slider;
class Text;
} // namespace engine
namespace kit {
class PlayerController;
}

namespace game {

// The options screen: a tab for each section of the option table (Display,
// Sound, Controls, Captions), a row for each option, a slider with its
// number or an on/off switch. Its object is the panel; it lays the rows out
// itself the first time it shows. Keys and a controller go through it as the
// mouse does: up and down pick a row (above the first, the tabs), left and
// right move its slider, flip its switch or change the tab, Interact flips
// or rebinds. Every change is stored and put in force at once; closing saves
// the configuration.
class OptionsScreen : public engine::Component {
public:
    // Whose look the sensitivity turns at once; none in the menus.
    engine::Ref<kit::PlayerController> player;

    void describe(engine::Describer& d) override;

    void Open();
    void Close();
    // 0 Display, 1 Sound, 2 Controls, 3 Captions.
    void ShowSection(int section);
    // Waits for the next key (or controller button) pressed, to bind it to
    // the action of that name in place of its own.
    void Rebind(const std::string& action);
    void RebindPad(const std::string& action);
    // Every control back to its default.
    void ResetControls();
    // Flips an on/off option; a text option (the fullscreen resolution)
    // goes on to the display's next mode, after the last to the desktop's own.
    void Toggle(const std::string& key);

protected:
    void awake() override;
    void update() override;

private:
    struct Row {
        const engine::Option* option;
        engine::Ref<engine::SceneObject> object;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Slider> slider;
        engine::Ref<engine::Text> value;
    };
    struct Tab {
        engine::Option::Section section;
        engine::Ref<engine::SceneObject> object;
    };

    struct Control {
        std::string action;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> keys;
        engine::Ref<engine::Text> pad;
    };

    void build();
    void buildControls();
    void showControls();
    void addRow(const engine::Option& option, int place);
    void changed(const engine::Option& option, float value);
    void showValues();
    // What keys and a controller do to the row in focus.
    void steer();
    void moveFocus(int step);
    void adjust(int step);
    void showFocus();
    std::string nextMode(const std::string& mode);

    std::vector<Row> rows_;
    std::vector<Tab> tabs_;
    std::vector<Control> controls_;
    engine::Ref<engine::SceneObject> controlGrid_;
    engine::Ref<engine::Text> controlMessage_;
    // The rows up and down go through: option rows, then control rows,
    // by index into rows_ and then controls_; -1 is the tabs.
    std::vector<std::size_t> focusable_;
    int focus_ = -1;
    engine::Vec2 lastMove_{0.0f};
    engine::Option::Section shown_ = engine::Option::Section::Display;
};

} // namespace game
