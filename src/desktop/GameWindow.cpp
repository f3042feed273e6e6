/*
 * Opens an SDL window with an OpenGL 3.3 core context and shows the frames drawn into it at a
 * steady rate. The calls that use the window or its context need a successful open first; after a
 * refusal the destructor still takes down whatever was made. Sizes come in two units, points for
 * the window and pixels for its drawable, and pixelsPerPoint relates them. setPacing leaves the
 * vsync choice and the frame cap in fields that present reads. The handler for a lost X connection
 * belongs to the process, not to one window.
 */
#include "desktop/GameWindow.h"

#include "desktop/DriverAllocations.h"
#include "desktop/FramePixels.h"
#include "engine/log/Log.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <epoxy/gl.h>
#include <fmt/format.h>
#include <memory>
#include <stb/stb_image.h>
#include <utility>

namespace desktop {

namespace {

// The refresh a display reports none for is taken as the common one.
constexpr int kFallbackRefresh = 60;

constexpr const char* kNoDisplay = "no display to open the window on; --headless runs without one";

// SDL_GetError holds the latest error, so this is called right after the call that failed, before
// another SDL call can replace the text.
engine::Refusal sdlRefusal(std::string_view what) {
    return engine::Refusal(fmt::format("{} ({})", what, SDL_GetError()));
}

bool variableSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// SDL falls back on drivers that show nothing; they serve only who asks for them by name.
bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Shared by the process, because Xlib's handler is a plain function that is handed no object of
// ours.
std::function<void()>& displayLost() {
    static std::function<void()> lost;
    return lost;
}

// In place of Xlib's own, which prints its text and exits with nothing saved.
// Taken out before it runs: a save that reached for the display again would
// come back here, and then ends at once.
int onXConnectionLost(Display*) {
    if (const std::function<void()> lost = std::exchange(displayLost(), nullptr)) lost();
    std::fputs("sneakout: the display went away\n", stderr);
    // _Exit runs no destructors or exit handlers, so nothing tries to close a window over a
    // connection that is gone.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void GameWindow::onDisplayLost(std::function<void()> lost) {
    displayLost() = std::move(lost);
}

// The context goes before its window and SDL goes last. Each step is guarded, so a window that
// opened only halfway is taken down as far as it got.
GameWindow::~GameWindow() {
    const DriverAllocations driver;
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdl_) SDL_Quit();
}

engine::Refusal GameWindow::open(const std::string& title, int width, int height) {
    const DriverAllocations driver;
    // Fingers are read as fingers; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    const bool driverAsked = variableSet("SDL_VIDEODRIVER");
    if (!driverAsked && !variableSet("DISPLAY") && !variableSet("WAYLAND_DISPLAY"))
        return engine::Refusal(
            fmt::format("{} ($DISPLAY and $WAYLAND_DISPLAY are unset)", kNoDisplay));
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) return sdlRefusal(kNoDisplay);
    sdl_ = true;
    if (!driverAsked && showsNothing(SDL_GetCurrentVideoDriver()))
        return engine::Refusal(kNoDisplay);
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        XSetIOErrorHandler(&onXConnectionLost);
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#ifndef NDEBUG
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_DEBUG_FLAG);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return sdlRefusal("the window did not open");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return sdlRefusal("no OpenGL 3.3 core context for the window");
    // epoxy reports the version of the current context, which SDL_GL_CreateContext has just made
    // current; 33 stands for 3.3.
    if (epoxy_gl_version() < 33) return engine::Refusal("the window's OpenGL is older than 3.3");
    // Adaptive sync first, where the driver has it; plain vsync else.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    return engine::Refusal::none();
}

engine::Refusal GameWindow::setIcon(const std::filesystem::path& picture) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for 4 channels gives RGBA whatever the picture holds, which the 32 bits and the rows
    // of width * 4 bytes below rely on. The surface borrows these pixels, so they must outlive it.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(picture.c_str(), &width, &height, &channels, 4), stbi_image_free);
    if (!pixels)
        return engine::Refusal(fmt::format("{}: cannot be read as the window's icon: {}",
                                           picture.string(), stbi_failure_reason()));
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return sdlRefusal("the window's icon");
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
    return engine::Refusal::none();
}

