#pragma once

#include <cstdint>
#include <vector>

#include "game/protocol/CreditBoardRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmUIRoleWnd;
class CSmUIXMLScrollBase;

// The arena's opponents from a board reply's two lists: the second list up
// to the player's own entry (all of it when the player is not there); when
// that gave any, the first list's entries ranked below the last of them
// (rank compared unsigned), from its back; then the whole in reverse.
std::vector<SCreditBoardRoleInfo> MergeArenaOpponents(const std::vector<SCreditBoardRoleInfo>& first,
                                                      const std::vector<SCreditBoardRoleInfo>& second,
                                                      uint32_t ownGid);

// The arena's opponent list ("ui_Jingji_1.layout"): a row per opponent with
// its name, place, points and a button that challenges the first six rows
// and views the role page of the others. It claims no touch of its own, as
// a touch-enabled dialog would claim every touch over the arena's buttons;
// its list and buttons take their touches themselves.
class CSmUIGykSub : public CSmUIXMLBase {
 public:
  static constexpr int kChallengeRows = 6;
  // The arena's stamina kind among the stamina costs.
  static constexpr int kArenaVigorKind = 2;

  bool BuildDlg();
  // The inspecting role window the view rows open; null for none.
  void SetRoleWnd(CSmUIRoleWnd* checkWnd) { m_pRoleWnd = checkWnd; }
  void SetRoleInfoList(const std::vector<SCreditBoardRoleInfo>& first,
                       const std::vector<SCreditBoardRoleInfo>& second);
  // The table laid out again with one row per opponent.
  void RefreshList();
  static bool CanChallenge(int row) { return row >= 0 && row < kChallengeRows; }
  const std::vector<SCreditBoardRoleInfo>& GetOpponents() const { return m_Opponents; }
  int GetSelectedRow() const { return m_nSelected; }

  void setVisible(bool show) override;
  void tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) override;
  void OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) override;
  void OnTiaoZhanClicked(gx::GxObject* sender);

 private:
  const SCreditBoardRoleInfo* EntryAt(int row) const;
  void Challenge(const SCreditBoardRoleInfo& entry);

  CSmUIXMLScrollBase* m_pScroll = nullptr;
  std::vector<SCreditBoardRoleInfo> m_Opponents;
  int m_nSelected = 0;
  CSmUIRoleWnd* m_pRoleWnd = nullptr;
};
