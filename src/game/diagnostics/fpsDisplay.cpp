#include "game/diagnostics/fpsDisplay.h"

#include "engine/Engine.h"
#include "engine/reflection/Describer.h"
#include "engine/ui/Gui.h"

#include <fmt/format.h>

namespace game {

void fpsDisplay::describe(engine::Describer& d) {
    d.field("deltaTime", deltaTime);
}

// Frames as fast as the machine gives them. No loop caps to it: the window holds each frame to
// the screen's refresh (its vsync, or a sleep where the driver has none), which every screen keeps
// under this, and a headless run steps at its own --fps.
void fpsDisplay::start() {
    engine().setTargetFrameRate(300);
}

void fpsDisplay::update() {
    // The real frame time: a paused game still draws frames.
    deltaTime += (time().unscaledDeltaTime() - deltaTime) * 0.1f;
}

void fpsDisplay::onGui() {
    engine::Gui& gui = engine().gui();
    const int w = gui.screenWidth();
    const int h = gui.screenHeight();
    engine::GuiStyle style;
    style.alignment = engine::GuiStyle::Anchor::UpperLeft;
    style.fontSize = (2 * h) / 20;
    style.textColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    const engine::GuiRect rect{0.0f, 0.0f, static_cast<float>(w),
                               static_cast<float>((2 * h) / 100)};
    gui.label(rect, fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, 1.0f / deltaTime),
              style);
}

} // namespace game
