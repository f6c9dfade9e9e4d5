#pragma once

#include "game/ui/root/CSmUIMessageBox.h"
#include "game/ui/root/CSmUIMessageBoxList.h"
#include "gx/scene/GxLayer.h"

// The UI root: the one layer under which every dialog of the game lives. It
// holds each dialog by value, from its construction to the end of the
// process, and builds them from their layouts one loading step at a time
// (BuildStep), as direct children at their z-orders. Other code reaches a
// dialog through GetUI and the public member. The root draws nothing and
// takes no touch of its own. It is large: it lives inside the heap-allocated
// game layer, never on the stack. Main thread only.
class CSmUIBase : public gx::GxLayer {
 public:
  // The steps that add dialogs run from 0 to kLastStep; any later number
  // marks the root built.
  static constexpr int kLastStep = 74;

  CSmUIBase();
  CSmUIBase(const CSmUIBase&) = delete;
  CSmUIBase& operator=(const CSmUIBase&) = delete;
  ~CSmUIBase() override;

  bool init() override { return true; }
  // Claims a touch exactly while visible; it never registers for touches.
  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchMoved(gx::GxTouch*, gx::GxEvent*) override {}
  void gxTouchEnded(gx::GxTouch*, gx::GxEvent*) override {}
  void gxTouchCancelled(gx::GxTouch*, gx::GxEvent*) override {}
  void registerWithTouchDispatcher() override {}

  bool IsBuild() const { return m_bIsBuild; }
  // One loading step: adds the step's dialogs, builds, places and hides
  // them. Negative numbers do nothing; a number above kLastStep adds nothing
  // and marks the root built.
  void BuildStep(int step);

  // The dialogs, in order of construction.
  CSmUIMessageBox m_UIMessageBox;
  CSmUIMessageBoxList m_UIMessageBoxList;

 private:
  void BuildMessageBoxes();

  bool m_bIsBuild = false;
};

// The one root; null before it is constructed and once its destruction began.
CSmUIBase* GetUI();
