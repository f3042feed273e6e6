/*
 * Turns a scene's UI components, GUI labels and target arrows into quads of a `HudBatch`, in frame
 * pixels with y down. `widgets` walks the objects in scene order, which is also the drawing order,
 * since later quads lie over earlier ones. For each object it asks the layout for a rectangle and
 * a scale and hands them to the helpers that draw the picture, slider and text. `labels` and
 * `arrows` do not use that layout and can be called apart from `widgets`; where their quads lie
 * depends on when they are called.
 */
#include "render/HudGeometry.h"

#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace render {

namespace {

// The look of the parts the scenes do not colour themselves.
const engine::Color kHighlight(1.0f, 0.85f, 0.3f, 0.95f);
const engine::Color kSliderTrack(0.08f, 0.08f, 0.1f, 0.85f);
const engine::Color kSliderFill(0.35f, 0.65f, 0.95f, 1.0f);
const engine::Color kSliderHandle(0.95f, 0.95f, 0.95f, 1.0f);
const engine::Color kArrow(1.0f, 0.82f, 0.15f, 0.95f);
// Laid over the whole frame under a dialog marked modal: what it dims takes no pointer.
const engine::Color kModalVeil(0.0f, 0.0f, 0.0f, 0.45f);
// The arrows are sized for a frame of this many pixels and scaled as a canvas is.
const engine::Vec2 kArrowReference(1280.0f, 720.0f);
// Reference pixels: an arrow's side and its distance from the frame's edge.
constexpr float kArrowSide = 40.0f;
constexpr float kArrowMargin = 36.0f;
// The knob's side as a share of its stick's.
constexpr float kKnobShare = 0.4f;
// A button's key: a dark plate over its top left corner, half above its edge
// so that it leaves a short button's caption clear; in reference pixels.
const engine::Color kKeyPlate(0.05f, 0.05f, 0.07f, 0.85f);
const engine::Color kKeyText(1.0f, 1.0f, 1.0f, 1.0f);
constexpr float kKeyFontSize = 15.0f;
// How far in from the button's left edge.
constexpr float kKeyInset = 4.0f;
constexpr float kKeyPadding = 5.0f;

// A button's image as its pointer state shows it: lighter under the pointer,
// darker while held, faded while it cannot be pressed.
engine::Color stateColor(engine::Color color, const engine::Button& button) {
    // The order of the tests decides: a button that cannot be pressed looks faded even under the
    // pointer, and held wins over hovered. A colour channel of 0.2 becomes 0.35, 0.12 or 0.4 in
    // turn.
    if (!button.interactable)
        return {glm::mix(engine::Vec3(color), engine::Vec3(0.5f), 0.5f), color.w * 0.4f};
    if (button.pointer.held) return {engine::Vec3(color) * 0.6f, color.w};
    // The added alpha makes even a fully transparent image show under the pointer: 0 becomes 0.2,
    // which passes the alpha test in `image`.
    if (button.pointer.hovered)
        return {glm::mix(engine::Vec3(color), engine::Vec3(1.0f), 0.25f),
                std::min(1.0f, color.w + 0.2f)};
    return color;
}

// A modal panel and where it stands in scene order: the text before it, not
// its own, is not drawn where it lies.
struct Cover {
    std::size_t at;
    const engine::SceneObject* panel;
    engine::ScreenRect rect;
};

// Gathered anew by each `widgets` call, because a cover holds a bare pointer into the scene and a
// rectangle of the present layout.
std::vector<Cover> coversOf(const engine::Scene& scene, const engine::UiLayout& layout) {
    std::vector<Cover> covers;
    const auto& objects = scene.objects();
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (engine::ModalPanel::is(*objects[i], layout))
            covers.push_back({i, objects[i].get(), layout.rectOf(*objects[i])});
    return covers;
}

// The panel counts as within itself, so its own text is not covered by it.
bool isWithin(const engine::SceneObject* object, const engine::SceneObject* panel) {
    for (; object; object = object->parent())
        if (object == panel) return true;
    return false;
}

// Any overlap hides the whole text, not just the part beneath. A panel at index 5 covers an
// overlapping text at 3 but not one at 7, which is drawn over it.
bool covered(const std::vector<Cover>& covers, std::size_t at, const engine::SceneObject& object,
             const engine::ScreenRect& rect) {
    return std::any_of(covers.begin(), covers.end(), [&](const Cover& cover) {
        return cover.at > at && cover.rect.overlaps(rect) && !isWithin(&object, cover.panel);
    });
}

// Accepts null, so `image` can ask without knowing whether the object has a button.
bool pointedAt(const engine::Button* button) {
    return button && button->interactable && (button->pointer.hovered || button->pointer.held);
}

// Gives the alignment as shares of the rectangle, 0 for left or top and 0.5 for the middle. Upper
// left, and any value not listed, ends at the last return.
engine::Vec2 guiAlignment(engine::GuiStyle::Anchor anchor) {
    switch (anchor) {
    case engine::GuiStyle::Anchor::UpperCenter:
        return {0.5f, 0.0f};
    case engine::GuiStyle::Anchor::MiddleCenter:
        return {0.5f, 0.5f};
    case engine::GuiStyle::Anchor::UpperLeft:
        break;
    }
    return {0.0f, 0.0f};
}

} // namespace

