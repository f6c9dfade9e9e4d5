#pragma once

#include "extensions/gui/GxScissorStack.h"
#include "gx/scene/GxLayer.h"

namespace gx {
class GxArray;
}

namespace gx::extension {

class GxScrollView;

enum GxScrollViewDirection {
  kGxScrollViewDirectionHorizontal = 0,
  kGxScrollViewDirectionVertical = 1,
  kGxScrollViewDirectionBoth = 2,
};

// Told when a scroll view's content moves, zooms or ends a fling.
class GxScrollViewDelegate {
 public:
  virtual ~GxScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(GxScrollView* view) = 0;
  virtual void scrollViewDidZoom(GxScrollView* view) = 0;
  // A fling ended; true when its last remaining step pointed up. Not called
  // when that step had no vertical part.
  virtual void scrollViewDistance(bool up) = 0;
};

// A layer showing a window (the view size) onto a larger content node, the
// container, whose position is the content offset. One finger drags it (past a
// threshold of 10 points), a lifted finger flings it, two fingers pinch it, and
// dragged past its ends it springs back. Drawing is clipped to the view; nested
// scroll views clip to the intersection with the enclosing one.
class GxScrollView : public GxLayer {
 public:
  // Autoreleased; a null container gets a new layer. Null when it cannot start.
  static GxScrollView* create(const GxSize& size, GxNode* container = nullptr);

  GxScrollView();
  ~GxScrollView() override;

  // A null container gets a new layer. False when the layer cannot start.
  bool initWithViewSize(const GxSize& size, GxNode* container);

  const GxSize& getViewSize() const { return m_tViewSize; }
  void setViewSize(const GxSize& size);
  GxNode* getContainer() const { return m_pContainer; }

  // Clears the drag and the touches held when turned off.
  void setTouchEnabled(bool enabled);
  // A targeted delegate with priority 0 that does not swallow.
  void registerWithTouchDispatcher() override;

  // The container's position. Without bounce a new offset is kept within the
  // container offsets; animated moves take 0.15 s.
  GxPoint getContentOffset() const;
  void setContentOffset(const GxPoint& offset, bool animated);
  void setContentOffsetInDuration(const GxPoint& offset, float seconds);
  GxPoint minContainerOffset() const;
  GxPoint maxContainerOffset() const;
  // Moves the container back inside the container offsets when it is outside.
  void relocateContainer(bool animated);

  float getZoomScale() const;
  void setZoomScale(float scale);

  // The container's content size.
  const GxSize& getContentSize() const override;
  void setContentSize(const GxSize& size) override;
  void updateInset();

  // The container itself is added to the scroll view, anything else to the
  // container; either way it is placed by its lower-left corner.
  void addChild(GxNode* child) override;
  void addChild(GxNode* child, int zOrder) override;
  void addChild(GxNode* child, int zOrder, int tag) override;

  void visit() override;

  bool gxTouchBegan(GxTouch* touch, GxEvent* event) override;
  void gxTouchMoved(GxTouch* touch, GxEvent* event) override;
  void gxTouchEnded(GxTouch* touch, GxEvent* event) override;
  void gxTouchCancelled(GxTouch* touch, GxEvent* event) override;

  virtual void setDirection(GxScrollViewDirection direction) { m_eDirection = direction; }
  GxScrollViewDirection getDirection() const { return m_eDirection; }
  bool isBounceable() const { return m_bBounceable; }
  void setBounceable(bool bounceable) { m_bBounceable = bounceable; }
  bool isClippingToBounds() const { return m_bClippingToBounds; }
  void setClippingToBounds(bool clipping) { m_bClippingToBounds = clipping; }
  GxScrollViewDelegate* getDelegate() const { return m_pDelegate; }
  void setDelegate(GxScrollViewDelegate* delegate) { m_pDelegate = delegate; }
  bool isDragging() const { return m_bDragging; }
  bool isTouchMoved() const { return m_bTouchMoved; }

 protected:
  // The view rectangle in world space: the position through the parent, the
  // view size (the scroll view's own scale and anchor are not applied).
  GxRect getViewRect();
  // Clips to the view rectangle within the enclosing clip, and undoes it.
  void beforeDraw();
  void afterDraw();

  // Scheduled: one step of a fling, every frame.
  void deaccelerateScrolling(float dt);
  // Scheduled during an animated offset change.
  void performedAnimatedScroll(float dt);
  void stoppedAnimatedScroll(GxNode* node);

  GxScrollViewDelegate* m_pDelegate = nullptr;
  GxScrollViewDirection m_eDirection = kGxScrollViewDirectionBoth;
  bool m_bDragging = false;
  GxNode* m_pContainer = nullptr;
  bool m_bTouchMoved = false;
  GxPoint m_tMaxInset;
  GxPoint m_tMinInset;
  bool m_bBounceable = false;
  bool m_bClippingToBounds = false;
  GxPoint m_tScrollDistance;
  GxPoint m_tTouchPoint;
  float m_fTouchLength = 0.0f;
  GxArray* m_pTouches = nullptr;
  GxSize m_tViewSize;
  float m_fMinScale = 0.0f;
  float m_fMaxScale = 0.0f;
};

}  // namespace gx::extension
