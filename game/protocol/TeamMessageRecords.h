#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/protocol/TeamRecords.h"

// The team protocol: the requests to the game server and the game server's
// answers and pushes. Ids 35050-35099 and 45250-45260 all go to the team
// system.
constexpr uint16_t NMSG_C_GS_CreateTeam = 30051;
constexpr uint16_t NMSG_C_GS_InviteTeam = 30052;
constexpr uint16_t NMSG_C_GS_InviteTeamReturn = 30053;
constexpr uint16_t NMSG_C_GS_ApplyTeam = 30054;
constexpr uint16_t NMSG_C_GS_ApplyTeamReturn = 30055;
constexpr uint16_t NMSG_C_GS_LeaveTeam = 30057;
constexpr uint16_t NMSG_C_GS_TeamC2CCmd = 30063;
constexpr uint16_t NMSG_C_GS_TeamEnterRoom = 30072;
constexpr uint16_t NMSG_GS_C_CreateTeamRet = 35051;
constexpr uint16_t NMSG_GS_C_InviteTeamIncept = 35052;
constexpr uint16_t NMSG_GS_C_InviteTeamResult = 35053;
constexpr uint16_t NMSG_GS_C_ApplyTeamIncept = 35054;
constexpr uint16_t NMSG_GS_C_ApplyTeamResult = 35055;
constexpr uint16_t NMSG_GS_C_TeamPlayerJoin = 35056;
constexpr uint16_t NMSG_GS_C_LeaveTeam = 35057;
constexpr uint16_t NMSG_GS_C_UptoCaption = 35059;
constexpr uint16_t NMSG_GS_C_InviteTeamUpdate = 35061;
constexpr uint16_t NMSG_GS_C_JoinTeam = 35062;
constexpr uint16_t NMSG_GS_C_TeamC2CCmd = 35063;
constexpr uint16_t NMSG_GS_C_TeamUpdataClient = 35065;
constexpr uint16_t NMSG_GS_C_TeamChangePos = 35066;
constexpr uint16_t NMSG_GS_C_TeammateDie = 35067;
constexpr uint16_t NMSG_GS_C_TeamSceneUpdata = 35069;
constexpr uint16_t NMSG_GS_C_TeamScenePlayerPos = 35070;
constexpr uint16_t NMSG_GS_C_TeamRoomReady = 35071;
constexpr uint16_t NMSG_GS_C_TeamRoomReadyRet = 35072;
constexpr uint16_t NMSG_GS_C_GodMissionInfo = 35073;
constexpr uint16_t NMSG_GS_C_TeamAttackCore = 35074;

// The kinds of a leave request.
constexpr uint16_t kTeamLeaveKick = 0;
constexpr uint16_t kTeamLeaveSelf = 1;
constexpr uint16_t kTeamLeaveDismiss = 2;

// 30051.
struct SCreateTeamRequest {
  void Clear() { *this = SCreateTeamRequest(); }
  void Serialize(CSerializer& ar);

  std::string m_TeamName;
  uint16_t m_MaxMember = 0;
  bool m_bOption = false;
  uint16_t m_Value1 = 0;
  uint16_t m_Value2 = 0;
  uint8_t m_Byte1 = 0;
  uint8_t m_Byte2 = 0;
  uint8_t m_Byte3 = 0;
  uint32_t m_CaptainID = kTeamNoID;
  uint32_t m_MissionID = kTeamNoID;
};

// 30052: the create block travels only for a player without a team.
struct SInviteTeamRequest {
  void Serialize(CSerializer& ar);

  uint32_t m_TargetID = kTeamNoID;
  bool m_bHaveTeam = false;
  SCreateTeamRequest m_CreateInfo;
};

// 30053, and the answers 35053 and 35055.
struct STeamResultReturn {
  void Serialize(CSerializer& ar);

  uint16_t m_Result = 0;
  uint32_t m_TeamID = kTeamNoID;
  uint32_t m_PlayerID = kTeamNoID;
  bool m_bAccept = false;
};

// 30054.
struct SApplyTeamRequest {
  void Serialize(CSerializer& ar);

  uint32_t m_TargetID = kTeamNoID;
  std::string m_Name;
};

// 30055.
struct SApplyTeamReturn {
  void Serialize(CSerializer& ar);

