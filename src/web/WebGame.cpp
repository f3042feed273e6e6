#include "web/WebGame.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlDevice.h"
#include "engine/content/SceneCatalog.h"
#include "engine/log/Log.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/platform/WebOpener.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Gui.h"
#include "game/difficulty/DifficultyFactors.h"
#include "game/level/HouseInForce.h"
#include "services/TouchInput.h"
#include "web/PageNotice.h"
#include "web/PageWebOpener.h"

#include <algorithm>
#include <fmt/format.h>

namespace web {

namespace {

// A longer frame (a tab left in the background) plays as this long, so nothing leaps.
constexpr float kLongestFrame = 0.1f;
// How careful the built-in player is, as on the command line.
constexpr float kAutoplaySkill = 0.8f;
// A traced run lays its HUD out for the headless run's frame, whatever the page's size.
constexpr int kTracedWidth = 1280;
constexpr int kTracedHeight = 720;
// Of each of the browser's frames a traced run plays, in milliseconds: the page stays live.
constexpr double kTracedBudgetMs = 12.0;

} // namespace

WebGame::WebGame(const std::filesystem::path& dataDir, std::uint32_t seed,
                 const PageOptions& options)
    : options_(options),
      traced_(options.traced() ? std::optional<TracedRun>(options) : std::nullopt),
      store_(dataDir / engine::Settings::kFileName), engine_(engine::EngineConfig{dataDir, seed}),
      router_(engine_, [](auto) {}) {
    // Made before the first scene starts, as on the command line.
    if (options_.autoplay) autoplayer_.emplace(engine_, seed, kAutoplaySkill);
}

engine::Refusal WebGame::open(const std::filesystem::path& assetsDir, int width, int height) {
    if (traced_) {
        engine_.gui().setScreenSize(kTracedWidth, kTracedHeight);
    } else {
        if (engine::Refusal refusal = canvas_.open(width, height)) return refusal;
        if (engine::Refusal refusal = renderer_.init(assetsDir)) return refusal;
        engine_.gui().setScreenSize(width, height);
        engine_.services().get<engine::WebPages>().setOpener(std::make_shared<PageWebOpener>());
    }
    engine::Refusal refusal = engine_.services().get<game::DifficultyTable>().loadFrom(assetsDir);
    if (!refusal) refusal = engine::SceneCatalog::install(engine_, assetsDir);
    if (!refusal) game::installHouses(engine_, assetsDir);
    const std::string first = refusal ? std::string() : engine_.scenes().names().front();
    if (!refusal) refusal = engine_.scenes().startNow(first);
    if (refusal) return refusal;
    openAudio();
    last_ = SDL_GetPerformanceCounter();
    if (options_.scene.empty() || options_.scene == first) return engine::Refusal::none();
    if (engine_.scenes().contains(options_.scene))
        engine_.scenes().load(options_.scene);
    else
        PageNotice::say(fmt::format(
            "the address's scene={}: no such scene in this build; the game starts in {}",
            options_.scene, first));
    return engine::Refusal::none();
}

void WebGame::openAudio() {
    if (traced_) {
        engine_.audio().open({});
        return;
    }
    // The page's Web Audio, mixed on this thread: the page has no other.
    std::string why;
    if (std::unique_ptr<engine::AudioDevice> device = engine::OpenAlDevice::open(why))
        engine_.audio().setDevice(std::move(device));
    else
        engine::Log::warning("audio: {}; the game plays silently", why);
}

bool WebGame::frame() {
    if (!traced_) {
        playFrame();
        return true;
    }
    const bool going =
        traced_->play(engine_, autoplayer_ ? &*autoplayer_ : nullptr, kTracedBudgetMs);
    if (!going) traced_->finish(engine_);
    // What the run earned is kept as a player's game is.
    store_.afterFrame();
    return going;
}

void WebGame::playFrame() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            focused_ = false;
            router_.releaseAll();
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            focused_ = true;
        canvas_.noteEvent(event);
        if (focused_) router_.handle(event);
    }
    const auto& touch = engine_.services().get<services::TouchInput>();
    const auto now = desktop::CursorState::of(touch, engine_.time().timeScale(), focused_);
    if (cursor_ != now) {
        canvas_.applyCursor(now);
        router_.setCursor(now);
        cursor_ = now;
    }
    const engine::Vec2 size = canvas_.frame();
    router_.setFrame(size, canvas_.pixelsPerPoint());
    const std::uint64_t counter = SDL_GetPerformanceCounter();
    const float delta =
        std::min(kLongestFrame, static_cast<float>(counter - last_) /
                                    static_cast<float>(SDL_GetPerformanceFrequency()));
    last_ = counter;
    router_.beforeFrame(delta);
    // The built-in player plays until the game has ended; the page plays on after it.
    if (autoplayer_ && !autoplayer_->beforeFrame(played_ + delta, delta)) autoplayer_.reset();
    played_ += delta;
    engine_.frame(delta);
    if (engine_.scenes().startCount() != startsSeen_ && engine_.scenes().active()) {
        startsSeen_ = engine_.scenes().startCount();
        PageNotice::scene(engine_.scenes().active()->name());
    }
    renderer_.draw(engine_, static_cast<int>(size.x), static_cast<int>(size.y));
    store_.afterFrame();
}

} // namespace web
