/*
 * Turns a team message's code and result into chat lines, room redraws and changes to the team's
 * data. The switch picks the handler by code, and a closing step then acts on the result alone.
 * The room helpers do nothing unless the UI root exists and its room is visible, so the team data
 * changes even while the room is hidden. Outgoing invitations take a separate path that checks the
 * team's state before sending.
 */
#include "game/dialogs/social/TeamNotices.h"

#include "game/data/TextConvert.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"

namespace {

// A system chat line: the source's UTF-8 text after a GB18030 text from
// the server (a name), which is shown as it stands, never as a format.
void WriteLine(const char* utf8, const std::string& gbPrefix = {}) {
  GetClientChatSystem()->AddSystemMsg("%s%s", gbPrefix.c_str(), UTF8ToGB18030(utf8).c_str());
}

// The UI root's team room while it shows; null otherwise.
CSmUIEyptCreate* ShownRoom() {
  CSmUIBase* ui = GetUI();
  return ui != nullptr && ui->m_UIEyptCreate.isVisible() ? &ui->m_UIEyptCreate : nullptr;
}

void RefreshRoomMembers() {
  if (CSmUIEyptCreate* room = ShownRoom()) room->RefreshMembers();
}

// After a member left: the room redrawn, and left once nobody is in the team.
void RefreshRoomAfterLeave() {
  CSmUIEyptCreate* room = ShownRoom();
  if (room == nullptr) return;
  room->RefreshRoomInfo();
  // Relies on the callers having cleared the team or removed the member first; called earlier, the
  // count would still include the one who left.
  if (GetTeamClientSystem()->GetTeamMemberNum() == 0) room->OnCloseClicked();
}

// Results 9 and 10, the level refusals, also reset the player's invite time; a plain refusal (12)
// leaves it as it is.
void OnInviteAnswer(CClientTeam* team, uint32_t result, uint32_t player) {
  switch (result) {
    case 12:
      WriteLine("[对方]拒绝了您的组队邀请！");
      return;
    case 13:
      WriteLine("对方同意队伍申请");
      return;
    case 10:
      team->ResetInviteTime(player);
      WriteLine("对方邀请队员等级太低");
      return;
    case 9:
      team->ResetInviteTime(player);
      WriteLine("对方邀请队员等级太高");
      return;
    default:
      return;
  }
}

// Results 3, 9 and 10 reset the player's apply time, while a plain refusal (14) does not. Result 5
// writes nothing here and is dealt with by the closing step of the notice.
void OnApplyAnswer(CClientTeam* team, uint32_t result, uint32_t player) {
  switch (result) {
    case 14:
      WriteLine("对方拒绝组队！");
      return;
    case 13:
      WriteLine("对方同意组队！");
      return;
    case 10:
      team->ResetApplyTime(player);
      WriteLine("对方等级太低！");
      return;
    case 9:
      team->ResetApplyTime(player);
      WriteLine("对方等级太高！");
      return;
    case 3:
      team->ResetApplyTime(player);
      WriteLine(" 对方的队伍已经满了，收不到您的申请消息！");
      return;
    case 2:
      WriteLine("创建队伍成功！");
      return;
    default:
      return;
  }
}

// The oldest pending application is accepted; the line names the announced
// applicant while his application is pending.
void OnApplication(CClientTeam* team, uint32_t player) {
  team->AcceptFirstApplication();
  // Starts as null because the lookup's return value is not checked: still null afterwards means
  // no such applicant, and no line is written.
  STeamPlayerInfo* applicant = nullptr;
  team->FindApplicant(player, applicant);
  if (applicant != nullptr) WriteLine("加入你的队伍", applicant->m_Name);
}

// A member left; false when he was not known (only the bare line is written).
bool OnMemberLeft(CClientTeam* team, uint32_t player) {
  // This is the only redraw when the leaver is unknown, since that path returns before the room is
  // refreshed again below.
  RefreshRoomMembers();
  if (player == team->GetSelfGlobalID()) {
    team->ClearTeam();
  } else {
    STeamPlayerInfo* member = nullptr;
    if (!team->FindMember(player, member)) {
      WriteLine("离开队伍");
      return false;
    }
    // The line comes before the removal because it reads the name through a pointer to the
    // member's record, which may not outlive RemoveMember.
    WriteLine("离开队伍", member->m_Name);
    team->RemoveMember(player);
  }
  RefreshRoomAfterLeave();
  return true;
}

void OnMemberKicked(CClientTeam* team, uint32_t player) {
  if (player == team->GetSelfGlobalID()) {
    team->ClearTeam();
    WriteLine("你已经被逐出队伍！");
  } else {
    STeamPlayerInfo* member = nullptr;
    if (team->FindMember(player, member)) WriteLine("被逐出队伍！", member->m_Name);
    // Runs for an unknown player too; unlike a member who leaves, an unknown one who is kicked
    // only loses the chat line, and the room is still refreshed.
    team->RemoveMember(player);
  }
  RefreshRoomAfterLeave();
}

}  // namespace

