/*
 * Serves the item requests of the sample's characters and keeps their bags, worn items and souls
 * in step with what the client is told. AddSampleBag installs the handlers; each looks up the
 * current character's SBagWorld through the shared SBagWorlds, checks the request, changes the
 * lists and returns the messages that describe the change. A request that does not fit gets an
 * empty answer and leaves the lists as they were, apart from their order. Strengthening, gems,
 * composing and souls are passed on to their own functions with the same lists. The function
 * returned at the end lets other parts of the sample give rewards.
 */
#include "tools/sample/servers/SampleGameBag.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/VipRecords.h"
#include "tools/sample/servers/SampleGameCompose.h"
#include "tools/sample/servers/SampleGameGems.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleGameSouls.h"
#include "tools/sample/servers/SampleGameStrengthen.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleItemDialogs.h"
#include "tools/sample/tree/SampleItemTips.h"

using namespace sample;

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr uint8_t kBagPanel = 0;
constexpr uint8_t kEquipPanel = 5;
constexpr uint8_t kGemInlaid = 2;
constexpr uint8_t kJudgeDone = 1;

// The bag, what the hero wears (the role world's record) and the souls, as
// the server keeps them.
struct SBagWorld {
  // These three are references, so a change made through the world is a change to the character's
  // own record, which has to outlive the world. The struct can be built in place but not assigned.
  std::vector<SGLItemInfo>& m_Bag;   // kept with the character
  std::vector<SGLItemInfo>& m_Worn;  // kept with the character
  SSampleSouls& m_Souls;             // kept with the character
  uint32_t m_Profession = 0;
  int32_t m_DressID = 0;
  unsigned long long m_NextRewardID = 500;  // the ids of rewards given
};

// Table id and cell both follow from the item id: the broadsword's own id gives cell 0, the next
// id cell 1. An id below kBroadswordID would wrap to a huge cell. The sale price is half the price
// rounded down, so a gem priced 7 sells for 3.
SGLItemInfo BagItem(unsigned long long id, uint8_t kind, const std::string& nameUtf8, int icon, uint32_t price) {
  SGLItemInfo item;
  item.m_ItemID = id;
  item.m_ExcelID = 30000 + static_cast<uint32_t>(id);
  item.m_Kind = kind;
  item.m_Panel = kBagPanel;
  item.m_Pos = static_cast<uint16_t>(id - kBroadswordID);
  item.m_strName = UTF8ToGB18030(nameUtf8);
  item.m_Icon = static_cast<uint32_t>(icon);
  item.m_Priced = 1;
  item.m_BasePrice = price;
  item.m_SalePrice = price / 2;
  return item;
}

SGLEquipGemInfo Gem(uint32_t gemID, uint8_t element, uint8_t attr, uint32_t value) {
  SGLEquipGemInfo gem;
  gem.m_GemID = gemID;
  gem.m_Byte2 = kGemInlaid;
  gem.m_TextKey = element;
  gem.m_AttrID = attr;
  gem.m_AttrValue = value;
  return gem;
}

SGLEquipAttrInfo Attr(uint8_t id, int value) {
  SGLEquipAttrInfo attr;
  attr.m_AttrID = id;
  attr.m_Value = value;
  return attr;
}

// The broadsword: strengthened twice, its attack beyond the worn sword's,
// three gems of three elements, star level 20, identified with two attributes.
SGLItemInfo Broadsword(uint32_t profession) {
  SGLItemInfo item = BagItem(kBroadswordID, kItemKind_Equip, "玄铁重剑", kBroadswordIcon, 800);
  item.m_strDesc = UTF8ToGB18030("玄铁所铸，挥动时风声如雷。");
  item.m_EquipSlot = 0;
  item.m_Quality = 4;
  item.m_Profession = profession;
  // The own figure's level is 0 on the sample map: the hero's record, which
  // would give it one, arrives after the figure.
  item.m_NeedLevel = 0;
  item.m_StrengthenLevel = 2;
  // The three arrays are parallel: entry 1 here is attribute 0 with value 240 and growth 20.
  // kEmptyAttrID marks the unused entries, since 0 is itself an attribute id.
  item.m_AttrID = {kSampleAttack, 0, kEmptyAttrID, kEmptyAttrID};
  item.m_AttrValue = {kBroadswordAttack, 240, 0, 0};
  item.m_AttrGrow = {12, 20, 0, 0};
  item.m_Gems = {Gem(10101, 1, kSampleAttack, 15), Gem(10201, 2, 0, 60), Gem(10301, 3, 3, 12)};
  item.m_CarveAttrs = {Attr(kSampleAttack, 25)};
  item.m_StarLevel = 20;
  item.m_StarValue1 = 18;
  item.m_Identified = 1;
  item.m_IdentifyByte = 1;
  item.m_IdentifiedAttrs = {Attr(7, 30), Attr(5, 12)};
  return item;
}

