/*
 * Builds the options panel from widgets in code and keeps it in step with the stored settings.
 * awake lays everything out once and Open shows the first section; each frame, update turns key
 * and controller movement into focus moves and steps, refreshes the control captions and picks up
 * dragged sliders. Numbers and switches go through changed, which stores, applies and redraws
 * them, while a text option is stored by Toggle itself. The settings are the shared state from
 * which captions and sliders are rewritten. ShowSection must run before focus can move onto a
 * section's rows, as it fills focusable_.
 */
#include "game/frontend/OptionsScreen.h"

#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Systems.h"
#include "engine/platform/ControlList.h"
#include "engine/platform/DisplayModes.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Describer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/OptionsInForce.h"
#include "kit/PlayerController.h"
#include "services/TouchInput.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {

namespace {

using engine::Option;
using engine::Vec2;

// A tab passes its position here to ShowSection, while adjust passes the enum's own value, so the
// order must match the values of Option::Section.
constexpr Option::Section kSections[] = {Option::Section::Display, Option::Section::Sound,
                                         Option::Section::Controls, Option::Section::Captions};
const engine::Color kTabShown(0.3f, 0.72f, 0.4f, 1.0f);
const engine::Color kTabHidden(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color kFocused(1.0f, 0.85f, 0.3f, 1.0f);
const engine::Color kUnfocused(1.0f, 1.0f, 1.0f, 1.0f);
constexpr float kFirstRow = 130.0f;
constexpr float kRowHeight = 54.0f;

// A widget laid out from the middle of its parent's top (`edge` 0) or
// bottom (1), in reference pixels.
engine::SceneObject& widget(engine::SceneObject& parent, std::string name, Vec2 offset, Vec2 size,
                            float edge = 0.0f) {
    engine::SceneObject& object = parent.scene().createObject(std::move(name), &parent);
    auto& rect = object.addComponent<engine::RectTransform>();
    // Both anchors and the pivot share one point and offsets grow downwards, so -18 at the bottom
    // edge lifts the Back button 18 pixels above it.
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.5f, edge);
    rect.offset = offset;
    rect.size = size;
    return object;
}

engine::Text& label(engine::SceneObject& object, std::string text, int size, Vec2 alignment) {
    auto& label = object.addComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.alignment = alignment;
    label.wrap = false;
    return label;
}

// A button whose caption is a child, so that the HUD draws its key beside it.
engine::SceneObject& button(engine::SceneObject& parent, std::string name, Vec2 offset, Vec2 size,
                            std::string caption, engine::Button::Binding binding,
                            float edge = 0.0f) {
    engine::SceneObject& object = widget(parent, std::move(name), offset, size, edge);
    object.addComponent<engine::Image>().sprite = "button";
    object.addComponent<engine::Button>().onClick.push_back(std::move(binding));
    // The label must stay the button's first child: buildControls, addRow and showFocus reach the
    // caption through children().front().
    engine::SceneObject& face = widget(object, "Label", Vec2(0.0f), size);
    label(face, std::move(caption), 24, Vec2(0.5f));
    return object;
}

// Zero reads "Off" for a Whole option only where it is also the minimum. A range that ends at 2 or
// below shows as a percentage, so 0.75 becomes "75%"; a wider one shows the rounded number.
std::string shownValue(const Option& option, float value) {
    if (option.kind == Option::Kind::Toggle) return value != 0.0f ? "On" : "Off";
    if (option.kind == Option::Kind::Whole)
        return value == 0.0f && option.min == 0.0f ? "Off" : fmt::format("{}", std::lround(value));
    if (option.max <= 2.0f) return fmt::format("{}%", std::lround(value * 100.0f));
    return fmt::format("{}", std::lround(value));
}

// "WalkAhead" as the screen shows it: "Walk ahead".
std::string spaced(std::string_view name) {
    std::string out;
    for (const char c : name) {
        // Each capital after the first character starts a new word, so a run of them is split too:
        // "UseTV" becomes "Use t v".
        const bool upper = c >= 'A' && c <= 'Z';
        if (upper && !out.empty()) out += ' ';
        out += upper && !out.empty() ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// Leaves room for two option rows above the grid: the second ends at 130 + 54 + 44 = 228, and a
// third would run from 238 to 282.
constexpr float kControlTop = 250.0f;
constexpr float kControlHeight = 34.0f;
// The two columns hold 20 controls; index 20 would fall on the place of index 10.
constexpr int kControlsPerColumn = 10;

} // namespace

void OptionsScreen::describe(engine::Describer& d) {
    d.field("player", player);
    d.operation("Open", &OptionsScreen::Open);
    d.operation("Close", &OptionsScreen::Close);
    d.operation("ShowSection", &OptionsScreen::ShowSection);
    d.operation("Toggle", &OptionsScreen::Toggle);
    d.operation("Rebind", &OptionsScreen::Rebind);
    d.operation("RebindPad", &OptionsScreen::RebindPad);
    d.operation("ResetControls", &OptionsScreen::ResetControls);
}

void OptionsScreen::awake() {
    build();
}

void OptionsScreen::build() {
    engine::SceneObject& panel = object();
    label(widget(panel, "Title", Vec2(0.0f, 14.0f), Vec2(600.0f, 48.0f)), "Options", 36,
          Vec2(0.5f));
    for (int i = 0; i < 4; ++i) {
        const std::string_view name = engine::OptionTable::sectionName(kSections[i]);
        // The four tabs are centred at -285, -95, 95 and 285, so they lie evenly about the panel's
        // middle.
        engine::SceneObject& tab = button(
            panel, fmt::format("{}Tab", name), Vec2(-285.0f + 190.0f * i, 66.0f),
            Vec2(180.0f, 46.0f), std::string(name), {this, "ShowSection", std::to_string(i)});
        tabs_.push_back({kSections[i], &tab});
    }
    // Rows are counted per section, so each section starts at the top. The rows of different
    // sections share the same places, and ShowSection keeps one section's active at a time.
    int place[4] = {};
    for (const Option& option : engine::OptionTable::all())
        if (!option.label.empty()) addRow(option, place[static_cast<int>(option.section)]++);
    buildControls();
    button(panel, "OptionsBack", Vec2(0.0f, -18.0f), Vec2(220.0f, 52.0f), "Back", {this, "Close"},
           1.0f);
}

// The controls the device layer binds, two columns of an action, its key
// and its controller button, each pressed to rebind; none where nothing binds keys.
void OptionsScreen::buildControls() {
    const auto& list = engine().services().get<engine::ControlList>();
    // Leaves controlGrid_ null and controls_ empty, which is why the other methods test the grid
    // before using it.
    if (list.rows.empty()) return;
    engine::SceneObject& grid =
        widget(object(), "Controls", Vec2(0.0f, kControlTop), Vec2(1180.0f, 400.0f));
    controlGrid_ = &grid;
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        const std::string& action = list.rows[i].action;
        // Index 12, for example, goes to the right column at height 34 * 2 = 68.
        const float x = i < kControlsPerColumn ? -300.0f : 300.0f;
        const float y = kControlHeight * static_cast<float>(i % kControlsPerColumn);
        engine::SceneObject& row =
            widget(grid, action, Vec2(x, y), Vec2(560.0f, kControlHeight - 4.0f));
        engine::Text& name = label(widget(row, "Name", Vec2(-150.0f, 0.0f), Vec2(240.0f, 30.0f)),
                                   spaced(action), 18, Vec2(1.0f, 0.5f));
        engine::SceneObject& keys = button(row, "Keys", Vec2(60.0f, 0.0f), Vec2(150.0f, 30.0f), "",
                                           {this, "Rebind", action});
        engine::SceneObject& pad = button(row, "Pad", Vec2(215.0f, 0.0f), Vec2(150.0f, 30.0f), "",
                                          {this, "RebindPad", action});
        // The key and pad captions start empty because showControls fills them each frame. The
        // position in controls_ matters: focusable_ refers to it.
        controls_.push_back({action, &name, keys.children().front()->getComponent<engine::Text>(),
                             pad.children().front()->getComponent<engine::Text>()});
        controls_.back().keys->fontSize = controls_.back().pad->fontSize = 16;
    }
    button(grid, "ResetControls", Vec2(-300.0f, kControlHeight * kControlsPerColumn + 6.0f),
           Vec2(260.0f, 36.0f), "Reset to defaults", {this, "ResetControls"});
    controlMessage_ =
        &label(widget(grid, "Message", Vec2(250.0f, kControlHeight * kControlsPerColumn + 6.0f),
                      Vec2(640.0f, 36.0f)),
               "", 18, Vec2(0.0f, 0.5f));
}

// Only posts a request in the shared ControlList; the key itself is not read here. pad is cleared
// because an earlier RebindPad may have left it set.
void OptionsScreen::Rebind(const std::string& action) {
    auto& list = engine().services().get<engine::ControlList>();
    list.capturing = action;
    list.pad = false;
    list.message = fmt::format("Press the new key for {} (Esc keeps it)", spaced(action));
}

void OptionsScreen::RebindPad(const std::string& action) {
    // Must come first: Rebind clears pad and writes the keyboard message, and both are then
    // replaced.
    Rebind(action);
    auto& list = engine().services().get<engine::ControlList>();
    list.pad = true;
    list.message = fmt::format("Press the new controller button for {}", spaced(action));
}

void OptionsScreen::ResetControls() {
    engine().services().get<engine::ControlList>().resetAsked = true;
}

// Runs every frame because bindings, capture state and message live in the ControlList and can
// change without a call to this screen.
void OptionsScreen::showControls() {
    const auto& list = engine().services().get<engine::ControlList>();
    if (!controlGrid_ || !controlGrid_->activeSelf()) return;
    for (const Control& control : controls_) {
        // Matched by action name, not by position, so a reordered list still fills the right row;
        // an action no longer listed keeps its last text.
        const auto row =
            std::ranges::find(list.rows, control.action, &engine::ControlList::Row::action);
        if (row == list.rows.end() || !control.keys || !control.pad) continue;
        // Only the column being captured shows the dots; the other keeps its present binding.
        const bool waiting = list.capturing == control.action;
        control.keys->text = waiting && !list.pad ? "..." : row->keys;
        control.pad->text = waiting && list.pad ? "..." : row->pad;
    }
    if (controlMessage_) controlMessage_->text = list.message;
}

void OptionsScreen::addRow(const Option& option, int place) {
    engine::SceneObject& row =
        widget(object(), std::string(option.key), Vec2(0.0f, kFirstRow + kRowHeight * place),
               Vec2(700.0f, 44.0f));
    engine::SceneObject& name = widget(row, "Name", Vec2(-190.0f, 0.0f), Vec2(300.0f, 44.0f));
    // The row keeps a pointer to the option, so the option table must stay in place as long as
    // this screen lives.
    Row made{&option, &row, &label(name, std::string(option.label), 24, Vec2(1.0f, 0.5f)), nullptr,
             nullptr};
    if (option.kind == Option::Kind::Toggle || option.kind == Option::Kind::Text) {
        engine::SceneObject& toggle = button(row, "Switch", Vec2(110.0f, 0.0f), Vec2(160.0f, 44.0f),
                                             "", {this, "Toggle", std::string(option.key)});
        made.value = toggle.children().front()->getComponent<engine::Text>();
    } else {
        engine::SceneObject& track = widget(row, "Slider", Vec2(130.0f, 6.0f), Vec2(300.0f, 32.0f));
        auto& slider = track.addComponent<engine::Slider>();
        slider.minValue = option.min;
        slider.maxValue = option.max;
        // Starts at the stored value, since update takes a difference between slider and setting
        // for a drag and stores it.
        slider.setValue(option.read(settings()));
        made.slider = &slider;
        engine::SceneObject& number = widget(row, "Value", Vec2(320.0f, 0.0f), Vec2(80.0f, 44.0f));
        made.value = &label(number, "", 24, Vec2(0.0f, 0.5f));
    }
    rows_.push_back(made);
}

void OptionsScreen::Open() {
    // Activation comes first: the first showing builds the tabs and rows that ShowSection then
    // goes through.
    object().setActive(true);
    focus_ = -1;
    // Takes the stick as it is now, so that one already held over when the screen opens does not
    // count as a push.
    lastMove_ = engine().input().move();
    ShowSection(0);
}

void OptionsScreen::Close() {
    object().setActive(false);
    engine().configuration().save();
}

void OptionsScreen::ShowSection(int section) {
    if (section < 0 || section >= 4) return;
    shown_ = kSections[section];
    for (const Tab& tab : tabs_)
        if (tab.object)
            tab.object->getComponent<engine::Image>()->color =
                tab.section == shown_ ? kTabShown : kTabHidden;
    // Hiding a row also takes its slider out of update's loop.
    for (const Row& row : rows_)
        if (row.object) row.object->setActive(row.option->section == shown_);
    if (controlGrid_) controlGrid_->setActive(shown_ == Option::Section::Controls);
    focusable_.clear();
    // Control rows are numbered after all the option rows, not just those shown: with 12 option
    // rows, control 3 is entered as 15.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].option->section == shown_) focusable_.push_back(i);
    if (controlGrid_ && shown_ == Option::Section::Controls)
        for (std::size_t i = 0; i < controls_.size(); ++i)
            focusable_.push_back(rows_.size() + i);
    // The new section may be shorter: focus 5 drops to 2 in a section of three rows. With no rows
    // it becomes -1, the tabs, and a focus already on the tabs stays there.
    focus_ = std::min(focus_, static_cast<int>(focusable_.size()) - 1);
    showValues();
    showFocus();
}

void OptionsScreen::Toggle(const std::string& key) {
    const Option* option = engine::OptionTable::find(key);
    if (!option) return;
    // A text option has no number to hand to changed, so it is stored and redrawn here.
    if (option->kind == Option::Kind::Text) {
        settings().setString(key, nextMode(settings().getString(key)));
        showValues();
        return;
    }
    if (option->kind == Option::Kind::Toggle)
        changed(*option, option->on(settings()) ? 0.0f : 1.0f);
}

void OptionsScreen::update() {
    // Steering goes before the slider loop: a step made by key has then already moved its slider,
    // and the loop finds nothing to store.
    steer();
    showControls();
    for (const Row& row : rows_) {
        if (!row.slider || !row.object || !row.object->activeSelf()) continue;
        float value = row.slider->value();
        // With 3 stored, a slider at 3.4 rounds to 3 and nothing is written; at 3.6 it stores 4,
        // and showValues snaps the slider there.
        if (row.option->kind == Option::Kind::Whole) value = std::round(value);
        if (value != row.option->read(settings())) changed(*row.option, value);
    }
}

namespace {

// -1 or 1 when `now` has just been pushed past half way, else 0.
int pushed(float now, float before) {
    // Comparing sides rather than values gives one step per push: 0.3 to 0.7 returns 1, 0.7 to 0.9
    // returns 0, and letting go returns 0.
    const auto side = [](float axis) { return axis > 0.5f ? 1 : axis < -0.5f ? -1 : 0; };
    return side(now) != side(before) ? side(now) : 0;
}

} // namespace

void OptionsScreen::steer() {
    const engine::Input& input = engine().input();
    const Vec2 move = input.move();
    // Ahead is up the screen.
    if (const int step = pushed(move.y, lastMove_.y)) moveFocus(-step);
    // The focus has moved by now, so a diagonal push adjusts the row it has just reached.
    if (const int step = pushed(move.x, lastMove_.x)) adjust(step);
    lastMove_ = move;
    if (input.pressedThisFrame(services::TouchInput::kInteract)) adjust(0);
}

void OptionsScreen::moveFocus(int step) {
    // Stops at either end instead of wrapping. With no rows the upper bound is -1 as well, which
    // keeps the range valid for clamp.
    focus_ = std::clamp(focus_ + step, -1, static_cast<int>(focusable_.size()) - 1);
    showFocus();
}

// A step left (-1) or right (1), or Interact (0), on the row in focus.
void OptionsScreen::adjust(int step) {
    if (focus_ < 0) {
        // Adding 4 keeps the remainder from going negative: left from section 0 gives (0 - 1 + 4)
        // % 4 = 3. Interact does nothing on the tabs.
        if (step != 0) ShowSection((static_cast<int>(shown_) + step + 4) % 4);
        return;
    }
    const std::size_t at = focusable_[static_cast<std::size_t>(focus_)];
    if (at >= rows_.size()) {
        const std::string& action = controls_[at - rows_.size()].action;
        // Right asks for a controller button; left and Interact ask for a key.
        step > 0 ? RebindPad(action) : Rebind(action);
        return;
    }
    const Option& option = *rows_[at].option;
    // Direction is ignored here: left, right and Interact all flip a switch or go on to the next
    // mode.
    if (option.kind == Option::Kind::Toggle || option.kind == Option::Kind::Text) {
        Toggle(std::string(option.key));
        return;
    }
    // Twenty steps cross the whole range, so an option from 0 to 1 moves by 0.05.
    const float notch = (option.max - option.min) / 20.0f;
    if (step != 0) changed(option, option.read(settings()) + static_cast<float>(step) * notch);
}

void OptionsScreen::showFocus() {
    // With the focus on the tabs this is the largest size_t, which matches no row, so all rows are
    // drawn unfocused.
    const std::size_t focused =
        focus_ < 0 ? std::size_t(-1) : focusable_[static_cast<std::size_t>(focus_)];
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].name) rows_[i].name->color = i == focused ? kFocused : kUnfocused;
    for (std::size_t i = 0; i < controls_.size(); ++i)
        if (controls_[i].name)
            controls_[i].name->color = rows_.size() + i == focused ? kFocused : kUnfocused;
    for (const Tab& tab : tabs_)
        if (tab.object)
            tab.object->children().front()->getComponent<engine::Text>()->color =
                focus_ < 0 && tab.section == shown_ ? kFocused : kUnfocused;
}