// The same `frame` sizes the layout, the modal veil and the arrows, which keeps the three in
// agreement.
HudGeometry::HudGeometry(const SpriteSheet& sprites, const Font& font, engine::Vec2 frame)
    : sprites_(sprites), font_(font), frame_(frame), layout_(frame) {
}

void HudGeometry::widgets(const engine::Scene& scene, HudBatch& batch) const {
    // Needed in full before the walk, since a panel hides text that comes earlier than itself.
    const std::vector<Cover> covers = coversOf(scene, layout_);
    const auto& objects = scene.objects();
    for (std::size_t at = 0; at < objects.size(); ++at) {
        const engine::SceneObject* object = objects[at].get();
        if (!object->activeInHierarchy() || object->destroyPending()) continue;
        const auto* image = object->getComponent<engine::Image>();
        const auto* slider = object->getComponent<engine::Slider>();
        const auto* text = object->getComponent<engine::Text>();
        const bool showsImage = image && image->enabled();
        const bool showsSlider = slider && slider->enabled();
        bool showsText = text && text->enabled() && !text->shown().empty();
        if (!showsImage && !showsSlider && !showsText) continue;
        const engine::ScreenRect rect = layout_.rectOf(*object);
        // Only the text is dropped; the object's image and slider are still drawn.
        showsText = showsText && !covered(covers, at, *object, rect);
        const float scale = layout_.scaleOf(*object);
        const auto* button = object->getComponent<engine::Button>();
        // A disabled button counts as none: its image keeps the plain colour, with no highlight or
        // key. That differs from a button that is not interactable, which is faded.
        if (button && !button->enabled()) button = nullptr;
        // The veil goes in before the dialog's own image, so it dims what was drawn so far and
        // leaves the dialog clear. A fully transparent dialog image brings no veil.
        if (showsImage && image->modal && image->color.w > 0.0f)
            batch.sprite({engine::Vec2(0.0f), frame_}, sprites_[""], kModalVeil, 1.0f);
        if (showsImage) this->image(*image, button, rect, scale, batch);
        // The knob takes its tint from the stick's image, so it shows only along with it.
        if (const auto* stick = object->getComponent<engine::Joystick>();
            showsImage && stick && stick->enabled())
            knob(*stick, image->color, rect, batch);
        if (showsSlider) this->slider(*slider, rect, scale, batch);
        if (showsText) this->text(*text, rect, scale, batch);
    }
}