// m_Identified is set but m_IdentifyByte is left alone, while the broadsword sets both; OnIdentify
// turns away an item whose m_IdentifyByte is not 0.
SGLItemInfo Ring(uint32_t profession) {
  SGLItemInfo item = BagItem(kRingID, kItemKind_Equip, "古朴戒指", kRingIcon, 300);
  item.m_strDesc = UTF8ToGB18030("蒙尘的戒指，鉴定后方知其妙。");
  item.m_EquipSlot = 5;
  item.m_Quality = 3;
  item.m_Profession = profession;
  item.m_NeedLevel = 5;
  item.m_AttrID[0] = 3;
  item.m_AttrValue[0] = 40;
  item.m_Identified = 1;
  item.m_IdentifyScrollCount = 1;
  return item;
}

// Grade and quality are derived from the level: the red gem of level 1 gets grade 2 and quality 3,
// the blue one of level 0 gets grade 1 and quality 2.
SGLItemInfo BagGem(unsigned long long id, const std::string& nameUtf8, int icon, uint32_t price, uint8_t level,
                   uint8_t element, const std::string& attrUtf8, uint8_t stack) {
  SGLItemInfo item = BagItem(id, kItemKind_Gem, nameUtf8, icon, price);
  item.m_strDesc = UTF8ToGB18030(attrUtf8);
  item.m_strText3 = UTF8ToGB18030("镶嵌于装备的孔中，提升其属性。");
  item.m_Level = level;
  item.m_Grade = static_cast<uint8_t>(level + 1);
  item.m_Quality = static_cast<uint8_t>(level + 2);
  item.m_CarveElement = element;
  item.m_StackCount = stack;
  return item;
}

SGLItemInfo Potion() {
  SGLItemInfo item = BagItem(kPotionID, kItemKind_Goods, "金疮药", kPotionIcon, 10);
  item.m_SubKind = 1;
  item.m_strDesc = UTF8ToGB18030("敷于伤处，恢复少量生命。");
  item.m_Level = 2;
  item.m_Sellable = 1;
  item.m_StackCount = kPotionStack;
  return item;
}

SGLItemInfo Amulet(uint32_t profession) {
  SGLItemInfo item = BagItem(kAmuletID, kItemKind_Equip, "护身符", kAmuletIcon, 500);
  item.m_strDesc = UTF8ToGB18030("高僧开光的护身符。");
  item.m_EquipSlot = 4;
  item.m_Quality = 5;
  item.m_Profession = profession;
  item.m_NeedLevel = 8;
  item.m_AttrID[0] = 3;
  item.m_AttrValue[0] = 50;
  item.m_StarLevel = 75;
  item.m_StarValue1 = 40;
  return item;
}

SGLItemInfo Chest() {
  SGLItemInfo item = BagItem(kChestID, kItemKind_Goods, "宝箱", kChestIcon, 50);
  item.m_SubKind = 1;
  item.m_strDesc = UTF8ToGB18030("打开可得装备与材料。");
  item.m_Sellable = 1;
  item.m_StackCount = kChestStack;
  return item;
}

// The chest's weapon: unstrengthened, for the hero's profession from level 0,
// its attack beyond the worn sword's.
SGLItemInfo DragonBlade(uint32_t profession) {
  SGLItemInfo item = BagItem(kDragonBladeID, kItemKind_Equip, "龙吟刀", kDragonBladeIcon, 900);
  item.m_strDesc = UTF8ToGB18030("出鞘时有龙吟之声。");
  item.m_EquipSlot = 0;
  item.m_Quality = 4;
  item.m_Profession = profession;
  item.m_AttrID[0] = kSampleAttack;
  item.m_AttrValue[0] = kDragonBladeAttack;
  item.m_AttrGrow[0] = 12;
  return item;
}

