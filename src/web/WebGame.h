#pragma once

#include "app/autoplay/AutoPlayer.h"
#include "desktop/CursorState.h"
#include "desktop/InputRouter.h"
#include "engine/Engine.h"
#include "engine/refusal/Refusal.h"
#include "render/SceneRenderer.h"
#include "web/BrowserStore.h"
#include "web/PageCanvas.h"
#include "web/PageQuery.h"
#include "web/TracedRun.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace web {

// The game on the page: the engine, its picture on the canvas and the page's
// events into its input. The browser calls `frame` each time it draws, on
// the one thread the page has; sound is mixed there too. A traced run plays
// headless instead, silent, and draws nothing.
class WebGame {
public:
    WebGame(const std::filesystem::path& dataDir, std::uint32_t seed, const PageOptions& options);

    // Opens the canvas and starts the first scene, then the one asked for, or
    // refuses saying why.
    engine::Refusal open(const std::filesystem::path& assetsDir, int width, int height);
    // One frame of play: the events since the last, the game's step, the
    // picture. False once a traced run is over.
    bool frame();

private:
    // Web Audio, or silence in a traced run.
    void openAudio();
    void playFrame();

    PageOptions options_;
    // Before the engine: a traced run's log begins before the engine is made.
    std::optional<TracedRun> traced_;
    BrowserStore store_;
    engine::Engine engine_;
    std::optional<app::AutoPlayer> autoplayer_;
    PageCanvas canvas_;
    render::SceneRenderer renderer_;
    desktop::InputRouter router_;
    std::optional<desktop::CursorState> cursor_;
    bool focused_ = true;
    std::uint64_t last_ = 0;
    double played_ = 0.0;
    std::uint64_t startsSeen_ = 0;
};

} // namespace web
