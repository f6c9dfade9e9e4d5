#pragma once

#include <memory>
#include <string>

#include "gx/platform/linux/GxGLSurface.h"
#include "gx/platform/linux/GxWindowLifecycle.h"

struct SDL_Window;

namespace gx {

class GxMessageBoxPanel;

// A window with an OpenGL ES 2.0 context (SDL2). The mouse (left button) and
// touch fingers become the engine's touches, typed text goes to the text-input
// dispatcher while text entry is on, the platform's message boxes are drawn
// over the game (GxMessageBoxPanel) and Return and Escape answer the newest,
// and minimising or hiding the window and bringing it back are reported as
// life-cycle events (GxWindowLifecycle); the keyboard focus is not one.
//
// The boxes are drawn by the engine rather than shown with SDL's message box:
// SDL's box is modal and would hold the frame loop, and with it the network
// poll and the downloads, until answered, and its X11 form draws with the
// display's core fonts, which mostly have no Chinese glyphs.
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

  GxMessageBoxPanel* m_boxPanel = nullptr;  // retained
  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
  bool m_mouseDown = false;
  GxWindowLifecycle m_lifecycle;
  bool m_textInput = false;
};

}  // namespace gx
