/*
 * Keeps each character's hero, companions, line-up and foster values, and answers the requests
 * that change them. A character's world is created at its first use and shared by the registered
 * handlers and the accessors handed back to the caller, while worn items live in the character
 * record. What the client receives is computed from that state on demand, with worn attributes and
 * foster values applied to a copy of the hero. The fight power updates wrap handlers that are
 * already registered, so they must be added after them.
 */
#include "tools/sample/servers/SampleGameRole.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/BuddyRecords.h"
#include "game/protocol/FosterRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/LineupRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/WireFields.h"
#include "tools/sample/servers/SampleGameGems.h"
#include "tools/sample/servers/SampleGameStrengthen.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleRoleDialogs.h"

using namespace sample;

namespace {

constexpr uint8_t kRoleEquipPanel = 5;
constexpr uint16_t kPlayerInfo = 35153;
constexpr uint16_t kApplyPanel = 35302;

// The role world of a character as the server keeps it: the hero (first)
// and its companions, the line-up, the
// hero's foster values as saved and the last result offered, the ZhanHun and
// the fight power.
using RoleReplies = std::vector<std::pair<uint16_t, nettest::Bytes>>;
constexpr uint8_t kRefineCompanion = 2;
struct SRoleWorld {
  // The hero has to stay at the front: Hero, HeroGrid and FosterHero take front() for it, and
  // FightPower looks for companions from index 1 on.
  std::vector<SActBuddyInfo> m_Buddies;
  SGodLineupSInfo m_Lineup;
  int m_Values[5] = {kHeroFoster[0], kHeroFoster[1], kHeroFoster[2], kHeroFoster[3], kHeroFoster[4]};
  // The offer of the last fashion refining; saving adds it to the first three of m_Values and
  // zeroes it.
  int m_Pending[3] = {};
  long long m_ZhanHun = kSampleZhanHun;
};

// Attributes start at 40 and rise by 3, so index 1 holds 43 and index 2 holds 46; index 0 is then
// overwritten with the life given. The name comes in as UTF-8 and is stored as GB18030.
SActBuddyInfo Companion(uint32_t id, const std::string& nameUtf8, unsigned short level, int life) {
  SActBuddyInfo buddy;
  buddy.m_UpdateType = eBuddyInfo_Full;
  buddy.m_ExcelID = id;
  buddy.m_strTexts = {SampleCardHeadName(id), UTF8ToGB18030(nameUtf8), ""};
  buddy.m_Level = level;
  buddy.m_Exp = 250;
  buddy.m_MaxExp = 1000;
  for (unsigned long attr = 0; attr < kRoleAttrCount; ++attr) buddy.m_Attr.m_Attr[attr] = 40 + static_cast<int>(attr) * 3;
  buddy.m_Attr.m_Attr[0] = life;
  return buddy;
}

// The hero's foster record (both parts) with the values given.
void SetFoster(SActBuddyInfo& hero, const int (&values)[5]) {
  hero.m_Foster.m_Kind = 0;
  for (int i = 0; i < 5; ++i) {
    hero.m_Foster.m_First[i] = values[i];
    hero.m_Foster.m_Second[i] = kHeroFosterMax[i];
  }
}

// The player's ZhanHun alone.
SActPlayerInfo PlayerZhanHun(uint32_t gid, long long zhanHun) {
  SActPlayerInfo update;
  update.m_UpdateType = ePlayerInfo_Fields;
  update.m_CharInfo.m_GlobalID = gid;
  update.m_UpdateFlags.SetFlag(ePlayerField_ZhanHun);
  update.m_CharInfo.m_llZhanHun = zhanHun;
  return update;
}

// The fight power and its parts in the player's record.
void SetFightPower(SActPlayerInfo& update, const SSampleFightPower& power) {
  update.m_UpdateFlags.SetFlag(ePlayerField_CreditBoard);
  update.m_CharInfo.m_CreditBoard.m_Value4 = power.Total();
  update.m_CharInfo.m_CreditBoard.m_Values5To8 = {0, power.m_Companions, power.m_Gear, 0};
}

// The player's honour, ZhanHun and fight power with its parts.
nettest::Bytes PlayerStanding(uint32_t gid, int honour, long long zhanHun, const SSampleFightPower& power) {
  SActPlayerInfo update = PlayerZhanHun(gid, zhanHun);
  update.m_UpdateFlags.SetFlag(ePlayerField_XiuZhen);
  update.m_CharInfo.m_XiuZhen = honour;
  SetFightPower(update, power);
  return ServerPayload(update);
}

// The table id is derived from the item id, so item 2 becomes 30002. The slot is used both as the
// position in the panel and as the equip slot, which is a single byte.
SGLItemInfo Worn(unsigned long long id, uint16_t slot, uint8_t quality, const std::string& nameUtf8, int icon,
                 uint32_t profession) {
  SGLItemInfo item;
  item.m_ItemID = id;
  item.m_ExcelID = 30000 + static_cast<uint32_t>(id);
  item.m_Kind = 1;
  item.m_Panel = kRoleEquipPanel;
  item.m_Pos = slot;
  item.m_EquipSlot = static_cast<uint8_t>(slot);
  item.m_Quality = quality;
  item.m_strName = UTF8ToGB18030(nameUtf8);
  item.m_Icon = static_cast<uint32_t>(icon);
  item.m_Profession = profession;
  return item;
}

// A line-up change as the game server makes it: a companion from the bench
// into an open place (the one there leaves for the bench), or two open places
// swapped with their grid indexes. False for anything else.
bool ApplyLineupChange(SGodLineupSInfo& lineup, const S_C_GS_GodLineupChange& change) {
  // Both bounds are needed: m_Count tells how many places are open, and kSlotCount keeps the index
  // inside the arrays should the count be larger.
  const auto open = [&lineup](uint8_t pos) { return pos < lineup.m_Count && pos < SGodLineupSInfo::kSlotCount; };
  if (!open(change.m_ToPos) || change.m_FromPos == change.m_ToPos) return false;
  if (change.m_FromPos == SGodLineupSInfo::kNone) {
    // A companion already in an open place is refused, as it would otherwise stand in two places
    // at once.
    for (int p = 0; p < lineup.m_Count && p < SGodLineupSInfo::kSlotCount; ++p) {
      if (lineup.m_IDs[p] == change.m_BuddyID) return false;
    }
    // Only the id is replaced. The place keeps its grid index, so the newcomer stands where the
    // one before it stood.
    lineup.m_IDs[change.m_ToPos] = change.m_BuddyID;
    return true;
  }
  // The request also names the companion it moves, so it fails when the place now holds someone
  // else.
  if (!open(change.m_FromPos) || lineup.m_IDs[change.m_FromPos] != change.m_BuddyID) return false;
  // Swapping both arrays lets each role keep its grid index while the places trade order. If place
  // 1 holds A at grid 4 and place 2 holds B at grid 5, place 1 ends with B at 5 and place 2 with A
  // at 4.
  std::swap(lineup.m_IDs[change.m_FromPos], lineup.m_IDs[change.m_ToPos]);
  std::swap(lineup.m_Pos[change.m_FromPos], lineup.m_Pos[change.m_ToPos]);
  return true;
}

}  // namespace

