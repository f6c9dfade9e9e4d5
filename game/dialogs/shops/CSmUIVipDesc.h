#pragma once

#include <vector>

#include "game/data/CExcelVipDescTable.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmUIVipDescContent;

// The privileges of one VIP level ("ui_VipDesc_dlg.layout") as a dragged
// grid of cells, with the level, and for a level above the player's the
// recharge still missing and a buy button into the recharge dialog. While
// shown it takes every touch that reaches it.
class CSmUIVipDesc : public CSmUIXMLBase {
 public:
  CSmUIVipDesc();
  bool BuildDlg();
  // The trial level shows the trial privileges (those of level 1 without
  // the trial-hidden kind).
  void ShowDlg(int level);

  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchMoved(gx::GxTouch*, gx::GxEvent*) override {}

  const std::vector<SVipDescInfo>& GetRows() const { return m_Rows; }
  CSmUIVipDescContent* GetContent() const { return m_pContent; }

 private:
  void OnClose() { setVisible(false); }
  void OnBuy();
  void OnRight(gx::GxObject* sender);
  // The buy button and the recharge figures.
  void ShowBuying(bool shown);

  gx::GxNode* m_pChargeMark = nullptr;    // pic_CZJE
  gx::GxNode* m_pIngotMark = nullptr;     // pic_VIPYB
  gx::GxNode* m_pMissingMark = nullptr;   // pic_HaiCha
  gx::GxNode* m_pIngotMark2 = nullptr;    // pic_VIPYB1
  gx::GxNode* m_pTrial = nullptr;         // pic_TIYAN
  gx::GxNode* m_pTrialTop = nullptr;      // pic_TIYANTop
  gx::GxLabelBMFont* m_pCharge = nullptr;   // lbl_ChongZhi
  gx::GxLabelBMFont* m_pMissing = nullptr;  // lbl_HaiCha
  std::vector<SVipDescInfo> m_Rows;
  CSmUIVipDescContent* m_pContent = nullptr;
};
