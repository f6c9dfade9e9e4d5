#pragma once

#include <cstdint>

class CSerializer;

// Requests for the VIP packages: their contents and buying one.
constexpr uint16_t NMSG_C_GS_RequestPackageInclude = 32005;
constexpr uint16_t NMSG_C_GS_PackageBuy = 32006;

struct SCC2GS_RequestPackageInclude {
  void Serialize(CSerializer& ar);

  uint8_t m_Kind = 0;  // the kind wanted back: 1 one package, 2 the VIP packages
};

struct SCC2GS_PackageBuy {
  void Serialize(CSerializer& ar);

  uint8_t m_Kind = 0;
  uint8_t m_Index = 0;  // VIP level of the page shown minus 1 (0 to 9)
};
