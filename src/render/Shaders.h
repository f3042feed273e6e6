#pragma once

namespace render {

// The scene's lit, fogged triangles, in world space already.
extern const char* const kSceneVertexShader;
extern const char* const kSceneFragmentShader;
// The HUD's quads of the atlas, tinted, in frame pixels from the top left.
extern const char* const kHudVertexShader;
extern const char* const kHudFragmentShader;
// The debug view's unlit lines, in world space.
extern const char* const kLineVertexShader;
extern const char* const kLineFragmentShader;

} // namespace render
