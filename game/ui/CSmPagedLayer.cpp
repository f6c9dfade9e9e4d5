/*
 * Turns one finger's touch into a page drag and then into at most one call of Turn, which a
 * derived class implements. A claimed touch sets m_bTouching; moves shift the container and
 * measure the speed, and either leaving the frame or lifting the finger picks the turn. The flag
 * is cleared before Turn runs, so the rest of that touch is ignored. The page width, the x limits,
 * the enable flags and m_bInAction are just read here, so the derived class has to keep them up to
 * date.
 */
#include "game/ui/CSmPagedLayer.h"

#include <algorithm>
#include <cmath>

#include "extensions/gui/GxScissorStack.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/TouchPriority.h"
#include "gx/input/GxTouch.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/scene/GxDirector.h"

namespace {

// A release within this time of the last move, at more than this speed, flings.
constexpr double kFlingMilliseconds = 900;
constexpr float kFlingSpeed = 300;

// Starts with the node itself, so one hidden node anywhere up the tree is enough to refuse the
// touch.
bool IsShownWithAncestors(gx::GxNode* node) {
  for (; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

}  // namespace

void CSmPagedLayer::SetHandlerAndCallFunc(gx::GxObject* target, gx::SEL_CALLFUNC moveEnd, gx::SEL_CALLFUNC turnPrev,
                                          gx::SEL_CALLFUNC turnNext) {
  m_pHandler = target;
  m_pfnMoveEnd = moveEnd;
  m_pfnTurnPrev = turnPrev;
  m_pfnTurnNext = turnNext;
}

void CSmPagedLayer::CallHandler(gx::SEL_CALLFUNC handler) {
  if (m_pHandler && handler) (m_pHandler->*handler)();
}

void CSmPagedLayer::CreateContainer() {
  m_pContainer = gx::GxLayer::create();
  m_pContainer->ignoreAnchorPointForPosition(false);
  m_pContainer->setAnchorPoint(gx::GxPoint(0, 0));
}

CSmPagedLayer::ETurn CSmPagedLayer::Allowed(ETurn turn) const {
  // A turn to a side without a page becomes kBack, so the page returns to rest instead of leaving
  // the frame empty.
  if (turn == ETurn::kNext && !m_bNextEnable) return ETurn::kBack;
  if (turn == ETurn::kPrev && !m_bPreEnable) return ETurn::kBack;
  return turn;
}

double CSmPagedLayer::ElapsedSinceLastTouch() const {
  gx::GxTimeValue now;
  gx::GxTime::getTimeOfDay(&now, nullptr);
  return gx::GxTime::elapsedMilliseconds(&m_LastTime, &now);
}

void CSmPagedLayer::registerWithTouchDispatcher() {
  gx::GxDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, -GetTouchPriority(this), true);
}

bool CSmPagedLayer::gxTouchBegan(gx::GxTouch* touch, gx::GxEvent*) {
  // Refusing touches during the animation keeps a drag from moving the container at the same time.
  if (!IsShownWithAncestors(this) || m_bInAction) return false;
  const gx::GxPoint point = convertTouchToNodeSpace(touch);
  if (point.x < 0 || point.x > m_fPageWidth || !m_pCurWnd) return false;
  if (point.y < 0 || point.y > m_pCurWnd->getContentSize().height) return false;
  m_LastPos = point;
  m_bTouching = 1;
  m_fSpeed = 0;
  gx::GxTime::getTimeOfDay(&m_LastTime, nullptr);
  return true;
}

void CSmPagedLayer::gxTouchMoved(gx::GxTouch* touch, gx::GxEvent*) {
  if (!m_bTouching || !m_pContainer || !m_pCurWnd) return;
  OnDragStep();
  const gx::GxPoint point = convertTouchToNodeSpace(touch);
  // The finger has reached the left edge, so the turn starts without waiting for the release. The
  // quick flag passed along matters when Allowed has changed the turn to kBack.
  if (point.x <= 0) {
    m_bTouching = 0;
    const ETurn turn = Allowed(ETurn::kNext);
    Turn(turn, true);
    return;
  }
  if (point.x >= m_fPageWidth) {
    m_bTouching = 0;
    const ETurn turn = Allowed(ETurn::kPrev);
    Turn(turn, true);
    return;
  }
  const float dx = point.x - m_LastPos.x;
  float x = m_pContainer->getPositionX() + dx;
  // Where a side has no page, the container stops at that side's limit instead of following the
  // finger.
  if (!m_bPreEnable) x = std::min(x, m_fMaxX);
  if (!m_bNextEnable) x = std::max(x, m_fMinX);
  m_pContainer->setPositionX(x);
  // Two events within the same instant keep the speed measured before.
  if (const double ms = ElapsedSinceLastTouch(); ms > 0) m_fSpeed = static_cast<float>(dx / (ms / 1000));
  // Updated after the speed is computed, since the elapsed time is measured from this value.
  gx::GxTime::getTimeOfDay(&m_LastTime, nullptr);
  m_LastPos = point;
}

void CSmPagedLayer::gxTouchEnded(gx::GxTouch*, gx::GxEvent*) {
  if (!m_bTouching) return;
  m_bTouching = 0;
  // The speed is in points per second: a last step of 12 points in 20 ms gives 600 and flings.
  // Holding still for 900 ms or longer before lifting cancels the fling, although m_fSpeed keeps
  // its value.
  if (ElapsedSinceLastTouch() < kFlingMilliseconds && std::fabs(m_fSpeed) > kFlingSpeed) {
    // A negative speed means the finger moved left, which brings in the page on the right.
    Turn(Allowed(m_fSpeed < 0 ? ETurn::kNext : ETurn::kPrev), false);
    return;
  }
  const float x = m_pContainer ? m_pContainer->getPositionX() : 0;
  const ETurn wanted = TurnOnRelease(x);
  const ETurn turn = Allowed(wanted);
  if (turn != ETurn::kBack) {
    Turn(turn, false);
    return;
  }
  // Back: faster when the page was pulled towards a side that has no page.
  const float rest = GetRestX();
  // With rest at 0, x at 30 and no previous page, this is true and the return is quick.
  const bool towardsMissing = (x > rest && !m_bPreEnable) || (x < rest && !m_bNextEnable);
  Turn(ETurn::kBack, towardsMissing);
}

void CSmPagedLayer::visit() {
  BeginScissor();
  gx::GxLayer::visit();
  EndScissor();
}

void CSmPagedLayer::BeginScissor() {
  m_bScissorPushed = false;
  if (!m_pCurWnd) return;
  gx::GxPoint origin = getPosition();
  // The clip rectangle is in world coordinates, while the position is relative to the parent.
  if (gx::GxNode* parent = getParent()) origin = parent->convertToWorldSpace(origin);
  gx::extension::pushScissorRect({origin.x, origin.y, GetClipWidth(), m_pCurWnd->getContentSize().height});
  m_bScissorPushed = true;
}

void CSmPagedLayer::EndScissor() {
  // Pops only what BeginScissor pushed. Without a shown page nothing was pushed, and a pop would
  // remove the clip of an enclosing widget.
  if (!m_bScissorPushed) return;
  m_bScissorPushed = false;
  gx::extension::popScissorRect();
}
