#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ArchiveNet.h"
#include "game/protocol/BuddyInfo.h"

// Field combat kept in step between the client and the game server, relives
// and the scene-level switches.
constexpr uint16_t NMSG_C_GS_RELIVE_TxpReLive = 30702;
constexpr uint16_t NMSG_C_GS_SYNC_Damage = 32133;
constexpr uint16_t NMSG_C_GS_SYNC_UseSkill = 32134;
constexpr uint16_t NMSG_C_GS_SYNC_Move = 32135;
constexpr uint16_t NMSG_GS_C_RELIVE_TxpReliveR = 35752;
constexpr uint16_t NMSG_GS_C_SCENE_DynamicSceneShowRule = 36024;
constexpr uint16_t NMSG_GS_C_SCENE_ChgEctypePingState = 36025;
constexpr uint16_t NMSG_GS_C_COMMON_CompensateExp = 36972;
constexpr uint16_t NMSG_GS_C_SYNC_NewNpcObj = 37181;
constexpr uint16_t NMSG_GS_C_SYNC_NewPlayer = 37182;
constexpr uint16_t NMSG_GS_C_SYNC_ObjState = 37183;
constexpr uint16_t NMSG_GS_C_SYNC_ObjAttr = 37184;
constexpr uint16_t NMSG_GS_C_SYNC_UseSkill = 37185;
constexpr uint16_t NMSG_GS_C_SYNC_Move = 37186;
constexpr uint16_t NMSG_GS_C_SYNC_NewPlayerAttr = 37193;

// A move of a figure to a map point (the player's own, or another's).
struct SNewSync_Move {
  void Serialize(CSerializer& ar);
  uint32_t m_ObjID = 0xFFFFFFFF;
  float m_TargetX = 0;
  float m_TargetY = 0;
};

// A unit starts a skill and turns to a direction.
struct SNewSync_UseSkill {
  void Serialize(CSerializer& ar);
  uint32_t m_ObjID = 0xFFFFFFFF;
  uint32_t m_SkillID = 0xFFFFFFFF;
  uint8_t m_Dir = 0;
};

// An HP change: negative for damage, positive for a heal.
struct SNewSync_Damage {
  void Serialize(CSerializer& ar);
  uint32_t m_SourceID = 0xFFFFFFFF;
  uint32_t m_TargetID = 0xFFFFFFFF;
  int m_HPChange = 0;
};

struct SRefreshNewNpcObj {
  void Serialize(CSerializer& ar);
  uint32_t m_ObjID = 0xFFFFFFFF;
  uint32_t m_MonsterID = 0xFFFFFFFF;  // row of the monster attribute table
  float m_PosX = 0;
  float m_PosY = 0;
  uint8_t m_Dir = 0;
  int m_AttrParam = 1;  // passed with the monster id to compute the attributes
  int m_Value2 = 0;
};

// A player entering the field (37182), or the own figure's new attributes
// (37193). The player data travels last.
struct SRefreshNewPlayer {
  void Serialize(CSerializer& ar);
  uint32_t m_ObjID = 0xFFFFFFFF;
  float m_PosX = 0;
  float m_PosY = 0;
  uint8_t m_Dir = 1;
  uint32_t m_GlobalID = 0xFFFFFFFF;  // the own GID marks the own player
  uint8_t m_Byte2 = 1;
  float m_MoveSpeed = 2.2f;
  bool m_bVip = false;
  int m_Value1 = 0;
  int m_Value2 = 0;  // passed to the figure's set-up with the player data
  SActBuddyInfo m_PlayerData;
};

// State 1 puts the unit into its big state 3.
struct SRefreshObjState {
  void Serialize(CSerializer& ar);
  uint32_t m_ObjID = 0xFFFFFFFF;
  uint8_t m_State = 0;
};

// Attribute number 0 is the current HP.
struct SRefreshNewObjAttr {
  void Serialize(CSerializer& ar);
  uint32_t m_ObjID = 0xFFFFFFFF;
  uint8_t m_AttrNum = 0;
  int m_Value = 0;
};

// Relive mode 1 or 0, by the player's choice.
struct SCC2GS_TxpReLive {
  void Serialize(CSerializer& ar);
  uint8_t m_Mode = 0;
};

// Result 2 grants the relive.
struct SGS2CC_TxpReliveR {
  void Serialize(CSerializer& ar);
  uint8_t m_Mode = 0;
  uint8_t m_Result = 0;
};

struct SCompensateExp {
  void Serialize(CSerializer& ar);
  double m_dAmount = 0;
  long long m_Value = 28800;
};

// The rule kind decides which scene-specific dialogs show.
struct S_GS_C_DynamicSceneShowRule {
  void Serialize(CSerializer& ar);
  uint8_t m_RuleKind = 0;
  uint32_t m_Value = 0;
};

struct S_GS_C_Chg_Ectype_Ping_State {
  void Serialize(CSerializer& ar);
  std::array<int, 6> m_Values{0, 0, 0, -1, -1, -1};
};

// One line of an object's enmity view. It does not travel on its own.
struct SEnmityShowInfo {
  std::string m_strText;
};

// The enmity view of one object, kept by the battle manager by object id.
struct SGS2CCEnmityShowInfoAll {
  std::vector<SEnmityShowInfo> m_List;
};
