#pragma once

#include "gx/scene/GxLayer.h"

// A vertically scrolling panel: one content layer that the player drags up
// and down (up to m_nOverScroll points past either end), that keeps moving
// with decaying speed after release and springs back into range. A derived
// panel builds its content in InitContent and sets the height difference
// with SetHeightDiff (its height minus the content's, at most 0).
class CComContentLayer : public gx::GxLayer {
 public:
  static CComContentLayer* create();

  bool init() override;
  // Builds the content; empty here.
  virtual void InitContent() {}

  // At once, or animated over 0.15 s.
  void SetContentPos(const gx::GxPoint& position, bool animated);
  void MoveContentTo(const gx::GxPoint& position, float duration);
  // Back into 0 ... -m_nHeightDiff when outside.
  void ClampContent(bool animated);
  gx::GxLayer* GetContent() const { return m_pContent; }
  // The settled range, which bounds drags too unless a drag height is set
  // after it. Derived panels set both through these two, never one alone.
  int GetHeightDiff() const { return m_nHeightDiff; }
  void SetHeightDiff(int diff) {
    m_nHeightDiff = diff;
    m_nDragHeight = diff;
  }
  // A drag stops m_nOverScroll points beyond -height going up, then never
  // more than m_nOverScroll below the top (a positive height: a column that
  // ends above the panel's foot).
  void SetDragHeight(int height) { m_nDragHeight = height; }

  void registerWithTouchDispatcher() override;
  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchMoved(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) override;
  // One frame of the motion after release.
  void ScrollStep(float dt);

 protected:
  // Moves the content by delta within the drag limits and keeps the part of
  // the step that was not cut off as the velocity.
  void MoveContentBy(const gx::GxPoint& delta);

  gx::GxLayer* m_pContent = nullptr;
  gx::GxPoint m_Velocity;
  gx::GxPoint m_LastPos;
  bool m_bTouching = false;
  bool m_bMoved = false;
  int m_nOverScroll = 30;

 private:
  int m_nHeightDiff = 0;
  int m_nDragHeight = 0;
};
