#pragma once

#include <cstdint>

class CSerializer;

// The big heroes' requests and the result of training one with an experience
// item.
constexpr uint16_t NMSG_GS_C_UseHeroExpItemRt = 35376;
constexpr uint16_t NMSG_C_GS_AskBigHeroFight = 30782;
constexpr uint16_t NMSG_C_GS_UseHeroExpItem = 30783;
constexpr uint16_t NMSG_C_GS_GoToHeroItemMisson = 30784;

struct SGS2CC_UseHeroExpItemRt {
  void Serialize(CSerializer& ar);

  uint32_t m_HeroID = 0xFFFFFFFF;
  uint32_t m_ItemID = 0xFFFFFFFF;
  uint8_t m_Result = 0;  // 1 trained; 3 no item; 0 not the item needed; 2 hero not met
};

struct SCC2GS_AskBigHeroFight {
  void Serialize(CSerializer& ar);

  uint32_t m_HeroID = 0xFFFFFFFF;
};

struct SCC2GS_UseHeroExpItem {
  void Serialize(CSerializer& ar);

  uint32_t m_HeroID = 0xFFFFFFFF;
  uint32_t m_ItemID = 0xFFFFFFFF;  // the item id of the hero's learning item
};

// Go to the mission that yields a hero's learning item.
struct S_C_GS_GoToHeroItemMisson {
  void Serialize(CSerializer& ar);

  uint32_t m_ItemID = 0xFFFFFFFF;
};
