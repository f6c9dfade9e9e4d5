// The arena's battle log: a line per arena fight of the player, newest on
// top, built from the event log the game data keeps.
#include <algorithm>
#include <cstdio>

#include "game/data/EscapeMarkup.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/competition/CSmUIGymkhana.h"
#include "game/dialogs/competition/CompetitionCommon.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/NodeShown.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// The name (and the rank, where the text names one) put into a line's text.
std::string Format(const char* format, const std::string& name) {
  char text[512];
  // Text beyond 511 bytes is cut off, so an overlong name shortens the line instead of overrunning
  // the buffer.
  std::snprintf(text, sizeof text, format, name.c_str());
  return text;
}

std::string Format(const char* format, const std::string& name, int rank) {
  char text[512];
  // The arguments are fixed as name, then rank, so a format passed here must have its %s before
  // its %d.
  std::snprintf(text, sizeof text, format, name.c_str(), rank);
  return text;
}

}  // namespace

void CSmUIGymkhana::ListChat::Clear() {
  m_Text.clear();
  // The default offers a counter-attack, yet a blank row shows no button, because
  // OnScrollWndScroll hides it when the text is empty.
  m_bFanJi = true;
  m_TargetID = kNoTarget;
}

CSmUIGymkhana::ListChat MakeArenaLogLine(const SPlayerEventLogCmd::SPlayerEventLogInfo& event, uint32_t ownGid) {
  // The conversion has to come first: in GB18030 the second byte of a character can equal an ASCII
  // bracket, and escaping the raw bytes could break such a character.
  const std::string name = EscapeMarkup(GB18030ToUTF8(event.m_OpponentName));
  const bool challenger = event.m_AttackerID == ownGid;
  // A result of 0 means the attacker won. The player lost exactly when these two flags differ: as
  // attacker without a win, or as defender against a winning attacker.
  const bool challengerWon = event.m_Result == 0;
  CSmUIGymkhana::ListChat line;
  // This is the attacker even when that is the player; OnFanJiClicked turns such a line away.
  line.m_TargetID = event.m_AttackerID;
  if (challenger && challengerWon) {
    line.m_Text = Format(
        "你对[color=ffff00ff]【%s】[/color]挑战[color=ff0000ff]你战胜了[/color]排名升至[color=ff00004f]%d[/color]名。",
        name, event.m_RankOnAttack);
  } else if (challenger) {
    line.m_Text = Format("你对[color=ffff00ff]【%s】[/color]挑战[color=00ff00ff]你战败了[/color]排名不变。", name);
  } else if (!challengerWon) {
    line.m_Text = Format("[color=ffff00ff]【%s】[/color]对你挑战[color=00ff00ff]你战胜了[/color]排名不变。", name);
  } else {
    line.m_Text = Format(
        "[color=ffff00ff]【%s】[/color]对你挑战[color=ff0000ff]你战败了[/color]排名跌到[color=ff00004f]%d[/color]名。",
        name, event.m_RankOnDefence);
  }
  // Every lost fight offers the counter-attack.
  line.m_bFanJi = challenger != challengerWon;
  return line;
}

void CSmUIGymkhana::RefreshChatList() {
  const SPlayerEventLogCmd& log = g_GameData.m_EventLog;
  const uint32_t own = GetOwnGlobalID();
  // Takes the smaller of the stored events and the stated count: 5 events with a count of 3 gives
  // 3. A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // number.
  const size_t count = std::min(log.m_Events.size(), static_cast<size_t>(std::max(log.m_nEventCount, 0)));
  ClearChat();
  for (size_t i = 0; i < count; ++i) {
    const ListChat line = MakeArenaLogLine(log.m_Events[i], own);
    // Only the last line asks for a reload, so three events lay the table out once, at i = 2. With
    // no events, the blank rows from ClearChat remain.
    AddChat(line.m_Text, line.m_bFanJi, line.m_TargetID, i + 1 == count);
  }
}

void CSmUIGymkhana::AddChat(const std::string& text, bool fanJi, uint32_t target, bool reload) {
  ListChat line;
  line.m_Text = text;
  line.m_bFanJi = fanJi;
  line.m_TargetID = target;
  // Each line goes in at the front, so the last one added is row 0 and the oldest sits at the
  // back. As one line is added per call, dropping one is enough to keep the limit: the 201st
  // pushes out the first.
  m_Chats.push_front(std::move(line));
  if (m_Chats.size() > kMaxChats) m_Chats.pop_back();
  if (reload && m_pChatScroll != nullptr) m_pChatScroll->RefreshTableView(static_cast<int>(m_Chats.size()), true, true);
}

void CSmUIGymkhana::ClearChat() {
  m_Chats.clear();
  // The table keeps a few rows even without lines, and GetChat answers each with an empty line.
  if (m_pChatScroll != nullptr) m_pChatScroll->RefreshTableView(kEmptyRows, true, true);
}

CSmUIGymkhana::ListChat CSmUIGymkhana::GetChat(int row) const {
  // With no lines at all, a negative row falls through to the empty line below.
  if (row < 0 && !m_Chats.empty()) return m_Chats.front();
  if (row >= 0 && static_cast<size_t>(row) < m_Chats.size()) return m_Chats[static_cast<size_t>(row)];
  static const ListChat kEmpty;
  return kEmpty;
}

void CSmUIGymkhana::OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) {
  CSmLabel* label = cell != nullptr ? cell->GetLabel("label_text") : nullptr;
  if (label == nullptr) return;
  SetNodeShown(cell->FindWnd("txt_bg"), index % 2 == 0);
  SetNodeShown(cell->FindWnd("txt_bg1"), index % 2 == 1);
  const ListChat line = GetChat(static_cast<int>(index));
  gx::GxNode* button = cell->GetMenuItem("bt_fanji");
  // A blank row must also hide the arrow and the button, as the cell may have shown a full line
  // before.
  if (line.m_Text.empty()) {
    label->setString(" ");
    SetNodeShown(cell->FindWnd("pic_jian1"), false);
    SetNodeShown(button, false);
    return;
  }
  label->setMultiQuad(true);
  // The line is already UTF-8 and goes to setString as it is, unlike the SetStringFormat texts of
  // the other dialogs, which are converted to GB18030 first.
  label->setString(line.m_Text.c_str());
  SetNodeShown(button, line.m_bFanJi);
  SetNodeShown(cell->FindWnd("pic_jian1"), true);
}

void CSmUIGymkhana::OnFanJiClicked(gx::GxObject* sender) {
  // A button outside the list's rows takes the top line. A lost challenge
  // names only the player, whom the server cannot fight: no one to challenge.
  const ListChat line = GetChat(GetListRowOf(dynamic_cast<gx::GxNode*>(sender)));
  // kNoTarget is what a blank row carries, so an empty log ends here as well.
  if (line.m_TargetID == kNoTarget || line.m_TargetID == GetOwnGlobalID()) {
    // A floating notice of the root's notice list.
    if (CSmUIBase* ui = GetUI()) ui->m_UIMessageBoxList.ShowListMsg(UTF8ToGB18030("反击对象不存在！"));
    return;
  }
  // A counter-attack is an ordinary challenge: the same message the opponent list sends, aimed at
  // the attacker named in the log line.
  SCC2CS_CreditBoardFight fight;
  fight.m_RoleID = line.m_TargetID;
  SendMsgClientToCenterServer(NMSG_C_CS_BOARD_CreditBoardChallenge, fight, false);
  ShowCompetitionWaiting();
}
