#pragma once

#include "engine/math/Math.h"
#include "engine/ui/UiLayout.h"
#include "render/Font.h"
#include "render/HudBatch.h"
#include "render/SpriteSheet.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Gui;
class Image;
class Joystick;
class Scene;
class SceneObject;
class Slider;
class Text;
} // namespace engine

namespace render {

// The HUD of one frame of `frame` pixels as quads of the atlas. Widgets come
// in scene order, so a later one lies over an earlier one; on one object its
// Image (a Joystick's knob over it), then its Slider, then its Text. The text
// under a modal panel is left out where the panel lies; a dialog marked modal
// dims the whole frame under it. Then the
// immediate-mode labels, then the arrows to the off-screen indicator's targets.
class HudGeometry {
public:
    HudGeometry(const SpriteSheet& sprites, const Font& font, engine::Vec2 frame);

    void widgets(const engine::Scene& scene, HudBatch& batch) const;
    void labels(const engine::Gui& gui, HudBatch& batch) const;
    // Each target out of view as an arrow at the frame's edge pointing to it,
    // one in view as a marker above it; `viewProjection` is the camera's.
    void arrows(const std::vector<engine::Vec3>& targets, const glm::mat4& viewProjection,
                HudBatch& batch) const;

private:
    void image(const engine::Image& image, const engine::Button* button,
               const engine::ScreenRect& rect, float scale, HudBatch& batch) const;
    // The key that presses a button, on its face.
    void key(const std::string& label, const engine::ScreenRect& rect, float scale,
             HudBatch& batch) const;
    void knob(const engine::Joystick& stick, const engine::Color& tint,
              const engine::ScreenRect& rect, HudBatch& batch) const;
    void slider(const engine::Slider& slider, const engine::ScreenRect& rect, float scale,
                HudBatch& batch) const;
    void text(const engine::Text& text, const engine::ScreenRect& rect, float scale,
              HudBatch& batch) const;

    const SpriteSheet& sprites_;
    const Font& font_;
    engine::Vec2 frame_;
    engine::UiLayout layout_;
};

} // namespace render
