#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ArchiveNet.h"

// Messages that carry the generic parameter record.
// Client to game server:
constexpr uint16_t NMSG_C_GS_BATTLE_SpeedAck = 30166;           // answers 37014
constexpr uint16_t NMSG_C_GS_SETTING_HideOtherPlayers = 30167;  // int 1: 1 hide, 0 show
constexpr uint16_t NMSG_C_GS_SCENE_LeaveCopy = 30935;
constexpr uint16_t NMSG_C_GS_MISSION_BuyExtraRun = 31909;       // int 1: the stage
constexpr uint16_t NMSG_C_GS_MINGGE_Summon = 31951;             // int 1: summon level
constexpr uint16_t NMSG_C_GS_MINGGE_Devour = 31953;
constexpr uint16_t NMSG_C_GS_MINGGE_LightLevel4 = 31954;
constexpr uint16_t NMSG_C_GS_MINGGE_BatchSummon = 31955;        // int 1: 0 ten, 1 a hundred
constexpr uint16_t NMSG_C_GS_GIFT_Code = 32061;                 // string 1: the gift code
constexpr uint16_t NMSG_C_GS_ACTIVITY_AskDynamicActivity = 32073;
constexpr uint16_t NMSG_C_GS_BOSS_Enter = 32182;
constexpr uint16_t NMSG_C_GS_BOSS_AskRanking = 32183;
constexpr uint16_t NMSG_C_GS_SYNC_KillReport = 32220;
constexpr uint16_t NMSG_C_GS_SCENE_PickUpDropPack = 32221;
// Client to centre server and to login server: NMSG_C_CS_QueryGetPoint
// (PayRecords.h, int 1: the player's GID) and NMSG_C_LS_KitSignIn
// (LoginRecords.h, strings: account name, token).
// Game server to client:
constexpr uint16_t NMSG_GS_C_COMMON_SimpleMsg = 35004;
constexpr uint16_t NMSG_GS_C_BATTLE_Speed = 37014;
constexpr uint16_t NMSG_GS_C_VIP_DayCounter = 37016;
constexpr uint16_t NMSG_GS_C_VIP_KeyCounter = 37017;
constexpr uint16_t NMSG_GS_C_MISSION_ExtraRunPrice = 37019;
constexpr uint16_t NMSG_GS_C_MINGGE_SoulData = 37041;
constexpr uint16_t NMSG_GS_C_MINGGE_SummonMask = 37042;
constexpr uint16_t NMSG_GS_C_MINGGE_OpenSlots = 37043;
constexpr uint16_t NMSG_GS_C_MINGGE_SummonResult = 37044;
constexpr uint16_t NMSG_GS_C_MINGGE_DevourResult = 37045;
constexpr uint16_t NMSG_GS_C_FULI_ClearRewardFlag = 37097;
constexpr uint16_t NMSG_GS_C_COMMON_ServerMsg = 37130;
constexpr uint16_t NMSG_GS_C_ACTIVITY_RemoveDynamicActivity = 37143;
constexpr uint16_t NMSG_GS_C_BUDDY_SelfHeroFlag = 37160;
constexpr uint16_t NMSG_GS_C_SYNC_EnterSyncBattleMode = 37187;
constexpr uint16_t NMSG_GS_C_SYNC_DisappearPlayer = 37188;
constexpr uint16_t NMSG_GS_C_SYNC_DisappearNpc = 37189;
constexpr uint16_t NMSG_GS_C_SYNC_PlayerRelive = 37190;
constexpr uint16_t NMSG_GS_C_SYNC_NewDropPack = 37191;
constexpr uint16_t NMSG_GS_C_SYNC_DisappearDropPack = 37192;
constexpr uint16_t NMSG_GS_C_COMMON_CenterMessageEffect = 37234;
constexpr uint16_t NMSG_GS_C_BOSS_ActivityStarted = 37235;
constexpr uint16_t NMSG_GS_C_BOSS_ActivityStopped = 37236;

// The generic parameter record: six lists of values read back by 1-based
// position. A presence byte tells which lists travel; each list holds at most
// 20 values, and a count above 20 ends the record there (the read still
// succeeds, with the lists read so far).
struct SSimpleComMsg {
  static constexpr size_t kMaxValues = 20;

  SSimpleComMsg() { Clear(); }
  void Clear();
  void Serialize(CSerializer& ar);

  // Append one value; false (and nothing added) when the list is full.
  bool AddInt(int value);
  bool AddFloat(float value);
  bool AddString(const std::string& value);
  bool AddLongLong(long long value);
  bool AddULong(uint32_t value);

  // Copy the value at 1-based `pos`; false, `out` unchanged, when there is none.
  bool GetInt(int pos, int& out) const;
  bool GetFloat(int pos, float& out) const;
  bool GetString(int pos, std::string& out) const;
  bool GetLongLong(int pos, long long& out) const;
  bool GetULong(int pos, uint32_t& out) const;

  uint8_t m_Mask;  // bit n set: list n travels (int, float, string, long long, ulong, double)
  std::vector<int> m_IntList;
  std::vector<float> m_FloatList;
  std::vector<std::string> m_StringList;
  std::vector<long long> m_LongLongList;
  std::vector<uint32_t> m_ULongList;
  std::vector<double> m_DoubleList;
};