// Builds the gear a character starts with, all of it marked with the character's profession. Each
// piece has one attribute in slot 0 with its growth, and all three share the same refining cost;
// star values and gem holes are set on the sword alone.
std::vector<SGLItemInfo> SampleWornItems(const nettest::SGameScript& script) {
  const uint32_t profession = script.character.profession;
  SGLItemInfo sword = Worn(kWornSwordID, 0, 3, "青锋剑", kSwordIcon, profession);
  sword.m_AttrID[0] = kSampleAttack;
  sword.m_AttrValue[0] = kWornSwordAttack;
  sword.m_AttrGrow[0] = 10;
  sword.m_Value2 = kSwordRefineCost;
  sword.m_StarLevel = kSwordStarLevel;
  sword.m_StarValue1 = 20;
  sword.m_StarValue2 = 23;
  sword.m_StarByte = kSwordStarStones;
  sword.m_StarValue3 = kSwordStarFee;
  sword.m_Gems = SampleSwordHoles();
  SGLItemInfo helmet = Worn(2, 1, 2, "皮盔", kHelmetIcon, profession);
  SGLItemInfo coat = Worn(3, 2, 4, "锦袍", kCoatIcon, profession);
  helmet.m_AttrID[0] = kSampleDefence;
  helmet.m_AttrValue[0] = kWornHelmetDefence;
  helmet.m_AttrGrow[0] = 6;
  helmet.m_Value2 = kSwordRefineCost;
  coat.m_AttrID[0] = kSampleLife;
  coat.m_AttrValue[0] = kWornCoatLife;
  coat.m_AttrGrow[0] = 15;
  coat.m_Value2 = kSwordRefineCost;
  return {sword, helmet, coat};
}

