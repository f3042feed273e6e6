/*
 * Brings up an OpenGL context through EGL, gives it a framebuffer built from two renderbuffers,
 * and reads that framebuffer back. The steps of opening run in a fixed order, display,
 * configuration, context, version check, framebuffer, because each needs the one before. A step
 * that fails returns its reason and leaves what was already made in the members. The destructor
 * releases from those members, so a null display or context, or a zero framebuffer name, marks a
 * step that was not reached.
 */
#include "desktop/OffscreenContext.h"

#include "desktop/FramePixels.h"
#include "render/GlCheck.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace desktop {

namespace {

constexpr const char* kNoContext = "no OpenGL 3.3 context without a display: ";

} // namespace

OffscreenContext::~OffscreenContext() {
    if (!display_) return;
    if (context_) {
        // The GL names go while the context is still current, since deleting them needs one. The
        // context is then let go before it is destroyed, as EGL would otherwise put off the
        // destruction.
        if (framebuffer_) {
            glDeleteFramebuffers(1, &framebuffer_);
            glDeleteRenderbuffers(1, &color_);
            glDeleteRenderbuffers(1, &depth_);
        }
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }
    eglTerminate(display_);
    // EGL keeps the thread's state until it is released.
    eglReleaseThread();
}

engine::Refusal OffscreenContext::open(int width, int height) {
    if (std::string reason = createContext(); !reason.empty())
        return engine::Refusal(kNoContext + reason);
    // epoxy gives the version as ten times the major number plus the minor, so 3.3 is 33 and 4.1
    // is 41. It asks the current context, so this can't come before createContext.
    if (epoxy_gl_version() < 33)
        return engine::Refusal(std::string(kNoContext) + "the driver's OpenGL is older");
    // The size is stored first because createFramebuffer allocates from these members, and
    // readPixels uses them again later.
    width_ = width;
    height_ = height;
    createFramebuffer();
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return engine::Refusal("the offscreen framebuffer is incomplete");
    return engine::Refusal::none();
}

std::string OffscreenContext::createContext() {
    // Asked without a display, this lists the client's extensions, which can be known before any
    // display exists.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
        return "EGL lacks the surfaceless platform (Mesa's libegl-mesa0)";
    display_ =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) {
        // Null keeps the destructor from terminating a display that never initialised.
        display_ = nullptr;
        return "EGL's surfaceless display did not initialise";
    }
    if (!epoxy_has_egl_extension(display_, "EGL_KHR_surfaceless_context"))
        return "EGL cannot make a context current without a surface";
    // The API is bound per thread and starts as OpenGL ES, so it has to be set before the context
    // is created.
    if (!eglBindAPI(EGL_OPENGL_API)) return "EGL offers no desktop OpenGL";
    // The surfaceless platform offers pbuffer configurations only; none is made.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // The call can succeed and still match nothing, hence the count is tested too.
    if (!eglChooseConfig(display_, configAttributes, &config, 1, &configs) || configs < 1)
        return "EGL has no configuration for desktop OpenGL";
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        3,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
#ifndef NDEBUG
                                        EGL_CONTEXT_OPENGL_DEBUG,
                                        EGL_TRUE,
#endif
                                        EGL_NONE};
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
    if (context_ == EGL_NO_CONTEXT) {
        context_ = nullptr;
        return "EGL refused a 3.3 core context";
    }
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_))
        return "EGL could not make the context current";
    return "";
}

// Leaves the framebuffer bound, which the completeness check in open relies on. Both attachments
// take the same size.
void OffscreenContext::createFramebuffer() {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    render::glCheck("OffscreenContext::createFramebuffer");
}

std::vector<std::uint8_t> OffscreenContext::readPixels() const {
    return readFramePixels(width_, height_);
}

} // namespace desktop