SGLItemInfo Material(unsigned long long id, const std::string& nameUtf8, int icon, uint8_t stack) {
  SGLItemInfo item = BagItem(id, kItemKind_Goods, nameUtf8, icon, 5);
  item.m_SubKind = 2;
  item.m_StackCount = stack;
  return item;
}

Messages PanelList(uint8_t panel, uint8_t subIndex, unsigned size, std::vector<SGLItemInfo> items) {
  return {ServerPanelList(panel, subIndex, size, std::move(items))};
}

nettest::Bytes VipTable() {
  SGS2CC_VipTypeInitInfo table;
  // The length of kVipBagSizes sets the number of levels filled, so kVipOpenLevels and m_Levels
  // need at least as many entries. The recharge bound grows evenly from 0: level 3 asks three
  // times the step.
  for (uint32_t level = 0; level < std::size(kVipBagSizes); ++level) {
    table.m_Levels[level] = {level * kVipRechargeStep, kVipBagSizes[level], kVipOpenLevels[level]};
  }
  return ServerPayload(table);
}

// Takes the item of that id out of the list; false when it is not there.
bool Take(std::vector<SGLItemInfo>& list, unsigned long long id, SGLItemInfo& taken) {
  const auto found = std::find_if(list.begin(), list.end(), [id](const SGLItemInfo& item) { return item.m_ItemID == id; });
  if (found == list.end()) return false;
  // The copy has to come before the erase, which invalidates found. When the id is missing, taken
  // keeps its old value and the list is untouched.
  taken = *found;
  list.erase(found);
  return true;
}

// Puts an item into a panel at a position: the list gets it, the client its
// update, an addition (which the client announces as gained) or, for an item
// moved from another panel, a change (which it places without a word).
void Put(std::vector<SGLItemInfo>& list, SGLItemInfo item, uint8_t panel, uint16_t pos, uint8_t subIndex,
         Messages& replies, uint8_t change = kItemChange_Add) {
  // Panel and position are set before the item is stored and sent, so the list and the client hold
  // the same place.
  item.m_Panel = panel;
  item.m_Pos = pos;
  list.push_back(item);
  replies.push_back(ServerItemChange(change, subIndex, item));
}

// The entering character's bag and souls as it enters.
// The bag a character first enters with.
std::vector<SGLItemInfo> StartingBag(const nettest::SGameScript& script) {
  // The items made for a profession take the entering character's.
  const uint32_t profession = script.character.profession;
  std::vector<SGLItemInfo> bag = {Broadsword(profession),
                 Ring(profession),
                 BagGem(kRedGemID, "红宝石", kRedGemIcon, 7, 1, 1, "攻击 +10", kRedGemStack),
                 BagGem(kBlueGemID, "蓝宝石", kBlueGemIcon, 20, 0, 2, "生命 +50", 1),
                 Potion(),
                 Amulet(profession),
                 Chest()};
  for (const SGLItemInfo& stones : SampleStarStones()) bag.push_back(stones);
  bag.push_back(SampleSpareWeapon(profession));
  for (const SGLItemInfo& gem : SampleGemStock()) bag.push_back(gem);
  return bag;
}

// The bag worlds by character (global id): each one's bag, worn items and
// souls are the character's as kept.
struct SBagWorlds {
  SampleCharacters m_Characters;
  std::map<uint32_t, SBagWorld> m_Worlds;

  // Finds the character's world or builds it on first use, so it does not matter whether a built
  // map or a request comes first. The reference returned stays valid as other characters are
  // added, because a std::map does not move its elements.
  SBagWorld& Of(const nettest::SGameScript& script) {
    const auto found = m_Worlds.find(script.character.globalID);
    if (found != m_Worlds.end()) return found->second;
    SSampleCharacter& character = m_Characters->Of(script);
    SBagWorld& world =
        m_Worlds.emplace(script.character.globalID, SBagWorld{character.m_Bag, character.m_Worn, character.m_Souls}).first->second;
    world.m_Profession = script.character.profession;
    // Rewards get ids above every id the character holds.
    for (const std::vector<SGLItemInfo>* items : {&character.m_Bag, &character.m_Worn}) {
      // The scan runs once, when the world is built, and covers the bag and the worn items. With a
      // highest id of 620 the next reward gets 621; with all ids below 500 it stays at 500.
      for (const SGLItemInfo& item : *items) world.m_NextRewardID = std::max(world.m_NextRewardID, item.m_ItemID + 1);
    }
    return world;
  }
};

