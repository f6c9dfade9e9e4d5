/*
 * Takes in the team messages from the server, applies each to the team state or the UI, and
 * reports the outcome to the notice function. OnRecvTeamMsg passes the payload to HandleMessage,
 * which reads the record for the message id, calls the matching handler and returns a notice code.
 * Handlers that have something to report fill m_CallBack through Init before the code is returned,
 * so the state is already updated when the notice function runs. The lists changed here are the
 * ones the request methods check.
 */
#include <algorithm>

#include "game/data/TextConvert.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/net/NetPack.h"
#include "game/protocol/MissionChapterRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/TeamTerraceRecords.h"

namespace {

// Kept apart from kNoticeNone: 0 still calls the notice function, while -1 suppresses the call. It
// must be tested before the cast, which would turn it into 65535.
constexpr int kNoNotice = -1;

// Notice codes given to the notice function.
enum ETeamNotice : uint16_t {
  kNoticeNone = 0,
  kNoticeCreated = 1,
  kNoticeInvited = 2,
  kNoticeInviteAnswer = 3,
  kNoticeApplied = 4,
  kNoticeApplyAnswer = 5,
  kNoticeCaptain = 6,
  kNoticeJoined = 7,
  kNoticeLeft = 8,
  kNoticeKicked = 9,
  kNoticeDismissed = 10,
  kNoticeSelfJoined = 11,
  kNoticeInviteChanged = 14,
  kNoticeSlots = 15,
  kNoticeScene = 16,
};

template <class T>
bool ReadTeamRecord(T& record, const uint8_t* payload, uint32_t length, const char* name) {
  // __LINE__ is the line of this call for all records, so the name argument is what tells them
  // apart.
  return ReadFromSerializeBufferEx(record, payload, length, name, "ClientTeam", __LINE__);
}

}  // namespace

void CClientTeam::OnRecvTeamMsg(uint16_t id, const NFX30::MPackHeader* header) {
  if (header == nullptr) return;
  OnRecvTeamMsg(id, header->GetMPackData(), header->GetMPackLength());
}

void CClientTeam::OnRecvTeamMsg(uint16_t id, const uint8_t* payload, uint32_t length) {
  // Only the result is cleared. The team and player ids keep the values of an earlier message
  // until a handler calls Init.
  m_CallBack.m_Result = 0;
  const int code = HandleMessage(id, payload, length);
  // The notice points to a member that the next message overwrites, so a receiver that needs it
  // later has to copy it.
  if (code != kNoNotice && m_pNotifyCallBack != nullptr) m_pNotifyCallBack(static_cast<uint16_t>(code), &m_CallBack);
}

// Reads the record of the message into `record`, or ends the message with
// notice 0 when it cannot be read.
#define TEAM_READ(record, label) \
  if (!ReadTeamRecord(record, payload, length, label)) return kNoticeNone