// The companions argument holds levels, not ids: levels 12 and 9 add 21 times
// kPowerPerCompanionLevel. The gear's part sums the values of every filled attribute slot,
// whichever attribute it is.
SSampleFightPower SampleFightPower(uint16_t level, const int (&foster)[5], const std::vector<unsigned short>& companions,
                                   const std::vector<SGLItemInfo>& worn) {
  SSampleFightPower power;
  power.m_Hero = kHeroPowerPerLevel * level;
  // Negative values are raised to 0 before the cast, which would turn them into huge unsigned
  // numbers.
  for (const int value : foster) power.m_Hero += kPowerPerFoster * static_cast<uint32_t>(std::max(value, 0));
  for (const unsigned short companion : companions) power.m_Companions += kPowerPerCompanionLevel * companion;
  for (const SGLItemInfo& item : worn) {
    for (int slot = 0; slot < kItemAttrSlots; ++slot) {
      if (item.m_AttrID[slot] != kEmptyAttrID) {
        power.m_Gear += kPowerPerGearPoint * static_cast<uint32_t>(std::max(item.m_AttrValue[slot], 0));
      }
    }
  }
  return power;
}

// A stored level of 0 counts as 1, so the hero's level and the fight power go through here instead
// of reading the script directly.
uint16_t SampleShownLevel(const nettest::SGameScript& script) {
  return script.character.level == 0 ? 1 : script.character.level;
}

// Professions 2, 3 and 4 give 1001, 1002 and 1003; 1 and every other value give 1000.
uint32_t SampleHeroID(const nettest::SGameScript& script) {
  const uint8_t type = script.character.profession;
  return type >= 2 && type <= 4 ? 999u + type : 1000u;
}

namespace {

// A character's role world as it first enters: its hero at the level the
// character list shows, the four companions and the line-up.
void StartRoleWorld(const nettest::SGameScript& script, SRoleWorld& world) {
  const uint32_t heroID = SampleHeroID(script);
  SActBuddyInfo hero = Companion(heroID, "", SampleShownLevel(script), kHeroLife);
  // Companion converts its name argument from UTF-8, so it gets an empty one and the script's name
  // is stored here unconverted.
  hero.m_strTexts[1] = script.character.name;
  world.m_Buddies = {hero, Companion(kFirstCompanion, "青衣", 12, 900), Companion(kSecondCompanion, "铁牛", 9, 1200),
                     Companion(kThirdCompanion, "白羽", 8, 800), Companion(kFourthCompanion, "赤霞", 7, 700)};
  // The companions get 2 to 5 in list order; the hero's value stays as Companion left it.
  for (size_t i = 1; i < world.m_Buddies.size(); ++i) world.m_Buddies[i].m_Byte1 = static_cast<uint8_t>(1 + i);
  SGodLineupSInfo& lineup = world.m_Lineup;
  lineup = SGodLineupSInfo();
  lineup.m_Count = kSampleOpenPlaces;
  // The hero and the first two companions are given places; the third and fourth start on the
  // bench.
  lineup.m_IDs[0] = heroID;
  lineup.m_IDs[1] = kFirstCompanion;
  lineup.m_IDs[2] = kSecondCompanion;
}

// The role worlds by character (global id), each started when it first plays.
struct SRoleWorlds {
  std::map<uint32_t, SRoleWorld> m_Worlds;

