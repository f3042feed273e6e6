/*
 * Turns OpenGL errors into an immediate abort in builds without NDEBUG, through a driver callback
 * and an explicit poll; with NDEBUG defined both functions have empty bodies.
 */
#include "render/GlCheck.h"

#include <cstdlib>
#include <epoxy/gl.h>
#include <fmt/format.h>

namespace render {

#ifndef NDEBUG
namespace {

void GLAPIENTRY onGlMessage(GLenum, GLenum type, GLuint, GLenum severity, GLsizei,
                            const GLchar* message, const void*) {
    if (type != GL_DEBUG_TYPE_ERROR && severity != GL_DEBUG_SEVERITY_HIGH) return;
    fmt::print(stderr, "GL error: {}\n", message);
    std::abort();
}

} // namespace
#endif

void enableGlDebugOutput() {
#ifndef NDEBUG
    if (epoxy_gl_version() < 43 && !epoxy_has_gl_extension("GL_KHR_debug")) return;
    glEnable(GL_DEBUG_OUTPUT);
    // Synchronous output runs the callback inside the failing call, so the stack at the abort
    // still shows who made it.
    glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
    glDebugMessageCallback(onGlMessage, nullptr);
#endif
}

void glCheck([[maybe_unused]] const char* where) {
#ifndef NDEBUG
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        fmt::print(stderr, "GL error 0x{:04x} in {}\n", error, where);
        std::abort();
    }
#endif
}

} // namespace render
