#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/net/ArchiveNet.h"

// Game-wide numbers sent once after entering, and the first-payment offer.
constexpr uint16_t NMSG_GS_C_FormulaPara = 35154;
constexpr uint16_t NMSG_GS_C_FirstWoInfo = 37026;

// The first-payment offer texts.
struct SPayWo_FirstWoInfo {
  void Serialize(CSerializer& ar);

  std::array<std::string, 7> m_strTexts;
  char m_Byte1 = 0;
  char m_Byte2 = 0;
  std::string m_strLast;
};

// Game-wide numbers: the server's after entering, client defaults before and
// for the fields no message carries.
struct SFormulaPara_Orlyx {
  void Serialize(CSerializer& ar);
  // Ingots of one revival after `reliveCount` earlier ones (64 bits: the
  // product outgrows an int).
  long long GetReliveCost(int reliveCount) const {
    return (static_cast<long long>(reliveCount) + 1) * m_ReliveFactor;
  }

  std::array<uint32_t, 4> m_SelfHeroIDs{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};  // by profession 1 to 4
  std::array<std::string, 4> m_strTexts;
  std::array<unsigned short, 3> m_ShortsA{0xFFFF, 0xFFFF, 0xFFFF};
  std::array<unsigned short, 3> m_FosterParams{};
  uint8_t m_Byte1 = 0;
  std::array<unsigned short, 46> m_MenuOpenLevels{};
  float m_fBattleSpeed = 1.0f;
  uint32_t m_MaxDevourBonus = 0;  // the largest bonus a devour request carries
  uint32_t m_Value2 = 15;
  uint8_t m_TrialVipLevel = 255;  // the VIP level a trial gives (255: none)
  std::array<uint32_t, 3> m_NewHandValues{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  SPayWo_FirstWoInfo m_WoInfo;
  int m_Int1 = -1;
  int m_Int2 = -1;
  uint32_t m_U32A = 0xFFFFFFFF;
  uint32_t m_U32B = 0xFFFFFFFF;
  int m_ReliveFactor = 0;
  std::array<int, 3> m_Ints{};
  uint32_t m_AfterRelive = 0;
  int m_Value5 = 5;
  std::array<int, 2> m_LearnEffectIDs{96, 97};  // screen effects of a learnt skill and a refusal; never sent
  uint32_t m_BetweenSounds = 0;
  std::array<int, 12> m_SoundIDs2{113, 97, 103, 90, 101, 111, 110, 105, 96, 119, 123, 127};
  uint32_t m_nLotteryPointCost = 20;  // activity points of one lottery roll
  std::array<float, 3> m_Coefficients{1.5f, 1.0f, 0.05f};  // critical multiplier, -, damage spread
};

extern SFormulaPara_Orlyx gFormulaPara_Orlyx;
