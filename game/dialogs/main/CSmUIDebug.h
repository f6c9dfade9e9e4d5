#pragma once

#include "game/ui/CSmUIXMLBase.h"

// A developer's test panel ("ui_Debug.layout"): it places sample fighter
// slots of the battle screen on itself, which a finger drags around, and it
// closes. Nothing in the game opens it.
class CSmUIDebug : public CSmUIXMLBase {
 public:
  CSmUIDebug();

  // False, with a log line, when the layout fails.
  bool BuildDlg();

  // A press adds one sample slot at the panel's sample place.
  void OnAddCard();
  void OnAddEffect() {}
  void OnClose() { setVisible(false); }

  // While the panel shows, a touch takes the first sample slot under it and
  // moves it with the finger, keeping the point it took under the finger;
  // the slot is let go when a touch ends (a cancelled touch keeps it).
  void OnBeginDrag(gx::GxNode* node, gx::GxTouch* touch) override;
  void OnMoveDrag(gx::GxNode* node, gx::GxTouch* touch) override;
  void gxTouchCancelled(gx::GxTouch*, gx::GxEvent*) override {}

  gx::GxNode* GetDragNode() const { return m_pDragNode; }

 private:
  // Where the finger took the held slot, in the slot's own space.
  gx::GxPoint m_ptGrab;
};
