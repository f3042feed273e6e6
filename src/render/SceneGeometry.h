#pragma once

#include "engine/math/Math.h"
#include "render/ViewVolume.h"

#include <string>

namespace engine {
class MaterialTextures;
class ParticleEffect;
class Scene;
class SceneObject;
} // namespace engine

namespace render {

class MaterialTable;
class MeshBuilder;
class ModelTable;
struct Material;
struct Placement;

// Which objects of a scene are drawn, and how: an object with a Renderer in
// its material, as its model when it names one, else over each of its
// colliders (or the renderer's own box when it has none); a world sprite in
// its sprite's material tinted by its colour; a playing particle effect as a
// puff of squares facing the eye; any other solid collider in the "Default"
// material. The object holding the eye and those above it (the player's own
// body) are left out.
class SceneGeometry {
public:
    SceneGeometry(const MaterialTable& materials, const ModelTable& models)
        : materials_(materials), models_(models) {}

    // Leaves out the models that lie wholly outside `view`.
    void cullOutside(const ViewVolume& view) { view_ = view; }

    // The static renderers' shapes, or all the others'.
    void collect(const engine::Scene& scene, bool statics, const engine::SceneObject* eye,
                 MeshBuilder& mesh) const;

private:
    // `skins`: the textures the shared materials wear, looked up once a collect.
    void collectObject(const engine::SceneObject& object, bool statics,
                       const engine::MaterialTextures& skins, const engine::SceneObject* eye,
                       MeshBuilder& mesh) const;
    // Whether the renderer named a model the table has, which is then added
    // unless it lies out of view, each part in the texture its material wears.
    bool addModel(const std::string& name, float scale, const engine::MaterialTextures& skins,
                  const Placement& placement, MeshBuilder& mesh) const;
    void addParticles(const engine::ParticleEffect& effect, const engine::Quat& eyeTurn,
                      MeshBuilder& mesh) const;
    void paint(Placement& placement, const Material& material) const;

    const MaterialTable& materials_;
    const ModelTable& models_;
    // Everything, unless told otherwise.
    ViewVolume view_;
};

} // namespace render
