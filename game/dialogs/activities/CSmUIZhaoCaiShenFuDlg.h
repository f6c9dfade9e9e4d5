#pragma once

#include "game/protocol/VigorRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmLabel;

// The small dialog that turns ingots into silver: one press of its use
// button asks the game server for one exchange. The first exchanges of a day
// are free (the VIP per-day counter 13 holds how many), later ones cost the
// server's ingot price. The silver of one exchange is the server's base times
// the activity silver factor. It claims only the touches on its own window.
class CSmUIZhaoCaiShenFuDlg : public CSmUIXMLBase {
 public:
  CSmUIZhaoCaiShenFuDlg();

  bool BuildDlg();
  // Shown with the offer's label redrawn.
  void ShowDlg();
  // The offer's label redrawn: the free exchanges left (green) or the ingot
  // cost (white), with the silver of one exchange. Nothing before building.
  void RefreshInfo();
  // The server's exchange info taken, the label redrawn and the exchange
  // effect played on the tree with its sound.
  void SetZhaoCaiInfo(const S_GS_C_ZhaoCaiShenFu& info);
  // The silver one exchange yields now, rounded, never beyond the int range.
  int GetSilverGain() const;
  const S_GS_C_ZhaoCaiShenFu& GetInfo() const { return m_Info; }

  void OnUse();
  void OnClose();
  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;

 private:
  CSmLabel* m_pInfoLabel = nullptr;
  S_GS_C_ZhaoCaiShenFu m_Info;
  gx::GxNode* m_pTree = nullptr;
};
