#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/TeamMessageRecords.h"
#include "gx/scene/GxNode.h"

namespace NFX30 {
struct MPackHeader;
}

// What a handled team message tells the notice function: its result (0
// where it has none), the team and the player concerned.
struct STeamCallBack {
  void Init(uint32_t result, uint32_t teamID, uint32_t playerID) {
    m_Result = result;
    m_TeamID = teamID;
    m_PlayerID = playerID;
  }

  uint32_t m_Result = 0;
  uint32_t m_TeamID = kTeamNoID;
  uint32_t m_PlayerID = kTeamNoID;
};

// The client side of player teams: the own team with its members and
// captain, the invitations other teams sent, the applications other
// players sent, and the players recently invited or applied to (each may be
// asked again after a minute). It turns the player's actions into game
// requests and handles every team message, then reports it to one notice
// function. One exists (GetTeamClientSystem), a node so that it can be the
// target of the invitation box's answers; main thread only.
class CClientTeam : public gx::GxNode {
 public:
  using NotifyFun = void (*)(uint16_t code, STeamCallBack* notice);
  static constexpr uint32_t kRepeatLimitMs = 60000;
  static constexpr size_t kPendingMax = 6;
  // A team name given to CreateTeam must be shorter than this (bytes).
  static constexpr size_t kTeamNameLimit = 12;

  CClientTeam() = default;
  CClientTeam(const CClientTeam&) = delete;
  CClientTeam& operator=(const CClientTeam&) = delete;
  ~CClientTeam() override;

  // A new game connection: no team, no pending lists, no repeat limits.
  void Reset();
  int IsHaveTeam() const { return m_bHaveTeam; }
  int IsCaptain() const { return m_bCaptain; }
  std::vector<STeamPlayerInfo>& GetTeamPlayerInfo() { return m_TeamPlayers; }
  unsigned GetTeamMemberNum() const { return static_cast<unsigned>(m_TeamData.GetTeamMemberNum()); }
  bool IsTeamFull() const { return m_TeamData.IsFull(); }
  uint32_t GetSelfGlobalID() const { return m_SelfGlobalID; }
  const std::string& GetSelfName() const { return m_SelfName; }
  void GetTeamData(STeamDataInfo*& out) { out = &m_TeamData; }
  void GetSlotPlayers(std::array<uint32_t, kTeamSlotCount>& out) const { out = m_TeamData.m_Slots.m_Members; }
  bool IsMember(uint32_t id) const;
  bool FindMember(uint32_t id, STeamPlayerInfo*& out);
  void FindApplicant(uint32_t id, STeamPlayerInfo*& out);
  bool GetAppliedPlayer(uint32_t id, STeamPlayerInfo& out) const;
  void EraseAppliedPlayer(uint32_t id);
  void ResetApplyTime(uint32_t id);
  void ResetInviteTime(uint32_t id);
  bool IsAllReady() const { return m_TeamData.m_Slots.IsAllReady(); }
  bool IsSlotReady(uint8_t slot) const;
  bool CanInviteAgain(uint32_t id) const;
  bool CanApplyAgain(uint32_t id) const;
  const std::vector<SInviteTeamIncept>& GetInviteList() const { return m_InviteList; }
  const std::vector<SApplyTeamIncept>& GetApplyList() const { return m_ApplyList; }

  void SetSelfInfo(uint32_t gid, const std::string& name);
  void SetNotifyCallBackFun(NotifyFun fun) { m_pNotifyCallBack = fun; }
  // One team message as the dispatcher hands it over.
  void OnRecvTeamMsg(uint16_t id, const NFX30::MPackHeader* header);
  void OnRecvTeamMsg(uint16_t id, const uint8_t* payload, uint32_t length);

