#pragma once

#include "engine/refusal/Refusal.h"
#include "render/DebugLines.h"
#include "render/Font.h"
#include "render/FrameStats.h"
#include "render/GpuMesh.h"
#include "render/GpuTexture.h"
#include "render/GpuTextures.h"
#include "render/HudBatch.h"
#include "render/Lamps.h"
#include "render/Lighting.h"
#include "render/MaterialTable.h"
#include "render/MeshBuilder.h"
#include "render/ModelTable.h"
#include "render/ShaderProgram.h"
#include "render/SpriteSheet.h"
#include "render/ViewOrder.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class Camera;
class Engine;
class Gui;
class Scene;
class SceneObject;
} // namespace engine

namespace render {

// Draws the running scene into the bound framebuffer: the first-person view
// from its first active Camera, then its HUD. The static renderers are built
// into one batch when a scene starts; everything else is drawn from one batch
// made each frame. The opaque triangles are drawn without blending, those of
// the static batch nearest first, and what lets the frame behind it show
// through after them, in the order it was built. The view's vertical field
// of view is the stored setting "FieldOfView" in degrees (clamped to
// 40..120), the camera's own without it. Needs a current OpenGL 3.3 core
// context.
class SceneRenderer {
public:
    static constexpr const char* kFieldOfViewKey = "FieldOfView";

    SceneRenderer();
    ~SceneRenderer();

    // Builds the shaders, reads the assets' materials.json (with its textures),
    // models.json and the HUD's sprites and font into its atlas, or refuses.
    // Without the font the HUD shows no text, and says so once.
    engine::Refusal init(const std::filesystem::path& assetsDir);

    FrameStats draw(engine::Engine& engine, int width, int height);

    Lighting lighting;
    // The AI debug view over the frame; nothing is gathered for it while off.
    bool debugView = false;

private:
    struct Meshes;

    void rebuildStatics(const engine::Scene& scene, const engine::SceneObject* eye);
    engine::Refusal loadHud(const std::filesystem::path& assetsDir);
    FrameStats drawView(const engine::Scene& scene, const glm::mat4& viewProjection,
                        const engine::SceneObject& eye);
    // The lights, the fog and the eye's matrix into `program`.
    void prepare(const ShaderProgram& program, const glm::mat4& viewProjection,
                 const engine::Vec3& eye) const;
    // Blending on, for what lets the frame behind it show through.
    static void blendSeenThrough();
    void collectLamps(const engine::Scene& scene);
    void lightUp(std::vector<SceneVertex>& vertices) const;
    FrameStats drawHud(const engine::Scene& scene, const engine::Gui& gui,
                       const glm::mat4* viewProjection, engine::Vec2 frame);

    // How bright the view is lit, from the player's options.
    float brightness_ = 1.0f;
    MaterialTable materials_;
    ModelTable models_;
    std::unique_ptr<GpuTextures> textures_;
    // Whether each of the textures' layers is opaque throughout.
    std::vector<bool> opaqueLayers_;
    std::vector<Lamp> lamps_;
    // The static batch as built, its plain vertices before its textured
    // ones, each side's opaque ones first, and the lamps it was last lit by.
    std::vector<SceneVertex> statics_;
    std::size_t staticsOpaquePlain_ = 0;
    std::size_t staticsPlain_ = 0;
    std::size_t staticsOpaqueTextured_ = 0;
    std::size_t dynamicsPlain_ = 0;
    // The batch's opaque plain and opaque textured triangles in each view's order.
    ViewOrder plainOrder_;
    ViewOrder texturedOrder_;
    std::vector<std::uint32_t> staticsOrder_;
    std::vector<Lamp> staticsLitBy_;
    ShaderProgram sceneProgram_;
    ShaderProgram texturedProgram_;
    ShaderProgram hudProgram_;
    DebugLines debugLines_;
    std::unique_ptr<Meshes> meshes_;
    MeshBuilder builder_;
    SpriteSheet sprites_;
    Font font_;
    // Made in init, once a context is current.
    std::unique_ptr<GpuTexture> atlas_;
    HudBatch hud_;
    std::uint64_t staticsOf_ = 0;
};

} // namespace render
