#include "gx/render/GxConfiguration.h"

#include <GLES2/gl2.h>

#include "gx/platform/GxImage.h"
#include "gx/render/GxGL.h"

namespace gx {

namespace {
GxConfiguration* g_configuration = nullptr;
// GL_MAX_SAMPLES_APPLE; a context without it leaves the value 0.
constexpr unsigned kMaxSamples = 0x8D57;
}  // namespace

GxConfiguration* GxConfiguration::sharedConfiguration() {
  if (!g_configuration) {
    g_configuration = new GxConfiguration();
    g_configuration->gatherGPUInfo();
  }
  return g_configuration;
}

void GxConfiguration::purgeConfiguration() {
  if (g_configuration) {
    g_configuration->release();
    g_configuration = nullptr;
  }
}

void GxConfiguration::gatherGPUInfo() {
  if (const char* extensions = GxGL::getString(GL_EXTENSIONS)) {
    m_sGLExtensions = extensions;
    m_bHasExtensions = true;
  }
  GxGL::getIntegerv(GL_MAX_TEXTURE_SIZE, &m_nMaxTextureSize);
  // Pictures too large for a texture are refused before they are decoded.
  GxImage::setMaxSide(m_nMaxTextureSize);
  GxGL::getIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &m_nMaxTextureUnits);
  GxGL::getIntegerv(kMaxSamples, &m_nMaxSamplesAllowed);
  // A context without the query reports an error that is not ours to keep.
  for (int i = 0; i < 8 && GxGL::getError() != GL_NO_ERROR; ++i) {
  }
  m_bSupportsPVRTC = checkForGLExtension("GL_IMG_texture_compression_pvrtc");
  m_bSupportsNPOT = true;
  m_bSupportsBGRA8888 = checkForGLExtension("GL_IMG_texture_format_BGRA888");
  m_bSupportsDiscardFramebuffer = checkForGLExtension("GL_EXT_discard_framebuffer");
  m_bSupportsShareableVAO = checkForGLExtension("vertex_array_object");
}

bool GxConfiguration::checkForGLExtension(const char* name) const {
  return m_bHasExtensions && name && m_sGLExtensions.find(name) != std::string::npos;
}

}  // namespace gx