  // try_emplace leaves an existing world untouched, so the start runs once per global id.
  // References into a std::map stay valid when other entries are added, so a handler can hold the
  // one returned while it works.
  SRoleWorld& Of(const nettest::SGameScript& script) {
    const auto [world, added] = m_Worlds.try_emplace(script.character.globalID);
    if (added) StartRoleWorld(script, world->second);
    return world->second;
  }
};

// The grid index of the hero's place in the line-up.
uint8_t HeroGrid(const SRoleWorld& world) {
  for (int p = 0; p < world.m_Lineup.m_Count && p < SGodLineupSInfo::kSlotCount; ++p) {
    if (world.m_Lineup.m_IDs[p] == world.m_Buddies.front().m_ExcelID) return world.m_Lineup.m_Pos[p];
  }
  // When the hero is in no open place, the first place's index is used instead.
  return world.m_Lineup.m_Pos[0];
}

// The fight power of the character's role world and what its hero wears.
SSampleFightPower FightPower(const nettest::SGameScript& script, const SRoleWorld& world,
                             const std::vector<SGLItemInfo>& wornItems) {
  // Only companions in open places count, in line-up order. The hero's place matches nothing
  // because the inner loop starts at 1, and an id no longer in the list adds nothing either.
  std::vector<unsigned short> companions;
  for (int p = 0; p < world.m_Lineup.m_Count && p < SGodLineupSInfo::kSlotCount; ++p) {
    for (size_t i = 1; i < world.m_Buddies.size(); ++i) {
      if (world.m_Buddies[i].m_ExcelID == world.m_Lineup.m_IDs[p]) companions.push_back(world.m_Buddies[i].m_Level);
    }
  }
  return SampleFightPower(SampleShownLevel(script), world.m_Values, companions, wornItems);
}

// The hero as it stands: its own attributes with those of what it wears (a
// strengthening raises the item's), and its foster values.
SActBuddyInfo Hero(const SRoleWorld& world, const std::vector<SGLItemInfo>& wornItems) {
  // The worn attributes are added to a copy; adding them to the stored hero would pile them up
  // with every call.
  SActBuddyInfo hero = world.m_Buddies.front();
  for (const SGLItemInfo& item : wornItems) {
    for (int slot = 0; slot < kItemAttrSlots; ++slot) {
      // The test keeps the index inside the role's attribute array, so an item attribute with a
      // higher id is left out.
      if (item.m_AttrID[slot] < kRoleAttrCount) hero.m_Attr.m_Attr[item.m_AttrID[slot]] += item.m_AttrValue[slot];
    }
  }
  SetFoster(hero, world.m_Values);
  return hero;
}

// What a built map brings of the role world as it stands: the standing, the
// line-up, the hero with its foster values and the companions (after the
// line-up, so that a role window already open shows its place's role), what
// the hero wears and the foster costs.
void WriteRoleWorld(const nettest::SGameScript& script, const SRoleWorld& world, const SSampleCharacter& character,
                    RoleReplies& messages) {
  const std::vector<SGLItemInfo>& wornItems = character.m_Worn;
  S_GS_C_Buddy all;
  all.m_Operation = eBuddyOp_All;
  all.m_Buddies = world.m_Buddies;
  // The stored hero lacks the worn attributes and current foster values, so the copy in this
  // message is replaced by the computed one.
  all.m_Buddies.front() = Hero(world, wornItems);
  SServerPanel worn;
  worn.m_PanelInfo.m_Panel = kRoleEquipPanel;
  worn.m_PanelInfo.m_BaseSize = 8;
  worn.m_PanelInfo.m_SubIndex = HeroGrid(world);
  worn.m_Items = wornItems;
  S_GS_C_RequestFosterConsume costs;
  costs.m_Costs[0] = 10;
  costs.m_Costs[1] = 20;
  costs.m_Costs[2] = 30;
  // Appended at the end, so whatever an earlier hook put into messages stays ahead of the role
  // world.
  messages.insert(messages.end(),
                  {{kPlayerInfo, PlayerStanding(script.character.globalID, character.m_Honour, world.m_ZhanHun,
                                                FightPower(script, world, wornItems))},
                   {NMSG_GS_C_GodLineup, ServerPayload(world.m_Lineup)},
                   {NMSG_GS_C_Buddy1, ServerPayload(all)},
                   {kApplyPanel, ServerPayload(worn)},
                   {NMSG_GS_C_RequestFosterConsume, ServerPayload(costs)}});
}

// The hero's record as it now stands (a companion update of kind 1 whose
// record carries attributes and foster values).
S_GS_C_Buddy HeroUpdate(const SActBuddyInfo& hero) {
  S_GS_C_Buddy update;
  update.m_Operation = eBuddyOp_Add;
  update.m_Buddy = hero;
  update.m_Buddy.m_UpdateType = eBuddyInfo_Attr;
  return update;
}

// The foster dialog's foster of the hero: `times` fosters, each raising its
// values by the gain up to their maxima and costing the ZhanHun of one; as
// many as the ZhanHun pays. Nothing for another role or no foster paid.
RoleReplies FosterHero(nettest::SGameScript& script, SRoleWorld& world, const std::vector<SGLItemInfo>& wornItems,
                       uint32_t buddyID, long long times) {
  const long long cost = kFosterParams[2];
  if (buddyID != world.m_Buddies.front().m_ExcelID) return {};
  // This cap has to precede the multiplications below: the one-go request passes the largest long
  // long, which would overflow there.
  times = std::min(times, world.m_ZhanHun / cost);
  if (times < 1) return {};
  for (int i = 0; i < 5; ++i) {
    // The sum is formed in long long and cut to the maximum, an int, before it is narrowed back.
    world.m_Values[i] = static_cast<int>(
        std::min<long long>(world.m_Values[i] + times * kFosterGain[i], kHeroFosterMax[i]));
  }
  world.m_ZhanHun -= times * cost;
  return {{NMSG_GS_C_Buddy1, ServerPayload(HeroUpdate(Hero(world, wornItems)))},
          {kPlayerInfo, ServerPayload(PlayerZhanHun(script.character.globalID, world.m_ZhanHun))}};
}

bool ReadFosterRequest(const nettest::SClientMsg& msg, SCC2GS_RoleFosterAttr& request) {
  return ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "sample foster", __FILE__,
                                   __LINE__);
}

}  // namespace

