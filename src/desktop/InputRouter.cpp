/*
 * Turns SDL events into the engine's input: buttons pressed and released, moves, looks and clicks
 * on scene buttons. Keys, mouse buttons and controller buttons meet in triggerDown and triggerUp,
 * while the free cursor and fingers on the scene's own controls go through pointers_. What lasts
 * beyond an event, such as the held keys in down_, the sticks and the other fingers, is kept as
 * state, and beforeFrame adds it up into one walk. setFrame and setCursor have to be up to date
 * before events are handled, because points are scaled and clicks are routed by them.
 */
#include "desktop/InputRouter.h"

#include "desktop/KeyLabels.h"
#include "desktop/SceneButtons.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Systems.h"
#include "engine/platform/ControlList.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <fmt/format.h>

namespace desktop {

namespace {

using engine::Vec2;

// The physical key, mouse or controller button, whatever Alt says.
std::pair<int, int> physical(Trigger trigger) {
    // Alt may be let go before the key it was held with: the press then comes as AltKey and the
    // release as Key, and both must find the same entry in down_.
    const auto device =
        trigger.device == Trigger::Device::AltKey ? Trigger::Device::Key : trigger.device;
    return {static_cast<int>(device), trigger.code};
}

float stickAxis(Sint16 value) {
    const float axis = std::max(static_cast<float>(value) / 32767.0f, -1.0f);
    if (std::abs(axis) < InputRouter::kStickDeadZone) return 0.0f;
    // From the dead zone's edge, so the walk starts from still.
    const float beyond =
        (std::abs(axis) - InputRouter::kStickDeadZone) / (1.0f - InputRouter::kStickDeadZone);
    // The way left beyond the dead zone is stretched to the full range: were the dead zone 0.2, a
    // tilt of 0.6 would give 0.4 / 0.8 = 0.5, and full tilt still gives 1.
    return std::copysign(beyond, axis);
}

// Shortens but does not lengthen: (1, 1) becomes about (0.71, 0.71), while (0.3, 0) and the zero
// vector pass as they are, so nothing is divided by zero.
Vec2 clampedLength(Vec2 v) {
    const float length = glm::length(v);
    return length > 1.0f ? v / length : v;
}

} // namespace

InputRouter::InputRouter(engine::Systems& engine, WindowAction windowAction)
    : engine_(engine), windowAction_(std::move(windowAction)) {
}

// Closing needs SDL's controller support still running, so the router must be destroyed before the
// GameWindow, whose destructor quits SDL.
InputRouter::~InputRouter() {
    for (SDL_GameController* controller : controllers_)
        SDL_GameControllerClose(controller);
}

void InputRouter::setFrame(Vec2 frame, float pixelsPerPoint) {
    frame_ = frame;
    pixelsPerPoint_ = pixelsPerPoint;
}

void InputRouter::setCursor(CursorState cursor) {
    // Once the cursor is locked the left button goes to the bindings, so the release of a press
    // begun on a free cursor would not reach pointers_; that press is dropped here instead.
    if (cursor.locked && !cursor_.locked) pointers_.forget(PointerRouter::kMouse);
    cursor_ = cursor;
}

void InputRouter::handle(const SDL_Event& event) {
    noteDevice(event);
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(event.key);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        mouseButton(event.button);
        break;
    case SDL_MOUSEMOTION:
        mouseMotion(event.motion);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        finger(event.tfinger);
        break;
    case SDL_CONTROLLERAXISMOTION:
        controllerAxis(event.caxis);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        triggerDown({Trigger::Device::Pad, event.cbutton.button});
        break;
    case SDL_CONTROLLERBUTTONUP:
        triggerUp({Trigger::Device::Pad, event.cbutton.button});
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
        controllerDevice(event.cdevice);
        break;
    default:
        break;
    }
}

