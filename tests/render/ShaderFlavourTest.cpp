/*
 * Checks the turning of desktop shader source into its OpenGL ES form, first as text and then by
 * building the renderer's shader pairs from the result. The text test needs no graphics context,
 * while each pair is compiled and linked in a small offscreen one.
 */
#include "render/ShaderFlavour.h"

#include "desktop/DriverAllocations.h"
#include "desktop/OffscreenContext.h"
#include "render/ShaderProgram.h"
#include "render/Shaders.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

using render::esFlavour;

namespace {

TEST(ShaderFlavour, givesTheSameShaderUnderTheEsVersionLineWithItsPrecisions) {
    const std::string es = esFlavour("#version 330 core\nvoid main() {}\n");
    EXPECT_TRUE(es.starts_with("#version 300 es\nprecision highp float;\n")) << es;
    EXPECT_TRUE(es.ends_with("\nvoid main() {}\n")) << es;
    EXPECT_EQ(es.find("330"), std::string::npos) << es;
    // Source without a version line comes back as it was, with no precisions added.
    EXPECT_EQ(esFlavour("void main() {}\n"), "void main() {}\n");
}

struct Shaders {
    const char* name;
    const char* vertex;
    const char* fragment;
};

class EsShaders : public ::testing::TestWithParam<Shaders> {};

// The browser's WebGL 2 is not at hand; the desktop's driver reads OpenGL ES
// 3.0's shading language too, and as strictly.
TEST_P(EsShaders, compileAndLink) {
    // Mesa keeps a little of what its ES compiler allocates to the process's end.
    const desktop::DriverAllocations driver;
    // Locals are destroyed in reverse order, so the program goes while its context still stands,
    // and the allocations guard outlives both. Keep the three in this order.
    desktop::OffscreenContext context;
    // Fatal, since no shader can be compiled without a context.
    ASSERT_EQ(context.open(16, 16).reason(), "");
    render::ShaderProgram program;
    const std::string vertex = esFlavour(GetParam().vertex);
    const std::string fragment = esFlavour(GetParam().fragment);
    EXPECT_EQ(program.build(GetParam().name, vertex.c_str(), fragment.c_str()).reason(), "");
}

INSTANTIATE_TEST_SUITE_P(
    ShaderFlavour, EsShaders,
    ::testing::Values(Shaders{"scene", render::kSceneVertexShader, render::kSceneFragmentShader},
                      Shaders{"textured scene", render::kSceneVertexShader,
                              render::kTexturedSceneFragmentShader},
                      Shaders{"hud", render::kHudVertexShader, render::kHudFragmentShader},
                      Shaders{"lines", render::kLineVertexShader, render::kLineFragmentShader}),
    CaseName{});

} // namespace