int CClientTeam::HandleMessage(uint16_t id, const uint8_t* payload, uint32_t length) {
  switch (id) {
    case NMSG_GS_C_CreateTeamRet: {
      SCreateTeamReturn reply;
      TEAM_READ(reply, "sRecvInfo");
      return OnCreateTeamReturn(reply);
    }
    case NMSG_GS_C_InviteTeamIncept: {
      SInviteTeamIncept invitation;
      TEAM_READ(invitation, "sRecvInfo");
      // Copied first, because AddInvitation may move the record into the list and the notice still
      // needs the ids.
      const STeamSlotInfo slots = invitation.m_TeamData.m_Slots;
      if (!AddInvitation(invitation)) return kNoNotice;
      m_CallBack.Init(0, slots.m_TeamID, slots.m_CaptainID);
      return kNoticeInvited;
    }
    case NMSG_GS_C_InviteTeamResult: {
      STeamResultReturn reply;
      TEAM_READ(reply, "sRecvInfo");
      // Results 0 and 6 remove the target's record, so CanInviteAgain allows it at once. Result 20
      // drops the first pending invitation and sends no command for it.
      if (reply.m_Result == 0 || reply.m_Result == 6) {
        const auto it = std::find_if(m_InvitedList.begin(), m_InvitedList.end(),
                                     [&](const STeamPlayerInfo& p) { return p.m_PlayerID == reply.m_PlayerID; });
        if (it != m_InvitedList.end()) m_InvitedList.erase(it);
      } else if (reply.m_Result == 20) {
        DropInvitationAt(0, false);
      }
      m_CallBack.Init(reply.m_Result, reply.m_TeamID, reply.m_PlayerID);
      return kNoticeInviteAnswer;
    }
    case NMSG_GS_C_ApplyTeamIncept: {
      SApplyTeamIncept application;
      TEAM_READ(application, "sRecvInfo");
      // Saved before AddApplication moves the record away.
      const uint32_t applicant = application.m_ApplicantID;
      if (!AddApplication(application)) return kNoNotice;
      m_CallBack.Init(0, OwnTeamID(), applicant);
      return kNoticeApplied;
    }
    case NMSG_GS_C_ApplyTeamResult: {
      STeamResultReturn reply;
      TEAM_READ(reply, "sTeamResultReturn");
      m_CallBack.Init(reply.m_Result, reply.m_TeamID, reply.m_PlayerID);
      return kNoticeApplyAnswer;
    }
    case NMSG_GS_C_TeamPlayerJoin: {
      STeamPlayerInfo player;
      TEAM_READ(player, "sRecvInfo");
      return OnPlayerJoin(player);
    }
    case NMSG_GS_C_LeaveTeam: {
      SLeaveTeamRequest leave;
      TEAM_READ(leave, "sRecvInfo");
      return OnPlayerLeave(leave);
    }
    case NMSG_GS_C_UptoCaption: {
      SUptoCaptionIncept change;
      TEAM_READ(change, "sRecvInfo");
      return OnCaptainChange(change);
    }
    case NMSG_GS_C_InviteTeamUpdate: {
      SInviteTeamIncept invitation;
      TEAM_READ(invitation, "sRecvInfo");
      // Saved before UpdateInvitation moves the record. The notice goes out even if no pending
      // invitation had this team id.
      const uint32_t teamID = invitation.m_TeamData.m_Slots.m_TeamID;
      UpdateInvitation(invitation);
      m_CallBack.Init(0, teamID, 0);
      return kNoticeInviteChanged;
    }
    case NMSG_GS_C_JoinTeam: {
      SJoinTeam join;
      TEAM_READ(join, "sRecvInfo");
      return OnJoinTeam(join);
    }
    case NMSG_GS_C_TeamC2CCmd: {
      STeamC2CCmd cmd;
      TEAM_READ(cmd, "sRecvInfo");
      OnC2CCmd(cmd);
      return kNoticeNone;
    }
    case NMSG_GS_C_TeamUpdataClient: {
      STeamUpdataClient update;
      TEAM_READ(update, "sRecvInfo");
      UpdateMemberScene(update);
      return kNoticeScene;
    }
    case NMSG_GS_C_TeamChangePos: {
      STeamChangePosReturn reply;
      TEAM_READ(reply, "sRecvInfo");
      // The slots are replaced as a whole, and only on result 0; with another result the old
      // places stay and the notice carries the code.
      if (reply.m_Result == 0) m_TeamData.m_Slots = reply.m_Slots;
      m_CallBack.Init(reply.m_Result, 0, 0);
      return kNoticeSlots;
    }
    case NMSG_GS_C_TeammateDie: {
      STeammateDie die;
      TEAM_READ(die, "sTeamMsg");
      return kNoticeNone;
    }
    case NMSG_GS_C_TeamSceneUpdata: {
      STeamSceneUpdataInfo update;
      TEAM_READ(update, "sRecvInfo");
      STeamPlayerInfo* member = nullptr;
      if (FindMember(update.m_PlayerID, member)) member->ApplySceneUpdate(update);
      // Refreshed even if the player is not a known member. GetUI may return null, so each use of
      // the UI here is guarded.
      if (CSmUIBase* ui = GetUI()) ui->m_UITeamHeader.RefreshList();
      return kNoticeNone;
    }
    case NMSG_GS_C_TeamScenePlayerPos: {
      STeamScenePlayerPos pos;
      TEAM_READ(pos, "sPlayerPos");
      return kNoticeNone;
    }
    case NMSG_GS_C_TeamRoomReady: {
      STeamRoomReadyNotify notify;
      TEAM_READ(notify, "sTeamRoomReady");
      OnRoomReadyNotify(notify);
      return kNoticeNone;
    }
    case NMSG_GS_C_TeamRoomReadyRet: {
      STeamRoomReadyReturn reply;
      TEAM_READ(reply, "sTeamRoomReadyReturn");
      if (CSmUIBase* ui = GetUI()) ui->m_UIEyptCreate.OnReadyResult(reply);
      return kNoticeNone;
    }
    case NMSG_GS_C_GodMissionInfo: {
      SGodMissionInfo mission;
      TEAM_READ(mission, "sGodMissionInfo");
      if (CSmUIBase* ui = GetUI()) {
        CSmUIEyptCreate& room = ui->m_UIEyptCreate;
        room.SetMissionInfo(mission);
        // The mission is stored before the room is shown, and the refresh comes last so that it
        // also reaches a room that has just become visible.
        if (!room.isVisible()) room.setVisible(true);
        room.RefreshRoomInfo();
      }
      return kNoticeNone;
    }
    case NMSG_GS_C_TeamAttackCore: {
      STeamAttackCore output;
      // Read without TEAM_READ, because an unreadable record here ends with no notice at all
      // instead of notice 0.
      if (!ReadTeamRecord(output, payload, length, "sTeamAttackCore")) return kNoNotice;
      SetAttackOutput(output);
      return kNoticeNone;
    }
    case NMSG_CS_C_TEAM_ReturnTeamTerraceInfo_ZhaoMu: {
      SCS2CC_ReturnTeamTerraceInfo_ZhaoMu list;
      TEAM_READ(list, "sCS2CC_ReturnTeamTerraceInfo_ZhaoMu");
      if (CSmUIBase* ui = GetUI()) {
        CSmUITeamEyptSel& selection = ui->m_UITeamEyptSel;
        selection.SetTerraceList(list);
        // The list is stored in any case, but a hidden window is not redrawn.
        if (selection.isVisible()) selection.RefreshTerraceList();
      }
      return kNoticeNone;
    }
    default:
      return kNoticeNone;
  }
}