void OptionsScreen::changed(const Option& option, float value) {
    // Storing comes first, because the audio, the player's look and the captions below all read
    // the value back from the settings.
    option.write(settings(), value);
    OptionsInForce::apply(engine());
    if (player && option.key == engine::options::kSensitivity)
        player->lookSensitivity = option.read(settings());
    showValues();
}

// Goes round the display's modes by way of the empty string, which showValues shows as "Desktop".
// With modes A and B: empty, A, B, empty. A stored mode the display does not list goes on to the
// first.
std::string OptionsScreen::nextMode(const std::string& mode) {
    const std::vector<std::string>& modes = engine().services().get<engine::DisplayModes>().modes;
    const auto at = std::ranges::find(modes, mode);
    if (at == modes.end()) return modes.empty() ? std::string() : modes.front();
    return at + 1 == modes.end() ? std::string() : *(at + 1);
}

void OptionsScreen::showValues() {
    for (const Row& row : rows_) {
        const float value = row.option->read(settings());
        if (row.value && row.option->kind == Option::Kind::Text) {
            const std::string mode = settings().getString(row.option->key);
            row.value->text = mode.empty() ? "Desktop" : mode;
            continue;
        }
        if (row.value) row.value->text = shownValue(*row.option, value);
        // Brings the slider along after a key step. Left at 0.50 when 0.55 was stored, it would
        // look like a drag to update and put 0.50 back.
        if (row.slider && row.slider->value() != value) row.slider->setValue(value);
    }
}

} // namespace game
