/*
 * Nested clipping is kept as one static list of rectangles that all callers share, with the GL
 * scissor state following its last entry. A push stores the rectangle already cut down by its
 * encloser, so comparing with the last entry alone covers the outer ones too. Pushes and pops must
 * pair up, innermost first; a pop on an empty list just switches the test off.
 */
#include "extensions/gui/GxScissorStack.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

#include "gx/platform/linux/GxEGLView.h"
#include "gx/render/GxGL.h"

namespace gx::extension {

namespace {

std::vector<SScissorRect>& scissorRects() {
  static std::vector<SScissorRect> rects;
  return rects;
}

void applyScissor(const SScissorRect& rect) {
  GxEGLView::sharedOpenGLView()->setScissorInPoints(rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

SScissorRect pushScissorRect(const SScissorRect& rect) {
  std::vector<SScissorRect>& rects = scissorRects();
  SScissorRect clipped = rect;
  if (!rects.empty()) {
    const SScissorRect& outer = rects.back();
    const float left = std::max(rect.x, outer.x);
    const float bottom = std::max(rect.y, outer.y);
    const float right = std::min(rect.x + rect.width, outer.x + outer.width);
    const float top = std::min(rect.y + rect.height, outer.y + outer.height);
    clipped = {left, bottom, right - left, top - bottom};
  }
  // Rectangles that do not overlap give a negative size: x 0 to 10 inside x 20 to 30 yields left
  // 20, right 10, width -10. Zero then clips everything away.
  clipped.width = std::max(clipped.width, 0.0f);
  clipped.height = std::max(clipped.height, 0.0f);
  GxGL::enable(GL_SCISSOR_TEST);
  applyScissor(clipped);
  rects.push_back(clipped);
  return clipped;
}

void popScissorRect() {
  std::vector<SScissorRect>& rects = scissorRects();
  if (!rects.empty()) rects.pop_back();
  if (!rects.empty()) {
    applyScissor(rects.back());
  } else {
    GxGL::disable(GL_SCISSOR_TEST);
  }
}

int scissorDepth() { return static_cast<int>(scissorRects().size()); }

}  // namespace gx::extension
