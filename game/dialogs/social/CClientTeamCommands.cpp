/*
 * Clears pending invitations and applications and tells the other players' clients about it. Each
 * drop builds an STeamC2CCmd, sends it through the game server and then erases its entries,
 * whether or not the send worked. On the receiving client OnC2CCmd turns such a command into a
 * reset of the matching repeat limit.
 */
#include <algorithm>

#include "game/dialogs/social/CClientTeam.h"
#include "game/protocol/SendMsg.h"

namespace {

constexpr uint8_t kCmdRejectApplications = 0;
constexpr uint8_t kCmdDropApplication = 1;
constexpr uint8_t kCmdRefuseInvitations = 2;
constexpr uint8_t kCmdDropInvitation = 3;

void AddTarget(STeamC2CCmd& cmd, uint32_t target, uint32_t extra) {
  // Targets past the slot count are left out, which keeps the two parallel arrays within bounds.
  if (cmd.m_Count >= kTeamSlotCount) return;
  cmd.m_Targets[cmd.m_Count] = target;
  cmd.m_Extra[cmd.m_Count] = extra;
  ++cmd.m_Count;
}

}  // namespace

bool CClientTeam::SendCommand(STeamC2CCmd& cmd) {
  // The receiver of a refusal finds its invited player by this id, so it is stamped on every
  // command.
  cmd.m_SenderID = m_SelfGlobalID;
  return SendMsgClientToGameServer(NMSG_C_GS_TeamC2CCmd, cmd, false);
}

void CClientTeam::RefuseAllInvitations() {
  STeamC2CCmd cmd;
  cmd.m_Kind = kCmdRefuseInvitations;
  cmd.m_TeamID = 0;
  STeamPlayerInfo self;
  cmd.m_Name = GetSelfBaseInfo(self) ? self.m_Name : m_SelfName;
  for (const SInviteTeamIncept& invitation : m_InviteList) AddTarget(cmd, invitation.m_TeamData.m_Slots.m_CaptainID, 0);
  SendCommand(cmd);
  m_InviteList.clear();
}

void CClientTeam::DropInvitationAt(size_t index, bool command) {
  // Also covers an empty list, so callers may pass 0 without checking.
  if (index >= m_InviteList.size()) return;
  if (command) {
    STeamC2CCmd cmd;
    cmd.m_Kind = kCmdDropInvitation;
    cmd.m_TeamID = 0;
    // Read before the erase below, which removes the entry that holds the captain's id.
    AddTarget(cmd, m_InviteList[index].m_TeamData.m_Slots.m_CaptainID, 0);
    SendCommand(cmd);
  }
  m_InviteList.erase(m_InviteList.begin() + static_cast<std::ptrdiff_t>(index));
}

void CClientTeam::DropInvitationOf(uint32_t captain, bool command) {
  const auto it = std::find_if(m_InviteList.begin(), m_InviteList.end(), [captain](const SInviteTeamIncept& i) {
    return i.m_TeamData.m_Slots.m_CaptainID == captain;
  });
  if (it != m_InviteList.end()) DropInvitationAt(static_cast<size_t>(it - m_InviteList.begin()), command);
}

void CClientTeam::DropApplicationOf(uint32_t applicant, bool command) {
  const auto it = std::find_if(m_ApplyList.begin(), m_ApplyList.end(),
                               [applicant](const SApplyTeamIncept& a) { return a.m_ApplicantID == applicant; });
  if (it == m_ApplyList.end()) return;
  if (command) {
    STeamC2CCmd cmd;
    cmd.m_Kind = kCmdDropApplication;
    cmd.m_TeamID = OwnTeamID();
    // The extra value is the player the applicant asked. If player 7 applied to player 9, the
    // target is 7 and the extra 9, and 7's client passes 9 to ResetApplyTime.
    AddTarget(cmd, applicant, it->m_TargetID);
    SendCommand(cmd);
  }
  m_ApplyList.erase(it);
}

void CClientTeam::RejectAllApplications() {
  STeamC2CCmd cmd;
  cmd.m_Kind = kCmdRejectApplications;
  cmd.m_TeamID = OwnTeamID();
  cmd.m_Name = m_TeamData.m_TeamName;
  for (const SApplyTeamIncept& application : m_ApplyList) {
    AddTarget(cmd, application.m_ApplicantID, application.m_TargetID);
  }
  SendCommand(cmd);
  m_ApplyList.clear();
}

void CClientTeam::OnC2CCmd(const STeamC2CCmd& cmd) {
  // A command frees the repeat limit of the players it names: it only lets
  // this player apply or invite again sooner.
  switch (cmd.m_Kind) {
    case kCmdRejectApplications:
    case kCmdDropApplication: {
      // Dropping one application concerns one pair, so only the first entry counts: a count of 3
      // is read as 1, and 0 resets nothing.
      const uint16_t count = cmd.m_Kind == kCmdDropApplication ? std::min<uint16_t>(cmd.m_Count, 1) : cmd.m_Count;
      for (uint16_t i = 0; i < count; ++i) ResetApplyTime(cmd.m_Extra[i]);
      return;
    }
    case kCmdRefuseInvitations:
    case kCmdDropInvitation:
      // The sender is the player who was invited, and m_InvitedList is keyed by that id.
      ResetInviteTime(cmd.m_SenderID);
      return;
    default:
      return;
  }
}
