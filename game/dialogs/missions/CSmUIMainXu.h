#pragma once

#include "game/ui/CSmUIXMLBase.h"

class CSmUIGutTalk;

// The prologue layer of the main screen ("ui_Main_Xu.layout"): the full-screen
// pictures, text and tap hint that the story dialogue drives in its prologue.
// It has no logic of its own: a touch on the shown layer is the story
// dialogue's.
class CSmUIMainXu : public CSmUIXMLBase {
 public:
  CSmUIMainXu();

  // The story dialogue that takes its touches.
  void SetGutTalk(CSmUIGutTalk* talk) { m_pGutTalk = talk; }
  bool BuildDlg();
  // Builds the layer the first time only.
  bool CheckBuild() { return IsBuild() || BuildDlg(); }

  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;

 private:
  CSmUIGutTalk* m_pGutTalk = nullptr;
};
