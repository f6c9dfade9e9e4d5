#pragma once

#include <cstdint>
#include <map>

#include "game/protocol/FieldSyncRecords.h"

struct SRoleAttrData;

// The battle fighter-data manager: builds fighting records for the monsters
// and summoned figures the client places itself. One object exists, built at
// start-up and destroyed at exit; GetGodBattleMng reaches it.
class CGodBattleMng {
 public:
  CGodBattleMng();
  virtual ~CGodBattleMng();
  CGodBattleMng(const CGodBattleMng&) = delete;
  CGodBattleMng& operator=(const CGodBattleMng&) = delete;

  // Fills the record from the monster's row, its role template's base and
  // increment rows and the growth tables at the level (the override when
  // above 0, else the monster's own): attributes 0-9 as
  // round((base + growth x increment) x multiplier), half away from zero,
  // then the level, name, tag and the row's value after its skills. The five
  // multipliers (may be null) weigh attributes 0, 1, 3, 2 and 4. False, with
  // a log line and the record untouched, when a row is missing or the
  // monster's own level is below 1.
  bool __BuildTempObjDataByMonsterID(int monsterId, SRoleAttrData& out, uint8_t tag, const float* multipliers,
                                     int levelOverride);

  // The enmity view of each object, by object id; no message fills it.
  std::map<uint32_t, SGS2CCEnmityShowInfoAll> m_EnmityShowInfo;
};

// The one manager; null before its construction and after its destruction.
CGodBattleMng* GetGodBattleMng();