#undef TEAM_READ

int CClientTeam::OnCreateTeamReturn(const SCreateTeamReturn& reply) {
  if (reply.m_Result == 0) {
    m_TeamData.SetCaptain(m_SelfGlobalID);
    m_TeamData.m_Slots.m_TeamID = reply.m_TeamID;
    STeamPlayerInfo self;
    // Without a record from the game layer, id and name alone make the member entry, so the own
    // player can still be found in m_TeamPlayers.
    if (!GetSelfBaseInfo(self)) {
      self.m_PlayerID = m_SelfGlobalID;
      self.m_Name = m_SelfName;
    }
    m_TeamPlayers.push_back(self);
    m_bHaveTeam = m_bCaptain = 1;
    // AnswerInvitation refuses while there is a team, so the pending invitations could no longer
    // be answered; their captains are told and the list is emptied.
    RefuseAllInvitations();
  } else {
    // Takes back the flags that CreateTeam set when it sent the request.
    m_bHaveTeam = m_bCaptain = 0;
  }
  // For this notice the player field carries the reply's m_Value.
  m_CallBack.Init(reply.m_Result, reply.m_TeamID, reply.m_Value);
  return kNoticeCreated;
}

void CClientTeam::UpdateInvitation(SInviteTeamIncept& invitation) {
  const uint32_t teamID = invitation.m_TeamData.m_Slots.m_TeamID;
  for (SInviteTeamIncept& pending : m_InviteList) {
    if (pending.m_TeamData.m_Slots.m_TeamID == teamID) {
      pending = std::move(invitation);
      return;
    }
  }
}

void CClientTeam::UpdateMemberScene(const STeamUpdataClient& update) {
  STeamPlayerInfo* member = nullptr;
  if (!FindMember(update.m_PlayerID, member)) return;
  member->m_SceneID = update.m_SceneID;
  member->m_SceneValue = update.m_SceneValue;
}

void CClientTeam::SetAttackOutput(const STeamAttackCore& output) {
  // Ids that are not in m_TeamPlayers are skipped. The header is redrawn once after the loop, not
  // for each member.
  for (const auto& [player, value] : output.m_Output) {
    STeamPlayerInfo* member = nullptr;
    if (FindMember(player, member)) member->m_Output = static_cast<int>(value);
  }
  if (CSmUIBase* ui = GetUI()) ui->m_UITeamHeader.RefreshList();
}

