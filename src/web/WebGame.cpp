/*
 * Runs the game in the page: `open` brings up the canvas, renderer, content, first scene and
 * sound, and `frame` then takes events, cursor, logic, drawing and saving in that order. `open`
 * must succeed before the first `frame`, which draws on its canvas and measures time from the
 * clock it starts.
 */
#include "web/WebGame.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/content/SceneCatalog.h"
#include "engine/log/Log.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/WebOpener.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Gui.h"
#include "game/difficulty/DifficultyFactors.h"
#include "game/level/HouseInForce.h"
#include "services/TouchInput.h"
#include "web/PageWebOpener.h"

#include <algorithm>

namespace web {

namespace {

// A longer frame (a tab left in the background) plays as this long, so nothing leaps.
constexpr float kLongestFrame = 0.1f;

} // namespace

WebGame::WebGame(const std::filesystem::path& dataDir, std::uint32_t seed)
    : store_(dataDir / engine::Settings::kFileName), engine_(engine::EngineConfig{dataDir, seed}),
      router_(engine_, [](auto) {}) {
}

engine::Refusal WebGame::open(const std::filesystem::path& assetsDir, int width, int height) {
    if (engine::Refusal refusal = canvas_.open(width, height)) return refusal;
    if (engine::Refusal refusal = renderer_.init(assetsDir)) return refusal;
    engine_.gui().setScreenSize(width, height);
    engine_.services().get<engine::WebPages>().setOpener(std::make_shared<PageWebOpener>());
    // One refusal is carried from here on: each later step runs only while it is empty, so the
    // first failure is the one returned.
    engine::Refusal refusal = engine_.services().get<game::DifficultyTable>().loadFrom(assetsDir);
    if (!refusal) refusal = engine::SceneCatalog::install(engine_, assetsDir);
    if (!refusal) game::installHouses(engine_, assetsDir);
    if (!refusal) refusal = engine_.scenes().startNow(engine_.scenes().names().front());
    if (refusal) return refusal;
    // The page's Web Audio, mixed on this thread: the page has no other.
    std::string why;
    if (std::unique_ptr<engine::AudioDevice> device = engine::OpenAlDevice::open(why))
        engine_.audio().setDevice(std::move(device));
    else
        engine::Log::warning("audio: {}; the game plays silently", why);
    // Read last, so the time spent loading does not count towards the first frame.
    last_ = SDL_GetPerformanceCounter();
    return engine::Refusal::none();
}

void WebGame::frame() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events are still drained without focus but no longer routed, so a key let go meanwhile
        // would seem held if everything were not released here.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            focused_ = false;
            router_.releaseAll();
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            focused_ = true;
        if (focused_) router_.handle(event);
    }
    const auto& touch = engine_.services().get<services::TouchInput>();
    const auto now = desktop::CursorState::of(touch, engine_.time().timeScale(), focused_);
    // `cursor_` starts empty and so differs from any state: the first frame always applies one.
    if (cursor_ != now) {
        canvas_.applyCursor(now);
        router_.setCursor(now);
        cursor_ = now;
    }
    const engine::Vec2 size = canvas_.frame();
    router_.setFrame(size, canvas_.pixelsPerPoint());
    const std::uint64_t counter = SDL_GetPerformanceCounter();
    // Ticks over ticks per second give seconds: 16 ms plays as 0.016, five seconds away as 0.1.
    // The excess is dropped, not caught up later, since `last_` moves on regardless.
    const float delta =
        std::min(kLongestFrame, static_cast<float>(counter - last_) /
                                    static_cast<float>(SDL_GetPerformanceFrequency()));
    last_ = counter;
    router_.beforeFrame(delta);
    engine_.frame(delta);
    renderer_.draw(engine_, static_cast<int>(size.x), static_cast<int>(size.y));
    store_.afterFrame();
}

} // namespace web
