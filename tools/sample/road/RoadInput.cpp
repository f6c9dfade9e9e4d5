#include "tools/sample/road/RoadInput.h"

#include <cstdint>

#include "gx/input/GxIMEDispatcher.h"
#include "gx/platform/linux/GxEGLView.h"
#include "gx/platform/linux/GxTextField.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxNode.h"

namespace road {
namespace {

// The one finger of the player.
constexpr std::int64_t kFinger = 1;

// The node's middle moved by (dx, dy) design points, in frame pixels, y down
// from the top, as the view's touch entry takes it (the inverse of its
// mapping into design points).
void FramePoint(gx::GxNode* node, float dx, float dy, float* x, float* y) {
  const gx::GxSize size = node->getContentSize();
  gx::GxPoint world = node->convertToWorldSpace(gx::GxPoint(size.width / 2, size.height / 2));
  world.x += dx;
  world.y += dy;
  const float designY = gx::GxDirector::sharedDirector()->getWinSize().height - world.y;
  gx::GxEGLView* view = gx::GxEGLView::sharedOpenGLView();
  *x = world.x * view->getScaleX() + view->getViewPortRect().origin.x;
  *y = (designY - view->getViewShift()) * view->getScaleY() + view->getViewPortRect().origin.y;
}

}  // namespace

void TouchDown(gx::GxNode* node, float dx, float dy) {
  float x = 0;
  float y = 0;
  FramePoint(node, dx, dy, &x, &y);
  gx::GxEGLView::sharedOpenGLView()->handleTouchesBegin(1, &kFinger, &x, &y);
}

void TouchUp(gx::GxNode* node, float dx, float dy) {
  float x = 0;
  float y = 0;
  FramePoint(node, dx, dy, &x, &y);
  gx::GxEGLView::sharedOpenGLView()->handleTouchesEnd(1, &kFinger, &x, &y);
}

void TouchMove(gx::GxNode* node, float dx, float dy) {
  float x = 0;
  float y = 0;
  FramePoint(node, dx, dy, &x, &y);
  gx::GxEGLView::sharedOpenGLView()->handleTouchesMove(1, &kFinger, &x, &y);
}

void Type(const std::string& text) {
  gx::GxIMEDispatcher::sharedDispatcher()->dispatchInsertText(text.c_str(), static_cast<int>(text.size()));
}

bool IsKeyboardBusy() {
  return gx::GxTextField::isKeyboardShown() || gx::GxEGLView::sharedOpenGLView()->getViewShift() != 0;
}

}  // namespace road