  uint16_t m_Result = 0;
  uint32_t m_TeamID = kTeamNoID;
  uint32_t m_TargetID = kTeamNoID;
  uint32_t m_ApplicantID = kTeamNoID;
};

// 30057 and 35057.
struct SLeaveTeamRequest {
  void Serialize(CSerializer& ar);

  uint16_t m_Kind = 0;
  uint32_t m_TeamID = kTeamNoID;
  uint32_t m_PlayerID = kTeamNoID;
};

// 30063 and 35063: a command one client addresses to up to six others
// through the server. Kinds 0 and 1 carry one extra id per target; a count
// above six does not fit and fails the read.
struct STeamC2CCmd {
  void Serialize(CSerializer& ar);

  uint8_t m_Kind = 0;
  uint32_t m_TeamID = 0;
  uint32_t m_SenderID = kTeamNoID;
  uint16_t m_Count = 0;
  std::string m_Name;
  std::array<uint32_t, kTeamSlotCount> m_Targets{};
  std::array<uint32_t, kTeamSlotCount> m_Extra{};
};

// 30072: 0 the captain starts, 1 a member is ready, 2 a member withdraws.
struct STeamEnterRoom {
  void Serialize(CSerializer& ar);

  uint8_t m_Kind = 0;
};

// 35051.
struct SCreateTeamReturn {
  void Serialize(CSerializer& ar);

  uint16_t m_Result = 0;
  uint32_t m_TeamID = kTeamNoID;
  uint32_t m_Value = 0;
  std::string m_Text;
};

// 35052 and 35061: an inviting team with its members (count as a uchar).
struct SInviteTeamIncept {
  void Serialize(CSerializer& ar);

  STeamDataInfo m_TeamData;
  std::vector<STeamPlayerInfo> m_Members;
};

// 35062: the team the player joined, in the same form.
struct SJoinTeam : SInviteTeamIncept {};

// 35054.
struct SApplyTeamIncept {
  void Serialize(CSerializer& ar);

  uint32_t m_ApplicantID = kTeamNoID;
  uint32_t m_TargetID = kTeamNoID;
  STeamPlayerInfo m_PlayerInfo;
};

// 35059.
struct SUptoCaptionIncept {
  void Serialize(CSerializer& ar);

  uint16_t m_Code = 0;
  uint32_t m_Value = 0;
  std::string m_TeamName;
  STeamSlotInfo m_Slots;
};

// 35065: the scene id as one 32-bit value.
struct STeamUpdataClient {
  void Serialize(CSerializer& ar);

  uint32_t m_PlayerID = kTeamNoID;
  SCENE_ID m_SceneID;
  uint32_t m_SceneValue = 0;
};

// 35066: the slots follow only a result of 0.
struct STeamChangePosReturn {
  void Serialize(CSerializer& ar);

  uint16_t m_Result = 0;
  STeamSlotInfo m_Slots;
};

// 35067.
struct STeammateDie {
  void Serialize(CSerializer& ar);

  std::string m_Name;
};

// 35069: one change of a member, its fields by kind (nothing after the
// player id for kind 7 and above 13).
struct STeamSceneUpdataInfo {
  void Serialize(CSerializer& ar);
  // Copies the fields of the kind into the member record.
  void UpdatePlayer(STeamPlayerInfo& player) const;

  uint8_t m_Kind = 0;
  uint32_t m_PlayerID = kTeamNoID;
  SCENE_ID m_SceneID;
  uint32_t m_SceneValue = 0;
  uint16_t m_Level = 0;
  std::array<int, 4> m_Values{};
  int m_Output = 0;
  STeamPlayerSubInfo m_Sub;
};

// 35070.
struct STeamScenePlayerPos {
  void Serialize(CSerializer& ar);

  uint32_t m_PlayerID = kTeamNoID;
  float m_X = 0;
  float m_Y = 0;
};

// 35071.
struct STeamRoomReadyNotify {
  void Serialize(CSerializer& ar);

  uint32_t m_PlayerID = kTeamNoID;
  uint8_t m_bReady = 0;
  std::string m_Name;
};

// 35072.
struct STeamRoomReadyReturn {
  void Serialize(CSerializer& ar);

  uint8_t m_Result = 0;
};

// 35074: damage output by player id, at most six pairs read.
struct STeamAttackCore {
  void Serialize(CSerializer& ar);

  std::map<uint32_t, uint32_t> m_Output;
};
