#include "web/PageCanvas.h"

#include <fmt/format.h>

namespace web {

PageCanvas::~PageCanvas() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

engine::Refusal PageCanvas::open(int width, int height) {
    // Fingers are read as fingers; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return engine::Refusal(fmt::format("no canvas to draw on ({})", SDL_GetError()));
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow("sneakout", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                               height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_)
        return engine::Refusal(fmt::format("the canvas did not open ({})", SDL_GetError()));
    context_ = SDL_GL_CreateContext(window_);
    if (!context_)
        return engine::Refusal(fmt::format("this browser gives no WebGL 2 ({})", SDL_GetError()));
    return engine::Refusal::none();
}

// The browser takes the pointer only on a click; until then it stays free.
// Fingers look by swiping and have no pointer to lock (the browser refuses a
// lock asked for in a touch): it is locked while a mouse plays, not a finger.
void PageCanvas::applyCursor(desktop::CursorState cursor) {
    cursor_ = cursor;
    SDL_SetRelativeMouseMode(cursor.locked && mouse_ ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(cursor.visible && !cursor.locked ? SDL_ENABLE : SDL_DISABLE);
}

void PageCanvas::noteEvent(const SDL_Event& event) {
    const bool mouse =
        (event.type == SDL_MOUSEBUTTONDOWN && event.button.which != SDL_TOUCH_MOUSEID) ||
        (event.type == SDL_MOUSEMOTION && event.motion.which != SDL_TOUCH_MOUSEID);
    if (!mouse && event.type != SDL_FINGERDOWN) return;
    if (mouse == mouse_) return;
    mouse_ = mouse;
    applyCursor(cursor_);
}

engine::Vec2 PageCanvas::frame() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

float PageCanvas::pixelsPerPoint() const {
    int points = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &points, &height);
    return points > 0 ? frame().x / static_cast<float>(points) : 1.0f;
}

} // namespace web
