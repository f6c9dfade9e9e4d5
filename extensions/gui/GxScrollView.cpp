/*
 * Scrolling here means moving the container node inside a fixed view. Touch handlers turn a drag
 * into offsets, a pinch into a scale and a lifted finger into a scheduled fling, and these end up
 * in setContentOffset, which moves the container and tells the delegate. The handlers share the
 * list of held touches, the dragging and moved flags and the last drag step, which the fling goes
 * on using. initWithViewSize must succeed before other calls, since most of them use the container
 * unchecked.
 */
#include "extensions/gui/GxScrollView.h"

#include <algorithm>
#include <cmath>

#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/base/GxArray.h"
#include "gx/input/GxTouch.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/render/GxMatrixStack.h"
#include "gx/scene/GxDirector.h"

namespace gx::extension {

namespace {

// Share of the view size by which the content may be pulled past its ends.
constexpr float kInsetRatio = 0.2f;
constexpr float kMoveThreshold = 10.0f;
constexpr float kDecelerationRate = 0.95f;
// In points per step: a fling ends once both axes are at or below this.
constexpr float kDecelerationStop = 1.0f;
constexpr float kAnimationDuration = 0.15f;
constexpr unsigned kMaxTouches = 3;

GxPoint touchLocation(GxObject* touch) { return static_cast<GxTouch*>(touch)->getLocation(); }

}  // namespace

GxScrollView* GxScrollView::create(const GxSize& size, GxNode* container) {
  auto* view = new GxScrollView();
  if (!view->initWithViewSize(size, container)) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

GxScrollView::GxScrollView() = default;

GxScrollView::~GxScrollView() {
  // This reference comes from the new in initWithViewSize; the pointer is still null when the
  // layer failed to start.
  if (m_pTouches) m_pTouches->release();
}

bool GxScrollView::initWithViewSize(const GxSize& size, GxNode* container) {
  if (!GxLayer::init()) return false;
  m_pContainer = container ? container : GxLayer::create();
  m_pContainer->ignoreAnchorPointForPosition(false);
  m_pContainer->setAnchorPoint(GxPoint(0, 0));
  setViewSize(size);
  // Runs before the touch array exists, which is why setTouchEnabled checks that pointer.
  setTouchEnabled(true);
  if (m_pTouches) m_pTouches->release();
  m_pTouches = new GxArray();
  m_pDelegate = nullptr;
  m_bBounceable = true;
  m_bClippingToBounds = true;
  m_eDirection = kGxScrollViewDirectionBoth;
  m_pContainer->setPosition(GxPoint(0, 0));
  m_fTouchLength = 0.0f;
  // m_pContainer has to be set by now: addChild compares against it to put the container into the
  // layer itself rather than into the container.
  addChild(m_pContainer);
  // Equal limits pin the scale at 1, so a pinch changes nothing until a derived class widens the
  // range.
  m_fMinScale = m_fMaxScale = 1.0f;
  return true;
}

void GxScrollView::setViewSize(const GxSize& size) {
  m_tViewSize = size;
  // Calls the base version by name because this class's setContentSize resizes the container
  // instead of the view.
  GxNode::setContentSize(size);
}

void GxScrollView::setTouchEnabled(bool enabled) {
  GxLayer::setTouchEnabled(enabled);
  if (!enabled) {
    // A moved flag left set would make gxTouchBegan refuse new touches, and touches left in the
    // list would count as fingers still down.
    m_bDragging = false;
    m_bTouchMoved = false;
    if (m_pTouches) m_pTouches->removeAllObjects();
  }
}

void GxScrollView::registerWithTouchDispatcher() {
  GxDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

GxPoint GxScrollView::getContentOffset() const { return m_pContainer->getPosition(); }

// With bounce on, the offset is taken as given, so callers limit it themselves. The animated path
// skips the limits in both modes.
void GxScrollView::setContentOffset(const GxPoint& offset, bool animated) {
  if (animated) {
    setContentOffsetInDuration(offset, kAnimationDuration);
    return;
  }
  GxPoint target = offset;
  if (!m_bBounceable) {
    const GxPoint minOffset = minContainerOffset();
    const GxPoint maxOffset = maxContainerOffset();
    target.x = std::max(minOffset.x, std::min(maxOffset.x, target.x));
    target.y = std::max(minOffset.y, std::min(maxOffset.y, target.y));
  }
  m_pContainer->setPosition(target);
  if (m_pDelegate) m_pDelegate->scrollViewDidScroll(this);
}

void GxScrollView::setContentOffsetInDuration(const GxPoint& offset, float seconds) {
  // The action moves the container on its own; the scheduled method only reports the movement to
  // the delegate, and the callback at the end of the sequence stops those reports.
  m_pContainer->runAction(
      GxSequence::create(GxMoveTo::create(seconds, offset),
                         GxCallFuncN::create(this, gxSelector(&GxScrollView::stoppedAnimatedScroll))));
  schedule(gxSelector(&GxScrollView::performedAnimatedScroll));
}

void GxScrollView::performedAnimatedScroll(float) {
  // A drag reports its own moves through setContentOffset, so the reports for the animation end
  // here.
  if (m_bDragging) {
    unschedule(gxSelector(&GxScrollView::performedAnimatedScroll));
    return;
  }
  if (m_pDelegate) m_pDelegate->scrollViewDidScroll(this);
}

void GxScrollView::stoppedAnimatedScroll(GxNode*) {
  unschedule(gxSelector(&GxScrollView::performedAnimatedScroll));
}

// The offset at which the content's right and top edges meet the view's. A view 320 wide over
// content 800 wide gives -480 at scale 1 and -1280 at scale 2. Content smaller than the view gives
// a positive value, above maxContainerOffset.
GxPoint GxScrollView::minContainerOffset() const {
  const GxSize& content = m_pContainer->getContentSize();
  return GxPoint(m_tViewSize.width - content.width * m_pContainer->getScaleX(),
                 m_tViewSize.height - content.height * m_pContainer->getScaleY());
}

GxPoint GxScrollView::maxContainerOffset() const { return GxPoint(0, 0); }

void GxScrollView::relocateContainer(bool animated) {
  const GxPoint minOffset = minContainerOffset();
  const GxPoint maxOffset = maxContainerOffset();
  const GxPoint old = m_pContainer->getPosition();
  GxPoint target = old;
  if (m_eDirection != kGxScrollViewDirectionVertical) {
    // The minimum is applied last and wins when the content is smaller than the view: view 100 and
    // content 60 give limits 40 and 0, and the result is 40, which aligns the right edges. The
    // same holds for the top edges below.
    target.x = std::max(minOffset.x, std::min(maxOffset.x, target.x));
  }
  if (m_eDirection != kGxScrollViewDirectionHorizontal) {
    target.y = std::max(minOffset.y, std::min(maxOffset.y, target.y));
  }
  if (target.x != old.x || target.y != old.y) setContentOffset(target, animated);
}

float GxScrollView::getZoomScale() const { return m_pContainer->getScale(); }

// Scales the container while holding one point of it still on screen: the point is noted in
// container coordinates, and after scaling the container is shifted by however far it strayed.
// With view and container at the world origin, going from 1 to 2 around (100, 100) sends that
// point to (200, 200), so the offset changes by (-100, -100). Without bounce, setContentOffset may
// then limit the shift.
void GxScrollView::setZoomScale(float scale) {
  if (scale == m_pContainer->getScale()) return;
  const GxPoint centre =
      m_fTouchLength == 0.0f
          ? convertToWorldSpace(GxPoint(m_tViewSize.width * 0.5f, m_tViewSize.height * 0.5f))
          : m_tTouchPoint;
  const GxPoint oldCentre = m_pContainer->convertToNodeSpace(centre);
  m_pContainer->setScale(std::max(m_fMinScale, std::min(m_fMaxScale, scale)));
  const GxPoint newCentre = m_pContainer->convertToWorldSpace(oldCentre);
  const GxPoint offset = centre - newCentre;
  if (m_pDelegate) m_pDelegate->scrollViewDidZoom(this);
  setContentOffset(m_pContainer->getPosition() + offset, false);
}

const GxSize& GxScrollView::getContentSize() const {
  // The container is null until initWithViewSize sets it, so calls made while the base layer
  // starts fall back to the node's own size.
  return m_pContainer ? m_pContainer->getContentSize() : GxNode::getContentSize();
}

void GxScrollView::setContentSize(const GxSize& size) {
  if (!m_pContainer) return;
  m_pContainer->setContentSize(size);
  updateInset();
}

// Fixes the drag limits from the view size, content size and scale at the time of the call. A view
// 320 wide over content 800 wide has offsets from -480 to 0 and a margin of 64, so the limits
// become -544 and 64.
void GxScrollView::updateInset() {
  if (!m_pContainer) return;
  const GxPoint margin(m_tViewSize.width * kInsetRatio, m_tViewSize.height * kInsetRatio);
  m_tMaxInset = maxContainerOffset() + margin;
  m_tMinInset = minContainerOffset() - margin;
}

void GxScrollView::addChild(GxNode* child) { addChild(child, child->getZOrder(), child->getTag()); }

void GxScrollView::addChild(GxNode* child, int zOrder) { addChild(child, zOrder, child->getTag()); }

void GxScrollView::addChild(GxNode* child, int zOrder, int tag) {
  child->ignoreAnchorPointForPosition(false);
  child->setAnchorPoint(GxPoint(0, 0));
  if (child == m_pContainer) {
    GxLayer::addChild(child, zOrder, tag);
  } else {
    m_pContainer->addChild(child, zOrder, tag);
  }
}

GxRect GxScrollView::getViewRect() {
  GxPoint origin = getPosition();
  if (GxNode* parent = getParent()) origin = parent->convertToWorldSpace(origin);
  return GxRect(origin.x, origin.y, m_tViewSize.width, m_tViewSize.height);
}

// Drawing

void GxScrollView::visit() {
  if (!isVisible()) return;
  gxMatrixPush();
  // An active grid captures the drawing from the root of the tree down.
  GxGridBase* grid = beginGrid();
  if (grid) transformAncestors();
  transform();
  beforeDraw();
  if (GxArray* children = getChildren(); children && children->count() > 0) {
    // The index is shared by both loops: children with a negative z-order are drawn behind this
    // node's own drawing, and the second loop carries on from the first child at 0 or above. This
    // relies on the array being sorted by z-order.
    unsigned i = 0;
    for (; i < children->count(); ++i) {
      auto* child = static_cast<GxNode*>(children->objectAtIndex(i));
      if (child->getZOrder() >= 0) break;
      child->visit();
    }
    draw();
    for (; i < children->count(); ++i) {
      static_cast<GxNode*>(children->objectAtIndex(i))->visit();
    }
  } else {
    draw();
  }
  afterDraw();
  endGrid(grid);
  gxMatrixPop();
}

void GxScrollView::beforeDraw() {
  if (!m_bClippingToBounds) return;
  GxPoint origin = getPosition();
  if (GxNode* parent = getParent()) origin = parent->convertToWorldSpace(origin);
  const float s = getScaleX();
  pushScissorRect({origin.x * s, origin.y * s, m_tViewSize.width * s, m_tViewSize.height * s});
}

void GxScrollView::afterDraw() {
  // The flag is read again here, so it must not change between beforeDraw and afterDraw, or the
  // scissor stack is left unbalanced.
  if (m_bClippingToBounds) popScissorRect();
}

// Touches

bool GxScrollView::gxTouchBegan(GxTouch* touch, GxEvent*) {
  if (!isVisible()) return false;
  const GxPoint inContainer = m_pContainer->convertToNodeSpace(touch->getLocation());
  // Once a drag has passed its threshold further fingers are refused, so a drag cannot turn into a
  // pinch halfway. A third finger is accepted, but while three are held gxTouchMoved does nothing.
  if (m_pTouches->count() >= kMaxTouches || m_bTouchMoved ||
      !getViewRect().containsPoint(m_pContainer->convertToWorldSpace(inContainer))) {
    return false;
  }
  if (!m_pTouches->containsObject(touch)) m_pTouches->addObject(touch);
  if (m_pTouches->count() == 1) {
    m_tTouchPoint = convertToNodeSpace(touch->getLocation());
    m_bTouchMoved = false;
    m_bDragging = true;
    m_tScrollDistance = GxPoint(0, 0);
    m_fTouchLength = 0.0f;
  } else if (m_pTouches->count() == 2) {
    const GxPoint first = touchLocation(m_pTouches->objectAtIndex(0));
    const GxPoint second = touchLocation(m_pTouches->objectAtIndex(1));
    m_tTouchPoint = (convertToNodeSpace(first) + convertToNodeSpace(second)) * 0.5f;
    m_fTouchLength = m_pContainer->convertToNodeSpace(first).getDistance(
        m_pContainer->convertToNodeSpace(second));
    // Stays off when one of the two fingers lifts, so the remaining finger does not start dragging
    // the content.
    m_bDragging = false;
  }
  return true;
}

void GxScrollView::gxTouchMoved(GxTouch* touch, GxEvent*) {
  if (!isVisible() || !m_pTouches->containsObject(touch)) return;
  if (m_pTouches->count() == 1 && m_bDragging) {
    const GxPoint newPoint = convertToNodeSpace(touch->getLocation());
    GxPoint move = newPoint - m_tTouchPoint;
    // The start point is kept until the threshold is passed, so small moves add up: 4 points and
    // then 7 more in the same direction make 11, and all 11 are applied at once.
    if (!m_bTouchMoved && move.getLength() < kMoveThreshold) return;
    m_bTouchMoved = true;
    m_tTouchPoint = newPoint;
    // The touch point is already updated, so a finger that leaves the view and comes back does not
    // make the content jump.
    if (!getViewRect().containsPoint(convertToWorldSpace(newPoint))) return;
    if (m_eDirection == kGxScrollViewDirectionHorizontal) move.y = 0;
    if (m_eDirection == kGxScrollViewDirectionVertical) move.x = 0;
    const GxPoint position = m_pContainer->getPosition() + move;
    m_pContainer->setPosition(position);
    const float newX = std::max(m_tMinInset.x, std::min(m_tMaxInset.x, position.x));
    const float newY = std::max(m_tMinInset.y, std::min(m_tMaxInset.y, position.y));
    m_tScrollDistance = move - GxPoint(newX - position.x, newY - position.y);
    setContentOffset(GxPoint(newX, newY), false);
  } else if (m_pTouches->count() == 2 && !m_bDragging) {
    const float length =
        m_pContainer->convertToNodeSpace(touchLocation(m_pTouches->objectAtIndex(0)))
            .getDistance(
                m_pContainer->convertToNodeSpace(touchLocation(m_pTouches->objectAtIndex(1))));
    // Lengths are measured in container space, which shrinks as the scale grows, so multiplying by
    // the current scale does not compound. From scale 1 with fingers 100 apart, spreading to 150
    // asks for 1.5; at 1.5 the same fingers measure 100 again, and the request stays 1.5.
    setZoomScale(getZoomScale() * length / m_fTouchLength);
  }
}

void GxScrollView::gxTouchEnded(GxTouch* touch, GxEvent*) {
  if (!isVisible()) return;
  if (m_pTouches->containsObject(touch)) {
    // Tested before the touch is removed, while the count still includes it. The dragging flag is
    // cleared below, as the fling would otherwise cancel itself on its first step.
    if (m_pTouches->count() == 1 && m_bTouchMoved) {
      schedule(gxSelector(&GxScrollView::deaccelerateScrolling));
    }
    m_pTouches->removeObject(touch);
  }
  if (m_pTouches->count() == 0) {
    m_bDragging = false;
    m_bTouchMoved = false;
  }
}

void GxScrollView::gxTouchCancelled(GxTouch* touch, GxEvent*) {
  if (!isVisible()) return;
  // Unlike a lifted finger, a cancelled touch starts no fling.
  m_pTouches->removeObject(touch);
  if (m_pTouches->count() == 0) {
    m_bDragging = false;
    m_bTouchMoved = false;
  }
}

// Moves the container by the last drag step, then shrinks that step by 5%. Starting from 10 points
// along one axis, it falls to 1 or less on the 45th step, unless a bound or a new drag ends the
// fling sooner.
void GxScrollView::deaccelerateScrolling(float) {
  if (m_bDragging) {
    unschedule(gxSelector(&GxScrollView::deaccelerateScrolling));
    return;
  }
  m_pContainer->setPosition(m_pContainer->getPosition() + m_tScrollDistance);
  const GxPoint maxBound = m_bBounceable ? m_tMaxInset : maxContainerOffset();
  const GxPoint minBound = m_bBounceable ? m_tMinInset : minContainerOffset();
  // Read before setContentOffset, which without bounce pulls the container back inside; the tests
  // below thus still notice that the step overshot.
  const float newX = m_pContainer->getPositionX();
  const float newY = m_pContainer->getPositionY();
  m_tScrollDistance = m_tScrollDistance * kDecelerationRate;
  setContentOffset(GxPoint(newX, newY), false);
  const bool slow = std::fabs(m_tScrollDistance.x) <= kDecelerationStop &&
                    std::fabs(m_tScrollDistance.y) <= kDecelerationStop;
  const bool outside =
      newY > maxBound.y || newY < minBound.y || newX > maxBound.x || newX < minBound.x;
  // Sitting on any bound stops it, also on an axis without room to move.
  const bool onEdge =
      newX == maxBound.x || newX == minBound.x || newY == maxBound.y || newY == minBound.y;
  if (!slow && !outside && !onEdge) return;
  unschedule(gxSelector(&GxScrollView::deaccelerateScrolling));
  // With bounce the fling may have run into the margin, and this springs the container back to its
  // real limits.
  relocateContainer(true);
  if (m_pDelegate) {
    if (m_tScrollDistance.y < 0) {
      m_pDelegate->scrollViewDistance(false);
    } else if (m_tScrollDistance.y > 0) {
      m_pDelegate->scrollViewDistance(true);
    }
  }
}

}  // namespace gx::extension
