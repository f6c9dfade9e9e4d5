/*
 * Pairs a message id with its record. Clear assigns a newly built record, so the member
 * initialisers alone define the empty state.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ArchiveNet.h"

// The order number of a payment.
constexpr uint16_t NMSG_CS_C_PAY_OrderNumRt = 45030;

struct SCS2C_PayWo_Request_OrderNumRt {
  void Clear() { *this = SCS2C_PayWo_Request_OrderNumRt(); }
  void Serialize(CSerializer& ar);

  uint32_t m_Value1 = 0xFFFFFFFF;
  uint32_t m_Value2 = 0xFFFFFFFF;
  uint32_t m_Value3 = 0;
  std::string m_strText1;
  uint8_t m_Byte = 0;
  std::string m_strText2;
  std::string m_strText3;
  std::string m_strText4;
};
