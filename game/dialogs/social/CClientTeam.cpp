/*
 * Keeps the client's view of the own team and turns the player's choices into requests to the game
 * server. A request method checks the flags and lists, fills a record, sends it and returns
 * whether the send worked; the replies arrive through OnRecvTeamMsg, which completes or corrects
 * the state set here. The repeat limit rests on m_InvitedList and m_AppliedList, whose records
 * carry the time of the last request. SetSelfInfo has to come before requests, because they carry
 * the own id and name.
 */
#include "game/dialogs/social/CClientTeam.h"

#include <algorithm>

#include "game/data/ClockFunctions.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/SendMsg.h"

namespace {

// TList is deduced as const or not, so const methods get a const iterator and the others one they
// can write through. The first record with the id wins, and list.end() means none.
template <class TList>
auto FindPlayer(TList& list, uint32_t id) {
  return std::find_if(list.begin(), list.end(), [id](const STeamPlayerInfo& p) { return p.m_PlayerID == id; });
}

}  // namespace

CClientTeam* GetTeamClientSystem() {
  static CClientTeam team;
  return &team;
}

CClientTeam::~CClientTeam() { Reset(); }

void CClientTeam::Reset() {
  m_TeamData = STeamDataInfo();
  m_TeamPlayers.clear();
  m_bHaveTeam = 0;
  m_bCaptain = 0;
  m_ApplyList.clear();
  m_InviteList.clear();
  m_AppliedList.clear();
  m_InvitedList.clear();
  m_CallBack = STeamCallBack();
}

void CClientTeam::SetSelfInfo(uint32_t gid, const std::string& name) {
  m_SelfGlobalID = gid;
  m_SelfName = name;
}

bool CClientTeam::IsMember(uint32_t id) const { return FindPlayer(m_TeamPlayers, id) != m_TeamPlayers.end(); }

bool CClientTeam::FindMember(uint32_t id, STeamPlayerInfo*& out) {
  const auto it = FindPlayer(m_TeamPlayers, id);
  // The pointer goes into m_TeamPlayers, so it holds only until that vector grows, loses a record
  // or is replaced.
  out = it == m_TeamPlayers.end() ? nullptr : &*it;
  return out != nullptr;
}

void CClientTeam::FindApplicant(uint32_t id, STeamPlayerInfo*& out) {
  out = nullptr;
  for (SApplyTeamIncept& application : m_ApplyList) {
    if (application.m_ApplicantID == id) {
      out = &application.m_PlayerInfo;
      return;
    }
  }
}

bool CClientTeam::GetAppliedPlayer(uint32_t id, STeamPlayerInfo& out) const {
  const auto it = FindPlayer(m_AppliedList, id);
  if (it == m_AppliedList.end()) return false;
  out = *it;
  return true;
}

void CClientTeam::EraseAppliedPlayer(uint32_t id) {
  const auto it = FindPlayer(m_AppliedList, id);
  if (it != m_AppliedList.end()) m_AppliedList.erase(it);
}

void CClientTeam::ResetApplyTime(uint32_t id) {
  const auto it = FindPlayer(m_AppliedList, id);
  // With a time of 0 the age in WithinLimit is the clock reading itself: at 500000 ms that is
  // above 60000, so CanApplyAgain allows the target, while its record stays readable through
  // GetAppliedPlayer.
  if (it != m_AppliedList.end()) it->m_Time = 0;
}

void CClientTeam::ResetInviteTime(uint32_t id) {
  const auto it = FindPlayer(m_InvitedList, id);
  if (it != m_InvitedList.end()) it->m_Time = 0;
}

bool CClientTeam::IsSlotReady(uint8_t slot) const {
  return slot < kTeamSlotCount && m_TeamData.m_Slots.m_Ready[slot] != 0;
}

namespace {

// The clock wraps: the difference of two readings is taken in 32 bits.
bool WithinLimit(const std::vector<STeamPlayerInfo>& list, uint32_t id) {
  const auto it = FindPlayer(list, id);
  // A record stamped 0xFFFFFF00 and checked at 0x00000100 has an age of 0x200, or 512 ms, so it is
  // still within the limit although the clock passed zero. An id without a record is not limited.
  return it != list.end() && GetCurrentMillisecond() - it->m_Time < CClientTeam::kRepeatLimitMs;
}

void StorePlayer(std::vector<STeamPlayerInfo>& list, const STeamPlayerInfo& player) {
  // One record per id: a second request overwrites the first and so restarts its minute.
  const auto it = FindPlayer(list, player.m_PlayerID);
  if (it != list.end()) {
    *it = player;
  } else {
    list.push_back(player);
  }
}

}  // namespace

