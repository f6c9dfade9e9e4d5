#pragma once

#include <string>

#include "game/ui/CSmUIXMLBase.h"

class CItemTips;
struct SGLItemInfo;
struct SFuLiRewardInfoNew;

// The login-day rewards ("ui_DengLuHaoLi.layout"): one list row per reward
// day with its items and claim button, and above the list a progress bar
// with eight chests. It draws the third welfare list of the game state and
// sends the claim (32007); the server's answer shows it again.
class CSmUIFuLiNewDlg : public CSmUIXMLBase {
 public:
  static constexpr int kChestCount = 8;
  static constexpr int kRowItems = 6;
  // The list this dialog shows among the three welfare lists.
  static constexpr uint8_t kLoginDayList = 2;

  CSmUIFuLiNewDlg();

  bool BuildDlg();
  void SetTips(CItemTips* tips) { m_pTips = tips; }
  // The list rebuilt, the chests redrawn, the dialog shown.
  void ShowDlg();
  // The eight chests, the progress bar and its position mark.
  void RefreshChests();
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;
  // "第一天" to "第八天" for 1 to 8; "第一天" for any other number.
  static std::string GetDayText(uint32_t day);

 private:
  static const SFuLiRewardInfoNew& Rewards();
  void ShowItemTip(const SGLItemInfo& item);
  void OnLingQuClicked(gx::GxObject* sender);
  void OnGoldClicked(gx::GxObject* sender);
  void OnCloseClicked() { setVisible(false); }

  CItemTips* m_pTips = nullptr;
};