// The kind of device the player touched last: the HUD shows its keys.
void InputRouter::noteDevice(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        device_ = InputDevice::KeyboardAndMouse;
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL's copy of a touch as a mouse is the finger's.
        if (event.button.which != SDL_TOUCH_MOUSEID) device_ = InputDevice::KeyboardAndMouse;
        break;
    case SDL_FINGERDOWN:
        device_ = InputDevice::Touch;
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        device_ = InputDevice::Controller;
        break;
    case SDL_CONTROLLERAXISMOTION:
        // A stick at rest still sends small motions.
        if (stickAxis(event.caxis.value) != 0.0f) device_ = InputDevice::Controller;
        break;
    default:
        break;
    }
}

void InputRouter::key(const SDL_KeyboardEvent& event) {
    // A held key repeats its down event, and captured could otherwise take a repeat from a key
    // already down as the new binding.
    if (event.repeat) return;
    const bool alt = (event.keysym.mod & KMOD_ALT) != 0;
    const Trigger trigger{alt ? Trigger::Device::AltKey : Trigger::Device::Key,
                          event.keysym.scancode};
    if (event.type == SDL_KEYDOWN)
        triggerDown(trigger);
    else
        triggerUp(trigger);
}

void InputRouter::mouseButton(const SDL_MouseButtonEvent& event) {
    // Touches come as fingers; SDL's copies of them as a mouse would count twice.
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const engine::Scene* scene = engine_.scenes().active();
    // With a free cursor the left button points at the scene and stops here, so it neither runs a
    // binding nor is captured for one.
    if (!cursor_.locked && event.button == SDL_BUTTON_LEFT) {
        if (!scene) return;
        const Vec2 point = mousePoint(event.x, event.y);
        if (down)
            pointers_.down(PointerRouter::kMouse, *scene, frame_, point);
        else
            pointers_.up(PointerRouter::kMouse, *scene, frame_, point);
        return;
    }
    const Trigger trigger{Trigger::Device::Mouse, event.button};
    if (down)
        triggerDown(trigger);
    else
        triggerUp(trigger);
}

void InputRouter::mouseMotion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    if (cursor_.locked) {
        // Up the screen is up the view: the look axis's y grows looking up.
        look(Vec2(static_cast<float>(event.xrel), -static_cast<float>(event.yrel)) * kLookPerPixel);
        return;
    }
    pointers_.moveTo(PointerRouter::kMouse, frame_, mousePoint(event.x, event.y));
}

void InputRouter::finger(const SDL_TouchFingerEvent& event) {
    // SDL gives a finger's place as a fraction of the window: 0.25 across a frame of 1280 pixels
    // is 320.
    const Vec2 point(event.x * frame_.x, event.y * frame_.y);
    const std::int64_t id = event.fingerId;
    const engine::Scene* scene = engine_.scenes().active();
    if (event.type == SDL_FINGERDOWN) {
        // A finger that pointers_ takes is left to it. Another gets its role from where it lands
        // and keeps it: at 320 of 1280 it is left of the middle and walks, even if it later slides
        // into the right half.
        if (scene && pointers_.down(id, *scene, frame_, point)) return;
        const auto role = point.x < frame_.x * 0.5f ? Finger::Role::Joystick : Finger::Role::Look;
        fingers_[id] = {role, point, point};
        return;
    }
    if (pointers_.follows(id)) {
        if (event.type == SDL_FINGERMOTION)
            pointers_.moveTo(id, frame_, point);
        else if (scene)
            pointers_.up(id, *scene, frame_, point);
        else
            pointers_.forget(id);
        return;
    }
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    if (event.type == SDL_FINGERUP) {
        fingers_.erase(found);
        return;
    }
    Finger& finger = found->second;
    if (finger.role == Finger::Role::Look) {
        const Vec2 moved = point - finger.at;
        look(Vec2(moved.x, -moved.y) * kLookPerTouchPixel);
    }
    finger.at = point;
}

