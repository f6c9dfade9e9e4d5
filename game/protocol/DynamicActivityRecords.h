#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/protocol/ShowItemInfo.h"

// The server-defined activities, the player's progress in them, and the claim
// of one sub-entry's reward (32072).
constexpr uint16_t NMSG_GS_C_DynamicActivityRefresh = 37135;
constexpr uint16_t NMSG_GS_C_DynamicActivityClientMng = 37136;
constexpr uint16_t NMSG_GS_C_DynamicActivitySubDone = 37137;
constexpr uint16_t NMSG_GS_C_DynamicActivityRelativeCount = 37138;
constexpr uint16_t NMSG_GS_C_DynamicActivityGetRewardNum = 37139;
constexpr uint16_t NMSG_GS_C_DynamicActivityRewardGone = 37141;
constexpr uint16_t NMSG_GS_C_DynamicActivityData = 37142;
constexpr uint16_t NMSG_C_GS_DynamicActivitySubDone = 32072;

// Condition kinds 1, 2, 3 and 9 are resources (silver, ingots, honour...).
bool IsDynamicActivityConditionKindResorce(uint32_t kind);

// One sub-entry of an activity (a row of its task table).
struct SExcelDynamicActivitySubInfo {
  static constexpr int kValueCount = 25;
  void Clear() { *this = SExcelDynamicActivitySubInfo(); }
  void Serialize(CSerializer& ar);

  // 0 sub-entry id, 2 condition kind, 3 and 4 condition values (for kind 20
  // five cost pairs from 3 to 12), 24 claim limit (0: no reward button).
  uint32_t m_Values[kValueCount] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                    0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                    0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                    0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  float m_Factor = 0;
  std::string m_Description;
};

// The definition of one activity: title and texts, its numbers, its
// sub-entries and their reward items. Reading replaces the sub-entries and the
// rewards.
struct SDynamicActivityToClientData {
  static constexpr int kTextCount = 3;
  static constexpr int kNumberCount = 12;
  void Clear() { *this = SDynamicActivityToClientData(); }
  void Serialize(CSerializer& ar);

  // 0 the title; 1 and 2 the texts under the second and fourth headings.
  std::string m_Texts[kTextCount];
  // 1 link kind (1 first payment, 2 monthly card, 3 VIP package); 2 to 6 the
  // start year, month, day, hour and minute; 7 to 11 the end.
  uint32_t m_Numbers[kNumberCount] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                      0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  std::vector<SExcelDynamicActivitySubInfo> m_SubEntries;  // count as a `ushort`
  std::map<uint32_t, SShowItemMap<uint16_t>> m_Rewards;    // sub-entry id to its reward items
};

// A batch of activity definitions by activity id.
struct SDynamicActivityToClientGroup {
  void Clear() { *this = SDynamicActivityToClientGroup(); }
  void Serialize(CSerializer& ar);
  // Enters every activity of the batch into `held`: an id not yet held is
  // added, a held one takes the new definition.
  void MergeInto(std::map<uint32_t, SDynamicActivityToClientData>& held) const;

  std::map<uint32_t, SDynamicActivityToClientData> m_Activities;  // count as a `ushort`
};

// The player's progress in one activity.
struct SDynamicActivityData {
  void Clear() { *this = SDynamicActivityData(); }
  void Serialize(CSerializer& ar);

  uint32_t m_ActivityID = 0xFFFFFFFF;
  uint32_t m_SecondID = 0xFFFFFFFF;
  int m_Progress = 0;
  std::map<uint32_t, int> m_SubStates;    // 1 completed (claimable), 0 not claimable
  std::map<uint32_t, int> m_ClaimCounts;  // times each sub-entry's reward was claimed
};

// The progress in every activity, each held under its own activity id (the
// key is not on the wire; a repeated id keeps the later entry).
struct SDynamicActivityClientMng {
  void Clear() { m_Activities.clear(); }
  void Serialize(CSerializer& ar);

  std::map<uint32_t, SDynamicActivityData> m_Activities;
};

// One sub-entry of one activity: completed (37137), no longer claimable
// (37141), or the claim of its reward (32072).
struct SDynamicActivitySyncSubDone {
  void Clear() { *this = SDynamicActivitySyncSubDone(); }
  void Serialize(CSerializer& ar);

  uint32_t m_ActivityID = 0xFFFFFFFF;
  uint32_t m_SubID = 0xFFFFFFFF;
};

struct SDynamicActivitySyncRelativeCount {
  void Clear() { *this = SDynamicActivitySyncRelativeCount(); }
  void Serialize(CSerializer& ar);

  uint32_t m_ActivityID = 0xFFFFFFFF;
  int m_Progress = 0;
};

struct SDynamicActivitySyncGetRewardNum {
  void Clear() { *this = SDynamicActivitySyncGetRewardNum(); }
  void Serialize(CSerializer& ar);

  uint32_t m_ActivityID = 0xFFFFFFFF;
  uint32_t m_SubID = 0xFFFFFFFF;
  int m_ClaimCount = 0;
};