bool CClientTeam::AddInvitation(SInviteTeamIncept& invitation) {
  // Tested before the search for duplicates: with 6 pending, even a repeat from a listed captain
  // returns false and gives no notice.
  if (m_InviteList.size() >= kPendingMax) return false;
  const uint32_t captain = invitation.m_TeamData.m_Slots.m_CaptainID;
  for (const SInviteTeamIncept& pending : m_InviteList) {
    // A repeat from the same captain keeps the older record but returns true, so the player is
    // notified again. AddApplication returns false for a repeat instead.
    if (pending.m_TeamData.m_Slots.m_CaptainID == captain) return true;
  }
  m_InviteList.push_back(std::move(invitation));
  return true;
}

bool CClientTeam::AddApplication(SApplyTeamIncept& application) {
  if (m_ApplyList.size() >= kPendingMax) return false;
  for (const SApplyTeamIncept& pending : m_ApplyList) {
    if (pending.m_ApplicantID == application.m_ApplicantID) return false;
  }
  m_ApplyList.push_back(std::move(application));
  return true;
}

int CClientTeam::OnPlayerJoin(const STeamPlayerInfo& player) {
  // The application is settled by the join. The command lets the applicant's client reset its
  // repeat limit; without a matching application nothing is sent.
  if (m_bCaptain) DropApplicationOf(player.m_PlayerID, true);
  m_TeamPlayers.push_back(player);
  m_TeamData.AddMember(player.m_PlayerID);
  m_bHaveTeam = 1;
  m_CallBack.Init(0, OwnTeamID(), player.m_PlayerID);
  return kNoticeJoined;
}

int CClientTeam::OnPlayerLeave(const SLeaveTeamRequest& leave) {
  int code = kNoticeNone;
  if (leave.m_Kind == kTeamLeaveDismiss) {
    ClearTeam();
    code = kNoticeDismissed;
  } else if (leave.m_Kind == kTeamLeaveSelf || leave.m_Kind == kTeamLeaveKick) {
    // The member's slot and record are not removed here, so the notice function can still find the
    // player; RemoveMember takes them out.
    DropApplicationOf(leave.m_PlayerID, true);
    code = leave.m_Kind == kTeamLeaveSelf ? kNoticeLeft : kNoticeKicked;
  }
  m_CallBack.Init(0, OwnTeamID(), leave.m_PlayerID);
  return code;
}

int CClientTeam::OnCaptainChange(const SUptoCaptionIncept& change) {
  m_TeamData.m_TeamName = change.m_TeamName;
  if (change.m_Slots.m_CaptainID == m_SelfGlobalID) {
    m_bCaptain = 1;
  } else if (m_bCaptain) {
    m_bCaptain = 0;
    m_ApplyList.clear();
  }
  m_TeamData.m_Slots = change.m_Slots;
  // OwnTeamID reads m_Slots, so this has to follow the assignment above to report the new team
  // record.
  m_CallBack.Init(0, OwnTeamID(), change.m_Slots.m_CaptainID);
  return kNoticeCaptain;
}

int CClientTeam::OnJoinTeam(SJoinTeam& join) {
  m_TeamData = join.m_TeamData;
  // The members are moved out of join, so m_TeamPlayers must be used from here on. Earlier records
  // are replaced, and pointers from FindMember no longer hold.
  m_TeamPlayers = std::move(join.m_Members);
  m_bHaveTeam = 1;
  const uint32_t captain = m_TeamData.m_Slots.m_CaptainID;
  // The command goes to the captain whose invitation was pending, and that client then resets its
  // invite limit for this player. If the player came in by applying, there may be no such
  // invitation and nothing is sent.
  DropInvitationOf(captain, true);
  m_CallBack.Init(0, OwnTeamID(), captain);
  return kNoticeSelfJoined;
}

void CClientTeam::OnRoomReadyNotify(const STeamRoomReadyNotify& notify) {
  // Recorded before the UI check, so IsSlotReady and IsAllReady also follow when there is no UI.
  m_TeamData.m_Slots.SetReady(notify.m_PlayerID, notify.m_bReady);
  if (CSmUIBase* ui = GetUI()) {
    CSmUIEyptCreate& room = ui->m_UIEyptCreate;
    if (!room.isVisible()) room.setVisible(true);
    room.RefreshMembers();
  }
  // The name is an argument and not part of the format, so a percent sign in it is printed as it
  // stands.
  GetClientChatSystem()->AddSystemMsg("%s%s", notify.m_Name.c_str(), UTF8ToGB18030("准备就绪").c_str());
}
