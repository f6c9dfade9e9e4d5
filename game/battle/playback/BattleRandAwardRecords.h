#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ArchiveNet.h"
#include "game/protocol/ItemRecords.h"

// The card-flip draw after a stage battle: the server's offers and outcomes
// (35219) and the client's request (30209).
constexpr uint16_t NMSG_GS_C_BattleRandAward = 35219;
constexpr uint16_t NMSG_C_GS_BattleRandAward = 30209;

// The faces of the cards: the items by index, then experience and silver.
struct SBattleRandItem {
  void Serialize(CSerializer& ar);

  std::vector<SGLItemInfo> m_Items;
  int32_t m_Exp = 0;
  int32_t m_Silver = 0;
};

// A reply of the draw: 3 a new offer, 4 the draw's outcome, 5 the final award.
struct SBattleRandAward_GS_C {
  void Serialize(CSerializer& ar);

  uint8_t m_Kind = 0;
  uint8_t m_Step = 0;
  SBattleRandItem m_Draw;
  uint32_t m_CardIndex = 0;
};

// A request of the draw: kind 2, step 6 after the start button, 7 otherwise.
struct SBattleRandAward_C_GS {
  void Serialize(CSerializer& ar);

  uint8_t m_Kind = 2;
  uint8_t m_Step = 7;
  int32_t m_StageID = -1;
};