void OnTeamNoticeResult(uint32_t result, uint32_t playerID) {
  if (result == 5) GetTeamClientSystem()->EraseAppliedPlayer(playerID);
}

void OnTeamNotice(uint16_t code, STeamCallBack* notice) {
  if (notice == nullptr) return;
  CClientTeam* team = GetTeamClientSystem();
  const uint32_t result = notice->m_Result;
  const uint32_t player = notice->m_PlayerID;
  // A code without a case, such as 6 or 10, and a code 1 with a nonzero result write nothing but
  // still reach the closing step.
  switch (code) {
    case 1:
      if (result == 0) {
        WriteLine("队伍创建成功！");
        RefreshRoomMembers();
      }
      break;
    case 2:
      WriteLine("邀请组队");
      team->ShowInvitationBox();
      break;
    case 3:
      OnInviteAnswer(team, result, player);
      break;
    case 4:
      OnApplication(team, player);
      break;
    case 5:
      OnApplyAnswer(team, result, player);
      break;
    case 7:
    case 11:
      RefreshRoomMembers();
      break;
    case 8:
      // Returns instead of breaking, so for an unknown leaver the closing step is skipped and even
      // a result of 5 erases no application.
      if (!OnMemberLeft(team, player)) return;
      break;
    case 9:
      OnMemberKicked(team, player);
      break;
    default:
      break;
  }
  OnTeamNoticeResult(result, player);
}

void InvitePlayer(uint32_t playerID, const std::string& name) {
  CClientTeam* team = GetTeamClientSystem();
  // Without a team anyone may invite, but within one only the captain may; other members are
  // turned away here with no chat line.
  if (team->IsHaveTeam() && !team->IsCaptain()) return;
  // Refreshes the team system's own id and name before the checks and the sending. Without a
  // player record this is skipped and the invitation goes on with what was set before.
  if (const SActPlayerInfo* self = GetSceneHooks().GetPlayerInfo()) {
    team->SetSelfInfo(self->GetGID(), self->m_CharInfo.m_strName);
  }
  // The first check that fails gives the only reason shown: inviting a present member of a full
  // team reports the full team, not the membership.
  if (team->IsTeamFull()) {
    WriteLine("你的队伍已满！");
    return;
  }
  if (team->IsMember(playerID)) {
    WriteLine("该玩家已经在队伍当中！");
    return;
  }
  if (!team->CanInviteAgain(playerID)) {
    WriteLine("该玩家已经在邀请队伍队列当中！");
    return;
  }
  WriteLine("邀请组队成功！");
  const bool sent = team->InviteTeam(playerID, name, "", kTeamSlotCount, false, 0, 0, 0, 0, 0, kTeamNoID);
  WriteLine(sent ? "邀请组队发送成功！" : "邀请组队发送失败！");
}
