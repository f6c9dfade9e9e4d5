#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/protocol/ItemRecords.h"

// The VIP packages: asking for their contents, the contents, buying one.
constexpr uint16_t NMSG_C_GS_RequestPackageInclude = 32005;
constexpr uint16_t NMSG_C_GS_PackageBuy = 32006;
constexpr uint16_t NMSG_GS_C_PackageIncludeRt = 37096;

struct SCC2GS_RequestPackageInclude {
  void Clear() { *this = SCC2GS_RequestPackageInclude(); }
  void Serialize(CSerializer& ar);

  uint8_t m_Kind = 0;  // the kind wanted back: 1 one package, 2 the VIP packages
};

struct SCC2GS_PackageBuy {
  void Clear() { *this = SCC2GS_PackageBuy(); }
  void Serialize(CSerializer& ar);

  uint8_t m_Kind = 0;
  uint8_t m_Index = 0;  // VIP level of the page shown minus 1 (0 to 9)
};

// Package contents: one package (kind 1), else the packages of VIP levels 1
// to 10 in order.
struct SGS2CC_PackageIncludeRt {
  static constexpr int kLevelCount = 10;

  // One package; its id travels first.
  struct SOne {
    void Clear() { *this = SOne(); }
    void Serialize(CSerializer& ar);

    SGLItemInfo m_Item;
    std::vector<SGLItemInfo> m_Contents;  // count as a `ushort`
    uint32_t m_PackageID = 0;
  };

  void Clear() { *this = SGS2CC_PackageIncludeRt(); }
  void Serialize(CSerializer& ar);

  uint8_t m_Kind = 0;
  SOne m_Single;
  std::array<SOne, kLevelCount> m_Levels;
};
