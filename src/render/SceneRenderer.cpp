#include "render/SceneRenderer.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Gui.h"
#include "render/AtlasBitmap.h"
#include "render/GlCheck.h"
#include "render/HudGeometry.h"
#include "render/SceneGeometry.h"
#include "render/Shaders.h"

#include <algorithm>
#include <cstddef>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

namespace render {

namespace {

// The first active, enabled camera in scene order.
const engine::Camera* eyeOf(const engine::Scene& scene) {
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        if (const auto* camera = object->getComponent<engine::Camera>();
            camera && camera->enabled())
            return camera;
    }
    return nullptr;
}

GpuMesh sceneMesh() {
    return GpuMesh(sizeof(SceneVertex), {{3, offsetof(SceneVertex, position)},
                                         {3, offsetof(SceneVertex, normal)},
                                         {4, offsetof(SceneVertex, color)},
                                         {1, offsetof(SceneVertex, emissive)}});
}

// The scene's axes are left-handed (x right, y up, z ahead), as its rotations assume.
glm::mat4 viewProjectionOf(const engine::Camera& camera, float aspect) {
    const engine::SceneObject& eye = camera.object();
    const engine::Vec3 position = eye.position();
    const engine::Quat rotation = eye.rotation();
    const glm::mat4 view = glm::lookAtLH(position, position + rotation * engine::Vec3(0, 0, 1),
                                         rotation * engine::Vec3(0, 1, 0));
    return glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClip,
                                 camera.farClip) *
           view;
}

// Room for the font's sizes and, beside and below them, the sprites.
constexpr int kAtlasWidth = 2048;
constexpr int kAtlasHeight = 2048;

} // namespace

struct SceneRenderer::Meshes {
    GpuMesh statics = sceneMesh();
    GpuMesh dynamics = sceneMesh();
    GpuMesh hud{sizeof(HudVertex),
                {{2, offsetof(HudVertex, position)},
                 {2, offsetof(HudVertex, uv)},
                 {4, offsetof(HudVertex, color)}}};
};

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

engine::Refusal SceneRenderer::init(const std::filesystem::path& assetsDir) {
    enableGlDebugOutput();
    if (engine::Refusal refusal = materials_.load(assetsDir / "materials.json")) return refusal;
    if (engine::Refusal refusal =
            sceneProgram_.build("scene", kSceneVertexShader, kSceneFragmentShader))
        return refusal;
    if (engine::Refusal refusal = hudProgram_.build("HUD", kHudVertexShader, kHudFragmentShader))
        return refusal;
    if (engine::Refusal refusal = debugLines_.init()) return refusal;
    meshes_ = std::make_unique<Meshes>();
    return loadHud(assetsDir);
}

engine::Refusal SceneRenderer::loadHud(const std::filesystem::path& assetsDir) {
    AtlasBitmap atlas(kAtlasWidth, kAtlasHeight);
    // The font's square first: the sprites' shelves fill in beside and below it.
    if (engine::Refusal refusal = font_.load(assetsDir / "fonts" / "DejaVuSans.ttf", atlas))
        engine::Log::warning("HUD: {}; its texts are not drawn", refusal.reason());
    if (engine::Refusal refusal = sprites_.load(assetsDir / "ui", atlas)) return refusal;
    atlas_ = std::make_unique<GpuTexture>();
    atlas_->upload(atlas.width(), atlas.height(), atlas.pixels());
    return engine::Refusal::none();
}

FrameStats SceneRenderer::draw(engine::Engine& engine, int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(lighting.fogColor.x, lighting.fogColor.y, lighting.fogColor.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glCheck("SceneRenderer::draw");
    const engine::Scene* scene = engine.scenes().active();
    if (!scene) return {};
    const engine::Camera* camera = eyeOf(*scene);
    if (staticsOf_ != engine.scenes().startCount()) {
        rebuildStatics(*scene, camera ? &camera->object() : nullptr);
        staticsOf_ = engine.scenes().startCount();
    }
    // The immediate-mode pass lays its labels out for the frame it is drawn into.
    engine.gui().setScreenSize(width, height);
    FrameStats stats;
    glm::mat4 viewProjection(1.0f);
    if (camera) {
        viewProjection = viewProjectionOf(*camera, static_cast<float>(width) /
                                                       static_cast<float>(std::max(height, 1)));
        stats = drawView(*scene, viewProjection, camera->object());
    }
    const FrameStats hud =
        drawHud(*scene, engine.gui(), camera ? &viewProjection : nullptr,
                engine::Vec2(static_cast<float>(width), static_cast<float>(height)));
    return {stats.drawCalls + hud.drawCalls, stats.triangles + hud.triangles};
}

void SceneRenderer::rebuildStatics(const engine::Scene& scene, const engine::SceneObject* eye) {
    builder_.clear();
    SceneGeometry(materials_).collect(scene, true, eye, builder_);
    meshes_->statics.upload(builder_.vertices().data(), builder_.vertices().size(), false);
}

FrameStats SceneRenderer::drawView(const engine::Scene& scene, const glm::mat4& viewProjection,
                                   const engine::SceneObject& eye) {
    builder_.clear();
    SceneGeometry(materials_).collect(scene, false, &eye, builder_);
    meshes_->dynamics.upload(builder_.vertices().data(), builder_.vertices().size(), true);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Counter-clockwise seen from outside in the scene's axes is clockwise on screen.
    glFrontFace(GL_CW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    sceneProgram_.use();
    sceneProgram_.set("viewProjection", viewProjection);
    sceneProgram_.set("eye", eye.position());
    sceneProgram_.set("lightDirection", lighting.direction);
    sceneProgram_.set("lightColor", lighting.color);
    sceneProgram_.set("ambient", lighting.ambient);
    sceneProgram_.set("fogColor", lighting.fogColor);
    sceneProgram_.set("fogRange", engine::Vec2(lighting.fogStart, lighting.fogEnd));
    FrameStats stats;
    for (const GpuMesh* mesh : {&meshes_->statics, &meshes_->dynamics})
        if (mesh->draw()) {
            ++stats.drawCalls;
            stats.triangles += mesh->vertexCount() / 3;
        }
    glCheck("SceneRenderer::drawView");
    if (debugView) stats.drawCalls += debugLines_.draw(scene, viewProjection).drawCalls;
    return stats;
}

FrameStats SceneRenderer::drawHud(const engine::Scene& scene, const engine::Gui& gui,
                                  const glm::mat4* viewProjection, engine::Vec2 frame) {
    hud_.clear();
    const HudGeometry geometry(sprites_, font_, frame);
    geometry.widgets(scene, hud_);
    geometry.labels(gui, hud_);
    if (viewProjection) geometry.arrows(gui.targets(), *viewProjection, hud_);
    const std::vector<HudVertex>& vertices = hud_.vertices();
    meshes_->hud.upload(vertices.data(), vertices.size(), true);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    hudProgram_.use();
    hudProgram_.set("frame", frame);
    atlas_->bind();
    const bool drew = meshes_->hud.draw();
    glCheck("SceneRenderer::drawHud");
    return {drew ? 1 : 0, vertices.size() / 3};
}

} // namespace render
