#pragma once

#include "gx/platform/GxEGLViewProtocol.h"

namespace gx {

// The engine's view on this platform: its frame is the open GL surface
// (GxGLSurface), to which it forwards buffer swaps and keyboard state.
class GxEGLView : public GxEGLViewProtocol {
 public:
  // The single view, made on first use with the open surface's size.
  static GxEGLView* sharedOpenGLView();

  // Ends the frame timer, forgets the touch delegate and the touches that are
  // down, and closes the surface.
  void end() override;
  bool isOpenGLReady() override;
  void swapBuffers() override;
  // Open: the platform's text entry starts; closed: it stops.
  void setIMEKeyboardState(bool open) override;
  // Allowed only before a design resolution is set: sets both scales.
  bool setContentScaleFactor(float contentScaleFactor);

 private:
  GxEGLView();
};

}  // namespace gx
