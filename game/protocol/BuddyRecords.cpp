/*
 * Moves companion requests, changes and dice results through the serializer, with the operation of
 * a change selecting its payload.
 */
#include "game/protocol/BuddyRecords.h"

#include "game/protocol/WireFields.h"

void S_C_GS_Buddy::Serialize(CSerializer& ar) { SerializeFields(ar, m_Operation, m_BuddyID); }

// Fields go die by die, not array by array: both values and the byte of die 0, then those of die
// 1. Sending whole arrays would change the order.
void S_GS_C_BuddyOpenDiceRt::Serialize(CSerializer& ar) {
  for (int i = 0; i < kDiceCount; ++i) {
    SerializeFields(ar, m_DiceValues1[i], m_DiceValues2[i], m_DiceBytes[i]);
  }
  SerializeList<uint8_t>(ar, m_Texts);
}

void S_GS_C_Buddy::Clear() {
  m_Operation = 0;
  m_CountByte = 0;
  m_Buddy.Clear();
  m_Buddies.clear();
}

void S_GS_C_Buddy::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_OtherPlayer, m_Operation, m_CountByte);
  // Reading fills only the selected member; the other keeps its old contents unless Clear ran
  // first.
  switch (m_Operation) {
    case eBuddyOp_Add:
    case eBuddyOp_Remove:
    case eBuddyOp_Update:
      SerializeValue(ar, m_Buddy);
      break;
    case eBuddyOp_All:
      SerializeList<uint8_t>(ar, m_Buddies);
      break;
    default:
      break;
  }
}

void S_GS_C_Buddy_Do_DiceRt::Serialize(CSerializer& ar) { SerializeFields(ar, m_Byte, m_Buddy); }
