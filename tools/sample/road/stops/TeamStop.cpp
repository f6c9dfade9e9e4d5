// Stop "team": on the first map the player opens the chat window, asks for
// GM rights ("..gm rights orlyx") and has the second character invite him
// ("..gm invite"); the invitation box "花间月的队伍邀请你入队" shows, the
// player taps OK, the server answers with the join, and the world tab shows
// the team lines.
#include <string>

#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadInput.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"

namespace {

// A world row (UTF-8) holds the text.
bool WorldRowHas(const std::string& text) {
  SListChat row;
  for (int i = 0; GetClientChatSystem()->GetChatByIndex(CClientChat::kWorld, i, row); ++i) {
    if (row.m_strText.find(text) != std::string::npos) return true;
  }
  return false;
}

bool InvitationShows() {
  return road::Shows(GetUI()->m_UIMessageBox) && !GetTeamClientSystem()->GetInviteList().empty();
}

std::vector<SRoadStep> TeamSteps() {
  return {
      {"team chat button",
       [] { return road::MapShows() && !road::NoticeShows() && !road::Shows(GetUI()->m_ChatTotalDlg); },
       [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_UIMain.Find("bt_chat"); }); }},
      {"team gm", [] { return road::Shows(GetUI()->m_ChatTotalDlg); }, [] { return true; },
       [](CRoadPlayer& player) {
         CChatTotalDlg& window = GetUI()->m_ChatTotalDlg;
         player.QueueTyping([&window]() -> gx::GxNode* { return window.GetInputBox(); }, "..gm rights orlyx");
         player.QueueTap([&window] { return window.GetMenuItem("bt_send"); });
         player.Queue([] { return GetClientChatSystem()->GetGMLevel() > 0; });
         player.QueueTyping([&window]() -> gx::GxNode* { return window.GetInputBox(); }, "..gm invite");
         player.QueueTap([&window] { return window.GetMenuItem("bt_send"); });
       }},
      {"team invitation", &InvitationShows, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_UIMessageBox.GetMenuItem("bt_ok"); }); }, 0,
       true},
      {"team joined", [] { return GetTeamClientSystem()->IsHaveTeam() != 0 && WorldRowHas("邀请组队"); },
       [] { return true; }, nullptr},
  };
}

const bool kTeamRegistered =
    RegisterRoadStop({"team", "is invited to the second character's team by a GM command and joins it", &TeamSteps});

}  // namespace
