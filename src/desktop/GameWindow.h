#pragma once

#include "desktop/CursorState.h"
#include "engine/math/Math.h"
#include "engine/refusal/Refusal.h"

#include <SDL.h>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace desktop {

// The game's resizable window on the desktop, with an OpenGL 3.3 core context
// and vsync; SDL's video, events and game controllers live as long as it.
class GameWindow {
public:
    GameWindow() = default;
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window with its context current, or refuses in one line
    // saying what the machine lacks: a display, or OpenGL 3.3.
    engine::Refusal open(const std::string& title, int width, int height);

    // Shows the picture (a PNG) as the window's icon in the title bar and
    // task bar, or refuses naming the file.
    engine::Refusal setIcon(const std::filesystem::path& picture);
    bool fullscreen() const;
    // Fullscreen in `mode` ("WIDTHxHEIGHT", one of displayModes()), the
    // desktop's own size when empty or not among them; or the window.
    void setFullscreen(bool full, const std::string& mode);
    // The display's modes as "WIDTHxHEIGHT", largest first, each once.
    std::vector<std::string> displayModes() const;
    // Whether the swap waits for the screen's refresh, and the most frames a
    // second it shows (0: no cap beyond the refresh, when it waits for it).
    void setPacing(bool vsync, int frameCap);
    void applyCursor(CursorState cursor);
    // The frame's size in pixels, which a high-density screen makes larger
    // than the window's size in points.
    engine::Vec2 frame() const;
    float pixelsPerPoint() const;
    // What was drawn, RGBA, the top row first; read before `present`.
    std::vector<std::uint8_t> readPixels() const;
    // Shows the frame drawn. The swap waits for the screen's refresh, and
    // where the driver does not, the window sleeps to it.
    void present();
    // What runs when the connection to the X server is lost. It runs inside
    // Xlib, which ends the process when it returns: it saves what the game
    // holds and ends the process itself. Empty ends the process with status 1.
    static void onDisplayLost(std::function<void()> lost);

    // For the inspector, which draws on the same window and context.
    SDL_Window* handle() const { return window_; }
    SDL_GLContext context() const { return context_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool sdl_ = false;
    // The window's size in points before it went fullscreen.
    SDL_Point windowed_{0, 0};
    std::uint64_t lastPresent_ = 0;
    bool vsync_ = true;
    int frameCap_ = 0;
};

} // namespace desktop
