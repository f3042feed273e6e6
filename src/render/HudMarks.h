#pragma once

#include "engine/math/Math.h"
#include "render/Font.h"
#include "render/HudBatch.h"
#include "render/SpriteSheet.h"

namespace engine {
class Gui;
}

namespace render {

// The marks of the immediate-mode pass that are no widgets, for a frame of
// `frame` pixels: lines on the floor seen through `viewProjection`, arcs at
// the frame's edge with their signs, and meters under the crosshair.
class HudMarks {
public:
    HudMarks(const SpriteSheet& sprites, const Font& font, engine::Vec2 frame);

    void draw(const engine::Gui& gui, const glm::mat4& viewProjection, HudBatch& batch) const;

    // Where an arc `angle` degrees clockwise from straight ahead stands on the frame.
    engine::Vec2 arcCentre(float angle) const;

private:
    void floorLine(engine::Vec3 from, engine::Vec3 to, const engine::Color& color,
                   const glm::mat4& viewProjection, HudBatch& batch) const;
    void stroke(engine::Vec2 from, engine::Vec2 to, float width, const engine::Color& color,
                HudBatch& batch) const;

    const SpriteSheet& sprites_;
    const Font& font_;
    engine::Vec2 frame_;
    float scale_;
};

} // namespace render
