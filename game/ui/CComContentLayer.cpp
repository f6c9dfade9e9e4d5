/*
 * Scrolls a content layer by touch. A touch inside the panel records its start, each move passes
 * its vertical step to MoveContentBy, and the end of a drag schedules ScrollStep. That step feeds
 * the last velocity back into MoveContentBy each frame until it is slow, meets a limit or a new
 * touch begins. Unless a touch cut it short, ClampContent then springs the content back into its
 * settled range.
 */
#include "game/ui/CComContentLayer.h"

#include "game/ui/CreateLayer.h"

#include <algorithm>
#include <cmath>

#include "game/ui/TouchPriority.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/input/GxTouch.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/scene/GxDirector.h"

namespace {

constexpr float kSpringSeconds = 0.15f;
// Applied once per frame, not per second, so the length of the glide depends on the frame rate.
constexpr float kDecay = 0.95f;

}  // namespace

CComContentLayer* CComContentLayer::create() { return CreateLayer<CComContentLayer>(); }

bool CComContentLayer::init() {
  if (!gx::GxLayer::init()) return false;
  m_pContent = gx::GxLayer::create();
  m_pContent->setPosition(gx::GxPoint(0, 0));
  addChild(m_pContent);
  // Runs once m_pContent exists, so a derived panel can add its children to it here.
  InitContent();
  setTouchEnabled(true);
  return true;
}

void CComContentLayer::SetContentPos(const gx::GxPoint& position, bool animated) {
  if (animated) {
    MoveContentTo(position, kSpringSeconds);
  } else {
    m_pContent->setPosition(position);
  }
}

void CComContentLayer::MoveContentTo(const gx::GxPoint& position, float duration) {
  m_pContent->runAction(gx::GxSequence::create(gx::GxMoveTo::create(duration, position)));
}

void CComContentLayer::ClampContent(bool animated) {
  const gx::GxPoint position = m_pContent->getPosition();
  // std::clamp needs its lower bound not above the upper, so m_nHeightDiff must be at most 0. With
  // -200, a y of 230 settles at 200 and -15 at 0.
  const float y = std::clamp(position.y, 0.0f, static_cast<float>(-m_nHeightDiff));
  if (y != position.y) SetContentPos(gx::GxPoint(position.x, y), animated);
}

void CComContentLayer::registerWithTouchDispatcher() {
  gx::GxDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, -GetTouchPriority(this), true);
}

bool CComContentLayer::gxTouchBegan(gx::GxTouch* touch, gx::GxEvent*) {
  if (!isVisible()) return false;
  const gx::GxPoint point = convertToNodeSpace(touch->getLocation());
  const gx::GxSize& size = getContentSize();
  if (!gx::GxRect(0, 0, size.width, size.height).containsPoint(point)) return false;
  m_LastPos = point;
  m_bMoved = false;
  // Also makes a glide that is still scheduled stop itself on its next frame.
  m_bTouching = true;
  m_Velocity = gx::GxPoint(0, 0);
  return true;
}

void CComContentLayer::MoveContentBy(const gx::GxPoint& delta) {
  const gx::GxPoint moved = m_pContent->getPosition() + delta;
  // The lower limit is applied last and wins when the two cross: with an over-scroll of 30 and a
  // drag height of 100 the limits are -70 and -30, and y becomes -30.
  const float y = std::max(std::min(moved.y, static_cast<float>(m_nOverScroll - m_nDragHeight)),
                           static_cast<float>(-m_nOverScroll));
  m_Velocity = delta - gx::GxPoint(0, y - moved.y);
  SetContentPos(gx::GxPoint(moved.x, y), false);
}

void CComContentLayer::gxTouchMoved(gx::GxTouch* touch, gx::GxEvent*) {
  if (!isVisible() || !m_bTouching) return;
  m_bMoved = true;
  const gx::GxSize& size = getContentSize();
  // The panel's own rectangle in the world.
  const gx::GxPoint origin = convertToWorldSpace(gx::GxPoint(0, 0));
  const gx::GxRect frame(origin.x, origin.y, size.width, size.height);
  const gx::GxPoint point = convertToNodeSpace(touch->getLocation());
  const gx::GxPoint delta = point - m_LastPos;
  // Updated before the frame check, so a finger returning from outside the panel does not make the
  // content jump by the whole way it went.
  m_LastPos = point;
  if (!frame.containsPoint(convertToWorldSpace(point))) return;
  MoveContentBy(gx::GxPoint(0, delta.y));
}

void CComContentLayer::gxTouchEnded(gx::GxTouch*, gx::GxEvent*) {
  if (!isVisible()) return;
  if (m_bMoved) schedule(gx::gxSelector(&CComContentLayer::ScrollStep));
  m_bTouching = false;
  m_bMoved = false;
}

void CComContentLayer::ScrollStep(float) {
  if (m_bTouching) {
    unschedule(gx::gxSelector(&CComContentLayer::ScrollStep));
    return;
  }
  MoveContentBy(m_Velocity);
  m_Velocity = m_Velocity * kDecay;
  const float y = m_pContent->getPositionY();
  // Exact comparison works here because MoveContentBy places the content on the limit value
  // itself.
  const bool atLimit = y == -m_nOverScroll || y == m_nOverScroll - m_nDragHeight;
  // A speed of 20 falls below 1 after 59 steps if no limit is met.
  if (std::fabs(m_Velocity.y) > 1 && !atLimit) return;
  unschedule(gx::gxSelector(&CComContentLayer::ScrollStep));
  ClampContent(true);
}
