#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/dialogs/competition/CSmUIGykSub.h"
#include "game/protocol/EventLogRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmUICommonBgFullDlg;
class CSmUIMain;
class CSmUIXMLScrollBase;

// The arena ("DouFa.layout"): the player's arena standing and figure on the
// left, the opponents in the middle (CSmUIGykSub) and the log of the
// player's recent arena fights, whose lost fights offer a counter-attack.
// It opens on the board reply when asked to wait for it, and reopens with
// what it holds otherwise.
class CSmUIGymkhana : public CSmUIXMLBase {
 public:
  static constexpr size_t kMaxChats = 200;
  static constexpr int kBuiltRows = 99;
  static constexpr int kEmptyRows = 4;
  static constexpr uint32_t kNoTarget = 0xFFFFFFFF;
  static constexpr int kPrizeEffect = 277;

  // One line of the battle log: its text (UTF-8 with colour markup),
  // whether it offers a counter-attack and whom that challenges.
  struct ListChat {
    ListChat() { Clear(); }
    void Clear();
    bool operator==(const ListChat&) const = default;

    std::string m_Text;
    bool m_bFanJi = true;
    uint32_t m_TargetID = kNoTarget;
  };

  // Hidden until shown: a screen behind which the tutorial's hints keep off.
  CSmUIGymkhana() { CSmUIXMLBase::setVisible(false); }
  // The opponent list, a member, leaves the node tree first.
  ~CSmUIGymkhana() override;

  // The full-screen background, the main screen (its ranking board opener)
  // and the inspecting role window; null for none.
  void SetDialogs(CSmUICommonBgFullDlg* background, CSmUIMain* main, CSmUIRoleWnd* checkWnd);

  bool BuildDlg();
  void SetWaitServerRtToOpen() { m_bWaitServerRt = true; }
  bool IsWaitServerRt() const { return m_bWaitServerRt; }
  void SetCreditBoardInfo(const SCS2CC_QueryRoleCreditBoardInfoRet& reply);
  void SetPerGetPrize(int prize) { m_nPrize = prize; }
  void RefreshPlayerInfo();
  void OnPlayerInfoChanged() { RefreshPlayerInfo(); }
  void ShowDlg(bool show);
  void setVisible(bool show) override;
  bool ShowRoleAvatar(int profession, int sex, const std::string& name, int fashionId);

  // The battle log: rebuilt from the game data's event log (nothing when
  // it holds what the log was last built from), one line added, emptied,
  // the line at a row (the first line for a negative row, an empty line past
  // the end).
  void RefreshChatList();
  void AddChat(const std::string& text, bool fanJi, uint32_t target, bool reload);
  void ClearChat();
  ListChat GetChat(int row) const;
  size_t GetChatCount() const { return m_Chats.size(); }

  void OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) override;
  void tableCellTouched(gx::extension::GxTableView*, gx::extension::GxTableViewCell*) override {}

  void OnCloseClicked() { ShowDlg(false); }
  void OnJingJiClicked();
  void OnDuiHuanClicked();
  void OnFanJiClicked(gx::GxObject* sender);

  CSmUIGykSub& GetSub() { return m_sGykSub; }
  int GetShownRank() const { return m_nShownRank; }
  int GetPrize() const { return m_nPrize; }

 private:
  gx::GxNode* LeftPanel();

  gx::GxNode* m_pFirstMsg = nullptr;
  bool m_bWaitServerRt = false;
  CSmUIXMLScrollBase* m_pChatScroll = nullptr;
  std::deque<ListChat> m_Chats;
  gx::GxNode* m_pHeadImage = nullptr;
  CSmUIGykSub m_sGykSub;
  int m_nPrize = 0;
  int m_nShownRank = 0;
  long long m_llOwnPower = 0;
  uint32_t m_PerHalfHour = 0;
  CSmUICommonBgFullDlg* m_pBackground = nullptr;
  CSmUIMain* m_pMain = nullptr;
};

// The battle log's line for one event, seen by the player of that global
// id: the text (UTF-8; the name's brackets shown as full-width brackets, so
// that it never opens a colour), the counter-attack flag and the target.
CSmUIGymkhana::ListChat MakeArenaLogLine(const SPlayerEventLogCmd::SPlayerEventLogInfo& event, uint32_t ownGid);
