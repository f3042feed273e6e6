#include "render/HudGeometry.h"

#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayout.h"

namespace render {

void HudGeometry::collect(const engine::Scene& scene, engine::Vec2 frame,
                          std::vector<HudVertex>& quads) {
    const engine::UiLayout layout(frame);
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy() || object->destroyPending()) continue;
        const auto* image = object->getComponent<engine::Image>();
        if (!image || !image->enabled() || image->color.w <= 0.0f) continue;
        engine::ScreenRect rect = layout.rectOf(*object);
        rect.size.x *= image->fillAmount();
        if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) continue;
        const engine::Vec2 a = rect.min;
        const engine::Vec2 b = rect.max();
        for (const engine::Vec2& corner :
             {a, engine::Vec2(b.x, a.y), b, a, b, engine::Vec2(a.x, b.y)})
            quads.push_back({corner, image->color});
    }
}

} // namespace render
