/*
 * Answers item requests against the bag, worn list and silver in the world it is handed. The
 * inherit and smelt handlers read the request, find the items by id and refuse before changing
 * anything. On success they write the removal messages, alter the lists and finish with the result
 * message. The spare weapon built here is bag equipment for slot 0, so it can be used for either
 * request.
 */
#include "tools/sample/servers/SampleGameCompose.h"

#include <algorithm>
#include <string>

#include "game/data/TextConvert.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleItemDialogs.h"
#include "tools/sample/tree/SampleItemTips.h"

namespace sample {
namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr uint8_t kComposeRolePlace = 0;
constexpr uint8_t kComposeBagPanel = 0;
constexpr uint8_t kComposeWornPanel = 5;
constexpr uint8_t kComposePurpose = 0;
constexpr uint32_t kEmptyGem = 0xFFFFFFFF;

// False means the payload did not read as the record. The message handlers then send nothing,
// whereas a refusal still gets a result message.
template <class T>
bool ReadComposeRequest(T& record, const nettest::SClientMsg& msg) {
  return ReadFromSerializeBufferEx(record, msg.payload.data(), msg.payload.size(), "sample compose", __FILE__, __LINE__);
}

// The length of m_Gems counts places, not gems, so each id is compared with the empty mark; an
// empty list holds none.
bool HoldsGem(const SGLItemInfo& item) {
  return std::any_of(item.m_Gems.begin(), item.m_Gems.end(),
                     [](const SGLEquipGemInfo& gem) { return gem.m_GemID != kEmptyGem; });
}

std::vector<SGLItemInfo>::iterator Find(std::vector<SGLItemInfo>& list, unsigned long long id) {
  return std::find_if(list.begin(), list.end(), [id](const SGLItemInfo& item) { return item.m_ItemID == id; });
}

// What smelting gives: a piece of jade.
SGLItemInfo SmeltGain() {
  SGLItemInfo item;
  item.m_ItemID = kSmeltGainID;
  item.m_ExcelID = 30000 + static_cast<uint32_t>(kSmeltGainID);
  item.m_Kind = kItemKind_Gem;
  item.m_Panel = kComposeBagPanel;
  // Ids count from 101 at position 0, so 112 lands at position 11, next to the spare weapon's 10.
  item.m_Pos = static_cast<uint16_t>(kSmeltGainID - 101);
  item.m_strName = UTF8ToGB18030("碎玉");
  item.m_strDesc = UTF8ToGB18030("生命 +20");
  item.m_Icon = static_cast<uint32_t>(kBlueGemIcon);
  item.m_Quality = 2;
  item.m_StackCount = 1;
  return item;
}

}  // namespace

SGLItemInfo SampleSpareWeapon(uint32_t profession) {
  SGLItemInfo item;
  item.m_ItemID = kSpareWeaponID;
  item.m_ExcelID = 30000 + static_cast<uint32_t>(kSpareWeaponID);
  item.m_Kind = kItemKind_Equip;
  item.m_Panel = kComposeBagPanel;
  item.m_Pos = static_cast<uint16_t>(kSpareWeaponID - 101);
  item.m_strName = UTF8ToGB18030("青钢剑");
  item.m_strDesc = UTF8ToGB18030("寻常的青钢长剑。");
  item.m_Icon = static_cast<uint32_t>(kDragonBladeIcon);
  item.m_EquipSlot = 0;
  item.m_Quality = 3;
  item.m_Profession = profession;
  item.m_AttrID[0] = kSampleAttack;
  item.m_AttrValue[0] = 90;
  item.m_AttrGrow[0] = 8;
  item.m_Gems.resize(2);
  item.m_Value3 = kSpareSmeltCost;
  item.m_Priced = 1;
  item.m_BasePrice = 400;
  item.m_SalePrice = 200;
  return item;
}

Messages OnSampleAskItems(SStrengthenWorld world, const nettest::SClientMsg& msg) {
  SGLAskItemInfo request;
  if (!ReadComposeRequest(request, msg)) return {};
  SServerAskedItems answer;
  answer.m_Purpose = request.m_Purpose;
  answer.m_ListIndex = request.m_ListIndex;
  // The linked items are the bag's items of those table ids.
  for (uint32_t excelID : request.m_ExcelIDs) {
    // Matches follow the order of the ids asked; an id asked twice adds its items twice, and an
    // unknown id adds none.
    for (const SGLItemInfo& item : world.m_Bag) {
      if (item.m_ExcelID == excelID) answer.m_Items.push_back(item);
    }
  }
  if (request.m_Purpose != kComposePurpose) return {};
  return {{NMSG_GS_C_AskItemListRt, ServerPayload(std::move(answer))}};
}

