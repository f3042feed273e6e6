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

    // An arc at the frame's edge pointing to something around the eye:
    // `angle` degrees clockwise from straight ahead (90 to the right, 180
    // behind), with a short `sign` ("?", "!") over it when not empty.
    struct EdgeArc {
        float angle = 0.0f;
        Color color{1.0f};
        std::string sign;
    };
    void edgeArc(const EdgeArc& arc);
    const std::vector<EdgeArc>& edgeArcs() const { return edgeArcs_; }
    // A line on the world's floor, drawn over the view.
    struct FloorLine {
        Vec3 from{0.0f};
        Vec3 to{0.0f};
        Color color{1.0f};
    };
    void floorLine(const FloorLine& line);
    // A horizontal circle on the floor as `segments` lines.
    void floorCircle(const Vec3& centre, float radius, const Color& color, int segments = 32);
    const std::vector<FloorLine>& floorLines() const { return floorLines_; }
    // A short bar under the crosshair filled to `level` of its length, with
    // a tick at `mark` (both shares of its length; a tick beyond 1 is left out).
    struct Meter {
        float level = 0.0f;
        float mark = 2.0f;
        Color color{1.0f};
        Color markColor{1.0f};
    };
    void meter(const Meter& meter);
    const std::vector<Meter>& meters() const { return meters_; }

    void beginPass();

private:
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    std::vector<Label> labels_;
    std::vector<Vec3> targets_;
    std::vector<EdgeArc> edgeArcs_;
    std::vector<FloorLine> floorLines_;
    std::vector<Meter> meters_;
};

} // namespace engine
