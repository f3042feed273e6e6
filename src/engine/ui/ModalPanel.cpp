/*
 * Decides whether an object is a visible panel that blocks the HUD beneath it, testing visibility
 * first and the layout last.
 */
#include "engine/ui/ModalPanel.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"

namespace engine {

bool ModalPanel::is(const SceneObject& object, const UiLayout& layout) {
    if (!object.activeInHierarchy() || object.destroyPending()) return false;
    const auto* image = object.getComponent<Image>();
    if (!image || !image->enabled() || image->color.w <= 0.0f) return false;
    if (image->modal) return true;
    // Edges may lie beyond the frame; a panel one pixel short does not count.
    const ScreenRect rect = layout.rectOf(object);
    return rect.min.x <= 0.0f && rect.min.y <= 0.0f && rect.max().x >= layout.frame().x &&
           rect.max().y >= layout.frame().y;
}

} // namespace engine
