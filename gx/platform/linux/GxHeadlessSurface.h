#pragma once

#include <memory>

#include "gx/platform/linux/GxGLSurface.h"

namespace gx {

// An off-screen surface: an EGL context on Mesa's surfaceless platform with a
// pbuffer of the configured size. Works with no display (CI, tests). The
// context and the pbuffers outlive the surface: the next one opened reuses
// them, reset to a new context's state.
class GxHeadlessSurface : public GxGLSurface {
 public:
  // Null, after a log line, when EGL cannot give the context.
  static std::unique_ptr<GxHeadlessSurface> create(int width, int height);
  ~GxHeadlessSurface() override;

  bool isWindowed() const override { return false; }
  void pollEvents(GxPlatformEvents*) override {}
  void setTextInput(bool on) override { m_textInput = on; }
  bool isTextInput() const override { return m_textInput; }

 private:
  void present() override;
  GxHeadlessSurface(int width, int height) : GxGLSurface(width, height) {}

  void* m_display = nullptr;
  void* m_surface = nullptr;
  bool m_textInput = false;
};

}  // namespace gx