void InputRouter::controllerAxis(const SDL_ControllerAxisEvent& event) {
    const float value = stickAxis(event.value);
    switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        leftStick_.x = value;
        break;
    case SDL_CONTROLLER_AXIS_LEFTY:
        leftStick_.y = -value;
        break;
    case SDL_CONTROLLER_AXIS_RIGHTX:
        rightStick_.x = value;
        break;
    case SDL_CONTROLLER_AXIS_RIGHTY:
        rightStick_.y = -value;
        break;
    default:
        break;
    }
}

void InputRouter::controllerDevice(const SDL_ControllerDeviceEvent& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added controller `which` is a device index; for a removed one it is the instance
        // id, which the comparison below uses.
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.which))
            controllers_.push_back(controller);
        return;
    }
    std::erase_if(controllers_, [&](SDL_GameController* controller) {
        const bool gone =
            SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == event.which;
        if (gone) SDL_GameControllerClose(controller);
        return gone;
    });
    leftStick_ = rightStick_ = Vec2(0.0f);
}

// Takes a press for the rebinding the player is waiting on; true means the press is used up and
// runs no action. It does not enter down_ then, so its release finds no entry and does nothing.
bool InputRouter::captured(Trigger trigger) {
    auto& controls = engine_.services().get<engine::ControlList>();
    if (controls.capturing.empty()) return false;
    // Escape is the way out of the wait, never a key to bind.
    if (trigger == Trigger{Trigger::Device::Key, SDL_SCANCODE_ESCAPE}) {
        controls.message = fmt::format("{} keeps its keys", controls.capturing);
        controls.capturing.clear();
        return true;
    }
    // While a controller button is awaited, keys and mouse buttons work as usual, and the other
    // way round. Escape is tested before this, so it ends either wait.
    if ((trigger.device == Trigger::Device::Pad) != controls.pad) return false;
    const std::string left = Bindings::rebind(engine_.settings(), controls.capturing, trigger);
    const std::string shown =
        Bindings::keyLabel({{}, {trigger}, {}, {}},
                           controls.pad ? InputDevice::Controller : InputDevice::KeyboardAndMouse);
    controls.message = left.empty() ? fmt::format("{} is now {}", controls.capturing, shown)
                                    : fmt::format("{} is now {}; {} leaves {}", controls.capturing,
                                                  shown, shown, left);
    controls.capturing.clear();
    Bindings::publish(controls);
    return true;
}

void InputRouter::resetControlsIfAsked() {
    auto& controls = engine_.services().get<engine::ControlList>();
    if (!controls.resetAsked) return;
    controls.resetAsked = false;
    controls.capturing.clear();
    Bindings::reset(engine_.settings());
    Bindings::publish(controls);
    controls.message = "Every control is back to its default";
}

void InputRouter::triggerDown(Trigger trigger) {
    if (captured(trigger)) return;
    const Binding* binding = Bindings::find(trigger);
    if (!binding || down_.contains(physical(trigger))) return;
    // The binding is kept with the key, so the release ends what this press began even when a
    // lookup would now give another, as after Alt was let go.
    down_[physical(trigger)] = binding;
    const Action& action = binding->action;
    switch (action.kind) {
    case Action::Kind::Hold:
        holdButton(action.names, true);
        break;
    case Action::Kind::Click:
        click(action.names);
        break;
    case Action::Kind::Move:
        freshMoves_.insert(physical(trigger));
        break;
    case Action::Kind::Fullscreen:
    case Action::Kind::Screenshot:
    case Action::Kind::DebugView:
    case Action::Kind::Inspector:
        if (windowAction_) windowAction_(action.kind);
        break;
    }
}

