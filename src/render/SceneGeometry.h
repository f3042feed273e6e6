#pragma once

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace render {

class MaterialTable;
class MeshBuilder;

// Which objects of a scene are drawn, and how: an object with a Renderer in
// its material, over each of its colliders (or the renderer's own box when it
// has none); a world sprite in its sprite's material tinted by its
// colour; any other solid collider in the "Default" material. The object
// holding the eye and those above it (the player's own body) are left out.
class SceneGeometry {
public:
    explicit SceneGeometry(const MaterialTable& materials) : materials_(materials) {}

    // The static renderers' shapes, or all the others'.
    void collect(const engine::Scene& scene, bool statics, const engine::SceneObject* eye,
                 MeshBuilder& mesh) const;

private:
    void collectObject(const engine::SceneObject& object, bool statics, MeshBuilder& mesh) const;

    const MaterialTable& materials_;
};

} // namespace render