bool CClientTeam::CanInviteAgain(uint32_t id) const { return !WithinLimit(m_InvitedList, id); }
bool CClientTeam::CanApplyAgain(uint32_t id) const { return !WithinLimit(m_AppliedList, id); }
void CClientTeam::AddInvitedPlayer(const STeamPlayerInfo& player) { StorePlayer(m_InvitedList, player); }
void CClientTeam::AddAppliedPlayer(const STeamPlayerInfo& player) { StorePlayer(m_AppliedList, player); }

std::string CClientTeam::DefaultName(const std::string& name) const {
  return name.empty() ? m_SelfName + UTF8ToGB18030("的队伍") : name;
}

STeamPlayerInfo CClientTeam::TargetRecord(uint32_t target) const {
  STeamPlayerInfo record;
  GetPlayerBaseInfo(target, record);
  // Set after the lookup, whose result is not checked, so id and time hold even for a player the
  // game layer has no record of.
  record.m_PlayerID = target;
  record.m_Time = GetCurrentMillisecond();
  return record;
}

bool CClientTeam::CreateTeam(const std::string& name, uint16_t maxMember, bool option, uint16_t value1,
                             uint16_t value2, uint8_t byte1, uint8_t byte2, uint8_t byte3, uint32_t missionID) {
  if (m_bHaveTeam) return false;
  if (maxMember == 0 || maxMember > kTeamSlotCount) maxMember = kTeamSlotCount;
  // Measured on the name as given, before DefaultName replaces an empty one: 11 bytes pass, 12 are
  // refused.
  if (name.size() >= kTeamNameLimit) return false;
  SCreateTeamRequest request;
  request.m_TeamName = DefaultName(name);
  request.m_MaxMember = maxMember;
  request.m_bOption = option;
  request.m_Value1 = value1;
  request.m_Value2 = value2;
  request.m_Byte1 = byte1;
  request.m_Byte2 = byte2;
  request.m_Byte3 = byte3;
  request.m_MissionID = missionID;
  m_TeamData.SetCaptain(m_SelfGlobalID);
  m_TeamData.AddMember(m_SelfGlobalID);
  m_TeamData.SetFromCreateRequest(request);
  if (!SendMsgClientToGameServer(NMSG_C_GS_CreateTeam, request, false)) return false;
  // Set without waiting for the server; OnCreateTeamReturn clears both flags if the reply's result
  // is not 0.
  m_bHaveTeam = m_bCaptain = 1;
  return true;
}

void CClientTeam::SetupLocalTeam(const std::string& name, uint16_t maxMember, bool option, uint16_t value1,
                                 uint16_t value2, uint32_t missionID) {
  m_TeamData.m_TeamName = DefaultName(name);
  m_TeamData.m_MaxMember = maxMember;
  m_TeamData.m_bOption = option;
  m_TeamData.m_Value1 = value1;
  m_TeamData.m_Value2 = value2;
  m_TeamData.m_MissionID = missionID;
  m_TeamData.SetCaptain(m_SelfGlobalID);
  m_TeamData.AddMember(m_SelfGlobalID);
}

bool CClientTeam::InviteTeam(uint32_t target, const std::string& /*targetName*/, const std::string& teamName,
                             uint16_t maxMember, bool option, uint16_t value1, uint16_t value2, uint8_t byte1,
                             uint8_t byte2, uint8_t byte3, uint32_t missionID) {
  if (m_bHaveTeam && !m_bCaptain) return false;
  if (target == m_SelfGlobalID || !CanInviteAgain(target)) return false;
  SInviteTeamRequest request;
  request.m_TargetID = target;
  request.m_bHaveTeam = m_bHaveTeam != 0;
  // Without a team the invitation also carries the data to create one, copied from the local
  // record so that both hold the same name and captain.
  if (!m_bHaveTeam) {
    SetupLocalTeam(teamName, maxMember, option, value1, value2, missionID);
    SCreateTeamRequest& create = request.m_CreateInfo;
    create.m_TeamName = m_TeamData.m_TeamName;
    create.m_MaxMember = m_TeamData.m_MaxMember;
    create.m_bOption = m_TeamData.m_bOption;
    create.m_Value1 = m_TeamData.m_Value1;
    create.m_Value2 = m_TeamData.m_Value2;
    create.m_Byte1 = byte1;
    create.m_Byte2 = byte2;
    create.m_Byte3 = byte3;
    create.m_CaptainID = m_TeamData.m_Slots.m_CaptainID;
  }
  // Stored before the send and whatever its result, so the next invitation to this target waits
  // out the limit.
  AddInvitedPlayer(TargetRecord(target));
  return SendMsgClientToGameServer(NMSG_C_GS_InviteTeam, request, false);
}

// The invitation stays in m_InviteList after the answer. OnJoinTeam drops it when the player
// joins, and result 20 of an invite reply drops the first one.
bool CClientTeam::AnswerInvitation(uint32_t teamID, bool accept) {
  if (m_bHaveTeam) return false;
  STeamResultReturn answer;
  answer.m_Result = accept ? 11 : 12;
  answer.m_TeamID = teamID;
  answer.m_PlayerID = m_SelfGlobalID;
  answer.m_bAccept = accept;
  return SendMsgClientToGameServer(NMSG_C_GS_InviteTeamReturn, answer, false);
}

