#pragma once

#include <memory>
#include <string>

#include "gx/platform/linux/GxGLSurface.h"

struct SDL_Window;

namespace gx {

// A window with an OpenGL ES 2.0 context (SDL2). The mouse (left button) and
// touch fingers become the engine's touches, typed text goes to the text-input
// dispatcher while text entry is on, Return and Escape answer the newest
// message box, and focus and minimising are reported as life-cycle events.
class GxWindowSurface : public GxGLSurface {
 public:
  // Null, after a log line, when no display or no GL context is available.
  static std::unique_ptr<GxWindowSurface> create(int width, int height, const std::string& title);
  ~GxWindowSurface() override;

  bool isWindowed() const override { return true; }
  void pollEvents(GxPlatformEvents* events) override;
  void setTextInput(bool on) override;
  bool isTextInput() const override { return m_textInput; }

 private:
  void present() override;
  GxWindowSurface(int width, int height) : GxGLSurface(width, height) {}
  void handleEvent(const void* event, GxPlatformEvents* events);
  void mouseToPixels(int x, int y, float* px, float* py) const;

  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
  bool m_mouseDown = false;
  bool m_minimised = false;
  bool m_textInput = false;
};

}  // namespace gx
