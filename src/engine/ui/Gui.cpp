#include "engine/ui/Gui.h"

#include <algorithm>

namespace engine {

void Gui::setScreenSize(int width, int height) {
    // Layouts divide by the screen size; a minimised window reports zero.
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
}

void Gui::beginPass() {
    labels_.clear();
    targets_.clear();
}

void Gui::target(const Vec3& worldPosition) {
    targets_.push_back(worldPosition);
}

void Gui::label(const GuiRect& rect, std::string text, const GuiStyle& style) {
    labels_.push_back({rect, std::move(text), style});
}

} // namespace engine