// What a built map brings of the bag as it stands: the VIP bag sizes, the
// bag and the souls.
void WriteBag(const SBagWorld& world, Messages& messages) {
  messages.emplace_back(NMSG_GS_C_VipTypeInitInfo, VipTable());
  // The whole bag is sent as a list rather than as single changes, so each built map gives the
  // client the current state afresh.
  const Messages bag = PanelList(kBagPanel, 0, kSampleBagSize, world.m_Bag);
  messages.insert(messages.end(), bag.begin(), bag.end());
  const Messages souls = SampleSoulMessages(world.m_Souls);
  messages.insert(messages.end(), souls.begin(), souls.end());
}

// Works for any request record that can be serialized; on false the callers stop before they touch
// the world.
template <class T>
bool ReadRequest(T& record, const nettest::SClientMsg& msg) {
  return ReadFromSerializeBufferEx(record, msg.payload.data(), msg.payload.size(), "sample bag", __FILE__, __LINE__);
}

// 30304: a bag item into an empty slot, or a worn item into the bag; souls
// move in their own panels.
Messages OnMove(SBagWorld& world, const nettest::SClientMsg& msg) {
  SCC2GS_Item_MovePos request;
  if (!ReadRequest(request, msg)) return {};
  const SItemMovePosInfo& move = request.m_Info;
  // Soul panels are sorted out first, as one soul panel at either end is enough to make the move a
  // soul move.
  if (IsSoulPanel(move.m_SrcPanel) || IsSoulPanel(move.m_DstPanel)) return OnSampleSoulMove(world.m_Souls, move);
  const uint8_t role = move.m_RoleGridIndex;
  const bool equip = move.m_SrcPanel == kBagPanel && move.m_DstPanel == kEquipPanel;
  const bool unequip = move.m_SrcPanel == kEquipPanel && move.m_DstPanel == kBagPanel;
  // For a move that is neither equip nor unequip these fall to the unequip choice, which does no
  // harm because the test below refuses it before Take runs.
  std::vector<SGLItemInfo>& from = equip ? world.m_Bag : world.m_Worn;
  std::vector<SGLItemInfo>& to = equip ? world.m_Worn : world.m_Bag;
  SGLItemInfo item;
  // Take stands last because it already removes the item; the direction must be known to be good
  // by then.
  if (!(equip || unequip) || !Take(from, move.m_ItemID, item)) return {};
  // The removal is built while the item still carries its old panel and position; Put then
  // overwrites both and adds the change for the new place.
  Messages replies = {ServerItemChange(kItemChange_Remove, role, item)};
  Put(to, item, move.m_DstPanel, move.m_DstPos, role, replies, kItemChange_Update);
  return replies;
}

// 30303: a bag item swapped with the worn item of its slot, or two souls.
Messages OnSwap(SBagWorld& world, const nettest::SClientMsg& msg) {
  SCC2GS_Item_ChangePos request;
  if (!ReadRequest(request, msg)) return {};
  const SItemChangePosInfo& swap = request.m_Info;
  if (IsSoulPanel(swap.m_Panel1) || IsSoulPanel(swap.m_Panel2)) return OnSampleSoulSwap(world.m_Souls, swap);
  const uint8_t role = swap.m_RoleGridIndex;
  SGLItemInfo fromBag;
  SGLItemInfo worn;
  // The order of the panels is fixed: the first must be the bag and the second the worn items.
  // Take comes last in the test so that a refused request removes nothing.
  if (swap.m_Panel1 != kBagPanel || swap.m_Panel2 != kEquipPanel || !Take(world.m_Bag, swap.m_ItemID1, fromBag)) {
    return {};
  }
  if (!Take(world.m_Worn, swap.m_ItemID2, worn)) {
    // The bag item has already been taken out, so it is put back when its partner is missing. It
    // lands at the end of the list, but its m_Pos is unchanged and so is its cell.
    world.m_Bag.push_back(fromBag);
    return {};
  }
  // Both removals are written before either item is placed, so neither cell is still taken on the
  // client when the other item arrives.
  Messages replies = {ServerItemChange(kItemChange_Remove, 0, fromBag), ServerItemChange(kItemChange_Remove, role, worn)};
  // The items trade places: the bag item goes to the second position of the request, the worn one
  // to the first.
  Put(world.m_Worn, fromBag, kEquipPanel, swap.m_Pos2, role, replies, kItemChange_Update);
  Put(world.m_Bag, worn, kBagPanel, swap.m_Pos1, 0, replies, kItemChange_Update);
  return replies;
}

