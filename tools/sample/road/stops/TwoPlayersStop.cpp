// Two clients in one sample world, the second joining the servers the first
// plays on. Stop "team guest": the player enters with the account's second
// character and waits on the first map for an invitation; the invitation box
// "云中鹤的队伍邀请你入队" shows, the player taps OK and the join makes it a
// team member. Stop "team host": the player enters with the first
// character, opens the chat window, asks for GM rights and invites the other
// client's character into his team ("..gm invite"). Once in the team, the
// guest reports its map built again, as after a fight, and the map that the
// server brings is still its own character's, though the host entered after
// it: its hero is 花间月.
#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/SceneAccessors.h"
#include "game/state/CSmBuddyMng.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/GmCommands.h"
#include "tools/sample/road/stops/TutorialSteps.h"
#include "tools/sample/tree/SampleScene.h"

namespace {

// Four minutes of frames at the road's pace.
constexpr unsigned kInvitationFrames = 4 * 60 * 30;

// The character list's second character entered in place of the first.
std::vector<SRoadStep> SecondCharacter() { return {CharacterListPick("bt_ren2", "bt_anniu1")}; }

// The own hero's name (GB18030); empty before the server's record.
std::string OwnHeroName() {
  CSmBuddyMng* own = GetMyBuddyMng();
  return own != nullptr && !own->GetBuddyInfoList().empty() ? own->GetBuddyInfoList().front().m_strTexts[1]
                                                             : std::string();
}

// The guest has reported its map built again.
bool g_bReportedBuilt = false;

// Reports the map built again, as the client does after a fight: the server
// brings the map's records anew. The hero's name is cleared first, so that
// the next step reads the name the server brings.
void ReportMapBuilt() {
  g_bReportedBuilt = true;
  if (CSmBuddyMng* own = GetMyBuddyMng(); own != nullptr && !own->GetBuddyInfoList().empty()) {
    own->GetBuddyInfoList().front().m_strTexts[1].clear();
  }
  S_C_GS_ClientSceneLoadOK loaded;
  loaded.m_SceneID.m_MapID = sample::kFirstMap;
  SendMsgClientToGameServer(NMSG_C_GS_SCENE_ClientSceneLoadOK, loaded, false);
}

bool GuestInvited() {
  return road::Shows(GetUI()->m_UIMessageBox) && !GetTeamClientSystem()->GetInviteList().empty();
}

std::vector<SRoadStep> TeamGuestSteps() {
  return {
      // The other client takes the whole road from its logo before it
      // invites: on a busy machine that is longer than the usual wait.
      {"waiting for an invitation", [] { return road::MapShows() && !road::NoticeShows() && !GuestInvited(); },
       [] { return true; }, nullptr, 0, false, kInvitationFrames},
      {"invitation", &GuestInvited, [] { return true; },
       [](CRoadPlayer& player) { player.QueueTap([] { return GetUI()->m_UIMessageBox.GetMenuItem("bt_ok"); }); }, 0,
       true},
      {"joined the team", [] { return GetTeamClientSystem()->IsHaveTeam() != 0; }, [] { return true; },
       [](CRoadPlayer&) { ReportMapBuilt(); }},
      {"own hero on the built map",
       [] { return g_bReportedBuilt && OwnHeroName() == UTF8ToGB18030("花间月"); }, [] { return true; }, nullptr},
  };
}

// The host's chat window shows with GM rights given: the invitation queued
// after them goes out before the run ends.
std::vector<SRoadStep> TeamHostSteps() {
  std::vector<SRoadStep> steps = GmCommandSteps("chat button", "invitation from the chat", "..gm invite",
                                                [] { return GetClientChatSystem()->GetGMLevel() == 0; }, false);
  steps.push_back({"invited",
                   [] { return road::Shows(GetUI()->m_ChatTotalDlg) && GetClientChatSystem()->GetGMLevel() > 0; },
                   [] { return true; }, nullptr});
  return steps;
}

const bool kTeamGuestRegistered = RegisterRoadStop(
    {"team guest", "enters with the second character, joining another client's servers, and accepts its invitation",
     &TeamGuestSteps, nullptr, &SecondCharacter});
const bool kTeamHostRegistered = RegisterRoadStop(
    {"team host", "asks for GM rights and invites the other client's character into his team", &TeamHostSteps});

}  // namespace
