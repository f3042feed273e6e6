#pragma once

namespace render {

// The scene's lit, fogged and textured triangles, in world space already, the
// lamps' light on each corner given.
extern const char* const kSceneVertexShader;
extern const char* const kSceneFragmentShader;
extern const char* const kTexturedSceneFragmentShader;
// The HUD's coloured quads, in frame pixels from the top left.
extern const char* const kHudVertexShader;
extern const char* const kHudFragmentShader;

} // namespace render
