/*
 * Connects the engine's view to the shared GL surface. Swaps and keyboard state are forwarded to
 * whichever surface is open at that moment and do nothing when there is none. The frame size is
 * taken just once, when the view is first requested, so the surface should be open by then.
 */
#include "gx/platform/linux/GxEGLView.h"

#include "gx/platform/linux/GxDirectorCaller.h"
#include "gx/platform/linux/GxGLSurface.h"

namespace gx {

GxEGLView* GxEGLView::sharedOpenGLView() {
  static GxEGLView view;
  return &view;
}

GxEGLView::GxEGLView() {
  if (GxGLSurface* surface = GxGLSurface::shared()) {
    setFrameSize(static_cast<float>(surface->getWidth()),
                 static_cast<float>(surface->getHeight()));
  }
}

void GxEGLView::end() {
  // The touch delegate is the ending director's dispatcher; a touch still down
  // belongs to the scene that ends with it.
  setTouchDelegate(nullptr);
  releaseTouches();
  // With the timer gone, runMainLoop stops at its next check for a caller.
  GxDirectorCaller::destroy();
  GxGLSurface::close();
}

bool GxEGLView::isOpenGLReady() { return GxGLSurface::shared() != nullptr; }

void GxEGLView::swapBuffers() {
  if (GxGLSurface* surface = GxGLSurface::shared()) {
    surface->swapBuffers();
  }
}

void GxEGLView::setIMEKeyboardState(bool open) {
  if (GxGLSurface* surface = GxGLSurface::shared()) {
    surface->setTextInput(open);
  }
}

bool GxEGLView::setContentScaleFactor(float contentScaleFactor) {
  // Once a resolution policy is set, the scales are left untouched and the call reports false.
  if (m_eResolutionPolicy != kResolutionUnKnown) {
    return false;
  }
  m_fScaleX = m_fScaleY = contentScaleFactor;
  return true;
}

}  // namespace gx