SActBuddyInfo SampleCompanion(uint32_t id, const std::string& nameUtf8, unsigned short level, int life) {
  return Companion(id, nameUtf8, level, life);
}

// Describes the hero one level above the shown one and changes neither the script nor the stored
// world. The sum is an int, hence the cast back. The name is left empty and the attributes are
// Companion's, without worn gear.
SActBuddyInfo SampleHeroLevelUp(const nettest::SGameScript& script) {
  SActBuddyInfo hero = Companion(SampleHeroID(script), "", static_cast<unsigned short>(SampleShownLevel(script) + 1),
                                 kHeroLife);
  hero.m_UpdateType = eBuddyInfo_Level;
  return hero;
}

// The hero comes from the accessor with its gear applied, so life given by worn items is included.
int SampleHeroLife(const SSampleRoleOf& role, const nettest::SGameScript& script) {
  return role.m_Hero(script).m_Attr.GetAttr(kSampleLife);
}

// The handlers and the three accessors returned capture the same worlds pointer, so a change made
// by a request shows in the next value an accessor gives. The pointer is shared, so the worlds
// live as long as one of those closures does.
SSampleRoleOf AddSampleRoleWorld(nettest::SGameScript& script, const SampleCharacters& characters) {
  auto worlds = std::make_shared<SRoleWorlds>();
  // The worn items are set when a character starts. The code below reads m_Worn from the character
  // record at each use, so gear changed there shows in the attributes and the fight power.
  characters->AddStart([](const nettest::SGameScript& entered, SSampleCharacter& character) {
    character.m_Worn = SampleWornItems(entered);
  });
  script.onSceneBuilt = [previous = script.onSceneBuilt, worlds, characters](nettest::SGameScript& built,
                                                                              RoleReplies& messages) {
    if (previous) previous(built, messages);
    WriteRoleWorld(built, worlds->Of(built), characters->Of(built), messages);
  };
  script.fosterParams = kFosterParams;
  // Table id 0 is the role window's fashion refining, which offers a result
  // to save; any other is the foster dialog's foster of that role.
  script.replies[NMSG_C_GS_RoleFoster] = [worlds, characters](nettest::SGameScript& current,
                                                               const nettest::SClientMsg& msg) {
    SRoleWorld* world = &worlds->Of(current);
    SCC2GS_RoleFosterAttr request;
    if (!ReadFosterRequest(msg, request)) return RoleReplies();
    if (request.m_BuddyTableID != 0) {
      return FosterHero(current, *world, characters->Of(current).m_Worn, request.m_BuddyTableID, 1);
    }
    S_GS_C_RoleFosterAttr result;
    std::copy(std::begin(kFosterResult), std::end(kFosterResult), result.m_Attributes);
    // This is an offer only: m_Values stays as it is until the save request, and a newer offer
    // overwrites an unsaved one. std::copy checks no bounds, so kFosterResult may hold at most the
    // three values m_Pending has room for.
    std::copy(std::begin(kFosterResult), std::end(kFosterResult), world->m_Pending);
    result.m_BuddyTableID = world->m_Buddies.front().m_ExcelID;
    return RoleReplies{{NMSG_GS_C_RoleFosterAttr, ServerPayload(result)}};
  };
  script.replies[NMSG_C_GS_RoleFosterOneGo] = [worlds, characters](nettest::SGameScript& current,
                                                                    const nettest::SClientMsg& msg) {
    SCC2GS_RoleFosterAttr request;
    if (!ReadFosterRequest(msg, request)) return RoleReplies();
    // The largest long long asks for as many fosters as can be paid; FosterHero cuts it down to
    // that number.
    return FosterHero(current, worlds->Of(current), characters->Of(current).m_Worn, request.m_BuddyTableID,
                      std::numeric_limits<long long>::max());
  };
  script.replies[NMSG_C_GS_GodLineupChange] = [worlds](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    SRoleWorld* world = &worlds->Of(current);
    S_C_GS_GodLineupChange change;
    RoleReplies answer;
    if (!ReadFromSerializeBufferEx(change, msg.payload.data(), msg.payload.size(), "sample line-up", __FILE__,
                                   __LINE__)) {
      return answer;
    }
    // A change that is refused gets no message, just like a request that cannot be read; an
    // accepted one is answered with the whole line-up.
    if (ApplyLineupChange(world->m_Lineup, change)) answer.emplace_back(NMSG_GS_C_GodLineup, ServerPayload(world->m_Lineup));
    return answer;
  };
  script.replies[NMSG_C_GS_Buddy] = [worlds](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    SRoleWorld* world = &worlds->Of(current);
    S_C_GS_Buddy request;
    RoleReplies answer;
    const bool read =
        ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "sample refine", __FILE__, __LINE__);
    // The hero is never refined; a companion leaves the list (and its place).
    if (!read || request.m_Operation != kRefineCompanion || request.m_BuddyID == world->m_Buddies.front().m_ExcelID) {
      return answer;
    }
    // The hero was ruled out above, so the list cannot become empty here and its front entry stays
    // the hero.
    std::erase_if(world->m_Buddies, [&request](const SActBuddyInfo& buddy) { return buddy.m_ExcelID == request.m_BuddyID; });
    S_GS_C_Buddy removed;
    removed.m_Operation = eBuddyOp_Remove;
    removed.m_Buddy.m_ExcelID = request.m_BuddyID;
    answer.emplace_back(NMSG_GS_C_Buddy1, ServerPayload(removed));
    // Every slot is searched, open or not, so that no place keeps the id of a companion that has
    // left. The place itself remains, with its grid index. The client gets the removal first and
    // the line-up after it.
    for (uint32_t& id : world->m_Lineup.m_IDs) {
      if (id == request.m_BuddyID) id = SActBuddyInfo::kNoBuddy;
    }
    answer.emplace_back(NMSG_GS_C_GodLineup, ServerPayload(world->m_Lineup));
    return answer;
  };
  script.replies[NMSG_C_GS_RoleFosterSave] = [worlds, characters](nettest::SGameScript& current,
                                                                   const nettest::SClientMsg&) {
    SRoleWorld* world = &worlds->Of(current);
    for (int i = 0; i < 3; ++i) {
      // The offer covers the first three values only. The clamp holds them between 0 and their
      // maximum even if an offered value is negative, and zeroing the offer makes a repeated save
      // add nothing.
      world->m_Values[i] = std::clamp(world->m_Values[i] + world->m_Pending[i], 0, kHeroFosterMax[i]);
      world->m_Pending[i] = 0;
    }
    return RoleReplies{{NMSG_GS_C_Buddy1, ServerPayload(HeroUpdate(Hero(*world, characters->Of(current).m_Worn)))}};
  };
  SSampleRoleOf role;
  role.m_Power = [worlds, characters](const nettest::SGameScript& current) {
    return FightPower(current, worlds->Of(current), characters->Of(current).m_Worn);
  };
  role.m_Hero = [worlds, characters](const nettest::SGameScript& current) {
    return Hero(worlds->Of(current), characters->Of(current).m_Worn);
  };
  // Returns a complete message, id and payload, so that a caller can append it to its own replies
  // after changing the honour, the gear or another part of the standing.
  role.m_Standing = [worlds, characters](const nettest::SGameScript& current) {
    const SSampleCharacter& character = characters->Of(current);
    const SRoleWorld& world = worlds->Of(current);
    return std::pair<uint16_t, nettest::Bytes>(
        kPlayerInfo, PlayerStanding(current.character.globalID, character.m_Honour, world.m_ZhanHun,
                                    FightPower(current, world, character.m_Worn)));
  };
  return role;
}

