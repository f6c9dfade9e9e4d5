#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/BuddyInfo.h"
#include "game/protocol/ItemRecords.h"
#include "tools/sample/servers/SampleCharacters.h"
#include "tools/sample/tree/SampleHeroDialogs.h"

// The role window's part of the sample world, as the sample game server keeps
// it for each character. A character first enters with its hero and four companions, a line-up of the
// hero and two of them in four open places and what the hero wears; every built
// map brings its honour (kept with the character), ZhanHun and fight power, its hero and companions, the
// line-up and what the hero wears as they stand then, and the foster costs. The
// server answers a fashion refining (31882 for table id 0) with a result for
// the hero, a save (31883) with the hero's new foster values, the foster
// dialog's foster of the hero once (31882) or as often as its ZhanHun pays
// (31884) with the hero's raised foster values and the ZhanHun left, a line-up
// change (30210) with the changed line-up and a companion's refining (30204)
// with its removal and the line-up.
namespace sample {
inline constexpr uint32_t kFirstCompanion = kSampleCompanionIDs[0];
inline constexpr uint32_t kSecondCompanion = kSampleCompanionIDs[1];
// The bench: two companions standing in no place.
inline constexpr uint32_t kThirdCompanion = kSampleCompanionIDs[2];
inline constexpr uint32_t kFourthCompanion = kSampleCompanionIDs[3];
// Open line-up places: the hero and the first two companions stand in
// places 0 to 2, place 3 is open and empty.
inline constexpr uint8_t kSampleOpenPlaces = 4;
// The fight power's parts: the hero's (a level's worth and each foster
// value's), the line-up's companions' (a level's worth each) and what the
// hero wears (each attribute value's worth).
inline constexpr uint32_t kHeroPowerPerLevel = 100;
inline constexpr uint32_t kPowerPerFoster = 5;
inline constexpr uint32_t kPowerPerCompanionLevel = 50;
inline constexpr uint32_t kPowerPerGearPoint = 3;
// The hero's foster values and their maxima, and the result of a refining
// (of the first three).
inline constexpr int kHeroFoster[5] = {12, 8, 5, 20, 16};
inline constexpr int kHeroFosterMax[5] = {100, 100, 100, 100, 100};
inline constexpr int kFosterResult[3] = {3, 0, -2};
// The formula parameters of a foster (ingots in the second mode, the ingot
// base of the third, the ZhanHun base), the player's ZhanHun (seven fosters
// of 50) and what one foster adds to the hero's values.
inline constexpr std::array<uint16_t, 3> kFosterParams = {5, 8, 50};
inline constexpr long long kSampleZhanHun = 380;
inline constexpr int kFosterGain[5] = {3, 2, 2, 1, 1};
// The hero's sword: its id and its attack (attribute 1), which the bag's
// better broadsword beats.
inline constexpr unsigned long long kWornSwordID = 1;
inline constexpr uint8_t kSampleAttack = 1;
inline constexpr int kWornSwordAttack = 100;
// The hero's life (attribute 0).
inline constexpr int kHeroLife = 1500;
// The helmet's defence (attribute 3) and the coat's life (attribute 0), each
// growing by its step a strengthen level.
inline constexpr uint8_t kSampleLife = 0;
inline constexpr uint8_t kSampleDefence = 3;
inline constexpr int kWornHelmetDefence = 30;
inline constexpr int kWornCoatLife = 120;
}  // namespace sample

// The fight power and the two parts the role page shows apart (the third and
// fourth values of the record's group).
struct SSampleFightPower {
  uint32_t Total() const { return m_Hero + m_Companions + m_Gear; }
  uint32_t m_Hero = 0;
  uint32_t m_Companions = 0;
  uint32_t m_Gear = 0;
};

// The fight power as it follows from a character: its hero's (shown) level
// and foster values, the levels of the companions in its line-up and the
// attribute values of what the hero wears.
SSampleFightPower SampleFightPower(uint16_t level, const int (&foster)[5], const std::vector<unsigned short>& companions,
                                   const std::vector<SGLItemInfo>& worn);

// The hero's table id, which the formula parameters give the character's profession.
uint32_t SampleHeroID(const nettest::SGameScript& script);
// What the hero wears, in its slots (panel 5): a sword, a helmet and a coat
// for the entering character's profession.
std::vector<SGLItemInfo> SampleWornItems(const nettest::SGameScript& script);
// The level the character list shows of the playing character: a new
// character's level 0 shows as 1.
uint16_t SampleShownLevel(const nettest::SGameScript& script);
// The playing character's fight power as it stands.
using SampleFightPowerOf = std::function<SSampleFightPower(const nettest::SGameScript& script)>;
// That fight power, its hero's record (the hero's attributes with those of
// what it wears, its foster values) and its standing.
struct SSampleRoleOf {
  SampleFightPowerOf m_Power;
  std::function<SActBuddyInfo(const nettest::SGameScript& script)> m_Hero;
  // The player's honour, ZhanHun and fight power (35153), as a built map brings them.
  std::function<std::pair<uint16_t, nettest::Bytes>(const nettest::SGameScript& script)> m_Standing;
};
// The hero's life as its record carries it (what it wears included): the own
// figure's full HP in field combat.
int SampleHeroLife(const SSampleRoleOf& role, const nettest::SGameScript& script);
// Keeps each character's role world apart; a character starts wearing
// SampleWornItems, kept with the character (which the bag's and the
// strengthening frame's requests change). The hero's record every built map
// and foster answer brings carries the attributes of what it wears.
SSampleRoleOf AddSampleRoleWorld(nettest::SGameScript& script, const SampleCharacters& characters);
// After the bag's and the strengthening's replies: a reply that changes the
// fight power by what the hero wears (an item worn or taken off,
// strengthened) or by the hero's foster values (a foster, a refining saved)
// brings the new fight power with its parts (35153), after the hero's record
// with its new attributes (35202, kind 1) when what it wears changed; the
// role world's other changes show it on the next built map.
void AddSampleFightPowerUpdates(nettest::SGameScript& script, const SSampleRoleOf& role);
// A companion's full record: its card head, name, level and life.
SActBuddyInfo SampleCompanion(uint32_t id, const std::string& nameUtf8, unsigned short level, int life);
// The hero's level record (kind 6) one level above the entering character's.
SActBuddyInfo SampleHeroLevelUp(const nettest::SGameScript& script);
