#pragma once

#include <cstdint>
#include <vector>

#include "game/protocol/MsgIds.h"

class CSerializer;

// Recharge: the price list (37024 brings the special offer, 37025 the whole
// list) and the recharges that arrived.
constexpr uint16_t NMSG_C_GS_PayRequest = 31915;
constexpr uint16_t NMSG_GS_C_PayOffer = 37024;
constexpr uint16_t NMSG_GS_C_PayList = 37025;
constexpr uint16_t NMSG_GS_C_QueryGetPoint = 37027;
// The centre server's answer to which recharges were credited comes as 37027.
constexpr ENUM_NMSG_C_CS_TYPE NMSG_C_CS_QueryGetPoint{40330};

// The request for the price list: its id alone.
struct SCC2GS_Pay_Request {
  void Clear() {}
  void Serialize(CSerializer&) {}
};

// One row of the price list.
struct SExcelPayTable {
  void Clear() { *this = SExcelPayTable(); }
  void Serialize(CSerializer& ar);

  uint32_t m_ID = 0xFFFFFFFF;
  uint32_t m_Price = 0;  // yuan
  uint32_t m_Ingots = 0;
  uint32_t m_BonusIngots = 0;
};

// Reading replaces the rows.
struct SGS2CC_Pay_RequestRt {
  void Clear() { *this = SGS2CC_Pay_RequestRt(); }
  void Serialize(CSerializer& ar);

  std::vector<SExcelPayTable> m_Rows;
};

// One recharge that arrived.
struct SChargeRMBInfo {
  void Clear() { *this = SChargeRMBInfo(); }
  void Serialize(CSerializer& ar);

  float m_Amount = 0;  // yuan
  uint32_t m_ChargeID = 0xFFFFFFFF;
  int m_Ingots = 0;
};

// Reading replaces the recharges.
struct SCS2GS_QueryGetPointRT {
  void Clear() { *this = SCS2GS_QueryGetPointRT(); }
  void Serialize(CSerializer& ar);

  uint8_t m_Result = 0;  // 0: the recharges are reported
  uint32_t m_Value = 0xFFFFFFFF;
  std::vector<SChargeRMBInfo> m_Charges;
};
