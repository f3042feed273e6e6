/*
 * Draws a frame in two layers, the camera's view and then the HUD, from three vertex batches. The
 * static batch is kept from frame to frame: it is rebuilt when the scene manager's start count
 * changes and lit again when the lamps differ from those it was lit by. The dynamic and HUD
 * batches are refilled for each view and HUD drawn. Both scene batches pass through the one
 * builder_, so the static vertices are copied out before the view reuses it. init has to succeed
 * before draw, since it makes the meshes, textures and atlas that draw dereferences.
 */
#include "render/SceneRenderer.h"

#include "engine/Engine.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/log/Log.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/settings/OptionTable.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Gui.h"
#include "render/AtlasBitmap.h"
#include "render/GlCheck.h"
#include "render/HudGeometry.h"
#include "render/HudMarks.h"
#include "render/SceneGeometry.h"
#include "render/Shaders.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <epoxy/gl.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace render {

namespace {

// The first active, enabled camera in scene order.
const engine::Camera* eyeOf(const engine::Scene& scene) {
    // With no such camera the result is null, and draw then shows the HUD alone.
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        if (const auto* camera = object->getComponent<engine::Camera>();
            camera && camera->enabled())
            return camera;
    }
    return nullptr;
}

// Both scene batches share this layout, so that the same programs can draw either; it has to
// change together with SceneVertex.
GpuMesh sceneMesh() {
    return GpuMesh(sizeof(SceneVertex), {{3, offsetof(SceneVertex, position)},
                                         {3, offsetof(SceneVertex, normal)},
                                         {4, offsetof(SceneVertex, color)},
                                         {1, offsetof(SceneVertex, emissive)},
                                         {2, offsetof(SceneVertex, uv)},
                                         {1, offsetof(SceneVertex, texture)},
                                         {3, offsetof(SceneVertex, lamps)}});
}

// Narrower shows too little to find a way by; wider bends the rooms.
float fieldOfView(engine::Engine& engine, const engine::Camera& camera) {
    const float stored =
        engine.settings().getFloat(SceneRenderer::kFieldOfViewKey, camera.fieldOfView);
    // The camera's own angle is clamped as well: a stored 150 becomes 120, and a camera's 20 with
    // nothing stored becomes 40.
    return std::clamp(stored, 40.0f, 120.0f);
}

// The jolt a camera clip with a shake gives the view: a roll and a nod that
// swing to and fro and die away over the clip; none with camera shake off.
engine::Quat shakeOf(const engine::SceneObject& eye, bool shakes) {
    const auto* animation = eye.getComponent<engine::LegacyAnimation>();
    if (!shakes) return engine::kIdentity;
    const auto* clip = animation ? animation->playing() : nullptr;
    if (!clip || clip->shake == 0.0f) return engine::kIdentity;
    // The sine makes two and a half swings while the share goes from 0 to 1, and the factor 1 - t
    // brings them to rest. A shake of 2 degrees at t = 0.1 gives 2 * 0.9 * 1 = 1.8 degrees of roll
    // and 0.9 of nod.
    const float t = animation->playedShare();
    const float swing =
        glm::radians(clip->shake) * (1.0f - t) * std::sin(t * 5.0f * glm::pi<float>());
    return glm::angleAxis(swing, engine::Vec3(0, 0, 1)) *
           glm::angleAxis(0.5f * swing, engine::Vec3(1, 0, 0));
}

