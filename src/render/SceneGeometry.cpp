#include "render/SceneGeometry.h"

#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Systems.h"
#include "engine/physics/Collider.h"
#include "engine/render/MaterialTextures.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "render/MaterialTable.h"
#include "render/MeshBuilder.h"

#include <unordered_set>

namespace render {

namespace {

// The object holding the eye and every object above it.
std::unordered_set<const engine::SceneObject*> bodyOf(const engine::SceneObject* eye) {
    std::unordered_set<const engine::SceneObject*> body;
    for (; eye; eye = eye->parent())
        body.insert(eye);
    return body;
}

// Adds each enabled collider of `object` that `takes`; whether any was there.
template <class Takes>
bool addColliders(const engine::SceneObject& object, const Placement& placement, Takes takes,
                  MeshBuilder& mesh) {
    bool any = false;
    for (const auto& component : object.components()) {
        const auto* collider = dynamic_cast<const engine::Collider*>(component.get());
        if (!collider || !collider->enabled() || !takes(*collider)) continue;
        Placement at = placement;
        at.center = collider->center;
        mesh.add(collider->shape(), at);
        any = true;
    }
    return any;
}

} // namespace

void SceneGeometry::collect(const engine::Scene& scene, bool statics,
                            const engine::SceneObject* eye, MeshBuilder& mesh) const {
    const auto body = bodyOf(eye);
    for (const auto& object : scene.objects())
        if (object->activeInHierarchy() && !object->destroyPending() &&
            !body.contains(object.get()))
            collectObject(*object, statics, mesh);
}

void SceneGeometry::collectObject(const engine::SceneObject& object, bool statics,
                                  MeshBuilder& mesh) const {
    const auto any = [](const engine::Collider&) { return true; };
    Placement placement{.position = object.position(), .rotation = object.rotation()};
    if (const auto* renderer = object.getComponent<engine::Renderer>();
        renderer && renderer->enabled()) {
        if (renderer->isStatic != statics) return;
        // A shared material wears the texture last put on it (a skin of the boy).
        const auto& textures = object.engine().services().get<engine::MaterialTextures>();
        const Material& material = materials_[textures.look(renderer->material)];
        placement.color = material.color;
        placement.emissive = material.emissive;
        if (addColliders(object, placement, any, mesh)) return;
        placement.center = renderer->center;
        mesh.addBox(renderer->size, placement);
        return;
    }
    if (statics) return;
    if (const auto* sprite = object.getComponent<engine::SpriteRenderer>();
        sprite && sprite->enabled()) {
        const Material& material = materials_[sprite->sprite];
        placement.color = material.color * sprite->color;
        placement.emissive = material.emissive;
        addColliders(object, placement, any, mesh);
        return;
    }
    const Material& fallback = materials_["Default"];
    placement.color = fallback.color;
    placement.emissive = fallback.emissive;
    addColliders(
        object, placement, [](const engine::Collider& c) { return !c.isTrigger; }, mesh);
}

} // namespace render
