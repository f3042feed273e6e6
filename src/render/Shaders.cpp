#include "render/Shaders.h"

namespace render {

const char* const kSceneVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float emissive;
uniform mat4 viewProjection;
uniform vec3 eye;
out vec3 vNormal;
out vec4 vColor;
out float vEmissive;
out float vDistance;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vNormal = normal;
    vColor = color;
    vEmissive = emissive;
    vDistance = distance(position, eye);
}
)";

const char* const kSceneFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in float vEmissive;
in float vDistance;
uniform vec3 lightDirection;
uniform vec3 lightColor;
uniform vec3 ambient;
uniform vec3 fogColor;
uniform vec2 fogRange;
out vec4 fragment;
void main() {
    // Half-Lambert: faces turned from the light still tell apart from each other.
    float facing = dot(normalize(vNormal), -lightDirection) * 0.5 + 0.5;
    vec3 lit = vColor.rgb * (ambient + lightColor * facing);
    lit = mix(lit, vColor.rgb, clamp(vEmissive, 0.0, 1.0));
    float fog = clamp((vDistance - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
    fragment = vec4(mix(lit, fogColor, fog), vColor.a);
}
)";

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
