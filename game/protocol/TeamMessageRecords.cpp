/*
 * Serialises the team requests, replies and notices, and applies a scene update to a member's
 * stored data. Many records are a plain run of fields; others carry a part that depends on a kind,
 * result or flag sent before it. Counted parts are limited on both storing and reading, so that a
 * count stays within its type or array. For a scene update, Serialize fills just the members its
 * kind names, and UpdatePlayer then copies those same members into the player.
 */
#include "game/protocol/TeamMessageRecords.h"

#include <algorithm>

#include "game/protocol/WireFields.h"

void SCreateTeamRequest::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_TeamName, m_MaxMember, m_bOption, m_Value1, m_Value2, m_Byte1, m_Byte2, m_Byte3, m_CaptainID,
                  m_MissionID);
}

void SInviteTeamRequest::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_TargetID, m_bHaveTeam);
  // The data for creating a team goes along only when there is no team yet; the flag is read just
  // above, so it is known here in both directions.
  if (!m_bHaveTeam) m_CreateInfo.Serialize(ar);
}

void STeamResultReturn::Serialize(CSerializer& ar) { SerializeFields(ar, m_Result, m_TeamID, m_PlayerID, m_bAccept); }

void SApplyTeamRequest::Serialize(CSerializer& ar) { SerializeFields(ar, m_TargetID, m_Name); }

void SApplyTeamReturn::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Result, m_TeamID, m_TargetID, m_ApplicantID);
}

void SLeaveTeamRequest::Serialize(CSerializer& ar) { SerializeFields(ar, m_Kind, m_TeamID, m_PlayerID); }

void STeamC2CCmd::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Kind, m_TeamID, m_SenderID);
  if (ar.IsStoring()) {
    // Never more than the arrays hold.
    m_Count = std::min<uint16_t>(m_Count, kTeamSlotCount);
    // The loops below run on m_Count as well, so cutting the member itself keeps the number sent
    // equal to the entries sent.
    ar << m_Count;
  } else if (!ReadArchiveCount(ar, m_Count, kTeamSlotCount)) {
    // With the count refused, the name and the arrays are left as they were.
    return;
  }
  SerializeFields(ar, m_Name);
  for (uint16_t i = 0; i < m_Count; ++i) SerializeFields(ar, m_Targets[i]);
  // Kinds 0 and 1 alone carry the second array, one entry for each target.
  if (m_Kind > 1) return;
  for (uint16_t i = 0; i < m_Count; ++i) SerializeFields(ar, m_Extra[i]);
}

void STeamEnterRoom::Serialize(CSerializer& ar) { SerializeFields(ar, m_Kind); }

void SCreateTeamReturn::Serialize(CSerializer& ar) { SerializeFields(ar, m_Result, m_TeamID, m_Value, m_Text); }

void SInviteTeamIncept::Serialize(CSerializer& ar) {
  m_TeamData.Serialize(ar);
  if (ar.IsStoring()) {
    // The limit is applied before the cast: 300 members send a count of 255, where a bare cast
    // would wrap to 44 and a list of 256 would send 0.
    uint8_t count = static_cast<uint8_t>(std::min<size_t>(m_Members.size(), 255));
    ar << count;
    for (uint8_t i = 0; i < count; ++i) m_Members[i].Serialize(ar);
    return;
  }
  uint8_t count = 0;
  if (!ReadArchiveCount(ar, count, 255)) return;
  // Members are appended to those already held. The loop ends at the first failure, so a large
  // count on a short message does not add empty members.
  for (uint8_t i = 0; i < count && !ar.IsFailed(); ++i) {
    STeamPlayerInfo member;
    member.Serialize(ar);
    // A member that was cut short is dropped, while the complete ones before it are kept.
    if (!ar.IsFailed()) m_Members.push_back(std::move(member));
  }
}

void SApplyTeamIncept::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_ApplicantID, m_TargetID);
  m_PlayerInfo.Serialize(ar);
}

void SUptoCaptionIncept::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Code, m_Value, m_TeamName);
  m_Slots.Serialize(ar);
}

void STeamUpdataClient::Serialize(CSerializer& ar) { SerializeFields(ar, m_PlayerID, m_SceneID, m_SceneValue); }

void STeamChangePosReturn::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Result);
  // The slots travel only with result 0; after another result m_Slots keeps what it held.
  if (m_Result == 0) m_Slots.Serialize(ar);
}

void STeammateDie::Serialize(CSerializer& ar) { SerializeFields(ar, m_Name); }

void STeamSceneUpdataInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Kind, m_PlayerID);
  // The kind selects the fields, and each case must match the one in UpdatePlayer: a field read
  // but not copied is lost, and one copied but not read overwrites the player with an old value.
  // Kinds without a case, such as 7, carry nothing more.
  switch (m_Kind) {
    case 0:
      SerializeFields(ar, m_SceneID, m_SceneValue);
      return;
    case 1:
      SerializeFields(ar, m_Level);
      return;
    case 2:
      SerializeFields(ar, m_Values[0]);
      return;
    case 3:
      SerializeFields(ar, m_Values[0], m_Values[1]);
      return;
    case 4:
      SerializeFields(ar, m_Values[2]);
      return;
    case 5:
      SerializeFields(ar, m_Values[2], m_Values[3]);
      return;
    case 6:
      SerializeFields(ar, m_Output);
      return;
    case 8:
      SerializeFields(ar, m_Sub.m_Value);
      return;
    case 9:
      SerializeFields(ar, m_Sub.m_ID, m_Sub.m_Level);
      return;
    case 10:
      SerializeFields(ar, m_Sub.m_ID, m_Sub.m_Values[0]);
      return;
    case 11:
      SerializeFields(ar, m_Sub.m_ID, m_Sub.m_Values[0], m_Sub.m_Values[1]);
      return;
    case 12:
      SerializeFields(ar, m_Sub.m_ID, m_Sub.m_Values[2]);
      return;
    case 13:
      SerializeFields(ar, m_Sub.m_ID, m_Sub.m_Values[2], m_Sub.m_Values[3]);
      return;
    default:
      return;
  }
}

// Copies just what this kind carried and leaves the player's other data alone. It does not compare
// m_PlayerID, so the caller has to pass the player the update is meant for. Kind 5, for example,
// sets values 2 and 3 and leaves 0 and 1 as they were.
void STeamSceneUpdataInfo::UpdatePlayer(STeamPlayerInfo& player) const {
  STeamPlayerSubInfo& sub = player.m_Sub;
  switch (m_Kind) {
    case 0:
      player.m_SceneID = m_SceneID;
      player.m_SceneValue = m_SceneValue;
      return;
    case 1:
      player.m_Level = m_Level;
      return;
    case 2:
      player.m_Values[0] = m_Values[0];
      return;
    case 3:
      player.m_Values[0] = m_Values[0];
      player.m_Values[1] = m_Values[1];
      return;
    case 4:
      player.m_Values[2] = m_Values[2];
      return;
    case 5:
      player.m_Values[2] = m_Values[2];
      player.m_Values[3] = m_Values[3];
      return;
    case 6:
      player.m_Output = m_Output;
      return;
    case 8:
      // The whole block: no id, the value, the rest as a fresh update holds it.
      sub = STeamPlayerSubInfo();
      sub.m_Value = m_Sub.m_Value;
      return;
    case 9:
      // From here on the id is stored along with the changed field, but unlike kind 8 the rest of
      // the block is not reset.
      sub.m_ID = m_Sub.m_ID;
      sub.m_Level = m_Sub.m_Level;
      return;
    case 10:
      sub.m_ID = m_Sub.m_ID;
      sub.m_Values[0] = m_Sub.m_Values[0];
      return;
    case 11:
      sub.m_ID = m_Sub.m_ID;
      sub.m_Values[0] = m_Sub.m_Values[0];
      sub.m_Values[1] = m_Sub.m_Values[1];
      return;
    case 12:
      sub.m_ID = m_Sub.m_ID;
      sub.m_Values[2] = m_Sub.m_Values[2];
      return;
    case 13:
      sub.m_ID = m_Sub.m_ID;
      sub.m_Values[2] = m_Sub.m_Values[2];
      sub.m_Values[3] = m_Sub.m_Values[3];
      return;
    default:
      return;
  }
}

void STeamScenePlayerPos::Serialize(CSerializer& ar) { SerializeFields(ar, m_PlayerID, m_X, m_Y); }

void STeamRoomReadyNotify::Serialize(CSerializer& ar) { SerializeFields(ar, m_PlayerID, m_bReady, m_Name); }

void STeamRoomReadyReturn::Serialize(CSerializer& ar) { SerializeFields(ar, m_Result); }

void STeamAttackCore::Serialize(CSerializer& ar) {
  if (ar.IsStoring()) {
    // The count is one byte, so at most the first 255 pairs, in the container's order, are sent.
    uint8_t count = static_cast<uint8_t>(std::min<size_t>(m_Output.size(), 255));
    ar << count;
    auto it = m_Output.begin();
    for (uint8_t i = 0; i < count; ++i, ++it) {
      // The key of a stored pair is const, while SerializeFields takes variables it can also read
      // into, hence the local copies.
      uint32_t id = it->first;
      uint32_t value = it->second;
      SerializeFields(ar, id, value);
    }
    return;
  }
  m_Output.clear();
  uint8_t count = 0;
  ar >> count;
  // However large the count is, at most kTeamSlotCount pairs are taken.
  const int pairs = std::min<int>(count, kTeamSlotCount);
  for (int i = 0; i < pairs && !ar.IsFailed(); ++i) {
    uint32_t id = 0;
    uint32_t value = 0;
    SerializeFields(ar, id, value);
    // A pair is stored only once both halves were read. If an id comes twice, the later value
    // replaces the earlier one.
    if (!ar.IsFailed()) m_Output[id] = value;
  }
}
