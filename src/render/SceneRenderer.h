#pragma once

#include "engine/refusal/Refusal.h"
#include "render/FrameStats.h"
#include "render/GpuMesh.h"
#include "render/GpuTextures.h"
#include "render/HudGeometry.h"
#include "render/Lamps.h"
#include "render/Lighting.h"
#include "render/MaterialTable.h"
#include "render/MeshBuilder.h"
#include "render/ModelTable.h"
#include "render/ShaderProgram.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Camera;
class Engine;
class Scene;
class SceneObject;
} // namespace engine

namespace render {

// Draws the running scene into the bound framebuffer: the first-person view
// from its first active Camera, then its HUD. The static renderers are built
// into one batch when a scene starts; everything else is drawn from one batch
// made each frame. Each batch is drawn in two calls at most, its plain
// triangles and then its textured ones. The view's vertical field of view is the stored setting
// "FieldOfView" in degrees (clamped to 40..120), the camera's own without it.
// Needs a current OpenGL 3.3 core context.
class SceneRenderer {
public:
    static constexpr const char* kFieldOfViewKey = "FieldOfView";

    SceneRenderer();
    ~SceneRenderer();

    // Builds the shaders and reads the assets' materials.json (with its
    // textures) and models.json, or refuses.
    engine::Refusal init(const std::filesystem::path& assetsDir);

    FrameStats draw(engine::Engine& engine, int width, int height);

    Lighting lighting;

private:
    struct Meshes;

    void rebuildStatics(const engine::Scene& scene, const engine::SceneObject* eye);
    FrameStats drawView(const engine::Scene& scene, const engine::Camera& camera, float fov,
                        float aspect);
    // The lights, the fog and the eye's matrix into `program`.
    void prepare(const ShaderProgram& program, const glm::mat4& viewProjection,
                 const engine::Vec3& eye) const;
    void collectLamps(const engine::Scene& scene);
    void lightUp(std::vector<SceneVertex>& vertices) const;
    FrameStats drawHud(const engine::Scene& scene, engine::Vec2 frame);

    MaterialTable materials_;
    ModelTable models_;
    std::unique_ptr<GpuTextures> textures_;
    std::vector<Lamp> lamps_;
    // The static batch as built, its plain vertices before its textured
    // ones, and the lamps it was last lit by.
    std::vector<SceneVertex> statics_;
    std::size_t staticsPlain_ = 0;
    std::size_t dynamicsPlain_ = 0;
    std::vector<Lamp> staticsLitBy_;
    ShaderProgram sceneProgram_;
    ShaderProgram texturedProgram_;
    ShaderProgram hudProgram_;
    std::unique_ptr<Meshes> meshes_;
    MeshBuilder builder_;
    std::vector<HudVertex> hud_;
    std::uint64_t staticsOf_ = 0;
};

} // namespace render
