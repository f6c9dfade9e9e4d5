/*
 * Raises worn equipment by refining levels and by stars, and makes the stones that stars consume.
 * Each handler reads its request, finds the item among the worn ones, checks the limits and the
 * purse, then changes the item and the world's silver directly. The replies follow a fixed order:
 * item changes, then the silver left if anything succeeded, then the result. An unreadable request
 * gets no reply, while a refused one still gets its result message.
 */
#include "tools/sample/servers/SampleGameStrengthen.h"

#include <algorithm>
#include <string>

#include "game/data/TextConvert.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleItemForm.h"

namespace sample {
namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr uint8_t kRolePlace = 0;
constexpr unsigned short kTopStarLevel = 70;
constexpr unsigned short kAdvancedFrom = 42;
constexpr int kStarValueStep = 3;
constexpr uint32_t kStarFeeStep = 50;

// Worn items and bag stones alike are reported under sub-index 0.
std::pair<uint16_t, nettest::Bytes> Changed(uint8_t change, const SGLItemInfo& item) {
  return ServerItemChange(change, kRolePlace, item);
}

SGLItemInfo* FindWorn(const SStrengthenWorld& world, unsigned long long id) {
  auto found = std::find_if(world.m_Worn.begin(), world.m_Worn.end(),
                            [id](const SGLItemInfo& item) { return item.m_ItemID == id; });
  return found != world.m_Worn.end() ? &*found : nullptr;
}

// One level more: its attributes grow and the next level costs more.
bool RaiseLevel(const SStrengthenWorld& world, SGLItemInfo& item, int level, Messages& changes) {
  // An item can't pass the character's level: at level 12 an item of level 12 is refused. Both
  // checks come before the first change, so a refusal leaves item, silver and messages as they
  // were. The const world does not stop the silver from being lowered.
  if (item.m_StrengthenLevel >= level || world.m_llSilver < item.m_Value2) return false;
  world.m_llSilver -= item.m_Value2;
  ++item.m_StrengthenLevel;
  for (size_t slot = 0; slot < item.m_AttrID.size(); ++slot) item.m_AttrValue[slot] += item.m_AttrGrow[slot];
  item.m_Value2 += kRefineCostStep;
  changes.push_back(Changed(kItemChange_Update, item));
  return true;
}

SGLItemInfo Stones(unsigned long long id, uint32_t excelID, int icon, const char* nameUtf8, uint8_t count) {
  SGLItemInfo item;
  item.m_ItemID = id;
  item.m_ExcelID = excelID;
  item.m_Kind = kItemKind_Goods;
  item.m_SubKind = 2;
  item.m_Panel = 0;
  // The cell follows from the id, 101 giving cell 0, so ids must start at 101 and differ from one
  // another.
  item.m_Pos = static_cast<uint16_t>(id - 101);
  item.m_strName = UTF8ToGB18030(nameUtf8);
  item.m_Icon = static_cast<uint32_t>(icon);
  item.m_Quality = excelID == kPrimaryStarStone ? 4 : 5;
  item.m_StackCount = count;
  return item;
}

// Takes count stones of the table id from the bag's stacks, in bag order.
bool TakeStones(const SStrengthenWorld& world, uint32_t excelID, int count, Messages& changes) {
  std::vector<SGLItemInfo>& bag = world.m_Bag;
  int held = 0;
  for (const SGLItemInfo& item : bag) held += item.m_ExcelID == excelID ? item.m_StackCount : 0;
  // The stacks are totalled first so that a shortage takes nothing. With stacks of 3 and 5 and a
  // need of 4, the first is removed and the second updated to 4. A need of 0 succeeds without a
  // change.
  if (held < count) return false;
  for (auto it = bag.begin(); it != bag.end() && count > 0;) {
    if (it->m_ExcelID != excelID) {
      ++it;
      continue;
    }
    const int taken = std::min<int>(count, it->m_StackCount);
    count -= taken;
    it->m_StackCount = static_cast<uint8_t>(it->m_StackCount - taken);
    if (it->m_StackCount == 0) {
      changes.push_back(Changed(kItemChange_Remove, *it));
      it = bag.erase(it);
    } else {
      changes.push_back(Changed(kItemChange_Update, *it));
      ++it;
    }
  }
  return true;
}

}  // namespace