// The scene's axes are left-handed (x right, y up, z ahead), as its rotations assume.
glm::mat4 viewProjectionOf(const engine::SceneObject& eye, float fov, float aspect,
                           const engine::Camera& camera, bool shakes) {
    const engine::Vec3 position = eye.position();
    // Multiplied on the right, the shake turns about the eye's own axes; the object's stored
    // rotation is untouched.
    const engine::Quat rotation = eye.rotation() * shakeOf(eye, shakes);
    const glm::mat4 view = glm::lookAtLH(position, position + rotation * engine::Vec3(0, 0, 1),
                                         rotation * engine::Vec3(0, 1, 0));
    // NO is the depth range -1 to 1 that OpenGL clips to by default.
    return glm::perspectiveLH_NO(glm::radians(fov), aspect, camera.nearClip, camera.farClip) * view;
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

// Both are defined here because the unique_ptr to Meshes needs the complete type to destroy it.
SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

// Stops at the first refusal and leaves the later members unmade. The materials are loaded before
// the GPU textures because those are built from the images the material table holds.
engine::Refusal SceneRenderer::init(const std::filesystem::path& assetsDir) {
    enableGlDebugOutput();
    if (engine::Refusal refusal = materials_.load(assetsDir / "materials.json")) return refusal;
    if (engine::Refusal refusal = models_.load(assetsDir / "models.json")) return refusal;
    if (engine::Refusal refusal =
            sceneProgram_.build("scene", kSceneVertexShader, kSceneFragmentShader))
        return refusal;
    if (engine::Refusal refusal = texturedProgram_.build("textured scene", kSceneVertexShader,
                                                         kTexturedSceneFragmentShader))
        return refusal;
    if (engine::Refusal refusal = hudProgram_.build("HUD", kHudVertexShader, kHudFragmentShader))
        return refusal;
    if (engine::Refusal refusal = debugLines_.init()) return refusal;
    meshes_ = std::make_unique<Meshes>();
    textures_ = std::make_unique<GpuTextures>(materials_.textures());
    // Kept in the order of the texture layers, because rebuildStatics looks a layer up by the
    // number in a vertex.
    for (const TextureImage& image : materials_.textures())
        opaqueLayers_.push_back(image.opaque());
    return loadHud(assetsDir);
}

engine::Refusal SceneRenderer::loadHud(const std::filesystem::path& assetsDir) {
    AtlasBitmap atlas(kAtlasWidth, kAtlasHeight);
    // The font's square first: the sprites' shelves fill in beside and below it.
    if (engine::Refusal refusal = font_.load(assetsDir / "fonts" / "DejaVuSans.ttf", atlas))
        engine::Log::warning("HUD: {}; its texts are not drawn", refusal.reason());
    if (engine::Refusal refusal = sprites_.load(assetsDir / "ui", atlas)) return refusal;
    // Uploaded only once font and sprites have both written to the bitmap, which is local and gone
    // when this returns.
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
    // Without a scene the frame is just cleared to the fog's colour and the counts are zero.
    if (!scene) return {};
    const engine::Camera* camera = eyeOf(*scene);
    collectLamps(*scene);
    // Between starts the batch stays as built, so a static object moved or hidden later is still
    // drawn where it was.
    if (staticsOf_ != engine.scenes().startCount()) {
        rebuildStatics(*scene, camera ? &camera->object() : nullptr);
        staticsOf_ = engine.scenes().startCount();
    }
    // A lamp switched, moved or dimmed: the static batch is lit again.
    if (staticsLitBy_ != lamps_) {
        lightUp(statics_);
        meshes_->statics.upload(statics_.data(), statics_.size(), false);
        staticsLitBy_ = lamps_;
    }
    // The immediate-mode pass lays its labels out for the frame it is drawn into.
    engine.gui().setScreenSize(width, height);
    FrameStats stats;
    glm::mat4 viewProjection(1.0f);
    if (camera) {
        const float fov = fieldOfView(engine, *camera);
        // A window of height 0 would otherwise divide by zero.
        const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
        const engine::Settings& settings = engine.settings();
        const bool shakes = engine::OptionTable::get(engine::options::kCameraShake).on(settings);
        // Read before drawView, whose calls to prepare hand it to the shaders.
        brightness_ = engine::OptionTable::get(engine::options::kBrightness).read(settings);
        viewProjection = viewProjectionOf(camera->object(), fov, aspect, *camera, shakes);
        stats = drawView(*scene, viewProjection, camera->object());
    }
    // Without a camera the matrix is null, which drops the marks and arrows but keeps widgets and
    // labels.
    const FrameStats hud =
        drawHud(*scene, engine.gui(), camera ? &viewProjection : nullptr,
                engine::Vec2(static_cast<float>(width), static_cast<float>(height)));
    return {stats.drawCalls + hud.drawCalls, stats.triangles + hud.triangles};
}

void SceneRenderer::rebuildStatics(const engine::Scene& scene, const engine::SceneObject* eye) {
    builder_.clear();
    SceneGeometry(materials_, models_).collect(scene, true, eye, builder_);
    // These counts cut the batch into four ranges. With 900 plain vertices, 60 of them
    // see-through, and 300 textured, 60 of them see-through, staticsOpaquePlain_ is 840,
    // staticsPlain_ 900 and staticsOpaqueTextured_ 1140.
    staticsPlain_ = builder_.putTexturedLast();
    const auto seenThrough = [this](const SceneVertex& corner) {
        // A negative texture number means a plain vertex, so it has to be ruled out before the
        // layer is looked up.
        return corner.color.w < 1.0f ||
               (corner.texture >= 0.0f && !opaqueLayers_[static_cast<std::size_t>(corner.texture)]);
    };
    staticsOpaquePlain_ = builder_.putLast(0, staticsPlain_, seenThrough);
    staticsOpaqueTextured_ =
        builder_.putLast(staticsPlain_, builder_.vertices().size(), seenThrough);
    statics_ = builder_.vertices();
    // Only the opaque ranges are put in view order; the see-through ones are drawn as they were
    // built.
    plainOrder_.build(statics_, 0, staticsOpaquePlain_);
    texturedOrder_.build(statics_, staticsPlain_, staticsOpaqueTextured_);
    // Lit and uploaded as the lamps are seen to differ.
    staticsLitBy_.assign(1, Lamp{});
}

void SceneRenderer::collectLamps(const engine::Scene& scene) {
    Lamps::collect(scene, lamps_);
    // Scaled before the comparison in draw, so that a change of lighting.lamps also lights the
    // static batch again.
    for (Lamp& lamp : lamps_)
        lamp.color *= lighting.lamps;
}

void SceneRenderer::lightUp(std::vector<SceneVertex>& vertices) const {
    // The light is replaced, not added to, so the static vertices can be lit again and again.
    for (SceneVertex& vertex : vertices)
        vertex.lamps = Lamps::lightAt(lamps_, vertex.position, vertex.normal);
}

FrameStats SceneRenderer::drawView(const engine::Scene& scene, const glm::mat4& viewProjection,
                                   const engine::SceneObject& eye) {
    const ViewVolume view(viewProjection);
    builder_.clear();
    SceneGeometry dynamics(materials_, models_);
    // Only this pass culls by the view; the static batch has to serve every direction the eye may
    // turn to.
    dynamics.cullOutside(view);
    dynamics.collect(scene, false, &eye, builder_);
    lightUp(builder_.vertices());
    dynamicsPlain_ = builder_.putTexturedLast();
    meshes_->dynamics.upload(builder_.vertices().data(), builder_.vertices().size(), true);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Counter-clockwise seen from outside in the scene's axes is clockwise on screen.
    glFrontFace(GL_CW);
    FrameStats stats;
    // Only draws the mesh reports as made are counted.
    const auto draw = [&stats](const GpuMesh& mesh, std::size_t first, std::size_t count) {
        if (!mesh.draw(first, count)) return;
        ++stats.drawCalls;
        stats.triangles += count / 3;
    };
    // Draws a run in two calls, its clipped part first. A run of 900 indices with 90 clipped makes
    // calls of 90 and 810, which add 30 and 270 triangles.
    const auto drawInOrder = [&stats, this](const IndexRuns& runs) {
        for (const auto& [first, count] :
             {std::pair{runs.first, runs.clipped},
              {runs.first + runs.clipped, runs.count - runs.clipped}}) {
            if (!meshes_->statics.drawIndexed(first, count)) continue;
            ++stats.drawCalls;
            stats.triangles += count / 3;
        }
    };
    // Both orders are gathered in one index list, so the upload waits until the second is in.
    staticsOrder_.clear();
    const IndexRuns plain = plainOrder_.order(view, eye.position(), staticsOrder_);
    const IndexRuns textured = texturedOrder_.order(view, eye.position(), staticsOrder_);
    meshes_->statics.uploadIndices(staticsOrder_.data(), staticsOrder_.size());
    const std::size_t statics = meshes_->statics.vertexCount();
    // Opaque walls need no blending, which a software rasteriser pays for every fragment.
    glDisable(GL_BLEND);
    prepare(sceneProgram_, viewProjection, eye.position());
    drawInOrder(plain);
    blendSeenThrough();
    draw(meshes_->statics, staticsOpaquePlain_, staticsPlain_ - staticsOpaquePlain_);
    // The moving things are not split by opacity, so they are all drawn with blending on.
    draw(meshes_->dynamics, 0, dynamicsPlain_);
    glDisable(GL_BLEND);
    prepare(texturedProgram_, viewProjection, eye.position());
    // The value goes to the program in use, so this has to follow prepare.
    texturedProgram_.set("textures", 0);
    textures_->bind();
    drawInOrder(textured);
    blendSeenThrough();
    draw(meshes_->statics, staticsOpaqueTextured_, statics - staticsOpaqueTextured_);
    draw(meshes_->dynamics, dynamicsPlain_, meshes_->dynamics.vertexCount() - dynamicsPlain_);
    glCheck("SceneRenderer::drawView");
    if (debugView) stats.drawCalls += debugLines_.draw(scene, viewProjection).drawCalls;
    return stats;
}

// A fragment of alpha 0.25 gives a quarter of its colour over three quarters of the frame's, while
// the frame's own alpha is kept.
void SceneRenderer::blendSeenThrough() {
    glEnable(GL_BLEND);
    // The frame stays opaque where glass, dust and puffs lie, or a screenshot shows through them.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void SceneRenderer::prepare(const ShaderProgram& program, const glm::mat4& viewProjection,
                            const engine::Vec3& eye) const {
    // Uniforms belong to a single program and are written to the one in use, so each scene program
    // is made current and given the full set every frame.
    program.use();
    program.set("viewProjection", viewProjection);
    program.set("eye", eye);
    program.set("lightDirection", lighting.direction);
    program.set("lightColor", lighting.color);
    program.set("ambient", lighting.ambient);
    program.set("fogColor", lighting.fogColor);
    program.set("fogRange", engine::Vec2(lighting.fogStart, lighting.fogEnd));
    program.set("brightness", brightness_);
}

FrameStats SceneRenderer::drawHud(const engine::Scene& scene, const engine::Gui& gui,
                                  const glm::mat4* viewProjection, engine::Vec2 frame) {
    // What is added later covers what came before, since the batch is drawn in one call without a
    // depth test.
    hud_.clear();
    // The marks on the view lie under the widgets, so that a panel covers them.
    if (viewProjection) HudMarks(sprites_, font_, frame).draw(gui, *viewProjection, hud_);
    const HudGeometry geometry(sprites_, font_, frame);
    geometry.widgets(scene, hud_);
    geometry.labels(gui, hud_);
    if (viewProjection) geometry.arrows(gui.targets(), *viewProjection, hud_);
    const std::vector<HudVertex>& vertices = hud_.vertices();
    meshes_->hud.upload(vertices.data(), vertices.size(), true);
    // The view's depths would otherwise hide parts of the HUD; drawView switches both tests on
    // again.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Translucent panels leave the frame opaque, as the view does.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    hudProgram_.use();
    hudProgram_.set("frame", frame);
    atlas_->bind();
    const bool drew = meshes_->hud.draw();
    glCheck("SceneRenderer::drawHud");
    return {drew ? 1 : 0, vertices.size() / 3};
}

} // namespace render
