#include "render/Shaders.h"

namespace render {

const char* const kSceneVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float emissive;
layout(location = 4) in vec2 uv;
layout(location = 5) in float layer;
uniform mat4 viewProjection;
uniform vec3 eye;
out vec3 vPosition;
out vec3 vNormal;
out vec4 vColor;
out float vEmissive;
out float vDistance;
out vec2 vUv;
out float vTexture;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vPosition = position;
    vNormal = normal;
    vColor = color;
    vEmissive = emissive;
    vDistance = distance(position, eye);
    vUv = uv;
    vTexture = layer;
}
)";

const char* const kSceneFragmentShader = R"(#version 330 core
const int kMaxLamps = 16;
in vec3 vPosition;
in vec3 vNormal;
in vec4 vColor;
in float vEmissive;
in float vDistance;
in vec2 vUv;
in float vTexture;
uniform vec3 lightDirection;
uniform vec3 lightColor;
uniform vec3 ambient;
uniform vec3 fogColor;
uniform vec2 fogRange;
uniform sampler2DArray textures;
uniform int lampCount;
uniform vec3 lampPosition[kMaxLamps];
uniform vec3 lampColor[kMaxLamps];
uniform float lampRange[kMaxLamps];
uniform vec3 roomMin[kMaxLamps];
uniform vec3 roomMax[kMaxLamps];
out vec4 fragment;
void main() {
    vec4 base = vColor;
    if (vTexture >= 0.0) base *= texture(textures, vec3(vUv, vTexture));
    vec3 n = normalize(vNormal);
    // Half-Lambert: faces turned from the light still tell apart from each other.
    float facing = dot(n, -lightDirection) * 0.5 + 0.5;
    vec3 light = ambient + lightColor * facing;
    for (int i = 0; i < lampCount; ++i) {
        // A lamp lights its own room alone: nothing shines through a wall.
        if (any(lessThan(vPosition, roomMin[i])) || any(greaterThan(vPosition, roomMax[i])))
            continue;
        vec3 toLamp = lampPosition[i] - vPosition;
        float near = 1.0 - clamp(length(toLamp) / lampRange[i], 0.0, 1.0);
        float lit = dot(n, normalize(toLamp)) * 0.5 + 0.5;
        light += lampColor[i] * lit * near * near;
    }
    vec3 lit = base.rgb * light;
    lit = mix(lit, base.rgb, clamp(vEmissive, 0.0, 1.0));
    float fog = clamp((vDistance - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
    fragment = vec4(mix(lit, fogColor, fog), base.a);
}
)";

const char* const kHudVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 color;
uniform vec2 frame;
out vec4 vColor;
void main() {
    gl_Position = vec4(position.x / frame.x * 2.0 - 1.0, 1.0 - position.y / frame.y * 2.0, 0.0, 1.0);
    vColor = color;
}
)";

const char* const kHudFragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragment;
void main() {
    fragment = vColor;
}
)";

} // namespace render
