#pragma once

#include "desktop/InspectorPanel.h"

struct SDL_Window;
union SDL_Event;

namespace engine {
class Engine;
}

namespace desktop {

// The live inspector over the game's window (F4 with --dev-tools): ImGui on
// the window's own OpenGL context. Hidden, it costs one test a frame and
// takes no events; never opened, it does nothing at all.
class Inspector {
public:
    Inspector() = default;
    ~Inspector();
    Inspector(const Inspector&) = delete;
    Inspector& operator=(const Inspector&) = delete;

    // Once the window and its current context exist.
    void open(SDL_Window* window, void* glContext);
    void toggle() { shown_ = !shown_; }
    bool opened() const { return open_; }
    bool shown() const { return shown_; }
    // True when the inspector took the event, which the game must then not see.
    bool handle(const SDL_Event& event);
    // Over the frame drawn, before the swap.
    void draw(engine::Engine& engine);

private:
    InspectorPanel panel_;
    bool open_ = false;
    bool shown_ = false;
};

} // namespace desktop
