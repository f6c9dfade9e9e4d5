#pragma once

#include <cstdint>
#include <vector>

class CSerializer;

// Requests that start a mission battle, a sweep, a robbery battle or a camp
// choice, and that open mission selections.
constexpr uint16_t NMSG_C_GS_OpenActivityMissionDlg = 30207;
constexpr uint16_t NMSG_C_GS_BattleMissionBegin = 30211;
// The battle view was left after a battle: the id alone (SCC2GSMessageBase).
constexpr uint16_t NMSG_C_GS_BattleFinished = 30213;
constexpr uint16_t NMSG_C_GS_BattleMissionZhang = 30214;
constexpr uint16_t NMSG_C_GS_BattleMissionPrepare = 30215;
constexpr uint16_t NMSG_C_GS_BattleAttackPos = 30216;
constexpr uint16_t NMSG_C_GS_BattleLootPrepare = 30217;
constexpr uint16_t NMSG_C_GS_BattleLootBegin = 30218;
constexpr uint16_t NMSG_C_GS_OpenJingYingMissionDlg = 30219;
constexpr uint16_t NMSG_C_GS_GodCampSelCamp = 30360;

// Opens the elite stage selection: the id alone.
struct S_C_GS_OpenJingYingMessionDlg {
  void Serialize(CSerializer&) {}
};

struct S_C_GS_BattleMissionBegin {
  void Serialize(CSerializer& ar);

  uint32_t m_MissionID = 0xFFFFFFFF;
  uint8_t m_Sweep = 0;  // 1: sweep a mission won with three stars
  uint8_t m_SecondFlag = 0;
};

struct S_C_GS_BattleMission_Zhang {
  void Serialize(CSerializer& ar);

  uint32_t m_ChapterID = 0xFFFFFFFF;
  bool m_bNotHeld = false;  // the client does not yet hold the chapter's missions
};

struct S_C_GS_BattleMissionPrepare {
  void Serialize(CSerializer& ar);

  uint32_t m_MissionID = 0xFFFFFFFF;
};

// The fighters of the coming battle in line-up order (a one-byte count).
struct S_C_GS_BattleAttackPos {
  void Serialize(CSerializer& ar);

  std::vector<uint32_t> m_Fighters;
};

// The player to rob.
struct S_C_GS_BattleLootPrepare {
  S_C_GS_BattleLootPrepare() { Clear(); }
  void Clear() { m_Target = 0xFFFFFFFF; }
  void Serialize(CSerializer& ar);

  uint32_t m_Target;
};

struct S_C_GS_BattleLootBegin {
  void Serialize(CSerializer& ar);

  uint32_t m_Target = 0xFFFFFFFF;
};

struct S_C_GS_OpenActivityMissionDlg {
  void Serialize(CSerializer& ar);

  int m_Activity = -1;
  bool m_bFlag = false;
};

struct S_C_GS_GodCamp_SelCamp {
  void Serialize(CSerializer& ar);

  uint8_t m_Camp = 0;
};
