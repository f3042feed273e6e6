/*
 * Turns the objects of a scene into triangles in a MeshBuilder, in one pass for the static
 * renderers and one for everything else. collect filters the objects and collectObject chooses how
 * one is shown: as a model, over its colliders, as a box or as a puff. A Placement carries pose
 * and look along that path and is copied wherever a part or collider changes it, so siblings do
 * not affect each other. Only the two tables and the view volume are kept between calls.
 */
#include "render/SceneGeometry.h"

#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Systems.h"
#include "engine/physics/Collider.h"
#include "engine/render/MaterialTextures.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "render/MaterialTable.h"
#include "render/MeshBuilder.h"
#include "render/ModelTable.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

namespace render {

namespace {

// A puff: this many squares, flying this far from the effect and rising as they go.
constexpr int kParticles = 14;
constexpr float kParticleSpread = 0.35f;
constexpr float kParticleRise = 0.2f;
constexpr float kParticleSize = 0.07f;

// The object holding the eye and every object above it.
std::unordered_set<const engine::SceneObject*> bodyOf(const engine::SceneObject* eye) {
    // A null eye gives an empty set, so nothing is left out of a scene without a camera.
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

// Spread evenly over a sphere, the same every frame.
engine::Vec3 particleDirection(int index) {
    // The half step keeps the squares off the poles: y runs from 0.929 at index 0 to -0.929 at
    // index 13.
    const float y = 1.0f - 2.0f * (static_cast<float>(index) + 0.5f) / kParticles;
    // The circle's radius at height y, which makes the direction one unit long.
    const float around = std::sqrt(1.0f - y * y);
    const float angle = 2.39996f * static_cast<float>(index);
    return {around * std::cos(angle), y, around * std::sin(angle)};
}

} // namespace

void SceneGeometry::collect(const engine::Scene& scene, bool statics,
                            const engine::SceneObject* eye, MeshBuilder& mesh) const {
    const auto body = bodyOf(eye);
    const auto& skins = scene.engine().services().get<engine::MaterialTextures>();
    for (const auto& object : scene.objects())
        if (object->activeInHierarchy() && !object->destroyPending() &&
            !body.contains(object.get()))
            collectObject(*object, statics, skins, eye, mesh);
}

void SceneGeometry::paint(Placement& placement, const Material& material) const {
    placement.color = material.color;
    placement.emissive = material.emissive;
    placement.texture = static_cast<float>(material.texture);
}

void SceneGeometry::collectObject(const engine::SceneObject& object, bool statics,
                                  const engine::MaterialTextures& skins,
                                  const engine::SceneObject* eye, MeshBuilder& mesh) const {
    const auto any = [](const engine::Collider&) { return true; };
    Placement placement{.position = object.position(), .rotation = object.rotation()};
    if (const auto* renderer = object.getComponent<engine::Renderer>();
        renderer && renderer->enabled()) {
        // Returning here, not falling through, keeps an object of the other pass from being drawn
        // by its colliders as well.
        if (renderer->isStatic != statics) return;
        // The house's walls and floors stand in the lamps' rooms; what moves is small.
        placement.tiled = statics;
        // A shared material wears the texture last put on it (a skin of the boy).
        paint(placement, materials_[skins.look(renderer->material)]);
        // A model out of view also counts as handled, otherwise its colliders would be drawn in
        // its place.
        if (addModel(renderer->model, renderer->scale, skins, placement, mesh)) return;
        if (addColliders(object, placement, any, mesh)) return;
        placement.center = renderer->center;
        mesh.addBox(renderer->size, placement);
        return;
    }
    // What has no enabled renderer is never in the static batch; an object whose renderer is
    // switched off goes on from here too.
    if (statics) return;
    // There is no return after the puff: the same object may also show a sprite or its solid
    // colliders.
    if (const auto* effect = object.getComponent<engine::ParticleEffect>();
        effect && effect->enabled() && effect->isPlaying())
        addParticles(*effect, eye ? eye->rotation() : engine::kIdentity, mesh);
    if (const auto* sprite = object.getComponent<engine::SpriteRenderer>();
        sprite && sprite->enabled()) {
        paint(placement, materials_[sprite->sprite]);
        placement.color *= sprite->color;
        // Triggers count here, unlike in the default case below.
        addColliders(object, placement, any, mesh);
        return;
    }
    paint(placement, materials_["Default"]);
    addColliders(
        object, placement, [](const engine::Collider& c) { return !c.isTrigger; }, mesh);
}

bool SceneGeometry::addModel(const std::string& name, float scale,
                             const engine::MaterialTextures& skins, const Placement& placement,
                             MeshBuilder& mesh) const {
    if (name.empty()) return false;
    const Model* model = models_.find(name);
    if (!model) return false;
    // The model's sphere grows with the scale: radius 1 at scale 2 is tested as 2 metres round the
    // object's position.
    if (view_.outside(placement.position, model->radius * scale)) return true;
    for (const ModelPart& part : model->parts) {
        Placement at = placement;
        if (!part.material.empty()) paint(at, materials_[skins.look(part.material)]);
        // Scaled first, then turned, then moved: a centre of (0, 1.2, 0) at scale 2 on an unturned
        // object at (5, 0, 0) lands at (5, 2.4, 0).
        at.position += placement.rotation * (part.center * scale);
        at.rotation = placement.rotation * part.rotation;
        at.scale = scale;
        mesh.add(part.shape, at);
    }
    return true;
}

// The squares fly out from the effect, shrinking and fading over its burst.
void SceneGeometry::addParticles(const engine::ParticleEffect& effect, const engine::Quat& eyeTurn,
                                 MeshBuilder& mesh) const {
    // The floor keeps a duration of zero out of the division and the fmod.
    const float duration = std::max(effect.duration, 0.01f);
    // A looping effect of 2 seconds at 5 seconds elapsed has age 1 and done 0.5: its squares have
    // half their alpha, 0.75 of their size, and lie 0.245 out and 0.1 up.
    const float age = effect.loop ? std::fmod(effect.elapsed(), duration) : effect.elapsed();
    const float done = std::clamp(age / duration, 0.0f, 1.0f);
    Placement placement;
    paint(placement, materials_[effect.material]);
    placement.color.w *= 1.0f - done;
    const engine::Vec3 origin = effect.object().position();
    const engine::Vec3 right = eyeTurn * engine::Vec3(1, 0, 0);
    const engine::Vec3 up = eyeTurn * engine::Vec3(0, 1, 0);
    for (int i = 0; i < kParticles; ++i) {
        placement.position = origin + particleDirection(i) * (kParticleSpread * (0.2f + done)) +
                             engine::Vec3(0.0f, kParticleRise * done, 0.0f);
        mesh.addBillboard(kParticleSize * (1.0f - 0.5f * done), right, up, placement);
    }
}

} // namespace render