bool GameWindow::fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit too, so both kinds of fullscreen count.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void GameWindow::setFullscreen(bool full, const std::string& mode) {
    const bool wasFull = fullscreen();
    // Kept only while windowed; read in fullscreen, the size could be the screen's and the way
    // back would be lost.
    if (!wasFull) SDL_GetWindowSize(window_, &windowed_.x, &windowed_.y);
    if (wasFull) SDL_SetWindowFullscreen(window_, 0);
    if (!full) {
        // Without a window manager nobody gives the window its own size back.
        if (wasFull && windowed_.x > 0) SDL_SetWindowSize(window_, windowed_.x, windowed_.y);
        return;
    }
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
        SDL_DisplayMode listed{};
        if (SDL_GetDisplayMode(display, i, &listed) != 0) continue;
        if (fmt::format("{}x{}", listed.w, listed.h) != mode) continue;
        SDL_SetWindowDisplayMode(window_, &listed);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
        return;
    }
    if (!mode.empty())
        engine::Log::warning("fullscreen: the display has no mode {}; the desktop's size instead",
                             mode);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::vector<std::string> GameWindow::displayModes() const {
    std::vector<std::string> modes;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
        SDL_DisplayMode listed{};
        if (SDL_GetDisplayMode(display, i, &listed) != 0) continue;
        std::string name = fmt::format("{}x{}", listed.w, listed.h);
        // A size listed at several refresh rates gives one name: 1920x1080 at 144 and at 60 Hz is
        // added once. Skipping repeats keeps SDL's order, which is largest first.
        if (std::ranges::find(modes, name) == modes.end()) modes.push_back(std::move(name));
    }
    return modes;
}

void GameWindow::setPacing(bool vsync, int frameCap) {
    // The swap interval is touched only on a change; vsync_ starts true to match the interval that
    // open asks for.
    if (vsync != vsync_) {
        if (!vsync)
            SDL_GL_SetSwapInterval(0);
        else if (SDL_GL_SetSwapInterval(-1) != 0)
            SDL_GL_SetSwapInterval(1);
    }
    vsync_ = vsync;
    frameCap_ = frameCap;
}

void GameWindow::applyCursor(CursorState cursor) {
    SDL_SetRelativeMouseMode(cursor.locked ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(cursor.visible && !cursor.locked ? SDL_ENABLE : SDL_DISABLE);
}

engine::Vec2 GameWindow::frame() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

float GameWindow::pixelsPerPoint() const {
    int points = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &points, &height);
    // A drawable 2560 pixels wide in a window of 1280 points gives 2; a window of no width gives 1
    // instead of a division by zero.
    return points > 0 ? frame().x / static_cast<float>(points) : 1.0f;
}

std::vector<std::uint8_t> GameWindow::readPixels() const {
    const engine::Vec2 size = frame();
    return readFramePixels(static_cast<int>(size.x), static_cast<int>(size.y));
}

void GameWindow::present() {
    const DriverAllocations driver;
    SDL_GL_SwapWindow(window_);
    SDL_DisplayMode mode{};
    const int refresh = SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0
                            ? mode.refresh_rate
                            : kFallbackRefresh;
    // The fewer frames of the refresh and the cap; without vsync the cap alone.
    const int rate = vsync_ && frameCap_ > 0 ? std::min(refresh, frameCap_)
                     : vsync_                ? refresh
                                             : frameCap_;
    // Without vsync and without a cap there is nothing to wait for, but the time is still noted,
    // so a cap set later measures from this frame.
    if (rate <= 0) {
        lastPresent_ = SDL_GetPerformanceCounter();
        return;
    }
    const std::uint64_t period = SDL_GetPerformanceFrequency() / static_cast<std::uint64_t>(rate);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // With 30 frames a second and a counter of 1,000,000,000 ticks a second, a period is
    // 33,333,333 ticks; 10,000,000 ticks after the last present, 23 ms are slept, the fraction
    // dropped. Zero in lastPresent_ means no frame was shown yet, and a late frame does not wait.
    if (lastPresent_ && now - lastPresent_ < period) {
        const std::uint64_t rest =
            (period - (now - lastPresent_)) * 1000 / SDL_GetPerformanceFrequency();
        SDL_Delay(static_cast<Uint32>(rest));
    }
    lastPresent_ = SDL_GetPerformanceCounter();
}

} // namespace desktop
