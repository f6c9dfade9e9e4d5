#pragma once

#include "game/protocol/DeadWarRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxLabelBMFont;
}

// The dead war's lucky draw ("ui_XingYunShiJian.layout"): four face-down
// squares; the first tap asks for one, the server's answer turns all four
// over, and the next tap closes the dialog.
class CSmUIDeadWar_RandAward : public CSmUIXMLBase {
 public:
  static constexpr int kSquareCount = 4;

  CSmUIDeadWar_RandAward();
  // Its own motions end with it: the UI root holds it as a member.
  ~CSmUIDeadWar_RandAward() override { stopAllActions(); }
  bool BuildDlg();
  void ShowDlg();
  void ShowAwardResult(S_GS_C_DeadWar_DoAwardRst result);
  void gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) override;
  void OnSquareClicked(gx::GxObject* sender);
  void Close();
  bool IsResultShown() const { return m_bResultShown; }

 private:
  // The widgets of one square.
  struct SSquare {
    gx::GxNode* m_pBorder = nullptr;
    gx::GxMenuItem* m_pButton = nullptr;
    gx::GxNode* m_pFront = nullptr;
    gx::GxNode* m_pBack = nullptr;
    gx::GxNode* m_pBackDecor = nullptr;
    gx::GxNode* m_pAwardFrame = nullptr;
    gx::GxLabelBMFont* m_pAmount = nullptr;
  };

  void ResetSquares();
  // Shows the square's front, or its back with the award.
  static void ShowFace(SSquare& square, bool back);
  void PlayDropIn();
  void FlipSquares();
  void TurnOver();
  void FillAwards();
  void PlayLeave();

  gx::GxPoint m_RestPos;
  SSquare m_Squares[kSquareCount];
  S_GS_C_DeadWar_DoAwardRst m_Result;
  bool m_bResultShown = false;
  int m_nPicked = 0;
  int m_nClosing = 0;
};
