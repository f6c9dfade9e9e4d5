#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ArchiveNet.h"
#include "game/protocol/ItemRecords.h"

// Item panels, item moves and uses, equipment strengthening and gems.
constexpr uint16_t NMSG_C_GS_ApplyPanelItem = 30302;
constexpr uint16_t NMSG_C_GS_Item_ChangePos = 30303;
constexpr uint16_t NMSG_C_GS_Item_MovePos = 30304;
constexpr uint16_t NMSG_C_GS_Item_Destroy = 30306;
constexpr uint16_t NMSG_C_GS_Item_UseItem = 30314;
constexpr uint16_t NMSG_C_GS_Item_PanelSort = 30317;
constexpr uint16_t NMSG_C_GS_Item_ChangeFashionDress = 30322;
constexpr uint16_t NMSG_C_GS_RefineEquip = 30330;
constexpr uint16_t NMSG_C_GS_RefineAllEquip = 30331;  // every worn item of the role
constexpr uint16_t NMSG_C_GS_AskItemInfo = 30332;
constexpr uint16_t NMSG_C_GS_EquipCompose = 30333;
constexpr uint16_t NMSG_C_GS_EquipUpStar = 30334;
constexpr uint16_t NMSG_C_GS_EquipSmelt = 30808;
constexpr uint16_t NMSG_C_GS_EquipBeSetInfo = 30912;
constexpr uint16_t NMSG_C_GS_GemTakeOffInfo = 30913;
constexpr uint16_t NMSG_C_GS_GemCarveInfo = 30914;
constexpr uint16_t NMSG_C_GS_GemCompose = 30915;
constexpr uint16_t NMSG_C_GS_DoJudgeObj = 30963;
constexpr uint16_t NMSG_C_GS_ItemInfoRequest = 30192;
constexpr uint16_t NMSG_GS_C_ITEM_ApplyPanelItemReturn = 35302;
constexpr uint16_t NMSG_GS_C_ITEM_UpdatePanelItem = 35303;
constexpr uint16_t NMSG_GS_C_ITEM_ChangePanelSize = 35311;
constexpr uint16_t NMSG_GS_C_RefineEquipRt = 35330;
constexpr uint16_t NMSG_GS_C_AskItemListRt = 35331;
constexpr uint16_t NMSG_GS_C_ComposeEquipRt = 35332;
constexpr uint16_t NMSG_GS_C_EquipUpStarRt = 35333;
constexpr uint16_t NMSG_GS_C_EquipSmeltRt = 35913;
constexpr uint16_t NMSG_GS_C_EquipBeSetInfoRt = 36012;
constexpr uint16_t NMSG_GS_C_GemTakeOffInfoRt = 36013;
constexpr uint16_t NMSG_GS_C_GemCarveInfoRt = 36014;
constexpr uint16_t NMSG_GS_C_GemCompseInfoRt = 36015;
constexpr uint16_t NMSG_GS_C_Quaint_JudgeRt = 36063;
constexpr uint16_t NMSG_GS_C_ItemInfoResponse = 37171;

// Panel-change kinds of an item update.
constexpr uint8_t kItemChange_Add = 0;
constexpr uint8_t kItemChange_Update = 1;
constexpr uint8_t kItemChange_Remove = 2;

// Result byte of the identify reply when identify scrolls are lacking.
constexpr uint8_t kJudgeResult_NoScroll = 7;

constexpr unsigned long long kNoItemID = ~0ULL;

struct SCC2GS_ApplyPanelItem {
  void Serialize(CSerializer& ar);
  uint8_t m_Panel = 255;
};

struct SGS2CC_ApplyPanelItemReturn {
  void Serialize(CSerializer& ar);
  SGLItemPanelInfo m_PanelInfo;
  std::vector<SGLItemInfo> m_Items;
};

// One item added or replaced (whole record) or removed (id and position only).
struct SGS2CC_UpdatePanelItem {
  void Serialize(CSerializer& ar);
  uint8_t m_Change = 255;
  uint8_t m_Byte2 = 0;
  SGLItemPanelInfo m_PanelInfo;
  SGLItemInfo m_Item;
};

struct SGS2CC_ItemChangePanelSize {
  void Serialize(CSerializer& ar);
  SGLItemPanelInfo m_PanelInfo;
};

struct SCC2GS_Item_PanelSort {
  void Clear() { *this = SCC2GS_Item_PanelSort(); }
  void Serialize(CSerializer& ar);
  uint8_t m_Panel = 255;
};

