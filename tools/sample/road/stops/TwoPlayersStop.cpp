// Two clients in one sample world, the second joining the servers the first
// plays on. Stop "team guest": the player enters with the account's second
// character and waits on the first map for an invitation; the invitation box
// "云中鹤的队伍邀请你入队" shows, the player taps OK and the join makes it a
// team member. Stop "team host": the player enters with the first
// character, opens the chat window, asks for GM rights and invites the other
// client's character into his team ("..gm invite").
#include <string>
#include <vector>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CClientTeam.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"

namespace {

// A button of the character list, in the window named (null: the list itself).
gx::GxNode* GuestListButton(const char* window, const char* name) {
  CSmUIXMLBase& list = GetUI()->m_UIListCharacterDlg;
  CSmUIXMLBase* parent = window != nullptr ? list.GetWindow(window) : &list;
  return parent != nullptr ? parent->GetMenuItem(name) : nullptr;
}

// The character list's second character entered in place of the first.
std::vector<SRoadStep> SecondCharacter() {
  return {{"character list", [] { return GetUI() != nullptr && road::Shows(GetUI()->m_UIListCharacterDlg); },
           [] { return GuestListButton(nullptr, "bt_ren2") != nullptr && !road::WaitingShows(); },
           [](CRoadPlayer& player) {
             player.QueueTap([] { return GuestListButton(nullptr, "bt_ren2"); });
             player.QueueTap([] { return GuestListButton("jiaose_zi2_dlg", "bt_anniu1"); });
           }}};
}

bool GuestInvited() {
  return road::Shows(GetUI()->m_UIMessageBox) && !GetTeamClientSystem()->GetInviteList().empty();
}

std::vector<SRoadStep> TeamGuestSteps() {
  return {
      {"waiting for an invitation", [] { return road::MapShows() && !road::NoticeShows() && !GuestInvited(); },
       [] { return true; }, nullptr},
      {"invitation", &GuestInvited, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_UIMessageBox.GetMenuItem("bt_ok"); }); }, 0,
       true},
      {"joined the team", [] { return GetTeamClientSystem()->IsHaveTeam() != 0; }, [] { return true; }, nullptr},
  };
}

bool g_bHostInvited = false;

std::vector<SRoadStep> TeamHostSteps() {
  g_bHostInvited = false;
  return {
      {"chat button",
       [] { return road::MapShows() && !road::NoticeShows() && !road::Shows(GetUI()->m_ChatTotalDlg); },
       [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_UIMain.Find("bt_chat"); }); }},
      {"invitation from the chat", [] { return !g_bHostInvited && road::Shows(GetUI()->m_ChatTotalDlg); },
       [] { return true; },
       [](CRoadPlayer& player) {
         CChatTotalDlg& window = GetUI()->m_ChatTotalDlg;
         player.QueueTyping([&window]() -> gx::GxNode* { return window.GetInputBox(); }, "..gm rights orlyx");
         player.QueueTap([&window] { return window.GetMenuItem("bt_send"); });
         player.Queue([] { return GetClientChatSystem()->GetGMLevel() > 0; });
         player.QueueTyping([&window]() -> gx::GxNode* { return window.GetInputBox(); }, "..gm invite");
         player.QueueTap([&window] { return window.GetMenuItem("bt_send"); });
         player.Queue([] { return g_bHostInvited = true; });
       }},
      {"invited", [] { return g_bHostInvited; }, [] { return true; }, nullptr},
  };
}

const bool kTeamGuestRegistered = RegisterRoadStop(
    {"team guest", "enters with the second character, joining another client's servers, and accepts its invitation",
     &TeamGuestSteps, "", nullptr, &SecondCharacter});
const bool kTeamHostRegistered = RegisterRoadStop(
    {"team host", "asks for GM rights and invites the other client's character into his team", &TeamHostSteps});

}  // namespace
