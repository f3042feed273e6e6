#include "render/HudMarks.h"

#include "engine/ui/Gui.h"
#include "render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

// Sized for a frame of this many pixels and scaled as a canvas is.
const engine::Vec2 kReference(1280.0f, 720.0f);
// Reference pixels: the arcs' distance from the frame's edge, their stroke,
// the half of their sweep in degrees, and their sign's size.
constexpr float kArcMargin = 28.0f;
constexpr float kArcStroke = 9.0f;
constexpr float kArcSweep = 14.0f;
constexpr int kArcPieces = 8;
constexpr float kSignSize = 40.0f;
constexpr float kLineStroke = 4.0f;
// The meter: its gap below the crosshair, its length and its height.
constexpr float kMeterGap = 26.0f;
constexpr float kMeterLength = 120.0f;
constexpr float kMeterHeight = 7.0f;
const engine::Color kMeterTrack(0.05f, 0.05f, 0.07f, 0.6f);
// A point this close to the eye's plane, or behind it, is cut off a floor line.
constexpr float kNearest = 0.05f;

} // namespace

HudMarks::HudMarks(const SpriteSheet& sprites, const Font& font, engine::Vec2 frame)
    : sprites_(sprites), font_(font), frame_(frame),
      scale_(std::min(frame.x / kReference.x, frame.y / kReference.y)) {
}

engine::Vec2 HudMarks::arcCentre(float angle) const {
    const engine::Vec2 centre = frame_ * 0.5f;
    const engine::Vec2 reach = glm::max(centre - engine::Vec2(kArcMargin * scale_), 1.0f);
    const float turn = glm::radians(angle);
    // Straight ahead is the top of the frame, behind its bottom.
    return centre + engine::Vec2(std::sin(turn), -std::cos(turn)) * reach;
}

void HudMarks::draw(const engine::Gui& gui, const glm::mat4& viewProjection,
                    HudBatch& batch) const {
    for (const engine::Gui::FloorLine& line : gui.floorLines())
        floorLine(line.from, line.to, line.color, viewProjection, batch);
    for (const engine::Gui::EdgeArc& arc : gui.edgeArcs()) {
        for (int piece = 0; piece < kArcPieces; ++piece) {
            const float step = 2.0f * kArcSweep / kArcPieces;
            const float from = arc.angle - kArcSweep + step * static_cast<float>(piece);
            stroke(arcCentre(from), arcCentre(from + step), kArcStroke * scale_, arc.color, batch);
        }
        if (arc.sign.empty()) continue;
        // Inside the arc, towards the middle of the frame.
        const engine::Vec2 at = arcCentre(arc.angle);
        const engine::Vec2 inward = glm::normalize(frame_ * 0.5f - at + engine::Vec2(1e-3f));
        const float side = kSignSize * scale_;
        const engine::Vec2 centre = at + inward * side;
        const TextStyle style{side, engine::Vec2(0.5f), false, arc.color};
        TextLayout(font_).draw(arc.sign, {centre - engine::Vec2(side), engine::Vec2(2.0f * side)},
                               style, batch);
    }
    for (const engine::Gui::Meter& meter : gui.meters()) {
        const engine::Vec2 size(kMeterLength * scale_, kMeterHeight * scale_);
        const engine::Vec2 min = frame_ * 0.5f + engine::Vec2(-size.x * 0.5f, kMeterGap * scale_);
        const Sprite& plain = sprites_[""];
        batch.sprite({min, size}, plain, kMeterTrack, 1.0f);
        batch.sprite({min, size}, plain, meter.color, 1.0f, std::clamp(meter.level, 0.0f, 1.0f));
        if (meter.mark < 0.0f || meter.mark > 1.0f) continue;
        const float tick = std::max(2.0f, 3.0f * scale_);
        batch.sprite({{min.x + size.x * meter.mark - tick * 0.5f, min.y - tick},
                      {tick, size.y + 2.0f * tick}},
                     plain, meter.markColor, 1.0f);
    }
}

void HudMarks::floorLine(engine::Vec3 from, engine::Vec3 to, const engine::Color& color,
                         const glm::mat4& viewProjection, HudBatch& batch) const {
    glm::vec4 a = viewProjection * glm::vec4(from, 1.0f);
    glm::vec4 b = viewProjection * glm::vec4(to, 1.0f);
    if (a.w < kNearest && b.w < kNearest) return;
    // Cut at the eye's plane, so a line passing beside the eye does not fold over the frame.
    if (a.w < kNearest) a = glm::mix(a, b, (kNearest - a.w) / (b.w - a.w));
    if (b.w < kNearest) b = glm::mix(b, a, (kNearest - b.w) / (a.w - b.w));
    const auto onFrame = [this](const glm::vec4& clip) {
        return engine::Vec2(clip.x / clip.w + 1.0f, 1.0f - clip.y / clip.w) * frame_ * 0.5f;
    };
    stroke(onFrame(a), onFrame(b), kLineStroke * scale_, color, batch);
}

void HudMarks::stroke(engine::Vec2 from, engine::Vec2 to, float width, const engine::Color& color,
                      HudBatch& batch) const {
    const engine::Vec2 along = to - from;
    const float length = glm::length(along);
    if (length < 1e-3f) return;
    // A little longer than the segment, so that the pieces of a curve meet.
    batch.turned((from + to) * 0.5f, engine::Vec2(length + width * 0.5f, width),
                 std::atan2(along.y, along.x), sprites_[""], color);
}

} // namespace render