struct SItemMovePosInfo {
  void Clear() { *this = SItemMovePosInfo(); }
  void Serialize(CSerializer& ar);
  unsigned long long m_ItemID = kNoItemID;
  uint8_t m_SrcPanel = 255;
  unsigned short m_SrcPos = 0;
  uint8_t m_DstPanel = 255;
  unsigned short m_DstPos = 0;
  uint8_t m_RoleGridIndex = 255;  // the player or companion whose panel is meant
};

struct SItemChangePosInfo {
  void Clear() { *this = SItemChangePosInfo(); }
  void Serialize(CSerializer& ar);
  unsigned long long m_ItemID1 = kNoItemID;
  unsigned long long m_ItemID2 = kNoItemID;
  uint8_t m_Panel1 = 255;
  unsigned short m_Pos1 = 0;
  uint8_t m_Panel2 = 255;
  unsigned short m_Pos2 = 0;
  uint8_t m_RoleGridIndex = 255;
};

struct SItemDestroy {
  void Clear() { *this = SItemDestroy(); }
  void Serialize(CSerializer& ar);
  unsigned long long m_ItemID = kNoItemID;
  uint8_t m_Panel = 255;
  unsigned short m_Pos = 0xFFFF;
};

struct SCC2GS_Item_MovePos {
  void Clear() { m_Info.Clear(); }
  void Serialize(CSerializer& ar) { m_Info.Serialize(ar); }
  SItemMovePosInfo m_Info;
};

struct SCC2GS_Item_ChangePos {
  void Clear() { m_Info.Clear(); }
  void Serialize(CSerializer& ar) { m_Info.Serialize(ar); }
  SItemChangePosInfo m_Info;
};

struct SCC2GS_Item_Destroy {
  void Clear() { m_Info.Clear(); }
  void Serialize(CSerializer& ar) { m_Info.Serialize(ar); }
  SItemDestroy m_Info;
};

struct SCC2GS_Item_UseItem {
  void Clear() { *this = SCC2GS_Item_UseItem(); }
  void Serialize(CSerializer& ar);
  unsigned long long m_ItemID = kNoItemID;
  uint32_t m_BuddyExcelID = 0xFFFFFFFF;  // the companion the item is used on
};

struct SCC2GS_Item_ChangeFashionDress {
  void Clear() { *this = SCC2GS_Item_ChangeFashionDress(); }
  void Serialize(CSerializer& ar);
  int m_FashionID = 0;
};

// Item records asked for by item-table id; the purpose and list index come
// back in the reply.
struct SGLAskItemInfo {
  void Serialize(CSerializer& ar);
  uint8_t m_Purpose = 0;
  std::vector<uint32_t> m_ExcelIDs;
  uint8_t m_ListIndex = 0;
};

struct SGS2CAskItemListRt {
  void Serialize(CSerializer& ar);
  uint8_t m_Purpose = 0;  // 0 equipment compose, 1 daily task, 2 strengthening, 3 and 4 activity reward
  std::vector<SGLItemInfo> m_Items;
  uint8_t m_ListIndex = 0;
};

struct SItemInfoRequestCmd {
  void Serialize(CSerializer& ar);
  uint32_t m_LinkID = 0xFFFFFFFF;  // the id of the touched chat link
};

struct SItemInfoResponseCmd {
  void Clear() { *this = SItemInfoResponseCmd(); }
  void Serialize(CSerializer& ar);
  uint32_t m_LinkID = 0xFFFFFFFF;
  SGLItemInfo m_Item;
};

// Strengthens one item (30330) or every worn item of the role (30331).
struct S_C_GS_RefineEquip {
  void Clear() { *this = S_C_GS_RefineEquip(); }
  void Serialize(CSerializer& ar);
  unsigned long long m_ItemID = kNoItemID;
  uint8_t m_Panel = 255;
  unsigned short m_Pos = 0;
  uint8_t m_LineupPos = 255;
};

struct S_GS_C_RefineEquipRt {
  void Clear() { *this = S_GS_C_RefineEquipRt(); }
  void Serialize(CSerializer& ar);
  uint8_t m_Result = 0;
  unsigned long long m_ItemID = kNoItemID;
  uint8_t m_Panel = 255;
  unsigned short m_Pos = 0;
  uint8_t m_LineupPos = 255;
};