bool CClientTeam::ApplyTeam(uint32_t target) {
  if (!CanApplyAgain(target) || m_bHaveTeam || m_TeamData.IsFull() || target == m_SelfGlobalID) return false;
  SApplyTeamRequest request;
  request.m_TargetID = target;
  request.m_Name = m_SelfName;
  const bool sent = SendMsgClientToGameServer(NMSG_C_GS_ApplyTeam, request, false);
  AddAppliedPlayer(TargetRecord(target));
  return sent;
}

// Only a pending application can be answered, because the reply needs the m_TargetID stored with
// it. The entry stays until OnPlayerJoin or another drop removes it.
bool CClientTeam::AnswerApplication(uint32_t applicant, bool accept) {
  const auto it = std::find_if(m_ApplyList.begin(), m_ApplyList.end(),
                               [applicant](const SApplyTeamIncept& a) { return a.m_ApplicantID == applicant; });
  if (it == m_ApplyList.end()) return false;
  SApplyTeamReturn answer;
  answer.m_Result = accept ? 13 : 14;
  answer.m_TeamID = OwnTeamID();
  answer.m_TargetID = it->m_TargetID;
  answer.m_ApplicantID = applicant;
  return SendMsgClientToGameServer(NMSG_C_GS_ApplyTeamReturn, answer, false);
}

bool CClientTeam::SendLeave(uint16_t kind, uint32_t player) {
  SLeaveTeamRequest request;
  request.m_Kind = kind;
  request.m_TeamID = OwnTeamID();
  request.m_PlayerID = player;
  return SendMsgClientToGameServer(NMSG_C_GS_LeaveTeam, request, false);
}

bool CClientTeam::LeaveTeam() {
  // For a captain without other members (count 1) the applicants are told first, since
  // RejectAllApplications reads the list that ClearTeam empties. From a count of 2 on, ClearTeam
  // drops the list without a command.
  if (m_bCaptain && m_TeamData.GetTeamMemberNum() < 2) {
    RejectAllApplications();
    m_InvitedList.clear();
  }
  if (!SendLeave(kTeamLeaveSelf, m_SelfGlobalID)) return false;
  ClearTeam();
  return true;
}

bool CClientTeam::KickMember(uint32_t id) {
  if (!m_bCaptain || id == m_SelfGlobalID) return false;
  return SendLeave(kTeamLeaveKick, id);
}

bool CClientTeam::DismissTeam() {
  if (!m_bCaptain) return false;
  // Has to come before ClearTeam, which would empty the list of applicants to tell.
  RejectAllApplications();
  m_InvitedList.clear();
  if (!SendLeave(kTeamLeaveDismiss, m_SelfGlobalID)) return false;
  ClearTeam();
  return true;
}

// Unlike Reset, this keeps the received invitations and both repeat-limit lists, which are used
// outside a team too.
void CClientTeam::ClearTeam() {
  m_bHaveTeam = m_bCaptain = 0;
  m_TeamData.Clear();
  m_TeamPlayers.clear();
  m_ApplyList.clear();
}

void CClientTeam::RemoveMember(uint32_t id) {
  if (!m_TeamData.RemoveMember(id)) return;
  const auto it = FindPlayer(m_TeamPlayers, id);
  if (it != m_TeamPlayers.end()) m_TeamPlayers.erase(it);
}

void CClientTeam::ShowInvitationBox() {
  if (m_InviteList.empty()) return;
  // The team name is the server's: an argument, never the format.
  const std::string text = m_InviteList.front().m_TeamData.m_TeamName + UTF8ToGB18030("邀请你入队");
  if (CSmUIBase* ui = GetUI()) {
    // The two answer methods are not told which invitation was shown; they take the front of
    // m_InviteList when called, so they test for an empty list again.
    ui->m_UIMessageBox.ShowMsg(text, true, this, gx::gxSelector(&CClientTeam::OnInviteBoxOK),
                               gx::gxSelector(&CClientTeam::OnInviteBoxCancel), false);
  }
}

void CClientTeam::OnInviteBoxOK() {
  if (!m_InviteList.empty()) AnswerInvitation(m_InviteList.front().m_TeamData.m_Slots.m_TeamID, true);
}

void CClientTeam::OnInviteBoxCancel() {
  if (!m_InviteList.empty()) AnswerInvitation(m_InviteList.front().m_TeamData.m_Slots.m_TeamID, false);
}

void CClientTeam::AcceptFirstApplication() {
  if (!m_ApplyList.empty()) AnswerApplication(m_ApplyList.front().m_ApplicantID, true);
}
