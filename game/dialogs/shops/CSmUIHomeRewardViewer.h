#pragma once

#include <string>
#include <vector>

#include "game/protocol/HomeRecords.h"
#include "game/ui/CSmUIXMLBase.h"

// One row of the reward viewer.
struct SSmRewardItemInfo {
  int m_nKind = 0;
  std::string m_Name;
  int m_nAmount = 0;
};

// The home's reward viewer ("ui_HuoDeBaoWu_dlg.layout"): one row per reward
// kind the pets bring, with its icon, name and amount. Rows are never
// removed: a later answer replaces the amounts of the kinds it names.
class CSmUIHomeRewardViewer : public CSmUIXMLBase {
 public:
  CSmUIHomeRewardViewer();

  bool BuildDlg();
  void SetReward(const SHomePetReward& reward);
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;

  const std::vector<SSmRewardItemInfo>& GetRows() const { return m_Rows; }
  // The icon of a reward kind; empty for a kind without one.
  static std::string RewardIcon(int kind);

 private:
  void OnCloseClicked() { setVisible(false); }
  bool HasRewardKind(int kind) const;
  void SetRewardKindCount(int kind, int amount);

  SHomePetReward m_Reward;
  std::vector<SSmRewardItemInfo> m_Rows;
  CSmUIXMLScrollBase* m_pScrollList = nullptr;
};
