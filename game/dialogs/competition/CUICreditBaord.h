#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/dialogs/competition/CUICreditSubWnd.h"
#include "game/protocol/CreditBoardRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmUICommonBgDlg;
class CSmUIRoleWnd;

// The ranking boards ("ui_PaiHang.layout"): the arena (type 0), level (7)
// and power (8) boards in three tabs, each a page of the top players, with
// the player's own place and power and the figure of the chosen row's
// player. A tab asks the centre server for its board and opens on the reply.
class CUICreditBaord : public CSmUIXMLBase {
 public:
  static constexpr int kNoPlace = 5000;
  static constexpr int kLastShownPlace = 20;
  static constexpr uint32_t kNoPlayer = 0xFFFFFFFF;
  // The board type that asks for the one shown.
  static constexpr uint8_t kCurrentType = 0xFF;

  CUICreditBaord() = default;
  // The pages, members, leave the node tree first.
  ~CUICreditBaord() override;

  // The common background and the inspecting role window; null for none.
  void SetDialogs(CSmUICommonBgDlg* background, CSmUIRoleWnd* checkWnd);
  CSmUIRoleWnd* GetRoleWnd() const { return m_pRoleWnd; }

  bool BuildDlg();
  void SetCreditBoardInfo(const SCS2CC_QueryRoleCreditBoardInfoRet& reply);
  void SetWaitOpen(bool wait) { m_bWaitOpen = wait; }
  bool IsWaitOpen() const { return m_bWaitOpen; }
  // 40201 for the type (kCurrentType: the one shown) and the waiting box.
  void QueryBoard(uint8_t type);
  void setVisible(bool show) override;
  void ShowBoard();
  void RefreshSelfInfo();
  void RefreshTabs();
  const std::vector<SCreditBoardRoleInfo>& GetCreditBoardRoleInfoList(uint8_t type) const;
  // The entry at a row of a type's list (a negative row: the first); null
  // past the end.
  const SCreditBoardRoleInfo* GetRoleInfo(uint8_t type, int row) const;
  void SetCurPlayerID(uint32_t id) { m_CurPlayerID = id; }
  uint32_t GetCurPlayerID() const { return m_CurPlayerID; }
  // The figure of a board entry's player, built anew on every call.
  bool ShowRoleAvatar(int profession, int sex, const std::string& name, int fashionId);
  int GetFigureBuilds() const { return m_nFigureBuilds; }

  uint8_t GetCurType() const { return m_CurType; }
  int GetOwnRank() const { return m_nOwnRank; }
  CUICreditSubWnd& GetPage(int index) { return m_Pages[index]; }

  void OnCloseClicked() { setVisible(false); }
  void OnJingJiClicked() { SelectType(0); }
  void OnDengJiClicked() { SelectType(7); }
  void OnPlayerCoreClicked() { SelectType(8); }

 private:
  void SelectType(uint8_t type);
  CUICreditSubWnd* CurPage();

  std::map<uint32_t, std::vector<SCreditBoardRoleInfo>> m_Lists;
  uint8_t m_CurType = 0;
  int m_nOwnRank = -1;
  int m_nOwnValue = 0;
  uint32_t m_CurPlayerID = kNoPlayer;
  CUICreditSubWnd m_Pages[3];
  bool m_bWaitOpen = false;
  // The figures built on the board.
  int m_nFigureBuilds = 0;
  CSmUICommonBgDlg* m_pBackground = nullptr;
  CSmUIRoleWnd* m_pRoleWnd = nullptr;
};