  // Requests: true when handed to the connection; false when a check
  // refused it (nothing sent, nothing changed) or the send failed.
  bool CreateTeam(const std::string& name, uint16_t maxMember, bool option, uint16_t value1, uint16_t value2,
                  uint8_t byte1, uint8_t byte2, uint8_t byte3, uint32_t missionID);
  bool InviteTeam(uint32_t target, const std::string& targetName, const std::string& teamName, uint16_t maxMember,
                  bool option, uint16_t value1, uint16_t value2, uint8_t byte1, uint8_t byte2, uint8_t byte3,
                  uint32_t missionID);
  bool AnswerInvitation(uint32_t teamID, bool accept);
  bool ApplyTeam(uint32_t target);
  bool AnswerApplication(uint32_t applicant, bool accept);
  bool LeaveTeam();
  bool KickMember(uint32_t id);
  bool DismissTeam();
  // The client-to-client commands: every pending invitation refused (kind
  // 2), one dropped (kind 3), one application dropped (kind 1), every
  // application rejected (kind 0). The commands are sent when asked.
  void RefuseAllInvitations();
  void DropInvitationAt(size_t index, bool command);
  void DropInvitationOf(uint32_t captain, bool command);
  void DropApplicationOf(uint32_t applicant, bool command);
  void RejectAllApplications();

  // The box of the first pending invitation; OK accepts, cancel refuses.
  void ShowInvitationBox();
  void OnInviteBoxOK();
  void OnInviteBoxCancel();
  // The oldest pending application accepted, whoever sent it.
  void AcceptFirstApplication();
  // The team emptied: flags, team record, members and applications.
  void ClearTeam();
  void RemoveMember(uint32_t id);

 private:
  // Handles one message; the notice code, or -1 for none.
  int HandleMessage(uint16_t id, const uint8_t* payload, uint32_t length);
  int OnCreateTeamReturn(const SCreateTeamReturn& reply);
  int OnPlayerJoin(const STeamPlayerInfo& player);
  int OnPlayerLeave(const SLeaveTeamRequest& leave);
  int OnCaptainChange(const SUptoCaptionIncept& change);
  int OnJoinTeam(SJoinTeam& join);
  void OnC2CCmd(const STeamC2CCmd& cmd);
  void OnRoomReadyNotify(const STeamRoomReadyNotify& notify);
  bool AddInvitation(SInviteTeamIncept& invitation);
  // 35061: the pending invitation of the same team replaced; none, nothing.
  void UpdateInvitation(SInviteTeamIncept& invitation);
  // 35065: the first member of the id takes the scene id and value.
  void UpdateMemberScene(const STeamUpdataClient& update);
  // 35074: each named member's damage output, then the team header redrawn.
  void SetAttackOutput(const STeamAttackCore& output);
  bool AddApplication(SApplyTeamIncept& application);
  void AddInvitedPlayer(const STeamPlayerInfo& player);
  void AddAppliedPlayer(const STeamPlayerInfo& player);
  void SetupLocalTeam(const std::string& name, uint16_t maxMember, bool option, uint16_t value1, uint16_t value2,
                      uint32_t missionID);
  STeamPlayerInfo TargetRecord(uint32_t target) const;
  std::string DefaultName(const std::string& name) const;
  bool SendCommand(STeamC2CCmd& cmd);
  bool SendLeave(uint16_t kind, uint32_t player);
  uint32_t OwnTeamID() const { return m_TeamData.m_Slots.m_TeamID; }

  STeamDataInfo m_TeamData;
  std::vector<STeamPlayerInfo> m_TeamPlayers;
  int m_bHaveTeam = 0;
  int m_bCaptain = 0;
  std::vector<SApplyTeamIncept> m_ApplyList;
  std::vector<SInviteTeamIncept> m_InviteList;
  std::vector<STeamPlayerInfo> m_AppliedList;
  std::vector<STeamPlayerInfo> m_InvitedList;
  NotifyFun m_pNotifyCallBack = nullptr;
  STeamCallBack m_CallBack;
  std::string m_SelfName;
  uint32_t m_SelfGlobalID = kTeamNoID;
};

CClientTeam* GetTeamClientSystem();

// A member record for the own player, and for a known player by global id;
// false when the game layer has no such record.
bool GetSelfBaseInfo(STeamPlayerInfo& out);
bool GetPlayerBaseInfo(uint32_t id, STeamPlayerInfo& out);
