/*
 * Keeps a team as six fixed slots, with kTeamNoID marking a free one, and moves the slots, the
 * team around them and its member records to and from the archive. AddMember fills a gap,
 * RemoveMember opens one and SetCaptain brings the captain to slot 0. Slots are not closed up
 * after a removal, and ready flags and marks belong to a slot index, not to a player.
 */
#include "game/protocol/TeamRecords.h"

#include "game/protocol/TeamMessageRecords.h"
#include "game/protocol/WireFields.h"

void STeamSlotInfo::Clear() {
  m_bFlag = true;
  m_TeamID = kTeamNoID;
  m_CaptainID = kTeamNoID;
  m_Members.fill(kTeamNoID);
  m_Ready.fill(0);
  m_Mark.fill(0);
}

void STeamSlotInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_bFlag, m_TeamID, m_CaptainID);
  // The three arrays travel interleaved: id, ready flag and mark of slot 0, then the same for slot
  // 1, and so on.
  for (int i = 0; i < kTeamSlotCount; ++i) SerializeFields(ar, m_Members[i], m_Ready[i], m_Mark[i]);
}

bool STeamSlotInfo::HasMember(uint32_t id) const {
  for (uint32_t member : m_Members) {
    if (member == id) return true;
  }
  return false;
}

bool STeamSlotInfo::AddMember(uint32_t id) {
  // Keeps an id from taking two slots. kTeamNoID is refused too, since it matches any free slot.
  if (HasMember(id)) return false;
  for (uint32_t& member : m_Members) {
    if (member == kTeamNoID) {
      member = id;
      return true;
    }
  }
  return false;
}

bool STeamSlotInfo::RemoveMember(uint32_t id) {
  bool freed = false;
  for (uint32_t& member : m_Members) {
    if (member == id) {
      member = kTeamNoID;
      freed = true;
    }
  }
  return freed;
}

bool STeamSlotInfo::SetCaptain(uint32_t id) {
  // RemoveMember can empty slot 0 while m_CaptainID stays set, so both are tested. The loop starts
  // at 1 to spare the slot just filled.
  if (m_CaptainID == kTeamNoID || m_Members[0] == kTeamNoID) {
    m_CaptainID = id;
    m_Members[0] = id;
    for (int i = 1; i < kTeamSlotCount; ++i) {
      if (m_Members[i] == id) m_Members[i] = kTeamNoID;
    }
    return true;
  }
  // With members 10, 11, 12 and captain 10, SetCaptain(12) puts 10 into slot 2 and 12 into slot 0,
  // giving 12, 11, 10. m_CaptainID must change last because the swap still reads the old captain
  // from it.
  for (int i = 0; i < kTeamSlotCount; ++i) {
    if (m_Members[i] == id) {
      m_Members[i] = m_CaptainID;
      m_Members[0] = id;
      m_CaptainID = id;
      break;
    }
  }
  return true;
}

int STeamSlotInfo::GetMemberNum() const {
  int count = 0;
  for (uint32_t member : m_Members) {
    if (member != kTeamNoID) ++count;
  }
  return count;
}

bool STeamSlotInfo::IsFull() const { return GetMemberNum() == kTeamSlotCount; }

bool STeamSlotInfo::SetReady(uint32_t id, uint8_t ready) {
  for (int i = 0; i < kTeamSlotCount; ++i) {
    if (m_Members[i] == id) {
      m_Ready[i] = ready;
      return true;
    }
  }
  return false;
}

// A team with no members, or with the captain alone, counts as ready.
bool STeamSlotInfo::IsAllReady() const {
  for (int i = 0; i < kTeamSlotCount; ++i) {
    if (m_Members[i] != kTeamNoID && m_Members[i] != m_CaptainID && m_Ready[i] == 0) return false;
  }
  return true;
}

STeamDataInfo& STeamDataInfo::operator=(const STeamDataInfo& other) {
  if (this == &other) return *this;
  m_TeamName = other.m_TeamName;
  m_MaxMember = other.m_MaxMember;
  m_bOption = other.m_bOption;
  m_Value1 = other.m_Value1;
  m_Value2 = other.m_Value2;
  // The slot block is copied field by field because assigning m_Slots whole would also overwrite
  // the ready flags and marks.
  m_Slots.m_TeamID = other.m_Slots.m_TeamID;
  m_Slots.m_CaptainID = other.m_Slots.m_CaptainID;
  m_Slots.m_Members = other.m_Slots.m_Members;
  m_Mark1 = other.m_Mark1;
  m_Mark2 = other.m_Mark2;
  m_MissionID = other.m_MissionID;
  return *this;
}

void STeamDataInfo::Clear() {
  m_TeamName.clear();
  m_MaxMember = kTeamSlotCount;
  m_bOption = false;
  m_Value1 = 0;
  m_Value2 = 0;
  m_Slots.Clear();
  m_Mark1 = 1;
  m_Mark2 = 1;
}

void STeamDataInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_TeamName, m_MaxMember, m_bOption, m_Value1, m_Value2);
  m_Slots.Serialize(ar);
  SerializeFields(ar, m_Mark1, m_Mark2, m_MissionID);
}

bool STeamDataInfo::IsFull() const {
  // With a limit of 4, the fourth member makes the team full; with a limit of 10, the sixth does,
  // because the slots run out first.
  if (GetTeamMemberNum() < m_MaxMember) return m_Slots.IsFull();
  return true;
}

// Slots, captain and marks stay as they are; the request's m_CaptainID is not applied here.
void STeamDataInfo::SetFromCreateRequest(const SCreateTeamRequest& request) {
  m_TeamName = request.m_TeamName;
  m_MaxMember = request.m_MaxMember;
  m_bOption = request.m_bOption;
  m_Value1 = request.m_Value1;
  m_Value2 = request.m_Value2;
  m_MissionID = request.m_MissionID;
}

void STeamPlayerInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_PlayerID, m_Name, m_Info, m_Level, m_Kind1, m_Kind2, m_Kind3, m_Values, m_SceneID.m_MapID,
                  m_SceneID.m_CopyNumber, m_SceneValue, m_Name2, m_Sub.m_Value, m_JoinCount, m_ShowValue);
}

void STeamPlayerInfo::ApplySceneUpdate(const STeamSceneUpdataInfo& update) {
  // The id test lets a caller offer one update to several members and change just the one it
  // names.
  if (update.m_PlayerID == m_PlayerID) update.UpdatePlayer(*this);
}
