#pragma once

#include "engine/refusal/Refusal.h"
#include "render/DebugLines.h"
#include "render/Font.h"
#include "render/FrameStats.h"
#include "render/GpuMesh.h"
#include "render/GpuTexture.h"
#include "render/HudBatch.h"
#include "render/Lighting.h"
#include "render/MaterialTable.h"
#include "render/MeshBuilder.h"
#include "render/ShaderProgram.h"
#include "render/SpriteSheet.h"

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
// made each frame. Needs a current OpenGL 3.3 core context.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    // Builds the shaders, reads the assets' materials.json and the HUD's sprites
    // and font into its atlas, or refuses. Without the font the HUD shows no
    // text, and says so once.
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
    FrameStats drawHud(const engine::Scene& scene, const engine::Gui& gui,
                       const glm::mat4* viewProjection, engine::Vec2 frame);

    MaterialTable materials_;
    ShaderProgram sceneProgram_;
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
