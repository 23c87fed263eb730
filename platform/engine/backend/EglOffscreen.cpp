/*
 * Opens an EGL display, makes an OpenGL ES 3 context current on it and builds a framebuffer with
 * one RGBA8 colour buffer to draw into. Create runs these steps in order, since each needs the
 * handle of the one before and the GL calls need a current context. The finished object owns the
 * context, the surface and the GL names, and its destructor releases them in reverse dependency
 * order.
 */
#include "platform/engine/backend/EglOffscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstring>

namespace engine::backend {

namespace {

EGLDisplay OpenDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    // Querying without a display lists the client extensions, and gives null where EGL has no such
    // list. The name must be checked as well as the pointer, because eglGetProcAddress may return
    // a non-null address for an unsupported function.
    const char* ext = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (getPlatformDisplay && ext && std::strstr(ext, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
    }
    EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
    return EGL_NO_DISPLAY;
}

}  // namespace

std::unique_ptr<EglOffscreen> EglOffscreen::Create(int width, int height, std::string& error) {
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY) {
        error = "no EGL display";
        return nullptr;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = "EGL has no OpenGL ES";
        eglTerminate(display);
        return nullptr;
    }
    const EGLint withPbuffer[] = {EGL_SURFACE_TYPE,
                                  EGL_PBUFFER_BIT,
                                  EGL_RENDERABLE_TYPE,
                                  EGL_OPENGL_ES3_BIT,
                                  EGL_RED_SIZE,
                                  8,
                                  EGL_GREEN_SIZE,
                                  8,
                                  EGL_BLUE_SIZE,
                                  8,
                                  EGL_ALPHA_SIZE,
                                  8,
                                  EGL_NONE};
    const EGLint anySurface[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint n = 0;
    // eglChooseConfig can succeed with zero matches, so n is tested too. If no config offers a
    // pbuffer with 8-bit channels, the second list drops both demands, and the context is then
    // made current without a surface.
    bool pbuffer = eglChooseConfig(display, withPbuffer, &config, 1, &n) && n > 0;
    if (!pbuffer && !(eglChooseConfig(display, anySurface, &config, 1, &n) && n > 0)) {
        error = "no EGL config for OpenGL ES 3";
        eglTerminate(display);
        return nullptr;
    }
    const EGLint ctxAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext ctx = eglCreateContext(display, config, EGL_NO_CONTEXT, ctxAttribs);
    if (ctx == EGL_NO_CONTEXT) {
        error = "cannot create an OpenGL ES 3 context";
        eglTerminate(display);
        return nullptr;
    }
    EGLSurface surface = EGL_NO_SURFACE;
    if (pbuffer) {
        // One pixel is enough: drawing goes to the framebuffer object below, which has the
        // requested size.
        const EGLint pb[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        surface = eglCreatePbufferSurface(display, config, pb);
    }
    if (!eglMakeCurrent(display, surface, surface, ctx)) {
        error = "cannot make the OpenGL ES context current";
        if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
        eglDestroyContext(display, ctx);
        eglTerminate(display);
        return nullptr;
    }
    // From here the object owns the handles, so the early return for an incomplete framebuffer
    // cleans up through the destructor, while the earlier failures had to undo their steps by
    // hand.
    std::unique_ptr<EglOffscreen> out(new EglOffscreen());
    out->_display = display;
    out->_context = ctx;
    out->_surface = surface;
    out->_width = width;
    out->_height = height;
    glGenRenderbuffers(1, &out->_color);
    glBindRenderbuffer(GL_RENDERBUFFER, out->_color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &out->_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, out->_fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, out->_color);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "offscreen framebuffer is incomplete";
        return nullptr;
    }
    return out;
}

EglOffscreen::~EglOffscreen() {
    // GL names can only be deleted while their context is current, so they go before the context
    // is released.
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    if (_color) glDeleteRenderbuffers(1, &_color);
    // A context or surface that is still current is only marked for destruction, so it is released
    // first.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (_surface) eglDestroySurface(_display, _surface);
    eglDestroyContext(_display, _context);
    // No eglTerminate: like SDL_Quit it unloads the driver and hides its leaks' origin.
}

}  // namespace engine::backend
