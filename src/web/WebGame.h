#pragma once

#include "desktop/CursorState.h"
#include "desktop/InputRouter.h"
#include "engine/Engine.h"
#include "engine/refusal/Refusal.h"
#include "render/SceneRenderer.h"
#include "web/BrowserStore.h"
#include "web/PageCanvas.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace web {

// The game on the page: the engine, its picture on the canvas and the page's
// events into its input. The browser calls `frame` each time it draws, on
// the one thread the page has; sound is mixed there too.
class WebGame {
public:
    WebGame(const std::filesystem::path& dataDir, std::uint32_t seed);

    // Opens the canvas and starts the first scene, or refuses saying why.
    engine::Refusal open(const std::filesystem::path& assetsDir, int width, int height);
    // One frame of play: the events since the last, the game's step, the picture.
    void frame();

private:
    BrowserStore store_;
    engine::Engine engine_;
    PageCanvas canvas_;
    render::SceneRenderer renderer_;
    desktop::InputRouter router_;
    std::optional<desktop::CursorState> cursor_;
    bool focused_ = true;
    std::uint64_t last_ = 0;
};

} // namespace web
