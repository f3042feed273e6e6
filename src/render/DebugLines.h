#pragma once

#include "engine/math/Math.h"
#include "engine/object/DebugShapes.h"
#include "engine/refusal/Refusal.h"
#include "render/FrameStats.h"
#include "render/GpuMesh.h"
#include "render/ShaderProgram.h"

#include <memory>
#include <vector>

namespace engine {
class Scene;
}

namespace render {

// The debug view: what the running components show of themselves, drawn as
// unlit lines over the frame, through walls, so a zone behind one still shows.
class DebugLines {
public:
    DebugLines();
    ~DebugLines();

    engine::Refusal init();
    FrameStats draw(const engine::Scene& scene, const glm::mat4& viewProjection);

private:
    struct Vertex {
        engine::Vec3 position;
        engine::Color color;
    };

    ShaderProgram program_;
    std::unique_ptr<GpuMesh> mesh_;
    engine::DebugShapes shapes_;
    std::vector<Vertex> vertices_;
};

} // namespace render
