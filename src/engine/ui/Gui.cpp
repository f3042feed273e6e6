/*
 * Collects what components draw during a pass into one list per kind, for the HUD to read
 * afterwards. beginPass() must come before the first drawing call, or the last pass's items stay
 * in the lists; it leaves the screen size alone.
 */
#include "engine/ui/Gui.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Gui::setScreenSize(int width, int height) {
    // Layouts divide by the screen size; a minimised window reports zero.
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
}

void Gui::beginPass() {
    labels_.clear();
    targets_.clear();
    edgeArcs_.clear();
    floorLines_.clear();
    meters_.clear();
}

void Gui::target(const Vec3& worldPosition) {
    targets_.push_back(worldPosition);
}

void Gui::edgeArc(const EdgeArc& arc) {
    edgeArcs_.push_back(arc);
}

void Gui::floorLine(const FloorLine& line) {
    floorLines_.push_back(line);
}

// Splits the full turn, in radians, into equal steps. With 4 segments and radius 2, at(1) lies 2
// along z from the centre. The last line ends at at(segments), back at the start. Zero segments
// draw nothing.
void Gui::floorCircle(const Vec3& centre, float radius, const Color& color, int segments) {
    const auto at = [&](int i) {
        const float turn = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        return centre + Vec3(std::cos(turn), 0.0f, std::sin(turn)) * radius;
    };
    for (int i = 0; i < segments; ++i)
        floorLines_.push_back({at(i), at(i + 1), color});
}

void Gui::meter(const Meter& meter) {
    meters_.push_back(meter);
}

void Gui::label(const GuiRect& rect, std::string text, const GuiStyle& style) {
    labels_.push_back({rect, std::move(text), style});
}

} // namespace engine
