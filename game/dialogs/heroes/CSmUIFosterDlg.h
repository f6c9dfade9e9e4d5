#pragma once

#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxLabelBMFont;
class GxMenuItem;
}  // namespace gx
class CSmUIImageZoom;
struct SActBuddyInfo;

// The foster dialog ("ui_Foster_dlg.layout"): raises the five foster values
// of the role the own role window shows, paid in ZhanHun (honour) and, in
// modes 1 and 2, in ingots, once (31882) or as often as the purse allows in
// one request (31884, for VIP players). It shows the role's values against
// their maxima, the costs of one foster, the player's ZhanHun and the free
// fosters left today. It keeps no copy of game data: every redraw reads the
// buddy manager, the player record and the game state afresh; the server's
// answers arrive as buddy records and the player record, after which the
// game layer redraws it while it shows (with the role window behind it or
// not). Shown, it draws the role's values and the free-foster lines at once,
// so a dialog opened by the guide never shows another moment's values.
class CSmUIFosterDlg : public CSmUIXMLBase {
 public:
  static constexpr int kValues = 5;
  // Modes: ZhanHun only, ZhanHun and ingots, the VIP mode.
  enum EMode { kMoney = 0, kPoint = 1, kVip = 2 };
  // Daily counters of free fosters in modes 1 and 2.
  static constexpr int kPointFreeCounter = 9;
  static constexpr int kVipFreeCounter = 10;

  bool BuildDlg();
  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;
  void setVisible(bool visible) override;

  // Resets the buttons and redraws the values.
  void RefreshFosterInfo();
  // Empties the values when the role window's role has no buddy record.
  void ClearFosterInfo();
  // The costs of one foster, the player's ZhanHun and whether it pays for
  // one (the last part of the values' redraw).
  void RefreshPurse();
  // The free-foster lines of modes 1 and 2.
  void RefreshFreeCounts();

  void OnSelectMoney() { OnSelectMode(kMoney); }
  void OnSelectPoint() { OnSelectMode(kPoint); }
  void OnSelectVip() { OnSelectMode(kVip); }
  void OnFoster();
  void OnFastFoster();
  void OnFastFosterConfirm();
  void OnSave();
  void OnCancel();

  // The costs of one foster: ZhanHun, and ingots in modes 1 and 2 (mode 0: 0).
  static int GetZhanHunCost();
  static int GetVipPointCost();
  static int GetIngotCost(int mode);

  int GetMode() const { return m_nMode; }
  gx::GxLabelBMFont* GetHaveLabel(int i) const { return m_pHaveLabel[i]; }
  gx::GxLabelBMFont* GetNewLabel(int i) const { return m_pNewLabel[i]; }
  CSmUIImageZoom* GetBar(int i) const { return m_pBar[i]; }

 private:
  void OnSelectMode(int mode);
  // Stores the mode; its check button reads as selected (disabled).
  void SelectMode(int mode);
  void UpdateFosterButtons(int mode);
  void ResetButtons();
  void RefreshFosterValues();
  // The buddy record of the role window's role, or null.
  static SActBuddyInfo* FindRole();
  // The refusals shared by both fosters: no role, too little ZhanHun.
  bool RefuseRoleOrZhanHun(const SActBuddyInfo* role);
  void SendFoster(unsigned short msgID);

  int m_nMode = kMoney;
  gx::GxLabelBMFont* m_pHaveLabel[kValues] = {};
  gx::GxLabelBMFont* m_pNewLabel[kValues] = {};
  gx::GxLabelBMFont* m_pZhanHunLabel = nullptr;
  gx::GxLabelBMFont* m_pZhanHunCostLabel = nullptr;
  gx::GxLabelBMFont* m_pPointCostLabel = nullptr;
  gx::GxLabelBMFont* m_pVipCostLabel = nullptr;
  CSmUIImageZoom* m_pBar[kValues] = {};
  gx::GxMenuItem* m_pFosterButton = nullptr;
  gx::GxMenuItem* m_pFastFosterButton = nullptr;
};
