#pragma once

// The browser's OpenGL is WebGL 2, OpenGL ES 3.0 with its functions linked
// directly: no loader, no extensions the renderer looks for.
#include <GLES3/gl3.h>

#define GLAPIENTRY

inline int epoxy_gl_version() {
    return 30;
}
inline bool epoxy_has_gl_extension(const char*) {
    return false;
}
