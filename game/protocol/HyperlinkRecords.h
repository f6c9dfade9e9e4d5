#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/net/ArchiveNet.h"
#include "game/protocol/ItemRecords.h"

// The system message with its links.
constexpr uint16_t NMSG_GS_C_COMMON_SystemMsg = 35712;

// Link type of an item link.
constexpr uint8_t kLinkType_Item = 2;

// One link of a message; its type (1 to 9) selects the fields that travel.
// Type 0 and types from 10 mark a free slot.
struct SHyperlinkData {
  SHyperlinkData() { Clear(); }
  void Clear();
  void Serialize(CSerializer& ar);
  // True for a free slot (type 0 or 10 and above).
  bool IsAvaiable() const { return m_Type == 0 || m_Type >= 10; }

  uint8_t m_Type;
  uint32_t m_Value;
  uint32_t m_ID1;          // type 3
  uint32_t m_ID2;          // type 4
  uint32_t m_ID3;          // types 5 and 6
  std::string m_strText1;  // types 5 and 6
  std::string m_strText2;  // type 7
  unsigned short m_Short;  // type 8
  int m_Value1;            // type 8
  int m_Value2;            // type 8
  uint32_t m_ID4;          // type 8
  std::string m_strText3;  // type 8
  SGLItemInfo m_Item;      // type 2, in the item's short form when written
  uint32_t m_LastValue;    // type 9
};

// The links of one message: three slots.
struct SBaseAccessoryData {
  SBaseAccessoryData() { Clear(); }
  void Clear();
  void Serialize(CSerializer& ar);

  uint32_t m_OwnerID;
  std::string m_strText;
  uint32_t m_Kept;  // not on the wire
  std::array<SHyperlinkData, 3> m_Links;
};

struct SGS2CC_SystemMsg {
  SGS2CC_SystemMsg() { Clear(); }
  void Clear();
  void Serialize(CSerializer& ar);

  std::string m_strText;
  uint8_t m_NoticeKind;  // how the main screen shows the notice
  uint8_t m_Byte2;
  SBaseAccessoryData m_Accessory;
};