struct S_C_GS_EquipCompose {
  void Serialize(CSerializer& ar);
  unsigned long long m_ItemID1 = kNoItemID;
  unsigned long long m_ItemID2 = kNoItemID;
};

struct S_GS_C_ComposeEquipRt {
  void Clear() { *this = S_GS_C_ComposeEquipRt(); }
  void Serialize(CSerializer& ar);
  uint8_t m_Result = 0;
  uint8_t m_Byte2 = 255;
  unsigned short m_Value = 0;
  uint8_t m_Byte3 = 255;
  SGLItemInfo m_Item;
};

// Raise the star of, dismantle or identify one item.
struct S_C_GS_EquipUpStar {
  void Serialize(CSerializer& ar);
  unsigned long long m_ItemID = kNoItemID;
};
struct S_C_GS_EquipSmelt {
  void Serialize(CSerializer& ar);
  unsigned long long m_ItemID = kNoItemID;
};
struct SCC2GS_DoJudgeObj {
  void Serialize(CSerializer& ar);
  unsigned long long m_ItemID = kNoItemID;
};

struct S_GS_C_EquipUpStarRt {
  void Serialize(CSerializer& ar);
  // Copies the star fields into the item on success.
  void ApplyTo(SGLItemInfo& item) const;
  uint8_t m_Result = 0;
  uint32_t m_StarValue3 = 0;
  int m_StarValue1 = 0;
  int m_StarValue2 = 0;
  uint8_t m_StarByte = 0;
  unsigned short m_StarLevel = 0;
  unsigned long long m_ItemID = kNoItemID;
};

struct SGS2CC_EquipSmeltRt {
  void Clear() { *this = SGS2CC_EquipSmeltRt(); }
  void Serialize(CSerializer& ar);
  uint8_t m_Result = 0;
  unsigned long long m_ItemID = kNoItemID;
  SGLItemInfo m_Item;  // what the dismantling gave
};

struct SGS2CC_DoJudgeObjRt {
  void Serialize(CSerializer& ar);
  uint8_t m_Result = 0;  // 1 success, 7 not enough identify scrolls
  SGLItemInfo m_Item;
};

struct SCC2GS_EquipBeSetInfo {
  void Serialize(CSerializer& ar);
  unsigned long long m_ItemID = kNoItemID;
  unsigned long long m_GemItemID = kNoItemID;
  uint8_t m_Hole = 255;
  uint8_t m_Hidden = 0;  // not on the wire
};

// The inlay reply; the gems after the inlay are only read.
struct SGS2CC_EquipBeSetInfoRt {
  void Serialize(CSerializer& ar);
  unsigned long long m_ItemID = kNoItemID;
  uint8_t m_Result = 0;
  uint8_t m_Hole = 255;
  SGLEquipGemInfo m_Gem;
  std::vector<SGLEquipGemInfo> m_Gems;
  uint32_t m_Hidden1 = 0xFFFFFFFF;  // not on the wire
  uint8_t m_Hidden2 = 0;            // not on the wire
};

struct SCC2GS_GemTakeOffInfo {
  void Serialize(CSerializer& ar);
  unsigned long long m_ItemID = kNoItemID;
  uint8_t m_Hole = 255;
};

// The take-off reply; the gems after the take-off are only read.
struct SCC2GS_GemTakeOffInfoRt {
  void Serialize(CSerializer& ar);
  unsigned long long m_ItemID = kNoItemID;
  uint8_t m_Hole = 255;
  uint8_t m_Result = 0;
  std::vector<SGLEquipGemInfo> m_Gems;
};

struct SGS2CC_GemCarveInfo {
  void Serialize(CSerializer& ar);
  unsigned long long m_ItemID = kNoItemID;
  unsigned long long m_ItemID2 = kNoItemID;  // not on the wire
};

struct SGS2CC_GemCarveInfoRt {
  void Serialize(CSerializer& ar);
  uint8_t m_Result = 0;
  uint8_t m_CarveElement = 0;  // 1 to 5
};

struct SCC2GS_ComposeInfo {
  void Serialize(CSerializer& ar);
  unsigned long long m_ItemID = kNoItemID;
  uint8_t m_Count = 0;
};

struct SGS2CC_GemCompose {
  void Serialize(CSerializer& ar);
  std::vector<SCC2GS_ComposeInfo> m_Stacks;
  unsigned long long m_ResultItemID = kNoItemID;
};

struct SGS2CC_GemCompseInfoRt {
  void Serialize(CSerializer& ar);
  uint8_t m_Result = 0;
};
