#pragma once

#include "gx/platform/GxTime.h"
#include "gx/scene/GxLayer.h"

class CSmUIXMLBase;

// What the paged windows share: pages side by side in a container layer that
// the widget moves with actions, a drag followed while the finger stays in
// the frame, a fling test, page-turn handlers on a target, and drawing
// clipped to the frame within any clip already in force.
class CSmPagedLayer : public gx::GxLayer {
 public:
  // The target and its handlers: at the end of a turn animation, at the start
  // of a turn to the left page, at the start of a turn to the right page.
  void SetHandlerAndCallFunc(gx::GxObject* target, gx::SEL_CALLFUNC moveEnd, gx::SEL_CALLFUNC turnPrev,
                             gx::SEL_CALLFUNC turnNext);
  CSmUIXMLBase* GetCurShowWnd() const { return m_pCurWnd; }
  bool IsInAction() const { return m_bInAction != 0; }
  gx::GxLayer* GetContainer() const { return m_pContainer; }

  void visit() override;
  // A swallowing targeted delegate at the widget's depth.
  void registerWithTouchDispatcher() override;
  // Claimed inside the frame of the shown page while visible and still.
  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchMoved(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) override;

  virtual void BeginScissor();
  virtual void EndScissor();
  // The clipped width of the frame.
  virtual float GetClipWidth() const { return m_fPageWidth; }

 protected:
  enum class ETurn { kBack, kPrev, kNext };

  // Starts the turn (or the way back, quick when the page was pulled towards
  // a side without a page) and its animation.
  virtual void Turn(ETurn turn, bool quickBack) = 0;
  // A release without fling at the container's x: the turn it asks for.
  virtual ETurn TurnOnRelease(float x) = 0;
  // Before a drag step.
  virtual void OnDragStep() {}
  // The turn to a side when it is allowed, else back.
  ETurn Allowed(ETurn turn) const;
  void CallHandler(gx::SEL_CALLFUNC handler);
  // A new container layer placed by its lower left corner.
  void CreateContainer();
  // The x at rest of the container while the page is shown.
  virtual float GetRestX() const = 0;

  gx::GxLayer* m_pContainer = nullptr;
  CSmUIXMLBase* m_pPreWnd = nullptr;
  CSmUIXMLBase* m_pCurWnd = nullptr;
  CSmUIXMLBase* m_pNextWnd = nullptr;
  float m_fGap = 0;
  float m_fPageWidth = 0;
  int m_bPreEnable = 0;
  int m_bNextEnable = 0;
  int m_bInAction = 0;
  gx::GxPoint m_LastPos;
  int m_bTouching = 0;
  float m_fSpeed = 0;
  float m_fMaxX = 0;
  float m_fMinX = 0;
  float m_fMoveTime = 0;
  gx::GxObject* m_pHandler = nullptr;
  gx::SEL_CALLFUNC m_pfnMoveEnd = nullptr;
  gx::SEL_CALLFUNC m_pfnTurnPrev = nullptr;
  gx::SEL_CALLFUNC m_pfnTurnNext = nullptr;
  gx::GxTimeValue m_LastTime;

 private:
  // Milliseconds since the last touch event.
  double ElapsedSinceLastTouch() const;
  bool m_bScissorPushed = false;
};
