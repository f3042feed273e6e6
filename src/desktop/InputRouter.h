#pragma once

#include "desktop/Bindings.h"
#include "desktop/CursorState.h"
#include "desktop/InputLog.h"
#include "desktop/PointerRouter.h"
#include "engine/math/Math.h"

#include <SDL.h>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace engine {
class Systems;
}

namespace desktop {

// Turns the window's events into the game's input, the same the input
// scripts give it: the bindings' keys and buttons hold the engine's buttons,
// click the scenes' buttons by name and walk; the mouse looks while the
// cursor is locked and points at the HUD while it is free; fingers press the
// HUD, walk on the left half and look on the right; a game controller walks
// and looks with its sticks.
class InputRouter {
public:
    // Look units (the player's look axis, which the Sensitivity setting scales) per pixel
    // of mouse motion: 0.1 degree a pixel at the default Sensitivity of 50.
    static constexpr float kLookPerPixel = 0.1f;
    // A finger's look per frame pixel: a swipe across the right half turns about 90 degrees.
    static constexpr float kLookPerTouchPixel = 0.14f;
    // The right stick fully over: half a turn a second at the default Sensitivity.
    static constexpr float kLookPerStickSecond = 180.0f;
    // How far a finger drags the joystick to walk at full speed, in 720-line pixels.
    static constexpr float kJoystickReach = 80.0f;
    // Sticks rest a little off their centre.
    static constexpr float kStickDeadZone = 0.2f;

    using WindowAction = std::function<void(Action::Kind)>;

    InputRouter(engine::Systems& engine, WindowAction windowAction);
    ~InputRouter();
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    // The frame's size in pixels and the pixels of a window point (the
    // mouse's unit), which differ on a high-density screen.
    void setFrame(engine::Vec2 frame, float pixelsPerPoint = 1.0f);
    // A locked cursor's mouse looks and presses bindings; a free one points.
    void setCursor(CursorState cursor);

    void handle(const SDL_Event& event);
    // Before each frame: the walk of keys, sticks and the joystick finger, the
    // right stick's look over `delta` seconds, the buttons' pointer states and
    // the keys they show.
    void beforeFrame(float delta);
    // Lets go of every key, button and finger: the window lost its focus.
    void releaseAll();
    // Tells `log` of everything given to the engine from now on; null stops.
    void setLog(InputLog* log);
    // The kind of device the player touched last, whose keys the HUD shows.
    InputDevice device() const { return device_; }

private:
    struct Finger {
        enum class Role { Joystick, Look } role;
        engine::Vec2 from{0.0f};
        engine::Vec2 at{0.0f};
    };

    void noteDevice(const SDL_Event& event);
    void key(const SDL_KeyboardEvent& event);
    void mouseButton(const SDL_MouseButtonEvent& event);
    void mouseMotion(const SDL_MouseMotionEvent& event);
    void finger(const SDL_TouchFingerEvent& event);
    void controllerAxis(const SDL_ControllerAxisEvent& event);
    void controllerDevice(const SDL_ControllerDeviceEvent& event);
    void triggerDown(Trigger trigger);
    // Binds `trigger` to the action the options screen waits on, if it
    // waits on one for the trigger's device; true when the press was taken.
    bool captured(Trigger trigger);
    // A reset of the controls the options screen asked for.
    void resetControlsIfAsked();
    void triggerUp(Trigger trigger);
    void holdButton(std::string_view button, bool down);
    void click(std::string_view names);
    void look(engine::Vec2 delta);
    engine::Vec2 walk() const;
    engine::Vec2 mousePoint(int x, int y) const;

    engine::Systems& engine_;
    WindowAction windowAction_;
    PointerRouter pointers_;
    engine::Vec2 frame_{1280.0f, 720.0f};
    float pixelsPerPoint_ = 1.0f;
    CursorState cursor_;
    // What each trigger down now pressed, so it lets go of the same.
    std::map<std::pair<int, int>, const Binding*> down_;
    // Walking keys pressed since the last frame, and those of them already
    // let go: a tap shorter than a frame still walks (or steps a menu) once.
    std::set<std::pair<int, int>> freshMoves_;
    std::vector<std::pair<int, int>> tappedMoves_;
    std::map<std::string_view, int> holds_;
    std::map<std::int64_t, Finger> fingers_;
    engine::Vec2 leftStick_{0.0f};
    engine::Vec2 rightStick_{0.0f};
    // What the devices last walked; a script's move stands until they change.
    engine::Vec2 walked_{0.0f};
    std::vector<SDL_GameController*> controllers_;
    InputDevice device_ = InputDevice::KeyboardAndMouse;
    InputLog* log_ = nullptr;
};

} // namespace desktop
