/*
 * Moves a companion result whose kind and flag, sent at the front, decide how much follows.
 */
#include "game/protocol/BuddySpermRecords.h"

#include "game/net/ArchiveContainers.h"
#include "game/protocol/WireFields.h"

void SBuddySpermCmd::Clear() {
  m_Kind = 0;
  m_SubKind = 0;
  m_ID = 0xFFFFFFFF;
  m_Values[0] = m_Values[1] = m_Values[2] = 0;
  m_Byte = 0;
  m_Buddy.Clear();
  m_Buddies.clear();
  m_Flag = 0;
  m_Trailing = 0;
}

void SBuddySpermCmd::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Kind, m_ID, m_Flag, m_SubKind);
  // Kind 3 with flag 0 stops after four fields and leaves m_Buddies as it was; kind 1 with flag 0
  // still carries its companion.
  if (m_Kind == kBuddySperm_List && m_Flag == 0) return;
  SerializeFields(ar, m_Trailing, m_Values[0], m_Values[1], m_Values[2], m_Byte);
  if (m_Kind == kBuddySperm_List) {
    if (!ar.IsStoring()) m_Buddies.clear();
    SerializeList<unsigned short>(ar, m_Buddies);
  } else {
    m_Buddy.Serialize(ar);
  }
}
