#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/net/ArchiveNet.h"
#include "game/protocol/RoleAttrRecords.h"
#include "game/protocol/SkillDataRecords.h"
#include "game/protocol/SkillPutonSystem.h"

// Kinds of a companion record as sent.
enum EBuddyUpdateType : uint8_t {
  eBuddyInfo_Full = 1,
  eBuddyInfo_Show = 2,
  eBuddyInfo_Exp = 3,
  eBuddyInfo_None = 4,
  eBuddyInfo_Attr = 5,
  eBuddyInfo_Level = 6,
  eBuddyInfo_Skills = 7,
  eBuddyInfo_Values = 8,
};

// One companion hero; it arrives whole or in field groups chosen by its kind.
struct SActBuddyInfo {
  static constexpr uint32_t kNoBuddy = 0xFFFFFFFF;

  SActBuddyInfo() = default;
  SActBuddyInfo(const SActBuddyInfo&) = default;
  SActBuddyInfo(SActBuddyInfo&&) noexcept = default;
  // Copies every member; the foster record by its own rule (only the parts
  // the source's kind names).
  SActBuddyInfo& operator=(const SActBuddyInfo& other);
  // Takes every member whole, the foster record too: a record just read
  // replaces the one it was read for.
  SActBuddyInfo& operator=(SActBuddyInfo&&) noexcept = default;

  void Clear() { *this = SActBuddyInfo(); }
  void Serialize(CSerializer& ar);
  // Merges a received record by its kind. Merged into a record of the own
  // companions, a foster update refreshes the foster page, a level change of
  // a kind-6 record goes to the level-up dialog and the system chat, and the
  // own hero's record reaches the own figure. (Defined in game_state, whose
  // hooks reach those screens.)
  void UpdateFrom(const SActBuddyInfo& received);

  uint8_t m_UpdateType = 0;
  uint32_t m_ExcelID = kNoBuddy;
  std::array<std::string, 3> m_strTexts;  // the second is the name
  uint8_t m_Kind7Byte = 255;
  unsigned short m_Level = 0;
  long long m_Exp = 0;
  long long m_MaxExp = 0;
  SActRoleAttrBlock m_Attr;
  SGodRoleAttrFoster m_Foster;
  uint8_t m_Byte1 = 0;
  uint8_t m_Byte2 = 0;
  std::array<int, 5> m_Values{};
  unsigned short m_Value16 = 0;
  int m_Value = 0;
  std::map<unsigned long, SSkillDataInfo_SwardSoul> m_SkillMap;
  CSkillPutonSystem m_PutonSkills;

 private:
  void SerializeSkillMap(CSerializer& ar);
};

// One line for the level-up dialog: the companion before the change.
struct SBuddyLvUpShowInfo {
  SActBuddyInfo m_Info;
  unsigned short m_OldLevel = 0;
  unsigned short m_NewLevel = 0;
};

// Loot of a fight (35184).
constexpr uint16_t NMSG_GS_C_LootResult = 35184;

struct SLootResultCmd {
  void Serialize(CSerializer& ar);

  uint32_t m_Value1 = 0;
  uint32_t m_Value2 = 0;
  std::array<int, 3> m_Ints{};
  bool m_bFlag = false;
  uint8_t m_Byte = 0;
  SActBuddyInfo m_Buddy;
  std::vector<uint32_t> m_List;  // count as a `ulong`
  std::array<int, 5> m_Tail{};
};
