#pragma once

#include <cstdint>
#include <vector>

#include "game/protocol/ItemRecords.h"

// The big heroes, their requests and the result of training one with an
// experience item.
constexpr uint16_t NMSG_GS_C_AllBigHeroInfo = 35375;
constexpr uint16_t NMSG_GS_C_UseHeroExpItemRt = 35376;
constexpr uint16_t NMSG_C_GS_AskBigHeroFight = 30782;
constexpr uint16_t NMSG_C_GS_UseHeroExpItem = 30783;
constexpr uint16_t NMSG_C_GS_GoToHeroItemMisson = 30784;

// One big hero: befriended or not, fighting beside the player or not, level,
// experience, bonuses, and the item it teaches with (its item-table id is
// what the learning requests carry).
struct SBigHeroInfo {
  void Serialize(CSerializer& ar);

  uint32_t m_HeroID = 0xFFFFFFFF;  // row of the big-hero table
  uint8_t m_Befriended = 0;  // 1 when the player has befriended the hero
  uint8_t m_InBattle = 0;    // 1 for the hero fighting beside the player
  uint8_t m_Level = 0;  // up to 10
  uint32_t m_Exp = 0;
  uint16_t m_Bonus1 = 0;  // percentages
  uint16_t m_Bonus2 = 0;
  uint16_t m_Bonus3 = 0;
  uint32_t m_ExpToNextLevel = 0;
  SGLItemInfo m_LearnItem;
  uint32_t m_Kept = 0;  // not on the wire
};

struct SAllBigHeroInfo {
  void Serialize(CSerializer& ar);

  std::vector<SBigHeroInfo> m_Heroes;  // count as an `int`; reading replaces the list
};

struct SGS2CC_UseHeroExpItemRt {
  void Serialize(CSerializer& ar);

  uint32_t m_HeroID = 0xFFFFFFFF;
  uint32_t m_ItemID = 0xFFFFFFFF;
  uint8_t m_Result = 0;  // 1 trained; 3 no item; 0 not the item needed; 2 hero not met
};

struct SCC2GS_AskBigHeroFight {
  void Serialize(CSerializer& ar);

  uint32_t m_HeroID = 0;
};

struct SCC2GS_UseHeroExpItem {
  void Serialize(CSerializer& ar);

  uint32_t m_HeroID = 0;
  uint32_t m_ItemID = 0;  // the item id of the hero's learning item
};

// Go to the mission that yields a hero's learning item.
struct S_C_GS_GoToHeroItemMisson {
  void Serialize(CSerializer& ar);

  uint32_t m_ItemID = 0;
};
