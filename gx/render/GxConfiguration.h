#pragma once

#include <string>

#include "gx/base/GxObject.h"

namespace gx {

// The GL limits and extensions of the device, read once from the current context.
class GxConfiguration : public GxObject {
 public:
  // Made and filled on first use (needs a current GL context).
  static GxConfiguration* sharedConfiguration();
  static void purgeConfiguration();

  int getMaxTextureSize() const { return m_nMaxTextureSize; }
  int getMaxTextureUnits() const { return m_nMaxTextureUnits; }
  int getMaxSamplesAllowed() const { return m_nMaxSamplesAllowed; }
  bool supportsPVRTC() const { return m_bSupportsPVRTC; }
  bool supportsNPOT() const { return m_bSupportsNPOT; }
  bool supportsBGRA8888() const { return m_bSupportsBGRA8888; }
  bool supportsDiscardFramebuffer() const { return m_bSupportsDiscardFramebuffer; }
  bool supportsShareableVAO() const { return m_bSupportsShareableVAO; }
  // Plain substring search of the extensions text; false without one.
  bool checkForGLExtension(const char* name) const;

 private:
  void gatherGPUInfo();

  int m_nMaxTextureSize = 0;
  int m_nMaxTextureUnits = 0;
  int m_nMaxSamplesAllowed = 0;
  bool m_bSupportsPVRTC = false;
  bool m_bSupportsNPOT = false;
  bool m_bSupportsBGRA8888 = false;
  bool m_bSupportsDiscardFramebuffer = false;
  bool m_bSupportsShareableVAO = false;
  std::string m_sGLExtensions;
  bool m_bHasExtensions = false;
};

}  // namespace gx
