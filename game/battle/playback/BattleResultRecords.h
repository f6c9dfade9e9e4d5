#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ArchiveNet.h"
#include "game/protocol/ItemRecords.h"

// The end of a battle (35212).
constexpr uint16_t NMSG_GS_C_GodBattle_Result = 35212;

// Battle kinds of a result: what finishing the battle leads to.
enum EGodBattleKind : uint8_t {
  eGodBattle_Stage = 1,
  eGodBattle_LeaveMission = 2,
  eGodBattle_DeadWar = 3,
  eGodBattle_Arena = 4,
  eGodBattle_Story = 5,
};

// What a stage battle earned.
struct SGodMission_Result {
  void Clear();
  // Reading appends to the items (the record is read fresh).
  void Serialize(CSerializer& ar);

  int32_t m_Exp = 0;
  int32_t m_Coins = 0;
  int32_t m_Value3 = 0;
  int32_t m_Cultivation = 0;
  uint8_t m_Stars = 0;
  std::vector<SGLItemInfo> m_Items;
};

// What an arena battle earned.
struct SGodBattle_ResultGymkhana {
  void Clear() { *this = SGodBattle_ResultGymkhana(); }
  void Serialize(CSerializer& ar);

  int32_t m_WarSoul = 0;
  int32_t m_Stars = 1;
};

// What a dead-war gate earned.
struct SGodBattle_ResultDeadWar {
  void Clear() { *this = SGodBattle_ResultDeadWar(); }
  void Serialize(CSerializer& ar);

  uint8_t m_StarsWon = 0;
  uint8_t m_StarsLit = 0;
  uint8_t m_Byte3 = 0;
  uint8_t m_Byte4 = 0;
};

// The end of a battle; the no-show flag travels after the stage id.
struct SGodBattle_Result {
  void Clear();
  void Serialize(CSerializer& ar);

  uint8_t m_Kind = 0;  // EGodBattleKind; other values end nothing
  uint8_t m_Won = 0;
  uint8_t m_NoShow = 0;  // a stage battle ends without its win or loss show
  SGodMission_Result m_Mission;
  SGodBattle_ResultGymkhana m_Arena;
  SGodBattle_ResultDeadWar m_DeadWar;
  uint32_t m_StageID = 0xFFFFFFFF;
};
