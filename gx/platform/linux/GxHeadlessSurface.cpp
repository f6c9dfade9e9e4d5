#include "gx/platform/linux/GxHeadlessSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <vector>

#include "gx/platform/GxLog.h"

namespace gx {

namespace {

// The display, the context and a pbuffer of each size asked for stay for the
// life of the process. Terminating the display would unload the GL driver
// under objects that still refer to it; and on llvmpipe making a context costs
// tens of milliseconds and thousands of fresh pages, which a program opening a
// surface for each of its tests would pay again and again.
struct SKeptContext {
  struct SPbuffer {
    int width;
    int height;
    EGLSurface surface;
  };
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLConfig config = nullptr;
  EGLContext context = EGL_NO_CONTEXT;
  std::vector<SPbuffer> pbuffers;
};

SKeptContext& Kept() {
  static SKeptContext kept;
  return kept;
}

// The display, its configuration and the context, made on first use.
bool MakeContext(SKeptContext& kept) {
  if (kept.context != EGL_NO_CONTEXT) {
    return true;
  }
  if (kept.display == EGL_NO_DISPLAY) {
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
      GxLog("headless surface: no eglGetPlatformDisplayEXT");
      return false;
    }
    EGLDisplay candidate =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (candidate == EGL_NO_DISPLAY || !eglInitialize(candidate, &major, &minor)) {
      GxLog("headless surface: no surfaceless EGL display (0x%X)", eglGetError());
      return false;
    }
    kept.display = candidate;
  }
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE,    EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                     EGL_RED_SIZE,        8,
                                     EGL_GREEN_SIZE,      8,
                                     EGL_BLUE_SIZE,       8,
                                     EGL_ALPHA_SIZE,      8,
                                     EGL_DEPTH_SIZE,      16,
                                     EGL_NONE};
  EGLint configCount = 0;
  if (!eglChooseConfig(kept.display, configAttributes, &kept.config, 1, &configCount) || configCount < 1) {
    GxLog("headless surface: no RGBA8 + depth 16 configuration");
    return false;
  }
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  kept.context = eglCreateContext(kept.display, kept.config, EGL_NO_CONTEXT, contextAttributes);
  if (kept.context == EGL_NO_CONTEXT) {
    GxLog("headless surface: no OpenGL ES 2.0 context (0x%X)", eglGetError());
    return false;
  }
  return true;
}

EGLSurface PbufferOfSize(SKeptContext& kept, int width, int height) {
  for (const SKeptContext::SPbuffer& pbuffer : kept.pbuffers) {
    if (pbuffer.width == width && pbuffer.height == height) {
      return pbuffer.surface;
    }
  }
  const EGLint pbufferAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  EGLSurface surface = eglCreatePbufferSurface(kept.display, kept.config, pbufferAttributes);
  if (surface == EGL_NO_SURFACE) {
    GxLog("headless surface: no %dx%d pbuffer (0x%X)", width, height, eglGetError());
    return EGL_NO_SURFACE;
  }
  kept.pbuffers.push_back({width, height, surface});
  return surface;
}

// Puts the context back in the state a new one has, with a cleared frame, so a
// surface opened again finds nothing the last one left.
void ResetContext(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glUseProgram(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  GLint units = 0;
  glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &units);
  for (GLint unit = 0; unit < units; ++unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
  }
  glActiveTexture(GL_TEXTURE0);
  GLint attributes = 0;
  glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &attributes);
  for (GLint attribute = 0; attribute < attributes; ++attribute) {
    glDisableVertexAttribArray(attribute);
    glVertexAttrib4f(attribute, 0.0f, 0.0f, 0.0f, 1.0f);
  }
  for (GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_POLYGON_OFFSET_FILL,
                            GL_SAMPLE_ALPHA_TO_COVERAGE, GL_SAMPLE_COVERAGE, GL_SCISSOR_TEST, GL_STENCIL_TEST}) {
    glDisable(capability);
  }
  glEnable(GL_DITHER);
  glBlendFunc(GL_ONE, GL_ZERO);
  glBlendEquation(GL_FUNC_ADD);
  glBlendColor(0.0f, 0.0f, 0.0f, 0.0f);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glDepthRangef(0.0f, 1.0f);
  glStencilMask(~0u);
  glStencilFunc(GL_ALWAYS, 0, ~0u);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  glLineWidth(1.0f);
  glPolygonOffset(0.0f, 0.0f);
  glSampleCoverage(1.0f, GL_FALSE);
  glHint(GL_GENERATE_MIPMAP_HINT, GL_DONT_CARE);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glViewport(0, 0, width, height);
  glScissor(0, 0, width, height);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClearDepthf(1.0f);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  while (glGetError() != GL_NO_ERROR) {
  }
}

}  // namespace

std::unique_ptr<GxHeadlessSurface> GxHeadlessSurface::create(int width, int height) {
  if (width <= 0 || height <= 0) {
    GxLog("headless surface: bad size %dx%d", width, height);
    return nullptr;
  }
  SKeptContext& kept = Kept();
  if (!MakeContext(kept)) {
    return nullptr;
  }
  EGLSurface pbuffer = PbufferOfSize(kept, width, height);
  if (pbuffer == EGL_NO_SURFACE) {
    return nullptr;
  }
  if (!eglMakeCurrent(kept.display, pbuffer, pbuffer, kept.context)) {
    GxLog("headless surface: cannot make the context current (0x%X)", eglGetError());
    return nullptr;
  }
  ResetContext(width, height);
  std::unique_ptr<GxHeadlessSurface> surface(new GxHeadlessSurface(width, height));
  surface->m_display = kept.display;
  surface->m_surface = pbuffer;
  return surface;
}

GxHeadlessSurface::~GxHeadlessSurface() {
  // The context and the pbuffer stay for the next surface; nothing draws
  // until one is opened.
  eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

void GxHeadlessSurface::present() {
  // A pbuffer has a single buffer: the frame stays readable after the swap.
  // The swap of a pbuffer does nothing, so the frame is also flushed, as a
  // window's swap flushes it: left queued, each frame's drawing and its data
  // would wait, frame after frame, until the driver's own limit ran its
  // queue, and the memory held would climb by every frame until then.
  eglSwapBuffers(m_display, m_surface);
  glFlush();
}

}  // namespace gx