// Call this once, after the handlers it names are registered. An id without a handler is skipped,
// a handler assigned later would replace the wrapper, and a second call would wrap the wrappers
// and send the updates twice.
void AddSampleFightPowerUpdates(nettest::SGameScript& script, const SSampleRoleOf& role) {
  for (const uint16_t id : {NMSG_C_GS_Item_MovePos, NMSG_C_GS_Item_ChangePos, NMSG_C_GS_RefineEquip,
                            NMSG_C_GS_RefineAllEquip, NMSG_C_GS_EquipUpStar, NMSG_C_GS_RoleFoster,
                            NMSG_C_GS_RoleFosterOneGo, NMSG_C_GS_RoleFosterSave}) {
    const auto reply = script.replies.find(id);
    if (reply == script.replies.end()) continue;
    // The capture copies the old handler before the assignment overwrites it, so the wrapper calls
    // the original and not itself.
    reply->second = [answer = reply->second, role](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
      // The power has to be taken before the handler runs, because the handler changes the state
      // it is computed from. A refused request leaves both results equal, and its replies pass
      // through unchanged.
      const SSampleFightPower before = role.m_Power(current);
      RoleReplies replies = answer(current, msg);
      const SSampleFightPower after = role.m_Power(current);
      // What the hero wears changed: its attributes with it.
      if (after.m_Gear != before.m_Gear) {
        replies.emplace_back(NMSG_GS_C_Buddy1, ServerPayload(HeroUpdate(role.m_Hero(current))));
      }
      // A foster leaves the gear's part alone, so it can add only this power record; its own
      // handler has already sent the hero. The update goes last, after the replies it results
      // from.
      if (after.Total() != before.Total()) {
        SActPlayerInfo update;
        update.m_UpdateType = ePlayerInfo_Fields;
        update.m_CharInfo.m_GlobalID = current.character.globalID;
        SetFightPower(update, after);
        replies.emplace_back(kPlayerInfo, ServerPayload(update));
      }
      return replies;
    };
  }
}
