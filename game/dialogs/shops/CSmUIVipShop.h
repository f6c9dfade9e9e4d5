#pragma once

#include "game/ui/CSmUIXMLBase.h"

class CSmUIVipDesc;

// The VIP list ("ui_Vip_dlg.layout"): the ten VIP levels, each with its
// description and a buy button into the recharge dialog, the player's level
// (or the trial mark) and the recharge still needed for the next level.
class CSmUIVipShop : public CSmUIXMLBase {
 public:
  static constexpr int kLevels = 10;

  CSmUIVipShop();
  // The description the details open.
  void SetVipDesc(CSmUIVipDesc* desc) { m_pVipDesc = desc; }
  bool BuildDlg();
  void setVisible(bool visible) override;

 private:
  void OnDetail(gx::GxObject* sender);
  void OnBuy(gx::GxObject* sender);
  void OnClose();
  void OnMyRight();
  void RefreshStanding();

  CSmUIVipDesc* m_pVipDesc = nullptr;
  gx::GxLabelBMFont* m_pCurVipLv = nullptr;
};
