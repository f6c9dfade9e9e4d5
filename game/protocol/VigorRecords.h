#pragma once

#include <cstdint>
#include <string>

class CSerializer;

// Silver for ingots, the vigor gift and the table of vigor costs.
constexpr uint16_t NMSG_GS_C_ZhaoCaiShenFu = 37012;
constexpr uint16_t NMSG_GS_C_Vigor = 37032;
constexpr uint16_t NMSG_C_GS_Vigor = 31942;
constexpr uint16_t NMSG_GS_C_VigorConsumeInfo = 37110;

struct S_GS_C_ZhaoCaiShenFu {
  void Clear() { *this = S_GS_C_ZhaoCaiShenFu(); }
  void Serialize(CSerializer& ar);

  uint16_t m_UsesLeft = 0;
  uint16_t m_IngotCost = 0;
  uint32_t m_SilverBase = 0;
};

struct S_GS_C_Vigor {
  void Clear() { *this = S_GS_C_Vigor(); }
  void Serialize(CSerializer& ar);

  uint16_t m_VigorAmount = 0;
  uint8_t m_GiftIndex = 255;
};

struct SCC2GS_Vigor {
  void Clear() { *this = SCC2GS_Vigor(); }
  void Serialize(CSerializer& ar);

  uint8_t m_GiftIndex = 255;
};

// The vigor costs by consumption kind 0 to 8, in five columns. On the wire the
// kinds follow one another, each with its five column entries.
struct VigorConsumeInfo {
  static constexpr int kKindCount = 9;
  static constexpr uint8_t kWholeTable = 100;
  void Clear() { *this = VigorConsumeInfo(); }
  void Serialize(CSerializer& ar);
  // "本次消耗%d体力" with the cost (column C) of one action of `kind`,
  // formatted in the shared formatting buffer and returned as a copy; empty
  // for a kind beyond the table.
  std::string GetConsumeVigorText(uint8_t kind) const;

  uint8_t m_Selector = kWholeTable;  // 100 the whole table, 0 to 6 the entries of that kind
  uint16_t m_A[100] = {};
  uint16_t m_B[kKindCount] = {};
  uint16_t m_C[kKindCount] = {};  // vigor cost of one action
  uint16_t m_D[kKindCount] = {};
  uint16_t m_E[kKindCount] = {};
};
