#pragma once

namespace render {

// The scene's lit, fogged and textured triangles, in world space already, the
// lamps' light on each corner given.
extern const char* const kSceneVertexShader;
extern const char* const kSceneFragmentShader;
extern const char* const kTexturedSceneFragmentShader;
// The HUD's quads of the atlas, tinted, in frame pixels from the top left.
extern const char* const kHudVertexShader;
extern const char* const kHudFragmentShader;
// The debug view's unlit lines, in world space.
extern const char* const kLineVertexShader;
extern const char* const kLineFragmentShader;

} // namespace render
