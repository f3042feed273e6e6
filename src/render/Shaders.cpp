/*
 * GLSL sources for three kinds of drawing: scene triangles, HUD quads and lines. The scene's
 * vertex shader feeds both scene fragment shaders; the plain one leaves vTexture unread, which
 * GLSL allows. Each fragment input must match a vertex output in name and type. Attribute
 * locations are fixed in the source, so a vertex layout must follow these numbers.
 */
#include "render/Shaders.h"

namespace render {

// The facing term maps a dot product of -1..1 to 0..1, provided normal and lightDirection have
// unit length. With fogRange (10, 50) a corner 30 from the eye gets fog 0.5; the two ends must
// differ, as their difference divides. An emissive of 1 shows the colour untouched by light and
// brightness.
const char* const kSceneVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float emissive;
layout(location = 4) in vec2 uv;
layout(location = 5) in float layer;
layout(location = 6) in vec3 lamps;
uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec3 lightDirection;
uniform vec3 lightColor;
uniform vec3 ambient;
uniform vec2 fogRange;
uniform float brightness;
// The lit colour and the fog interpolate as they would apart: a triangle
// is of one colour and one glow, so the colour times the light is linear
// across it. A software rasteriser pays for every value it interpolates.
out vec4 vShade;
out float vFog;
out vec3 vTexture;
// Lit at the corners, which keeps a frame cheap on a software rasteriser:
// faces are flat, and surfaces come cut into tiles of two metres.
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    // Half-Lambert: faces turned from the light still tell apart from each other.
    float facing = dot(normal, -lightDirection) * 0.5 + 0.5;
    vec3 light = (ambient + lightColor * facing + lamps) * brightness;
    vShade = vec4(color.rgb * mix(light, vec3(1.0), clamp(emissive, 0.0, 1.0)), color.a);
    vFog = clamp((distance(position, eye) - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
    vTexture = vec3(uv, layer);
}
)";

// The plain and the textured triangles are drawn apart: a software
// rasteriser samples a texture for every fragment a shader could sample it for.
const char* const kSceneFragmentShader = R"(#version 330 core
in vec4 vShade;
in float vFog;
uniform vec3 fogColor;
out vec4 fragment;
void main() {
    fragment = vec4(mix(vShade.rgb, fogColor, vFog), vShade.a);
}
)";

// The picture multiplies the shade before the fog is mixed in, so full fog hides the picture too;
// alpha takes no part in the fog.
const char* const kTexturedSceneFragmentShader = R"(#version 330 core
in vec4 vShade;
in float vFog;
in vec3 vTexture;
uniform vec3 fogColor;
uniform sampler2DArray textures;
out vec4 fragment;
void main() {
    vec4 picture = texture(textures, vTexture);
    fragment = vec4(mix(vShade.rgb * picture.rgb, fogColor, vFog), vShade.a * picture.a);
}
)";

// With a frame of 800 by 600, pixel (200, 150) lands at (-0.5, 0.5): y is flipped because clip
// space points up.
const char* const kHudVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 frame;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(position.x / frame.x * 2.0 - 1.0, 1.0 - position.y / frame.y * 2.0, 0.0, 1.0);
    vUv = uv;
    vColor = color;
}
)";

// A white opaque texel leaves the tint as it is, which is how the plain sprite becomes a solid
// colour.
const char* const kHudFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D atlas;
out vec4 fragment;
void main() {
    fragment = texture(atlas, vUv) * vColor;
}
)";

const char* const kLineVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
uniform mat4 viewProjection;
out vec4 vColor;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vColor = color;
}
)";

const char* const kLineFragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragment;
void main() {
    fragment = vColor;
}
)";

} // namespace render