// 30306: a bag item thrown away.
Messages OnDestroy(SBagWorld& world, const nettest::SClientMsg& msg) {
  SCC2GS_Item_Destroy request;
  SGLItemInfo item;
  // The panel is checked before Take, so a request for an item outside the bag changes nothing.
  // The entry goes as a whole, whatever its stack count.
  if (!ReadRequest(request, msg) || request.m_Info.m_Panel != kBagPanel || !Take(world.m_Bag, request.m_Info.m_ItemID, item)) {
    return {};
  }
  return {ServerItemChange(kItemChange_Remove, 0, item)};
}

// 30317: the bag sorted by kind, then item-table id, into the first
// positions; or the soul bag sorted.
Messages OnSort(SBagWorld& world, const nettest::SClientMsg& msg) {
  SCC2GS_Item_PanelSort request;
  if (!ReadRequest(request, msg)) return {};
  if (request.m_Panel == kSoulBagPanel) return SortSampleSoulBag(world.m_Souls);
  if (request.m_Panel != kBagPanel) return {};
  // A stable sort keeps items of the same kind and table id in their former order, so sorting
  // twice gives the same bag.
  std::stable_sort(world.m_Bag.begin(), world.m_Bag.end(), [](const SGLItemInfo& a, const SGLItemInfo& b) {
    return a.m_Kind != b.m_Kind ? a.m_Kind < b.m_Kind : a.m_ExcelID < b.m_ExcelID;
  });
  // The list order becomes the cell order: seven items end up in cells 0 to 6 without gaps, and
  // the full list is sent since any of them may have moved.
  for (size_t i = 0; i < world.m_Bag.size(); ++i) world.m_Bag[i].m_Pos = static_cast<uint16_t>(i);
  return PanelList(kBagPanel, 0, kSampleBagSize, world.m_Bag);
}

// The soul requests (31951, 31955, 31954, 31953), each an SSimpleComMsg;
// summons and the lighting pay from the script's purse.
Messages OnSoulRequest(SBagWorld& world, nettest::SGameScript& script, const nettest::SClientMsg& msg) {
  SSimpleComMsg request;
  if (!ReadRequest(request, msg)) return {};
  // The integer is read for all four requests, but only the two summons use it.
  int first = 0;
  request.GetInt(1, first);
  switch (msg.id) {
    case NMSG_C_GS_MINGGE_Summon: return OnSampleSummon(world.m_Souls, script, first);
    case NMSG_C_GS_MINGGE_BatchSummon: return OnSampleBatchSummon(world.m_Souls, script, first);
    case NMSG_C_GS_MINGGE_LightLevel4: return OnSampleLightLevel4(world.m_Souls, script);
    // Of the four ids AddSampleBag registers for this function only the devouring is left here, so
    // the code after the switch is its handler. A further soul request needs a case of its own.
    default: break;
  }
  long long devourer = 0;
  long long victim = 0;
  int bonus = 0;
  // Both soul ids are required, and without either the request is dropped; the result of reading
  // the bonus is not checked, so it is optional.
  if (!request.GetLongLong(1, devourer) || !request.GetLongLong(2, victim)) return {};
  request.GetInt(2, bonus);
  return OnSampleDevour(world.m_Souls, static_cast<unsigned long long>(devourer), static_cast<unsigned long long>(victim),
                        bonus);
}

// 30963: an unidentified bag item identified; it gains one attribute.
Messages OnIdentify(SBagWorld& world, const nettest::SClientMsg& msg) {
  SCC2GS_DoJudgeObj request;
  if (!ReadRequest(request, msg)) return {};
  auto found = std::find_if(world.m_Bag.begin(), world.m_Bag.end(),
                            [&](const SGLItemInfo& item) { return item.m_ItemID == request.m_ItemID; });
  // An m_Identified of 0 means the item cannot be identified at all, and a set m_IdentifyByte that
  // it has been already; the second test keeps a repeated request from resetting the attributes.
  if (found == world.m_Bag.end() || found->m_Identified == 0 || found->m_IdentifyByte != 0) return {};
  found->m_IdentifyByte = 1;
  found->m_IdentifiedAttrs = {Attr(8, 20)};
  SServerJudgeResult result;
  result.m_Result = kJudgeDone;
  // The copy is made after the item was changed, so the result and the update that follows it both
  // show the new attribute.
  result.m_Item = *found;
  return {{NMSG_GS_C_Quaint_JudgeRt, ServerPayload(std::move(result))},
          ServerItemChange(kItemChange_Update, 0, *found)};
}

