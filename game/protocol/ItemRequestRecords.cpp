/*
 * Lays out the client's item requests, such as moving, using, refining, composing and setting
 * gems, and the server's replies. Requests name items by id, some with panel and position; replies
 * carry a result, a whole item through SGLItemInfo::Serialize, or both. Gem lists that come from
 * the server alone go through ReadServerGems, and a star-up reply is copied into an item by
 * ApplyTo. The order of the arguments is the wire order, and it differs even between similar
 * messages.
 */
#include "game/protocol/ItemRequestRecords.h"

#include "game/net/ArchiveContainers.h"
#include "game/protocol/WireFields.h"

namespace {

// Gem lists that only the server sends: read with their `int` count, never
// written.
void ReadServerGems(CSerializer& ar, std::vector<SGLEquipGemInfo>& gems) {
  if (!ar.IsStoring()) {
    // The count is an int here, while an item's own gem list uses one byte. Entries are appended
    // to what the list already holds.
    SerializeList<int>(ar, gems);
  }
}

}  // namespace

void SCC2GS_ApplyPanelItem::Serialize(CSerializer& ar) { SerializeFields(ar, m_Panel); }

// Each item is read into a freshly constructed record.
void SGS2CC_ApplyPanelItemReturn::Serialize(CSerializer& ar) {
  // The panel header goes first, so a reader knows which panel the items belong to.
  m_PanelInfo.Serialize(ar);
  SerializeList<unsigned short>(ar, m_Items);
}

void SGS2CC_UpdatePanelItem::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Change, m_Byte2);
  m_PanelInfo.Serialize(ar);
  // The change read above selects the body: an addition or update brings the whole item, a removal
  // its id and position, and other values nothing. After a removal the remaining fields of m_Item
  // are whatever they were before.
  if (m_Change == kItemChange_Add || m_Change == kItemChange_Update) {
    m_Item.Serialize(ar);
  } else if (m_Change == kItemChange_Remove) {
    SerializeFields(ar, m_Item.m_ItemID, m_Item.m_Pos);
  }
}

void SGS2CC_ItemChangePanelSize::Serialize(CSerializer& ar) { m_PanelInfo.Serialize(ar); }

void SCC2GS_Item_PanelSort::Serialize(CSerializer& ar) { SerializeFields(ar, m_Panel); }

void SItemMovePosInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_ItemID, m_SrcPanel, m_SrcPos, m_DstPanel, m_DstPos, m_RoleGridIndex);
}

void SItemChangePosInfo::Serialize(CSerializer& ar) {
  // Unlike a move, this names two items, and both ids travel ahead of the two panel and position
  // pairs.
  SerializeFields(ar, m_ItemID1, m_ItemID2, m_Panel1, m_Pos1, m_Panel2, m_Pos2, m_RoleGridIndex);
}

void SItemDestroy::Serialize(CSerializer& ar) { SerializeFields(ar, m_ItemID, m_Panel, m_Pos); }

void SCC2GS_Item_UseItem::Serialize(CSerializer& ar) { SerializeFields(ar, m_ItemID, m_BuddyExcelID); }

void SCC2GS_Item_ChangeFashionDress::Serialize(CSerializer& ar) { SerializeFields(ar, m_FashionID); }

void SGLAskItemInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Purpose);
  SerializeList<int>(ar, m_ExcelIDs);
  // The index stands behind the list, so it is reached only after the whole list has been read.
  SerializeFields(ar, m_ListIndex);
}

// Each item is read into a freshly constructed record, so nothing one item
// carries leaks into the next.
void SGS2CAskItemListRt::Serialize(CSerializer& ar) {
  // The reply has the same frame as the request, purpose in front and list index behind, with
  // whole items in place of table ids.
  SerializeFields(ar, m_Purpose);
  SerializeList<int>(ar, m_Items);
  SerializeFields(ar, m_ListIndex);
}

