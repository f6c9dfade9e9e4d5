#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/net/ArchiveNet.h"

// A tip built from a text template and its parameters (two ids, one record).
constexpr uint16_t NMSG_GS_C_COMMON_CommonTips = 35721;
constexpr uint16_t NMSG_GS_C_COMMON_CommonTipsEx = 36095;

// Parameter maps are keyed by the parameter number; each has a byte companion
// map that travels only together with its value map.
struct SCommonTipsInfo {
  SCommonTipsInfo() { Clear(); }
  void Clear();
  void Serialize(CSerializer& ar);

  uint8_t m_TipKind;
  uint32_t m_TextID;  // the template text
  uint8_t m_Mask;     // presence bits, computed when writing
  uint8_t m_Byte2;
  std::map<uint8_t, std::string> m_TextParams;
  std::map<uint8_t, uint8_t> m_TextParamsEx;
  std::map<uint8_t, uint32_t> m_TextIDParams;
  std::map<uint8_t, uint8_t> m_TextIDParamsEx;
  std::map<uint8_t, int> m_NumParams;
  std::map<uint8_t, uint8_t> m_NumParamsEx;
  std::map<uint8_t, float> m_FloatParams;
  std::map<uint8_t, uint8_t> m_FloatParamsEx;
};