std::pair<uint16_t, nettest::Bytes> SampleSilverUpdate(const nettest::SGameScript& script, long long silver) {
  SActPlayerInfo update;
  update.m_UpdateType = ePlayerInfo_Fields;
  update.m_CharInfo.m_GlobalID = script.character.globalID;
  update.m_UpdateFlags.SetFlag(ePlayerField_Currency);
  update.m_CharInfo.m_Currency.m_llMoney = silver;
  // Silver comes from the argument but ingots from the script, and one flag covers both. A caller
  // that spends ingots must lower them before asking for this message, as OnSampleLightLevel4
  // does.
  update.m_CharInfo.m_Currency.m_llPoint = script.character.ingots;
  return {NMSG_GS_C_PlayerInfo, ServerPayload(update)};
}

std::vector<SGLItemInfo> SampleStarStones() {
  return {Stones(kPrimaryStonesID, kPrimaryStarStone, kPrimaryStoneIcon, "初级升星石", kPrimaryStoneStacks[0]),
          Stones(kMorePrimaryStonesID, kPrimaryStarStone, kPrimaryStoneIcon, "初级升星石", kPrimaryStoneStacks[1]),
          Stones(kAdvancedStonesID, kAdvancedStarStone, kAdvancedStoneIcon, "高级升星石", 1)};
}

Messages OnSampleRefine(SStrengthenWorld world, const nettest::SGameScript& script, const nettest::SClientMsg& msg) {
  S_C_GS_RefineEquip request;
  if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "refine", __FILE__, __LINE__)) {
    return {};
  }
  S_GS_C_RefineEquipRt answer;
  answer.m_ItemID = request.m_ItemID;
  answer.m_Panel = request.m_Panel;
  answer.m_Pos = request.m_Pos;
  answer.m_LineupPos = request.m_LineupPos;
  Messages replies;
  const int level = script.character.level;
  if (msg.id == NMSG_C_GS_RefineAllEquip) {
    for (SGLItemInfo& item : world.m_Worn) {
      // Each worn item gains at most one level per request, in list order. An item the purse can't
      // pay for is passed over and a cheaper one after it may still rise; one success is enough
      // for result 1.
      if (RaiseLevel(world, item, level, replies)) answer.m_Result = 1;
    }
  } else if (SGLItemInfo* item = FindWorn(world, request.m_ItemID)) {
    answer.m_Result = RaiseLevel(world, *item, level, replies) ? 1 : 0;
  }
  if (answer.m_Result == 1) replies.push_back(SampleSilverUpdate(script, world.m_llSilver));
  replies.push_back({NMSG_GS_C_RefineEquipRt, ServerPayload(answer)});
  return replies;
}

Messages OnSampleUpStar(SStrengthenWorld world, const nettest::SGameScript& script, const nettest::SClientMsg& msg) {
  S_C_GS_EquipUpStar request;
  if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "star-up", __FILE__, __LINE__)) {
    return {};
  }
  S_GS_C_EquipUpStarRt answer;
  answer.m_ItemID = request.m_ItemID;
  SGLItemInfo* item = FindWorn(world, request.m_ItemID);
  Messages replies;
  // The fee is checked before TakeStones, because that call spends the stones and nothing gives
  // them back. The last step possible is from star 69 to 70.
  if (item != nullptr && item->m_StarLevel < kTopStarLevel && world.m_llSilver >= item->m_StarValue3) {
    // The star before the step decides: going from 41 to 42 still takes primary stones, going from
    // 42 to 43 advanced ones.
    const uint32_t stone = item->m_StarLevel < kAdvancedFrom ? kPrimaryStarStone : kAdvancedStarStone;
    if (TakeStones(world, stone, item->m_StarByte, replies)) {
      world.m_llSilver -= item->m_StarValue3;
      ++item->m_StarLevel;
      // The old next value becomes the current one, so this must come before the increase: 10 and
      // 13 turn into 13 and 16. The fee just paid grows by 50 for the next star, while the stone
      // count m_StarByte stays the same.
      item->m_StarValue1 = item->m_StarValue2;
      item->m_StarValue2 += kStarValueStep;
      item->m_StarValue3 += kStarFeeStep;
      replies.push_back(Changed(kItemChange_Update, *item));
      replies.push_back(SampleSilverUpdate(script, world.m_llSilver));
      answer.m_Result = 1;
      answer.m_StarValue3 = item->m_StarValue3;
      answer.m_StarValue1 = item->m_StarValue1;
      answer.m_StarValue2 = item->m_StarValue2;
      answer.m_StarByte = item->m_StarByte;
      answer.m_StarLevel = item->m_StarLevel;
    }
  }
  replies.push_back({NMSG_GS_C_EquipUpStarRt, ServerPayload(answer)});
  return replies;
}

}  // namespace sample