void SItemInfoRequestCmd::Serialize(CSerializer& ar) { SerializeFields(ar, m_LinkID); }

void SItemInfoResponseCmd::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_LinkID);
  m_Item.Serialize(ar);
}

void S_C_GS_RefineEquip::Serialize(CSerializer& ar) { SerializeFields(ar, m_ItemID, m_Panel, m_Pos, m_LineupPos); }

void S_GS_C_RefineEquipRt::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Result, m_ItemID, m_Panel, m_Pos, m_LineupPos);
}

void S_C_GS_EquipCompose::Serialize(CSerializer& ar) { SerializeFields(ar, m_ItemID1, m_ItemID2); }

void S_GS_C_ComposeEquipRt::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Result, m_Byte2, m_Value, m_Byte3);
  // The item is read whatever the result says, so a refusal has to carry a complete item as well.
  m_Item.Serialize(ar);
}

void S_C_GS_EquipUpStar::Serialize(CSerializer& ar) { SerializeFields(ar, m_ItemID); }

void S_C_GS_EquipSmelt::Serialize(CSerializer& ar) { SerializeFields(ar, m_ItemID); }

void SCC2GS_DoJudgeObj::Serialize(CSerializer& ar) { SerializeFields(ar, m_ItemID); }

void S_GS_C_EquipUpStarRt::Serialize(CSerializer& ar) {
  // The star fields travel in another order here than inside SGLItemInfo, where the star level
  // comes first.
  SerializeFields(ar, m_Result, m_StarValue3, m_StarValue1, m_StarValue2, m_StarByte, m_StarLevel, m_ItemID);
}

void S_GS_C_EquipUpStarRt::ApplyTo(SGLItemInfo& item) const {
  // Any result but 1 leaves the item as it is. The ids are not compared, so the caller has to pass
  // the item that m_ItemID names.
  if (m_Result != 1) {
    return;
  }
  item.m_StarValue3 = m_StarValue3;
  item.m_StarValue1 = m_StarValue1;
  item.m_StarValue2 = m_StarValue2;
  item.m_StarByte = m_StarByte;
  item.m_StarLevel = m_StarLevel;
}

void SGS2CC_EquipSmeltRt::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Result, m_ItemID);
  m_Item.Serialize(ar);
}

void SGS2CC_DoJudgeObjRt::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Result);
  m_Item.Serialize(ar);
}

void SCC2GS_EquipBeSetInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_ItemID, m_GemItemID, m_Hole); }

void SGS2CC_EquipBeSetInfoRt::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_ItemID, m_Result, m_Hole);
  // The single gem travels whatever the result, ahead of the server's gem list.
  m_Gem.Serialize(ar);
  ReadServerGems(ar, m_Gems);
}

void SCC2GS_GemTakeOffInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_ItemID, m_Hole); }

void SCC2GS_GemTakeOffInfoRt::Serialize(CSerializer& ar) {
  // The hole comes before the result, the reverse of SGS2CC_EquipBeSetInfoRt, so the two layouts
  // are not interchangeable.
  SerializeFields(ar, m_ItemID, m_Hole, m_Result);
  ReadServerGems(ar, m_Gems);
}

void SGS2CC_GemCarveInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_ItemID); }

// The reply holds no item id, so the receiver has to know from its own request which item was
// carved.
void SGS2CC_GemCarveInfoRt::Serialize(CSerializer& ar) { SerializeFields(ar, m_Result, m_CarveElement); }

void SCC2GS_ComposeInfo::Serialize(CSerializer& ar) { SerializeFields(ar, m_ItemID, m_Count); }

void SGS2CC_GemCompose::Serialize(CSerializer& ar) {
  // The one-byte count limits a message to 255 stacks, and the result id follows the last of them.
  SerializeList<uint8_t>(ar, m_Stacks);
  SerializeFields(ar, m_ResultItemID);
}

void SGS2CC_GemCompseInfoRt::Serialize(CSerializer& ar) { SerializeFields(ar, m_Result); }
