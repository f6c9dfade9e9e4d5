#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/protocol/SceneId.h"

class CSerializer;

// The team's own records: its member slots, the team and one member as the
// team feature knows him. The team messages that carry them are in
// TeamMessageRecords.h.

constexpr uint32_t kTeamNoID = 0xFFFFFFFFu;
// A team has six member slots; the captain sits in slot 0.
constexpr int kTeamSlotCount = 6;

// The member slots of one team. Every loop runs over the six slots in order.
struct STeamSlotInfo {
  STeamSlotInfo() { Clear(); }
  void Clear();
  void Serialize(CSerializer& ar);

  bool HasMember(uint32_t id) const;
  // Puts an absent id into the first free slot; false when present or full.
  bool AddMember(uint32_t id);
  // Frees every slot holding the id (ready flags and marks stay); true when
  // one was freed.
  bool RemoveMember(uint32_t id);
  // Without a captain, or with slot 0 free, the id takes slot 0 and leaves
  // any other slot. Otherwise the id's first slot gets the old captain and
  // the id takes slot 0; an id in no slot changes nothing.
  bool SetCaptain(uint32_t id);
  int GetMemberNum() const;
  bool IsFull() const;
  // The ready flag of the id's first slot; false when it has none.
  bool SetReady(uint32_t id, uint8_t ready);
  // Every occupied slot but the captain's is ready.
  bool IsAllReady() const;

  bool m_bFlag = true;
  uint32_t m_TeamID = kTeamNoID;
  uint32_t m_CaptainID = kTeamNoID;
  std::array<uint32_t, kTeamSlotCount> m_Members{};
  std::array<uint8_t, kTeamSlotCount> m_Ready{};
  std::array<uint8_t, kTeamSlotCount> m_Mark{};
};

struct SCreateTeamRequest;

// A team: its name, size limit, the values it was created with, its slots
// and the expedition mission it was created for.
struct STeamDataInfo {
  STeamDataInfo() = default;
  STeamDataInfo(const STeamDataInfo&) = default;
  STeamDataInfo(STeamDataInfo&&) = default;
  // Takes another team's identity and members: the slot block's flag, ready
  // flags and slot marks keep this record's values.
  STeamDataInfo& operator=(const STeamDataInfo& other);
  // A whole record read from the wire replaces this one entirely.
  STeamDataInfo& operator=(STeamDataInfo&&) = default;

  // Empty name, size limit 6, no option, values 0, slots cleared, both marks
  // 1; the mission id stays.
  void Clear();
  void Serialize(CSerializer& ar);

  bool SetCaptain(uint32_t id) { return m_Slots.SetCaptain(id); }
  bool AddMember(uint32_t id) { return m_Slots.AddMember(id); }
  bool RemoveMember(uint32_t id) { return m_Slots.RemoveMember(id); }
  int GetTeamMemberNum() const { return m_Slots.GetMemberNum(); }
  // Full at the size limit, or when no slot is free.
  bool IsFull() const;
  void SetFromCreateRequest(const SCreateTeamRequest& request);

  std::string m_TeamName;
  uint16_t m_MaxMember = kTeamSlotCount;
  bool m_bOption = false;
  uint16_t m_Value1 = 0;
  uint16_t m_Value2 = 0;
  STeamSlotInfo m_Slots;
  uint8_t m_Mark1 = 0;
  uint8_t m_Mark2 = 0;
  uint32_t m_MissionID = 0;
};

// The secondary block of a member record; only its value travels with the
// member.
struct STeamPlayerSubInfo {
  uint32_t m_ID = kTeamNoID;
  uint32_t m_Value = 0;
  uint16_t m_Level = 0;
  std::array<int, 4> m_Values{};
};

struct STeamSceneUpdataInfo;

// One player as the team feature knows him. The damage output and the time
// of an invitation or application stay on the client.
struct STeamPlayerInfo {
  void Serialize(CSerializer& ar);
  // The update's fields of its kind, when it names this player.
  void ApplySceneUpdate(const STeamSceneUpdataInfo& update);

  uint32_t m_PlayerID = 0;
  std::string m_Name;
  uint32_t m_Info = 0;
  uint16_t m_Level = 0;
  uint8_t m_Kind1 = 0;
  uint8_t m_Kind2 = 0;
  uint8_t m_Kind3 = 0;
  std::array<int, 6> m_Values{};
  SCENE_ID m_SceneID;  // two ushorts on the wire here, map id first
  uint32_t m_SceneValue = 0;
  std::string m_Name2;
  STeamPlayerSubInfo m_Sub;
  int m_JoinCount = 0;
  int m_ShowValue = 0;
  int m_Output = 0;
  uint32_t m_Time = 0;
};
