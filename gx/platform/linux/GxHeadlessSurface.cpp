#include "gx/platform/linux/GxHeadlessSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "gx/platform/GxLog.h"

namespace gx {

std::unique_ptr<GxHeadlessSurface> GxHeadlessSurface::create(int width, int height) {
  if (width <= 0 || height <= 0) {
    GxLog("headless surface: bad size %dx%d", width, height);
    return nullptr;
  }
  auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) {
    GxLog("headless surface: no eglGetPlatformDisplayEXT");
    return nullptr;
  }
  // The display stays initialised for the life of the process: terminating it
  // would unload the GL driver under objects that still refer to it.
  static EGLDisplay display = EGL_NO_DISPLAY;
  if (display == EGL_NO_DISPLAY) {
    EGLDisplay candidate =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (candidate == EGL_NO_DISPLAY || !eglInitialize(candidate, &major, &minor)) {
      GxLog("headless surface: no surfaceless EGL display (0x%X)", eglGetError());
      return nullptr;
    }
    display = candidate;
  }
  std::unique_ptr<GxHeadlessSurface> surface(new GxHeadlessSurface(width, height));
  surface->m_display = display;

  const EGLint configAttributes[] = {EGL_SURFACE_TYPE,    EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                     EGL_RED_SIZE,        8,
                                     EGL_GREEN_SIZE,      8,
                                     EGL_BLUE_SIZE,       8,
                                     EGL_ALPHA_SIZE,      8,
                                     EGL_DEPTH_SIZE,      16,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configCount = 0;
  if (!eglChooseConfig(display, configAttributes, &config, 1, &configCount) || configCount < 1) {
    GxLog("headless surface: no RGBA8 + depth 16 configuration");
    return nullptr;
  }
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  surface->m_context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (surface->m_context == EGL_NO_CONTEXT) {
    GxLog("headless surface: no OpenGL ES 2.0 context (0x%X)", eglGetError());
    return nullptr;
  }
  const EGLint pbufferAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  surface->m_surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
  if (surface->m_surface == EGL_NO_SURFACE) {
    GxLog("headless surface: no %dx%d pbuffer (0x%X)", width, height, eglGetError());
    return nullptr;
  }
  if (!eglMakeCurrent(display, surface->m_surface, surface->m_surface, surface->m_context)) {
    GxLog("headless surface: cannot make the context current (0x%X)", eglGetError());
    return nullptr;
  }
  return surface;
}

GxHeadlessSurface::~GxHeadlessSurface() {
  if (!m_display) {
    return;
  }
  eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (m_surface) {
    eglDestroySurface(m_display, m_surface);
  }
  if (m_context) {
    eglDestroyContext(m_display, m_context);
  }
}

void GxHeadlessSurface::present() {
  // A pbuffer has a single buffer: the frame stays readable after the swap.
  eglSwapBuffers(m_display, m_surface);
}

}  // namespace gx
