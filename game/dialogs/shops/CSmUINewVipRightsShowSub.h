#pragma once

#include "game/ui/CSmUIXMLBase.h"

class CSmUINewVipRightsShow;

// One page of the VIP privileges ("ui_vipTeQuan.layout_sub.layout"): a VIP
// level's privilege lines, its package's items with the claim button and the
// way to the fashion dress. Its buttons let drags through to the paged window
// and hand their taps to the owning dialog.
class CSmUINewVipRightsShowSub : public CSmUIXMLBase {
 public:
  static constexpr int kLines = 7;
  static constexpr int kItems = 8;

  void SetOwner(CSmUINewVipRightsShow* owner) { m_pOwner = owner; }
  bool BuildDlg();
  // Fills the page with the privileges of the level (the trial level: those
  // of level 1 without the trial-hidden kind) and the level's package.
  void SetVipLevel(int level);
  int GetVipLevel() const { return m_nVipLevel; }

 private:
  void OnGold(gx::GxObject* sender);
  void OnClaim();
  void OnFashion();

  CSmUINewVipRightsShow* m_pOwner = nullptr;
  int m_nVipLevel = 0;
};
