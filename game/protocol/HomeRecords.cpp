/*
 * Lays out the home messages: the wish tree with its pets, the seeds, the pets' speech and their
 * rewards. The larger records are built from smaller ones that have their own Serialize, so a
 * change to a pet or reward line also changes the messages that hold it.
 */
#include "game/protocol/HomeRecords.h"

#include "game/protocol/WireFields.h"

void SHomePetInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Slot, m_PetKind, m_Growth, m_GrowthTarget, m_bFlag, m_Value5, m_Value6, m_Value7, m_Text);
}

void SPlayerWishTreeInfoCmd::SWishTreeInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Value1, m_Value2, m_Text1, m_Text2, m_Value5, m_bFlag, m_Value7, m_Value8, m_Value9);
}

void SPlayerWishTreeInfoCmd::Serialize(CSerializer& ar) {
  // This method hides the one in SCmdHeader, so without the explicit call the header would drop
  // out of the message.
  SCmdHeader::Serialize(ar);
  SerializeFields(ar, m_FirstInt, m_Slot, m_bShow, m_bData, m_Value4, m_HarvestAmount, m_HarvestKind, m_Text1, m_Text2,
                   m_ReleasesLeft);
  SerializeCountedList(ar, m_nWishCount, m_Wishes);
  SerializeFields(ar, m_Pets);
}

void SWishSeedInfoCmd::SWishSeedInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Text1, m_Text2, m_Value2, m_ItemID, m_bFlag, m_SeedID, m_Value6);
}

void SWishSeedInfoCmd::Serialize(CSerializer& ar) {
  SCmdHeader::Serialize(ar);
  SerializeCountedList(ar, m_nSeedCount, m_Seeds);
}

void SHomePetSpeekCmd::Serialize(CSerializer& ar) {
  // Both ids come ahead of the texts, whose count is an int.
  SerializeFields(ar, m_FirstID, m_SecondID);
  SerializeList<int>(ar, m_Texts);
}

void SHomePetRewardItemInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_Kind, m_Amount, m_Value2, m_Name); }

void SHomePetReward::Serialize(CSerializer& ar) {
  SerializeValue(ar, m_Value);
  SerializeList<int>(ar, m_Items);
}

void SHomePetRewardCmd::Serialize(CSerializer& ar) { SerializeFields(ar, m_Command, m_Reward); }