// Adds the item to the bag, or its count to the stack there.
void Gain(SBagWorld& world, const SGLItemInfo& item, Messages& replies) {
  // The match is by item id, which works for the chest's contents because their ids are fixed
  // constants. GainReward numbers its items anew instead and so never stacks.
  auto held = std::find_if(world.m_Bag.begin(), world.m_Bag.end(),
                           [&](const SGLItemInfo& bagItem) { return bagItem.m_ItemID == item.m_ItemID; });
  if (held == world.m_Bag.end()) {
    // A new item goes to the cell its id gave it in BagItem; no free cell is looked for.
    Put(world.m_Bag, item, kBagPanel, item.m_Pos, 0, replies);
  } else if (item.m_Kind != kItemKind_Equip) {
    // A second chest finds the 5 spirit stones of the first and makes them 10, sent as an update
    // of the entry held. Equipment does not stack, so a blade already in the bag brings neither a
    // change nor a message.
    held->m_StackCount = static_cast<uint8_t>(held->m_StackCount + item.m_StackCount);
    replies.push_back(ServerItemChange(kItemChange_Update, 0, *held));
  }
}

// A reward: a new item in the bag's first free cell; nothing when it is full.
void GainReward(SBagWorld& world, SGLItemInfo item, Messages& replies) {
  for (uint16_t cell = 0; cell < kSampleBagSize; ++cell) {
    // Cells are compared by m_Pos because the list order says nothing about them after moves and
    // swaps. With cells 0, 1 and 3 taken, the item goes to 2.
    if (std::any_of(world.m_Bag.begin(), world.m_Bag.end(), [cell](const SGLItemInfo& held) { return held.m_Pos == cell; }))
      continue;
    // The id given by the caller is replaced here, so the same award can be won repeatedly without
    // two items sharing an id. The number is used up only once a cell is found.
    item.m_ItemID = world.m_NextRewardID++;
    Put(world.m_Bag, item, kBagPanel, cell, 0, replies);
    return;
  }
}

// 30314: a chest opened; any other item is not usable here.
Messages OnUse(SBagWorld& world, const nettest::SClientMsg& msg) {
  SCC2GS_Item_UseItem request;
  if (!ReadRequest(request, msg) || request.m_ItemID != kChestID) return {};
  auto chest = std::find_if(world.m_Bag.begin(), world.m_Bag.end(),
                            [](const SGLItemInfo& item) { return item.m_ItemID == kChestID; });
  if (chest == world.m_Bag.end()) return {};
  Messages replies;
  // The count is lowered first and then tested: a stack of 3 becomes 2 and is updated, a stack of
  // 1 becomes 0 and is removed.
  if (--chest->m_StackCount == 0) {
    // The message has to be built before the erase, which ends the iterator's use.
    replies.push_back(ServerItemChange(kItemChange_Remove, 0, *chest));
    world.m_Bag.erase(chest);
  } else {
    replies.push_back(ServerItemChange(kItemChange_Update, 0, *chest));
  }
  // The gains come after the last use of chest, since adding to the bag may move its items in
  // memory and leave the iterator dangling.
  Gain(world, DragonBlade(world.m_Profession), replies);
  Gain(world, Material(kSpiritStoneID, "灵石", kSpiritStoneIcon, 5), replies);
  Gain(world, Material(kHerbID, "草药", kHerbIcon, 3), replies);
  return replies;
}

}  // namespace