void InputRouter::triggerUp(Trigger trigger) {
    const auto found = down_.find(physical(trigger));
    if (found == down_.end()) return;
    const Binding* binding = found->second;
    // A move key pressed and released between two frames would leave no trace in walk, so it stays
    // in down_ until beforeFrame has counted it.
    if (binding->action.kind == Action::Kind::Move && freshMoves_.contains(found->first)) {
        tappedMoves_.push_back(found->first);
        return;
    }
    down_.erase(found);
    if (binding->action.kind == Action::Kind::Hold) holdButton(binding->action.names, false);
}

// A button held by two inputs at once is let go by the last of them.
void InputRouter::holdButton(std::string_view button, bool down) {
    // Two keys on one engine button count 1, 2, 1, 0: it is pressed at the first 1 and released at
    // 0, and the steps between send nothing. This needs each press passed in here to be matched by
    // one release, which the entries in down_ see to.
    int& holders = holds_[button];
    holders += down ? 1 : -1;
    if (down && holders == 1) {
        engine_.input().press(button);
        if (log_) log_->pressed(button);
    }
    if (!down && holders == 0) {
        engine_.input().release(button);
        if (log_) log_->released(button);
    }
}

void InputRouter::click(std::string_view names) {
    const engine::Scene* scene = engine_.scenes().active();
    engine::Button* button = scene ? SceneButtons::clickable(*scene, names) : nullptr;
    if (!button) return;
    if (log_) log_->clicked(button->object());
    button->click();
}

void InputRouter::look(Vec2 delta) {
    engine_.input().addLook(delta);
    if (log_) log_->looked(delta);
}

void InputRouter::setLog(InputLog* log) {
    log_ = log;
    pointers_.setLog(log);
}

Vec2 InputRouter::walk() const {
    Vec2 keys(0.0f);
    for (const auto& [trigger, binding] : down_)
        if (binding->action.kind == Action::Kind::Move)
            keys += Vec2(binding->action.x, binding->action.y);
    Vec2 walk = glm::clamp(keys, Vec2(-1.0f), Vec2(1.0f)) + leftStick_;
    // The reach grows with the frame's height, from kJoystickReach pixels at 720 to twice that at
    // 1440. With a frame of no height it is zero, and the joystick is left out instead of dividing
    // by it.
    const float reach = kJoystickReach * frame_.y / 720.0f;
    for (const auto& [id, finger] : fingers_)
        if (finger.role == Finger::Role::Joystick && reach > 0.0f) {
            const Vec2 dragged = (finger.at - finger.from) / reach;
            walk += Vec2(dragged.x, -dragged.y);
        }
    return clampedLength(walk);
}

void InputRouter::beforeFrame(float delta) {
    resetControlsIfAsked();
    if (const engine::Scene* scene = engine_.scenes().active()) {
        pointers_.apply(*scene, frame_);
        KeyLabels::apply(*scene, device_);
    }
    // The walk is read before the tapped keys are dropped below, so a tap counts in this frame and
    // is gone from the next.
    const Vec2 walked = walk();
    if (walked != walked_) {
        engine_.input().setMove(walked);
        if (log_) log_->moved(walked);
    }
    walked_ = walked;
    for (const auto& tapped : tappedMoves_)
        down_.erase(tapped);
    tappedMoves_.clear();
    freshMoves_.clear();
    // A stick held still sends no further events, so its look is added here, in proportion to the
    // frame's time.
    if (rightStick_ != Vec2(0.0f)) look(rightStick_ * kLookPerStickSecond * delta);
}

void InputRouter::releaseAll() {
    while (!down_.empty()) {
        const auto [device, code] = down_.begin()->first;
        triggerUp({static_cast<Trigger::Device>(device), code});
    }
    fingers_.clear();
    pointers_.forgetAll();
    leftStick_ = rightStick_ = Vec2(0.0f);
}

Vec2 InputRouter::mousePoint(int x, int y) const {
    // Mouse events come in points and the frame is in pixels: at 2 pixels a point, (100, 50)
    // becomes (200, 100).
    return Vec2(static_cast<float>(x), static_cast<float>(y)) * pixelsPerPoint_;
}

} // namespace desktop
