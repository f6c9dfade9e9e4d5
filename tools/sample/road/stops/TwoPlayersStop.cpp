// Two clients in one sample world, the second joining the servers the first
// plays on. Stop "team guest": the player enters with the account's second
// character and waits on the first map for an invitation; the invitation box
// "云中鹤的队伍邀请你入队" shows, the player taps OK and the join makes it a
// team member. Stop "team host": the player enters with the first
// character, opens the chat window, asks for GM rights and invites the other
// client's character into his team ("..gm invite").
#include <vector>

#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CClientTeam.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/road/RoadPlayer.h"
#include "tools/sample/road/RoadStops.h"
#include "tools/sample/road/RoadView.h"
#include "tools/sample/road/stops/GmCommands.h"
#include "tools/sample/road/stops/TutorialSteps.h"

namespace {

// Four minutes of frames at the road's pace.
constexpr unsigned kInvitationFrames = 4 * 60 * 30;

// The character list's second character entered in place of the first.
std::vector<SRoadStep> SecondCharacter() { return {CharacterListPick("bt_ren2", "bt_anniu1")}; }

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
      {"joined the team", [] { return GetTeamClientSystem()->IsHaveTeam() != 0; }, [] { return true; }, nullptr},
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
     &TeamGuestSteps, "", nullptr, &SecondCharacter});
const bool kTeamHostRegistered = RegisterRoadStop(
    {"team host", "asks for GM rights and invites the other client's character into his team", &TeamHostSteps});

}  // namespace
