#pragma once

#include "engine/math/Math.h"

#include <string>
#include <vector>

namespace engine {

struct GuiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct GuiStyle {
    enum class Anchor { UpperLeft, UpperCenter, MiddleCenter };
    Anchor alignment = Anchor::UpperLeft;
    int fontSize = 14;
    Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
};

// The immediate-mode GUI pass: what components draw in onGui this frame.
class Gui {
public:
    struct Label {
        GuiRect rect;
        std::string text;
        GuiStyle style;
    };

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int width, int height);

    void label(const GuiRect& rect, std::string text, const GuiStyle& style = {});
    // The labels of the last pass, in drawing order.
    const std::vector<Label>& labels() const { return labels_; }
    // A point of the world the HUD points to with an arrow at the screen's
    // edge while the point is out of view.
    void target(const Vec3& worldPosition);
    const std::vector<Vec3>& targets() const { return targets_; }

    void beginPass();

private:
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    std::vector<Label> labels_;
    std::vector<Vec3> targets_;
};

} // namespace engine
