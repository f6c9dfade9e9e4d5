/*
 * Plays the server side of inlaying, taking off, carving and composing gems. A request is
 * dispatched by message id to a handler that looks up the items in the shared world, checks the
 * conditions, and only then changes items and silver. Item and silver updates are queued before
 * the reply that carries the result. Gems are built from their item-table id, which fixes class,
 * level and bonus, so a hole needs to keep only that id and the carved element for the gem to be
 * rebuilt later.
 */
#include "tools/sample/servers/SampleGameGems.h"

#include <algorithm>
#include <string>

#include "game/data/TextConvert.h"
#include "game/net/ArchiveContainers.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/WireFields.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleGemDialogs.h"
#include "tools/sample/tree/SampleItemTips.h"

namespace sample {
namespace {

using GemMessages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr uint8_t kGemsRolePlace = 0;
constexpr uint8_t kHoleOpen = 1;
constexpr uint8_t kHoleInlaid = 2;
constexpr uint8_t kGemPurpose = 2;
// Bag positions run from 0 to 23; 24 itself stands for no free position.
constexpr unsigned kGemBagSize = 24;

// The inlay and take-off replies with the sword's holes, which the client's
// records only read.
struct SServerInlayRt {
  // The order of the fields is their order in the message. Here the result comes before the hole,
  // while in the take-off reply the hole comes first.
  void Serialize(CSerializer& ar) {
    SerializeFields(ar, m_ItemID, m_Result, m_Hole);
    m_Gem.Serialize(ar);
    SerializeList<int>(ar, m_Gems);
  }
  unsigned long long m_ItemID = 0;
  uint8_t m_Result = 0;
  uint8_t m_Hole = 0;
  SGLEquipGemInfo m_Gem;
  std::vector<SGLEquipGemInfo> m_Gems;
};

struct SServerTakeOffRt {
  void Serialize(CSerializer& ar) {
    SerializeFields(ar, m_ItemID, m_Hole, m_Result);
    SerializeList<int>(ar, m_Gems);
  }
  unsigned long long m_ItemID = 0;
  uint8_t m_Hole = 0;
  uint8_t m_Result = 0;
  std::vector<SGLEquipGemInfo> m_Gems;
};

// The records of 35331 in the full form.
struct SServerItemList {
  // The count is written by hand because each item goes through WriteServerItem instead of a list
  // helper. The list index has to follow the last item.
  void Serialize(CSerializer& ar) {
    SerializeFields(ar, m_Purpose);
    int count = static_cast<int>(m_Items.size());
    SerializeFields(ar, count);
    for (SGLItemInfo& item : m_Items) WriteServerItem(ar, item);
    SerializeFields(ar, m_ListIndex);
  }
  uint8_t m_Purpose = 0;
  std::vector<SGLItemInfo> m_Items;
  uint8_t m_ListIndex = 0;
};

// A gem of an item-table id: its class's picture and name, its level from
// the id (the last two digits, from 1), bonus 10 per level.
SGLItemInfo GemOf(unsigned long long id, uint32_t excelID, uint8_t element) {
  static const struct {
    const char* name;
    int icon;
  } kClasses[] = {{"生命宝石", kGreenGemIcon}, {"攻击宝石", kRedGemIcon}, {"防御宝石", kBlueGemIcon}};
  // 30102 gives 301 % 300 = 1, an attack gem; 30401 gives 4, a defence gem; 30003 gives 0, a life
  // gem. Any other remainder also falls to the life gem.
  const uint32_t kind = excelID / 100 % 300;
  const auto& look = kClasses[kind == 1 ? 1 : kind == 4 ? 2 : 0];
  SGLItemInfo gem;
  gem.m_ItemID = id;
  gem.m_ExcelID = excelID;
  gem.m_Kind = kItemKind_Gem;
  gem.m_Panel = 0;
  // Fits the stock gems, whose ids 120 to 124 land on positions 19 to 23. Ids from 125 up fall
  // outside the bag, so a gem made with one needs its position set before it goes in.
  gem.m_Pos = static_cast<uint16_t>(id - 101);
  gem.m_strName = UTF8ToGB18030(look.name);
  gem.m_Icon = static_cast<uint32_t>(look.icon);
  // 30102 ends in 02, so its level is 1, its grade 2, its quality 3 and its bonus 20.
  gem.m_Level = static_cast<uint8_t>(excelID % 100 - 1);
  gem.m_Grade = static_cast<uint8_t>(gem.m_Level + 1);
  gem.m_Quality = static_cast<uint8_t>(gem.m_Level + 2);
  gem.m_CarveElement = element;
  // The handlers read these by index: 1 is the bonus, 2 the composition fee, 3 the carving fee and
  // 4 the inlay fee.
  gem.m_FiveValues = {0, 10u * (gem.m_Level + 1u), kGemComposeFee, kGemCarveFee, kGemInlayFee};
  return gem;
}

std::pair<uint16_t, nettest::Bytes> GemChanged(uint8_t change, const SGLItemInfo& item) {
  return ServerItemChange(change, kGemsRolePlace, item);
}

// Null when no item has the id. The pointer leads into the vector, so adding to or erasing from
// that vector can make it invalid.
SGLItemInfo* FindIn(std::vector<SGLItemInfo>& items, unsigned long long id) {
  auto found = std::find_if(items.begin(), items.end(), [id](const SGLItemInfo& item) { return item.m_ItemID == id; });
  return found != items.end() ? &*found : nullptr;
}

// The removal message is built from the item and so has to come before the erase. An id that is
// not in the bag sends nothing.
void DropFromBag(std::vector<SGLItemInfo>& bag, unsigned long long id, GemMessages& replies) {
  auto found = std::find_if(bag.begin(), bag.end(), [id](const SGLItemInfo& item) { return item.m_ItemID == id; });
  if (found == bag.end()) return;
  replies.push_back(GemChanged(kItemChange_Remove, *found));
  bag.erase(found);
}

// Returns the lowest position no item holds, or kGemBagSize when the bag is full, which callers
// that may meet a full bag have to test.
uint16_t FreeBagPos(const std::vector<SGLItemInfo>& bag) {
  for (uint16_t pos = 0; pos < kGemBagSize; ++pos) {
    if (std::none_of(bag.begin(), bag.end(), [pos](const SGLItemInfo& item) { return item.m_Pos == pos; })) return pos;
  }
  return kGemBagSize;
}

// When this fails the handlers send nothing at all, whereas a request that is read but refused
// gets a reply with result 0.
template <class T>
bool ReadGemRequest(T& record, const nettest::SClientMsg& msg) {
  return ReadFromSerializeBufferEx(record, msg.payload.data(), msg.payload.size(), "gem request", __FILE__, __LINE__);
}

// Finds the hole by its stored number, not by its place in the list.
SGLEquipGemInfo* HoleOf(SGLItemInfo& equip, uint8_t hole) {
  for (SGLEquipGemInfo& entry : equip.m_Gems) {
    if (entry.m_Byte1 == hole) return &entry;
  }
  return nullptr;
}

GemMessages OnInlay(SStrengthenWorld world, const nettest::SGameScript& script, const nettest::SClientMsg& msg) {
  SCC2GS_EquipBeSetInfo request;
  if (!ReadGemRequest(request, msg)) return {};
  SServerInlayRt answer;
  answer.m_ItemID = request.m_ItemID;
  answer.m_Hole = request.m_Hole;
  GemMessages replies;
  SGLItemInfo* equip = FindIn(world.m_Worn, request.m_ItemID);
  const SGLItemInfo* gem = FindIn(world.m_Bag, request.m_GemItemID);
  SGLEquipGemInfo* hole = equip != nullptr ? HoleOf(*equip, request.m_Hole) : nullptr;
  // A missing item or gem, a hole already filled and too little silver are all refused here,
  // before anything is changed.
  if (gem != nullptr && hole != nullptr && hole->m_Byte2 == kHoleOpen && world.m_llSilver >= gem->m_FiveValues[4]) {
    world.m_llSilver -= gem->m_FiveValues[4];
    // The hole keeps the item-table id, not the gem's own item id. Together with the element in
    // m_TextKey it is what OnTakeOff rebuilds the gem from.
    hole->m_GemID = gem->m_ExcelID;
    hole->m_Byte2 = kHoleInlaid;
    hole->m_TextKey = gem->m_CarveElement;
    hole->m_Icon = gem->m_Icon;
    hole->m_AttrID = 1;
    hole->m_AttrValue = gem->m_FiveValues[1];
    answer.m_Gem = *hole;
    // Erasing from the bag invalidates the gem pointer, so everything needed from it has been
    // copied by now. The worn item is in another list and stays valid.
    DropFromBag(world.m_Bag, request.m_GemItemID, replies);
    replies.push_back(GemChanged(kItemChange_Update, *equip));
    replies.push_back(SampleSilverUpdate(script, world.m_llSilver));
    answer.m_Result = 1;
    answer.m_Gems = equip->m_Gems;
  }
  replies.push_back({NMSG_GS_C_EquipBeSetInfoRt, ServerPayload(answer)});
  return replies;
}

// Costs no silver, so no silver update is sent, but it needs a free bag position.
GemMessages OnTakeOff(SStrengthenWorld world, const nettest::SClientMsg& msg) {
  SCC2GS_GemTakeOffInfo request;
  if (!ReadGemRequest(request, msg)) return {};
  SServerTakeOffRt answer;
  answer.m_ItemID = request.m_ItemID;
  answer.m_Hole = request.m_Hole;
  GemMessages replies;
  SGLItemInfo* equip = FindIn(world.m_Worn, request.m_ItemID);
  SGLEquipGemInfo* hole = equip != nullptr ? HoleOf(*equip, request.m_Hole) : nullptr;
  const uint16_t pos = FreeBagPos(world.m_Bag);
  if (hole != nullptr && hole->m_Byte2 == kHoleInlaid && pos < kGemBagSize) {
    // The gem's former item id is gone, so it gets one made from the hole: 126 for hole 0, 128 for
    // hole 2. This has to read the hole before it is reset.
    SGLItemInfo gem = GemOf(kComposedGemID + 1 + request.m_Hole, hole->m_GemID, hole->m_TextKey);
    gem.m_Pos = pos;
    world.m_Bag.push_back(gem);
    replies.push_back(GemChanged(kItemChange_Add, gem));
    *hole = SGLEquipGemInfo();
    // The reset also cleared the number and the state. Without the number HoleOf would not find
    // this hole again, and without the open state no gem could be inlaid.
    hole->m_Byte1 = request.m_Hole;
    hole->m_Byte2 = kHoleOpen;
    replies.push_back(GemChanged(kItemChange_Update, *equip));
    answer.m_Result = 1;
    answer.m_Gems = equip->m_Gems;
  }
  replies.push_back({NMSG_GS_C_GemTakeOffInfoRt, ServerPayload(answer)});
  return replies;
}

GemMessages OnCarve(SStrengthenWorld world, const nettest::SGameScript& script, const nettest::SClientMsg& msg) {
  SGS2CC_GemCarveInfo request;
  if (!ReadGemRequest(request, msg)) return {};
  SGS2CC_GemCarveInfoRt answer;
  GemMessages replies;
  SGLItemInfo* gem = FindIn(world.m_Bag, request.m_ItemID);
  // Element 0 means uncarved, so a gem can be carved only once; the carved life gem of the stock
  // is refused.
  if (gem != nullptr && gem->m_CarveElement == 0 && world.m_llSilver >= gem->m_FiveValues[3]) {
    world.m_llSilver -= gem->m_FiveValues[3];
    gem->m_CarveElement = kSampleCarveElement;
    replies.push_back(GemChanged(kItemChange_Update, *gem));
    replies.push_back(SampleSilverUpdate(script, world.m_llSilver));
    answer.m_Result = 1;
    answer.m_CarveElement = kSampleCarveElement;
  }
  replies.push_back({NMSG_GS_C_GemCarveInfoRt, ServerPayload(answer)});
  return replies;
}

GemMessages OnCompose(SStrengthenWorld world, const nettest::SGameScript& script, const nettest::SClientMsg& msg) {
  SGS2CC_GemCompose request;
  if (!ReadGemRequest(request, msg)) return {};
  SGS2CC_GemCompseInfoRt answer;
  GemMessages replies;
  std::vector<const SGLItemInfo*> gems;
  for (const SCC2GS_ComposeInfo& stack : request.m_Stacks) gems.push_back(FindIn(world.m_Bag, stack.m_ItemID));
  // The size is tested first, and all_of starts with the first gem and stops at a null, so gems[0]
  // is not read through a null pointer.
  const bool like = gems.size() == 3 && std::all_of(gems.begin(), gems.end(), [&](const SGLItemInfo* gem) {
                      return gem != nullptr && gem->m_ExcelID == gems[0]->m_ExcelID;
                    });
  if (like && world.m_llSilver >= gems[0]->m_FiveValues[2]) {
    world.m_llSilver -= gems[0]->m_FiveValues[2];
    // Copied because the drops below erase from the bag and leave the pointers in gems invalid.
    const uint32_t excelID = gems[0]->m_ExcelID;
    for (const SCC2GS_ComposeInfo& stack : request.m_Stacks) DropFromBag(world.m_Bag, stack.m_ItemID, replies);
    // Three gems of 30102 make one of 30103, with level 2 and bonus 30. It starts uncarved,
    // whatever the three were, since only their item-table ids are compared.
    SGLItemInfo composed = GemOf(kComposedGemID, excelID + 1, 0);
    // Looked up after the drops, so the positions they freed can be used again.
    composed.m_Pos = FreeBagPos(world.m_Bag);
    world.m_Bag.push_back(composed);
    replies.push_back(GemChanged(kItemChange_Add, composed));
    replies.push_back(SampleSilverUpdate(script, world.m_llSilver));
    answer.m_Result = 1;
  }
  replies.push_back({NMSG_GS_C_GemCompseInfoRt, ServerPayload(answer)});
  return replies;
}

// Only describes gems: neither bag nor silver changes. The records follow the order of the
// requested ids, and the list index is sent back as it came.
GemMessages OnAskItems(const nettest::SClientMsg& msg) {
  SGLAskItemInfo request;
  if (!ReadGemRequest(request, msg) || request.m_Purpose != kGemPurpose) return {};
  SServerItemList answer;
  answer.m_Purpose = kGemPurpose;
  answer.m_ListIndex = request.m_ListIndex;
  for (uint32_t excelID : request.m_ExcelIDs) {
    SGLItemInfo record = GemOf(kComposedGemID, excelID, 0);
    record.m_Panel = kItemPanel_NoItemID;
    answer.m_Items.push_back(record);
  }
  return {{NMSG_GS_C_AskItemListRt, ServerPayload(answer)}};
}

}  // namespace

// The three attack gems have bonus 20 and are enough for one composition. The defence gem, 30401,
// has bonus 10, and the life gem, 30003, has bonus 30.
std::vector<SGLItemInfo> SampleGemStock() {
  std::vector<SGLItemInfo> gems;
  for (unsigned long long id : kLikeGemIDs) gems.push_back(GemOf(id, kLikeGemExcelID, 0));
  gems.push_back(GemOf(kDefenceGemID, 30401, 0));
  gems.push_back(GemOf(kLifeGemID, 30003, kSampleCarveElement));
  return gems;
}

std::vector<SGLEquipGemInfo> SampleSwordHoles() {
  std::vector<SGLEquipGemInfo> holes(3);
  for (uint8_t hole = 0; hole < 3; ++hole) {
    // Numbers the holes 0 to 2, the numbers by which requests name them.
    holes[hole].m_Byte1 = hole;
    holes[hole].m_Byte2 = kHoleOpen;
  }
  return holes;
}

// The answer is empty for an unknown id, for an unreadable request and for an item-record request
// of another purpose.
GemMessages OnSampleGemRequest(SStrengthenWorld world, const nettest::SGameScript& script,
                               const nettest::SClientMsg& msg) {
  switch (msg.id) {
    case NMSG_C_GS_EquipBeSetInfo: return OnInlay(world, script, msg);
    case NMSG_C_GS_GemTakeOffInfo: return OnTakeOff(world, msg);
    case NMSG_C_GS_GemCarveInfo: return OnCarve(world, script, msg);
    case NMSG_C_GS_GemCompose: return OnCompose(world, script, msg);
    case NMSG_C_GS_AskItemInfo: return OnAskItems(msg);
    default: return {};
  }
}

}  // namespace sample
