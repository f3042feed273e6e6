#pragma once

#include "desktop/InputRouter.h"
#include "engine/object/Component.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Describer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "support/TestWorld.h"

#include <SDL.h>
#include <string>
#include <vector>

// What the HUD's buttons call: each click leaves the button's name.
class ClickLog : public engine::Component {
public:
    std::vector<std::string> clicks;

    void describe(engine::Describer& d) override { d.operation("Clicked", &ClickLog::Clicked); }
    void Clicked(std::string name) { clicks.push_back(std::move(name)); }
};

// A HUD laid out for 1280x720: "Pause" 100 px square 20 px in from the top
// right, "Hint" 120x60 at the bottom left with an image for its face,
// "Volume" a 400x40 slider from 0 to 10 in the middle, "Locked" (not
// interactable), "Hidden" (inactive) and "Faceless" (no rect of its own)
// beside it; and the router that feeds the world's input, cursor free, frame
// 1280x720.
class HudScene {
public:
    explicit HudScene(engine::Vec2 frame = {1280.0f, 720.0f});

    engine::SceneObject& widget(engine::Scene& scene, const std::string& name,
                                engine::SceneObject& parent, engine::Vec2 anchor,
                                engine::Vec2 offset, engine::Vec2 size);
    engine::Button& button(engine::Scene& scene, const std::string& name,
                           engine::SceneObject& parent, engine::Vec2 anchor, engine::Vec2 offset,
                           engine::Vec2 size);

    // The router's events, in frame pixels (a window point is a pixel here).
    void mouseDown(engine::Vec2 at, Uint8 button = SDL_BUTTON_LEFT);
    void mouseUp(engine::Vec2 at, Uint8 button = SDL_BUTTON_LEFT);
    void mouseTo(engine::Vec2 at);
    void mouseBy(int dx, int dy);
    void click(engine::Vec2 at) {
        mouseDown(at);
        mouseUp(at);
    }
    void key(SDL_Scancode code, bool down, Uint16 mods = KMOD_NONE);
    void tapKey(SDL_Scancode code, Uint16 mods = KMOD_NONE) {
        key(code, true, mods);
        key(code, false, mods);
    }
    void finger(Uint32 type, SDL_FingerID id, engine::Vec2 at);
    void padButton(SDL_GameControllerButton button, bool down);
    void padAxis(SDL_GameControllerAxis axis, Sint16 value);
    // The router's work before a frame, then the frame.
    void frame();

    TestWorld world;
    engine::Vec2 frameSize;
    std::vector<desktop::Action::Kind> windowActions;
    desktop::InputRouter router;
    ClickLog* log = nullptr;
    engine::Slider* volume = nullptr;
    engine::SceneObject* canvas = nullptr;
};
