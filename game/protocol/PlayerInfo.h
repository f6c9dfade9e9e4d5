#pragma once

#include <cstdint>

#include "game/net/ArchiveNet.h"
#include "game/protocol/CharacterInfo.h"
#include "game/protocol/RoleAttrRecords.h"

// Player records from the game server (whole or partial, by kind).
constexpr uint16_t NMSG_GS_C_PlayerInfo = 35153;

// Kinds of a player record as sent.
enum EPlayerInfoUpdateType : uint8_t {
  ePlayerInfo_Full = 1,       // character record and riding attributes
  ePlayerInfo_Character = 2,  // character record
  ePlayerInfo_QiShu = 3,      // global id and riding attributes
  ePlayerInfo_Fields = 4,     // global id and the fields of the set flags
  ePlayerInfo_None = 5,
  ePlayerInfo_Brief = 6,      // what another player's view shows
};

// Update flags of a kind-4 record; 4 and 15 carry nothing.
enum EPlayerInfoField : unsigned short {
  ePlayerField_GlobalID = 0,
  ePlayerField_CharacterID = 1,
  ePlayerField_Name = 2,
  ePlayerField_SceneID = 3,
  ePlayerField_Level = 5,
  ePlayerField_Currency = 6,
  ePlayerField_Exp = 7,
  ePlayerField_XiuZhen = 8,
  ePlayerField_Vigor = 9,
  ePlayerField_MaxVigor = 10,
  ePlayerField_State = 11,
  ePlayerField_ZhanHun = 12,
  ePlayerField_CreditBoard = 13,
  ePlayerField_ReliveCount = 14,
  ePlayerField_Last = 14,
};

// The client's copy of what the game server says about a player.
struct SActPlayerInfo {
  void Serialize(CSerializer& ar);
  // The fields of one update flag, in either direction.
  void SerializeField(unsigned short flag, CSerializer& ar);
  // Merges a received record by its kind; the stored kind bytes stay.
  // (Defined in game_state with UpdateField, whose notices reach the screens
  // through the game-state hooks.)
  void UpdateFrom(const SActPlayerInfo& received);
  // Merges the fields of one update flag; merged into the own player's
  // record, with the notices and refreshes those fields raise.
  void UpdateField(unsigned short flag, const SActPlayerInfo& received);

  uint32_t GetGID() const { return m_CharInfo.GetGlobalID(); }
  long long GetMoney() const { return m_CharInfo.m_Currency.GetMoney(); }
  long long GetPoint() const { return m_CharInfo.m_Currency.GetPoint(); }
  long long GetZhanHun() const { return m_CharInfo.m_llZhanHun; }
  // The recharge so far (red diamonds), which the VIP thresholds are measured by.
  int GetRechargeTotal() const { return m_CharInfo.m_Value7; }

  uint8_t m_UpdateType = 0;
  uint8_t m_UpdateSubType = 0;
  SActCharacterInfo m_CharInfo;
  SActRoleAttrInfo m_RoleAttrInfo;
  SGodPlayerQiShuAtrr m_QiShuAttr;
  int m_ReliveCount = 0;
  SPlayerInfoUpdateType m_UpdateFlags;
};