void HudGeometry::image(const engine::Image& image, const engine::Button* button,
                        const engine::ScreenRect& rect, float scale, HudBatch& batch) const {
    const engine::Color color = button ? stateColor(image.color, *button) : image.color;
    // The alpha test and the fill apply to the picture alone: an invisible button still gets its
    // highlight, over the full rectangle, and its key.
    if (color.w > 0.0f)
        batch.sprite(rect, sprites_[image.sprite], color, scale, image.fillAmount());
    if (pointedAt(button)) batch.sprite(rect, sprites_["highlight"], kHighlight, scale);
    if (button && !button->keyLabel.empty()) key(button->keyLabel, rect, scale, batch);
}

void HudGeometry::key(const std::string& label, const engine::ScreenRect& rect, float scale,
                      HudBatch& batch) const {
    // At scale 2 the text is 30 pixels high, with 10 of padding at each side and 5 above and
    // below.
    const float size = kKeyFontSize * scale;
    const float padding = kKeyPadding * scale;
    const engine::Vec2 plate(font_.width(label, size) + 2.0f * padding,
                             font_.lineHeight(size) + padding);
    const engine::ScreenRect at{rect.min + engine::Vec2(kKeyInset * scale, -plate.y * 0.5f), plate};
    batch.sprite(at, sprites_.plain(), kKeyPlate, scale);
    TextLayout(font_).draw(label, at, {size, engine::Vec2(0.5f), false, kKeyText}, batch);
}

void HudGeometry::knob(const engine::Joystick& stick, const engine::Color& tint,
                       const engine::ScreenRect& rect, HudBatch& batch) const {
    // Pulled past the rim, the knob stays on it.
    const float pull = glm::length(stick.knob);
    // Dividing by the length keeps the direction: (3, 4) has length 5 and becomes (0.6, 0.8). A
    // knob at rest is not divided, so its zero length does no harm.
    const engine::Vec2 knob = pull > 1.0f ? stick.knob / pull : stick.knob;
    const float side = std::min(rect.size.x, rect.size.y) * kKnobShare;
    const engine::Vec2 centre = rect.min + rect.size * 0.5f;
    // The knob travels half of what its own side leaves free. On a stick of 100 by 100 the side is
    // 40 and the travel 30, so at full pull its outer edge just meets the rim.
    const engine::Vec2 at = centre + knob * (rect.size - engine::Vec2(side)) * 0.5f;
    // Twice the stick's alpha, up to 1, lets the knob stand out from a faint base: 0.3 becomes
    // 0.6.
    const engine::Color color(engine::Vec3(tint), std::min(1.0f, tint.w * 2.0f));
    batch.sprite({at - engine::Vec2(side * 0.5f), engine::Vec2(side)}, sprites_["joystick_knob"],
                 color, 1.0f);
}

void HudGeometry::slider(const engine::Slider& slider, const engine::ScreenRect& rect, float scale,
                         HudBatch& batch) const {
    const float span = slider.maxValue - slider.minValue;
    // Equal limits would divide by zero; the handle then rests at the left end.
    const float share = span == 0.0f ? 0.0f : (slider.value() - slider.minValue) / span;
    // The handle stays inside the slider's rectangle at both ends.
    const float side = std::min(rect.size.y, rect.size.x);
    // A slider 200 wide and 20 high has a side of 20, so its handle's centre runs from 10 to 190
    // pixels from the left and stands at 100 for a share of 0.5.
    const float handleX = rect.min.x + side * 0.5f + (rect.size.x - side) * share;
    const engine::ScreenRect track{{rect.min.x, rect.min.y + rect.size.y * 0.3f},
                                   {rect.size.x, rect.size.y * 0.4f}};
    const Sprite& trackSprite = sprites_["slider_track"];
    batch.sprite(track, trackSprite, kSliderTrack, scale);
    // The fill ends at the handle's centre, not at `share`: at full value on a slider of 200 by 20
    // it is 190 / 200 = 0.95, and the handle covers the end. The lower bound of 1 keeps a zero
    // width from dividing.
    batch.sprite(track, trackSprite, kSliderFill, scale,
                 (handleX - rect.min.x) / std::max(rect.size.x, 1.0f));
    batch.sprite(
        {{handleX - side * 0.5f, rect.min.y + (rect.size.y - side) * 0.5f}, engine::Vec2(side)},
        sprites_["slider_handle"], kSliderHandle, scale);
}

