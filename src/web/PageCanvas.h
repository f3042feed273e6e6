#pragma once

#include "desktop/CursorState.h"
#include "engine/math/Math.h"
#include "engine/refusal/Refusal.h"

#include <SDL.h>

namespace web {

// The page's canvas as SDL's window, with a WebGL 2 (OpenGL ES 3.0) context.
// The browser shows each frame when the frame's callback returns.
class PageCanvas {
public:
    PageCanvas() = default;
    ~PageCanvas();
    PageCanvas(const PageCanvas&) = delete;
    PageCanvas& operator=(const PageCanvas&) = delete;

    // Opens it with its context current, or refuses saying what the browser lacks.
    engine::Refusal open(int width, int height);
    void applyCursor(desktop::CursorState cursor);
    // Notes whether a mouse or a finger plays: the pointer is locked for a mouse only.
    void noteEvent(const SDL_Event& event);
    // The frame's size in pixels and how many a point of the page holds.
    engine::Vec2 frame() const;
    float pixelsPerPoint() const;

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    desktop::CursorState cursor_;
    bool mouse_ = false;
};

} // namespace web