SampleBagGain AddSampleBag(nettest::SGameScript& script, const SampleCharacters& characters) {
  // Every handler that needs the worlds holds this shared pointer, so they all see one state, and
  // it lives as long as any of them does.
  auto worlds = std::make_shared<SBagWorlds>();
  worlds->m_Characters = characters;
  // The starting bag is written into the character's own record, to which the world later refers,
  // so the worlds need no copy of it.
  characters->AddStart([](const nettest::SGameScript& entered, SSampleCharacter& character) {
    character.m_Bag = StartingBag(entered);
  });
  // The earlier hook is kept and run first, so the bag's messages follow whatever it adds; the
  // test covers a script that had no hook.
  script.onSceneBuilt = [previous = script.onSceneBuilt, worlds](nettest::SGameScript& built, Messages& messages) {
    if (previous) previous(built, messages);
    WriteBag(worlds->Of(built), messages);
  };
  // These handlers share one signature because they need only the world and the message; those
  // that also need the script are registered one by one below.
  const std::pair<uint16_t, Messages (*)(SBagWorld&, const nettest::SClientMsg&)> handlers[] = {
      {NMSG_C_GS_Item_MovePos, &OnMove},   {NMSG_C_GS_Item_ChangePos, &OnSwap}, {NMSG_C_GS_Item_Destroy, &OnDestroy},
      {NMSG_C_GS_Item_PanelSort, &OnSort}, {NMSG_C_GS_DoJudgeObj, &OnIdentify}, {NMSG_C_GS_Item_UseItem, &OnUse},
  };
  for (const auto& [id, reply] : handlers) {
    // The init capture copies the function pointer, as the table is local to this call and gone
    // when a request arrives.
    script.replies[id] = [worlds, handler = reply](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
      return handler(worlds->Of(current), msg);
    };
  }
  for (uint16_t id : {NMSG_C_GS_MINGGE_Summon, NMSG_C_GS_MINGGE_BatchSummon, NMSG_C_GS_MINGGE_LightLevel4,
                      NMSG_C_GS_MINGGE_Devour}) {
    script.replies[id] = [worlds](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
      return OnSoulRequest(worlds->Of(current), current, msg);
    };
  }
  // The lambda is stored under two ids, for one item and for all; the message is passed along so
  // that OnSampleRefine can tell them apart.
  const auto refine = [worlds](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    SBagWorld& world = worlds->Of(current);
    // The purse is the script's, while the worn items and the bag are the world's; the braces
    // bundle them for the functions that change equipment.
    return OnSampleRefine({current.silver, world.m_Worn, world.m_Bag}, current, msg);
  };
  script.replies[NMSG_C_GS_RefineEquip] = refine;
  script.replies[NMSG_C_GS_RefineAllEquip] = refine;
  script.replies[NMSG_C_GS_EquipUpStar] = [worlds](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    SBagWorld& world = worlds->Of(current);
    return OnSampleUpStar({current.silver, world.m_Worn, world.m_Bag}, current, msg);
  };
  for (uint16_t id : {NMSG_C_GS_EquipBeSetInfo, NMSG_C_GS_GemTakeOffInfo, NMSG_C_GS_GemCarveInfo, NMSG_C_GS_GemCompose}) {
    script.replies[id] = [worlds](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
      SBagWorld& world = worlds->Of(current);
      return OnSampleGemRequest({current.silver, world.m_Worn, world.m_Bag}, current, msg);
    };
  }
  // The linked items of an inherit (purpose 0), else a gem composition's preview.
  script.replies[NMSG_C_GS_AskItemInfo] = [worlds](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    SBagWorld& world = worlds->Of(current);
    // The inherit's answer is tried first, and only an empty one passes the request on to the
    // gems, so OnSampleAskItems must return nothing for requests that are not its own.
    Messages answer = OnSampleAskItems({current.silver, world.m_Worn, world.m_Bag}, msg);
    return answer.empty() ? OnSampleGemRequest({current.silver, world.m_Worn, world.m_Bag}, current, msg) : answer;
  };
  script.replies[NMSG_C_GS_EquipCompose] = [worlds](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    SBagWorld& world = worlds->Of(current);
    return OnSampleCompose({current.silver, world.m_Worn, world.m_Bag}, msg);
  };
  script.replies[NMSG_C_GS_EquipSmelt] = [worlds](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    SBagWorld& world = worlds->Of(current);
    return OnSampleSmelt({current.silver, world.m_Worn, world.m_Bag}, current, msg);
  };
  script.replies[NMSG_C_GS_Item_ChangeFashionDress] = [worlds](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    // The dress number is kept in the character's world, and the client gets no message for it.
    worlds->Of(current).m_DressID = OnSampleChangeDress(msg);
    return Messages{};
  };
  // Gives each item in turn to the character the script is playing now and returns the messages
  // for the caller to append. Items that find no free cell add no message, so the answer may hold
  // fewer messages than there were items.
  return [worlds](const nettest::SGameScript& current, const std::vector<SGLItemInfo>& items) {
    Messages replies;
    SBagWorld& world = worlds->Of(current);
    for (const SGLItemInfo& item : items) GainReward(world, item, replies);
    return replies;
  };
}