void HudGeometry::text(const engine::Text& text, const engine::ScreenRect& rect, float scale,
                       HudBatch& batch) const {
    // Alignment is held to 0 to 1, so a value from outside that range counts as the nearest edge.
    const TextStyle style{static_cast<float>(text.fontSize) * scale,
                          glm::clamp(text.alignment, engine::Vec2(0.0f), engine::Vec2(1.0f)),
                          text.wrap, text.color};
    TextLayout(font_).draw(text.shown(), rect, style, batch);
}

void HudGeometry::labels(const engine::Gui& gui, HudBatch& batch) const {
    for (const engine::Gui::Label& label : gui.labels()) {
        // Label sizes and rectangles are taken as frame pixels, with no canvas scale applied.
        const TextStyle style{static_cast<float>(label.style.fontSize),
                              guiAlignment(label.style.alignment), false, label.style.textColor};
        const engine::ScreenRect rect{{label.rect.x, label.rect.y},
                                      {label.rect.width, label.rect.height}};
        TextLayout(font_).draw(label.text, rect, style, batch);
    }
}

void HudGeometry::arrows(const std::vector<engine::Vec3>& targets, const glm::mat4& viewProjection,
                         HudBatch& batch) const {
    // The tighter axis sets the scale: a frame of 1920 by 1080 gives 1.5, so arrows 60 pixels wide
    // and a margin of 54.
    const float scale = std::min(frame_.x / kArrowReference.x, frame_.y / kArrowReference.y);
    const float side = kArrowSide * scale;
    const engine::Vec2 centre = frame_ * 0.5f;
    // How far from the centre an arrow may stand on each axis, 604 by 324 in a 1280 by 720 frame.
    // At least 1, because `stretch` divides by it even in a tiny frame.
    const engine::Vec2 reach = glm::max(centre - engine::Vec2(kArrowMargin * scale), 1.0f);
    const Sprite& arrow = sprites_["arrow"];
    for (const engine::Vec3& target : targets) {
        const glm::vec4 clip = viewProjection * glm::vec4(target, 1.0f);
        // Screen axes run y down; a point behind the eye projects mirrored.
        engine::Vec2 toward = engine::Vec2(clip.x, -clip.y) * (clip.w < 0.0f ? -1.0f : 1.0f);
        // Depth is not tested, so a target beyond the far plane still counts as in view.
        const bool inView =
            clip.w > 0.0f && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w;
        if (inView) {
            // Dividing by `clip.w` gives -1 to 1 across the frame: 0.5 in a width of 1280 lands at
            // 640 + 320 = 960. The arrow is centred one side above that point and turned a quarter
            // clockwise, to point down at it.
            const engine::Vec2 at = centre + toward / clip.w * centre;
            batch.turned(at - engine::Vec2(0.0f, side), engine::Vec2(side), glm::half_pi<float>(),
                         arrow, kArrow);
            continue;
        }
        // A target straight behind the eye has no direction to either side; down is chosen, which
        // also keeps the division below from being by zero.
        if (glm::length(toward) < 1e-6f) toward = engine::Vec2(0.0f, 1.0f);
        // Out along the direction until the arrow meets the edge's margin.
        const engine::Vec2 stretch = glm::abs(toward) / reach;
        // The larger stretch belongs to the axis that meets its margin first. With a reach of
        // (604, 324), a direction of (2, 1) stretches more on x and ends at (604, 302) from the
        // centre.
        const engine::Vec2 at = centre + toward / std::max(stretch.x, stretch.y);
        batch.turned(at, engine::Vec2(side), std::atan2(toward.y, toward.x), arrow, kArrow);
    }
}

} // namespace render