Messages OnSampleCompose(SStrengthenWorld world, const nettest::SClientMsg& msg) {
  S_C_GS_EquipCompose request;
  if (!ReadComposeRequest(request, msg)) return {};
  SServerComposeResult answer;
  const auto worn = Find(world.m_Worn, request.m_ItemID1);
  const auto spare = Find(world.m_Bag, request.m_ItemID2);
  // The end tests come first because the later ones dereference both iterators. A spare with gems
  // is refused, as its gems would be overwritten below.
  if (worn == world.m_Worn.end() || spare == world.m_Bag.end() || spare->m_Kind != kItemKind_Equip ||
      spare->m_EquipSlot != worn->m_EquipSlot || HoldsGem(*spare)) {
    return {{NMSG_GS_C_ComposeEquipRt, ServerPayload(std::move(answer))}};
  }
  SGLItemInfo result = *spare;
  result.m_StarLevel = std::max(result.m_StarLevel, worn->m_StarLevel);
  result.m_StarValue1 = std::max(result.m_StarValue1, worn->m_StarValue1);
  result.m_Gems = worn->m_Gems;
  // The gap must be taken before the next line raises the result's level, or it would be zero.
  // Passing level 3 on to a level 0 item with attack 90 and growth 8 gives 90 + 8 * 3 = 114; a
  // spare already at the worn level or above grows by nothing.
  const int levels = std::max(0, worn->m_StrengthenLevel - result.m_StrengthenLevel);
  result.m_StrengthenLevel = std::max(result.m_StrengthenLevel, worn->m_StrengthenLevel);
  for (size_t slot = 0; slot < result.m_AttrID.size(); ++slot) result.m_AttrValue[slot] += result.m_AttrGrow[slot] * levels;
  result.m_Panel = kComposeWornPanel;
  result.m_Pos = result.m_EquipSlot;
  // Both removals are written while the iterators still point at the items; the erasures below
  // invalidate them.
  Messages replies = {ServerItemChange(kItemChange_Remove, kComposeRolePlace, *worn),
                      ServerItemChange(kItemChange_Remove, 0, *spare)};
  world.m_Worn.erase(worn);
  world.m_Bag.erase(spare);
  world.m_Worn.push_back(result);
  replies.push_back(ServerItemChange(kItemChange_Add, kComposeRolePlace, result));
  answer.m_Result = 1;
  answer.m_Item = result;
  replies.push_back({NMSG_GS_C_ComposeEquipRt, ServerPayload(std::move(answer))});
  return replies;
}

Messages OnSampleSmelt(SStrengthenWorld world, const nettest::SGameScript& script, const nettest::SClientMsg& msg) {
  S_C_GS_EquipSmelt request;
  if (!ReadComposeRequest(request, msg)) return {};
  SServerSmeltResult answer;
  answer.m_ItemID = request.m_ItemID;
  const auto item = Find(world.m_Bag, request.m_ItemID);
  if (item == world.m_Bag.end() || item->m_Kind != kItemKind_Equip || HoldsGem(*item) ||
      world.m_llSilver < static_cast<long long>(item->m_Value3)) {
    return {{NMSG_GS_C_EquipSmeltRt, ServerPayload(std::move(answer))}};
  }
  world.m_llSilver -= item->m_Value3;
  Messages replies = {ServerItemChange(kItemChange_Remove, 0, *item)};
  world.m_Bag.erase(item);
  SGLItemInfo gain = SmeltGain();
  // Searched for after the erasure, which would have invalidated an iterator taken earlier. The
  // gain has one fixed id, so a second smelt raises the stack of the first.
  const auto held = Find(world.m_Bag, gain.m_ItemID);
  if (held != world.m_Bag.end()) {
    held->m_StackCount = static_cast<uint8_t>(held->m_StackCount + 1);
    // Copies the stack back so that the update and the result both carry the raised count.
    gain = *held;
    replies.push_back(ServerItemChange(kItemChange_Update, 0, gain));
  } else {
    world.m_Bag.push_back(gain);
    replies.push_back(ServerItemChange(kItemChange_Add, 0, gain));
  }
  replies.push_back(SampleSilverUpdate(script, world.m_llSilver));
  answer.m_Result = 1;
  answer.m_Item = gain;
  replies.push_back({NMSG_GS_C_EquipSmeltRt, ServerPayload(std::move(answer))});
  return replies;
}

// An unreadable request also gives 0. Nothing is stored here; keeping the id is left to the
// caller.
int32_t OnSampleChangeDress(const nettest::SClientMsg& msg) {
  SCC2GS_Item_ChangeFashionDress request;
  return ReadComposeRequest(request, msg) ? request.m_FashionID : 0;
}

}  // namespace sample
