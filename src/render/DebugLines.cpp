/*
 * Collects the scene's debug lines anew on each draw, turns each into two coloured vertices and
 * draws them all as one blended mesh. The program and the mesh come from init, which must have
 * succeeded before the first draw.
 */
#include "render/DebugLines.h"

#include "engine/object/Scene.h"
#include "render/GlCheck.h"
#include "render/Shaders.h"

#include <cstddef>
#include <epoxy/gl.h>

namespace render {

DebugLines::DebugLines() = default;
DebugLines::~DebugLines() = default;

engine::Refusal DebugLines::init() {
    if (engine::Refusal refusal =
            program_.build("debug lines", kLineVertexShader, kLineFragmentShader))
        return refusal;
    mesh_ = std::make_unique<GpuMesh>(
        sizeof(Vertex),
        std::initializer_list<VertexAttribute>{{3, offsetof(Vertex, position)},
                                               {4, offsetof(Vertex, color)}},
        GpuMesh::Primitive::Lines);
    return engine::Refusal::none();
}

FrameStats DebugLines::draw(const engine::Scene& scene, const glm::mat4& viewProjection) {
    shapes_.clear();
    scene.drawDebug(shapes_);
    // Clearing keeps the vector's storage, so later frames can refill it without allocating.
    vertices_.clear();
    for (const engine::DebugShapes::Line& line : shapes_.lines()) {
        vertices_.push_back({line.from, line.color});
        vertices_.push_back({line.to, line.color});
    }
    mesh_->upload(vertices_.data(), vertices_.size(), true);
    // The depth test stays off and blending stays on after this method; neither is put back here.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    program_.set("viewProjection", viewProjection);
    const bool drew = mesh_->draw();
    glCheck("DebugLines::draw");
    return {drew ? 1 : 0, 0};
}

} // namespace render
