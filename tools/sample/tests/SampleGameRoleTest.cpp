// The sample game server's role world: what it sends once the map is built
// and how it answers a fashion refining and its save, the foster dialog's
// fosters, a line-up change and a companion's refining.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/protocol/BuddyRecords.h"
#include "game/protocol/FosterRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/LineupRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

// Decodes a reply payload into a fresh T. A failed read is recorded with EXPECT_TRUE, since
// gtest's ASSERT macros only work in functions returning void. The test therefore runs on with
// whatever the record holds, and a read failure reported here explains value mismatches reported
// after it.
template <class T>
T ReadRoleReply(const nettest::Bytes& payload) {
  T record;
  EXPECT_TRUE(ReadFromSerializeBufferEx(record, payload.data(), payload.size(), "reply", __FILE__, __LINE__));
  return record;
}

// The payload of the first message of the id a built map brings; empty when none.
nettest::Bytes SceneMessage(nettest::SGameScript& script, uint16_t id) {
  // The messages are built anew on each call, so a test that calls this again after a request sees
  // the script's state at that moment. Only the first match counts: for 35302, which also carries
  // the bag, the callers rely on the worn items coming ahead of it.
  for (const auto& [messageId, payload] : nettest::BuiltMapMessages(script)) {
    if (messageId == id) return payload;
  }
  return {};
}

// A companion update of the hero's attributes and foster values (kind 1).
S_GS_C_Buddy HeroFosterUpdate(const std::pair<uint16_t, nettest::Bytes>& message, uint32_t hero) {
  // The checks are non-fatal because the function returns the record. The hero comes as a single
  // eBuddyOp_Add record in m_Buddy, unlike the built map's eBuddyOp_All, which fills the list
  // m_Buddies.
  EXPECT_EQ(message.first, NMSG_GS_C_Buddy1);
  const auto update = ReadRoleReply<S_GS_C_Buddy>(message.second);
  EXPECT_EQ(update.m_Operation, eBuddyOp_Add);
  EXPECT_EQ(update.m_Buddy.m_ExcelID, hero);
  EXPECT_EQ(update.m_Buddy.m_UpdateType, eBuddyInfo_Attr);
  return update;
}

// Checks the built map message by message against the sample constants. The expected fight power
// is summed up here from its parts, so a change to the power rule or to the sample hero's
// equipment has to keep both sides in step.
TEST(SampleGameRole, TheBuiltMapBringsTheHeroFourCompanionsTheLineupAndWhatTheHeroWears) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  const uint32_t hero = SampleHeroID(script);
  // Professions 2 to 4 map to 1001 to 1003, and any other falls back to 1000. Profession 3, for
  // example, gives 1000 + 3 - 1 = 1002.
  EXPECT_EQ(hero, 1000u + (script.character.profession >= 2 && script.character.profession <= 4
                               ? script.character.profession - 1u : 0u));
  ASSERT_FALSE(SceneMessage(script, 35153).empty());
  const auto standing = ReadRoleReply<SActPlayerInfo>(SceneMessage(script, 35153));
  EXPECT_EQ(standing.m_CharInfo.m_XiuZhen, sample::kSampleHonour);
  // The fight power follows from the character: its level, foster values,
  // the line-up's companions (levels 12 and 9) and what the hero wears.
  const uint32_t gear = SampleFightPower(1, sample::kHeroFoster, {}, SampleWornItems(script)).m_Gear;
  // With a gear share of zero the sums below would still match if the worn items were left out, so
  // the share has to be positive for them to prove anything.
  EXPECT_GT(gear, 0u);
  uint32_t foster = 0;
  // Each point of a foster value counts the same, whichever value it belongs to, so raising one
  // value by 3 adds three times kPowerPerFoster.
  for (const int value : sample::kHeroFoster) foster += sample::kPowerPerFoster * static_cast<uint32_t>(value);
  EXPECT_EQ(standing.m_CharInfo.m_CreditBoard.m_Value4,
            sample::kHeroPowerPerLevel * script.character.level + foster + sample::kPowerPerCompanionLevel * (12 + 9) + gear);
  // The total in m_Value4 is also broken down: index 1 holds the share of the placed companions,
  // 12 + 9 = 21 levels, and index 2 the share of the worn items. Companions outside the line-up
  // add nothing.
  EXPECT_EQ(standing.m_CharInfo.m_CreditBoard.m_Values5To8[1], sample::kPowerPerCompanionLevel * (12 + 9));
  EXPECT_EQ(standing.m_CharInfo.m_CreditBoard.m_Values5To8[2], gear);

  ASSERT_FALSE(SceneMessage(script, NMSG_GS_C_Buddy1).empty());
  const auto buddies = ReadRoleReply<S_GS_C_Buddy>(SceneMessage(script, NMSG_GS_C_Buddy1));
  EXPECT_EQ(buddies.m_Operation, eBuddyOp_All);
  // The hero is the first record and the four companions follow. The size is asserted because the
  // lines below index up to 4.
  ASSERT_EQ(buddies.m_Buddies.size(), 5u);
  EXPECT_EQ(buddies.m_Buddies[0].m_ExcelID, hero);
  // The hero's name is compared as the record carries it, with no conversion, so character.name
  // must already be in the record's encoding. The literal name below is compared after converting
  // the record's text to UTF-8.
  EXPECT_EQ(buddies.m_Buddies[0].m_strTexts[1], script.character.name);
  EXPECT_EQ(buddies.m_Buddies[0].m_Foster.m_First[0], sample::kHeroFoster[0]);
  EXPECT_EQ(GB18030ToUTF8(buddies.m_Buddies[1].m_strTexts[1]), "青衣");
  EXPECT_EQ(buddies.m_Buddies[1].m_strTexts[0], "head_2001");
  EXPECT_EQ(buddies.m_Buddies[4].m_ExcelID, sample::kFourthCompanion);

  const auto lineup = ReadRoleReply<SGodLineupSInfo>(SceneMessage(script, NMSG_GS_C_GodLineup));
  EXPECT_EQ(lineup.m_Count, 4);
  // 0xFFFFFFFF marks a place nobody holds. The third and fourth companions are in the list above
  // but stand in no place, which leaves place 3 free for the line-up test to fill.
  EXPECT_EQ(std::vector<uint32_t>(lineup.m_IDs, lineup.m_IDs + 4),
            (std::vector<uint32_t>{hero, sample::kFirstCompanion, sample::kSecondCompanion, 0xFFFFFFFF}));

  const auto worn = ReadRoleReply<SGS2CC_ApplyPanelItemReturn>(SceneMessage(script, 35302));
  EXPECT_EQ(worn.m_PanelInfo.m_Panel, 5);
  EXPECT_EQ(worn.m_PanelInfo.m_SubIndex, 0);
  ASSERT_EQ(worn.m_Items.size(), 3u);
  EXPECT_EQ(GB18030ToUTF8(worn.m_Items[0].m_strName), "青锋剑");
  EXPECT_EQ(worn.m_Items[2].m_Pos, 2);
  const auto costs = ReadRoleReply<S_GS_C_RequestFosterConsume>(SceneMessage(script, NMSG_GS_C_RequestFosterConsume));
  EXPECT_EQ(costs.m_Costs[2], 30u);
}

// The strengthen page shows the first filled attribute slot of the chosen
// worn item as its value row: each worn item has one, with a growth.
TEST(SampleGameRole, EveryWornItemCarriesTheAttributeTheStrengthenPageShows) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  const auto worn = ReadRoleReply<SGS2CC_ApplyPanelItemReturn>(SceneMessage(script, 35302));
  const struct {
    const char* name;
    uint8_t attribute;
    int value;
  } cases[] = {{"青锋剑", sample::kSampleAttack, sample::kWornSwordAttack},
               {"皮盔", sample::kSampleDefence, sample::kWornHelmetDefence},
               {"锦袍", sample::kSampleLife, sample::kWornCoatLife}};
  // The cases are matched to the items by index, so the order of the worn items is part of the
  // check, and a differing count must stop the test before the loop reads past the end.
  ASSERT_EQ(worn.m_Items.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const SGLItemInfo& item = worn.m_Items[i];
    EXPECT_EQ(GB18030ToUTF8(item.m_strName), cases[i].name);
    EXPECT_EQ(item.m_AttrID[0], cases[i].attribute) << cases[i].name;
    EXPECT_EQ(item.m_AttrValue[0], cases[i].value) << cases[i].name;
    // The growth is what a strengthening adds to the value, as the next test checks for the sword.
    // At zero, a strengthening would leave the value as it was.
    EXPECT_GT(item.m_AttrGrow[0], 0) << cases[i].name;
  }
}

// The role page shows the hero's attributes as its record carries them:
// its own with those of what it wears, which a strengthening raises at once.
TEST(SampleGameRole, TheHerosAttributesCarryWhatItWearsAndItsStrengthening) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  // A bare record of the hero at level 1, without worn items, serves as the baseline. Its name is
  // left empty because only the attributes are read from it.
  const SActBuddyInfo own = SampleCompanion(SampleHeroID(script), "", 1, sample::kHeroLife);
  // The order is life, attack, defence and attribute 7, and the code below relies on it when it
  // raises index 1. No worn item is expected to change attribute 7, so it shows that the others do
  // not spill over.
  const auto attributes = [](const SActBuddyInfo& hero) {
    return std::vector<int>{hero.m_Attr.GetAttr(sample::kSampleLife), hero.m_Attr.GetAttr(sample::kSampleAttack),
                            hero.m_Attr.GetAttr(sample::kSampleDefence), hero.m_Attr.GetAttr(7)};
  };
  const std::vector<int> worn = {sample::kHeroLife + sample::kWornCoatLife,
                                 own.m_Attr.GetAttr(sample::kSampleAttack) + sample::kWornSwordAttack,
                                 own.m_Attr.GetAttr(sample::kSampleDefence) + sample::kWornHelmetDefence,
                                 own.m_Attr.GetAttr(7)};
  const auto built = ReadRoleReply<S_GS_C_Buddy>(SceneMessage(script, NMSG_GS_C_Buddy1));
  EXPECT_EQ(attributes(built.m_Buddies[0]), worn);

  S_C_GS_RefineEquip refine;
  refine.m_ItemID = sample::kWornSwordID;
  refine.m_Panel = 5;
  const auto answer = script.replies.at(NMSG_C_GS_RefineEquip)(script, ClientRequest(NMSG_C_GS_RefineEquip, refine));
  // The hero's record is searched for by id, so the test does not depend on where it stands among
  // the answer's messages.
  const auto hero = std::find_if(answer.begin(), answer.end(), [](const auto& m) { return m.first == NMSG_GS_C_Buddy1; });
  ASSERT_NE(hero, answer.end()) << "the strengthening brings the hero's attributes";
  std::vector<int> raised = worn;
  // The sword is the first worn item, and one strengthening adds its growth once, to attack only.
  // The other three attributes must stay as they were.
  raised[1] += SampleWornItems(script)[0].m_AttrGrow[0];
  EXPECT_EQ(attributes(HeroFosterUpdate(*hero, SampleHeroID(script)).m_Buddy), raised);
  // The same values must come with the next built map, which shows that the strengthening is kept
  // in the script and not just written into the answer.
  EXPECT_EQ(attributes(ReadRoleReply<S_GS_C_Buddy>(SceneMessage(script, NMSG_GS_C_Buddy1)).m_Buddies[0]), raised);
}

// Entering a second time must replace the first character's world. If its messages were appended
// instead, the count taken before would grow and the old hero could still be found first.
TEST(SampleGameRole, AnotherEnteringCharacterBringsItsOwnHeroOnce) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  const size_t messages = nettest::BuiltMapMessages(script).size();
  ASSERT_GE(login.accounts.front().characters.size(), 2u);
  // This is a copy, so the changed profession stays out of the account's own character list.
  nettest::SLoginCharacter other = login.accounts.front().characters[1];
  other.profession = 3;
  // Entering takes two steps in this order: the login script's hook receives the account and the
  // chosen character, then the game script's hook sets up the world for it. The test calls both
  // directly, with no connection.
  login.onEnter(login.accounts.front(), other);
  script.onEnter(script);
  EXPECT_EQ(nettest::BuiltMapMessages(script).size(), messages) << "the world is put in place of the first one";
  EXPECT_EQ(SampleHeroID(script), 1002u);
  const auto buddies = ReadRoleReply<S_GS_C_Buddy>(SceneMessage(script, NMSG_GS_C_Buddy1));
  EXPECT_EQ(buddies.m_Buddies[0].m_ExcelID, 1002u);
  EXPECT_EQ(buddies.m_Buddies[0].m_strTexts[1], other.name);
}

// Refining and saving are two requests joined by state in the script: the first only proposes
// changes, the second applies them to the hero.
TEST(SampleGameRole, ARefiningIsAnsweredForTheHeroAndItsSaveMovesTheHerosValues) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  const uint32_t hero = SampleHeroID(script);
  SCC2GS_RoleFosterAttr fashion;
  // An id of 0 is answered for the hero with a proposal, whereas a request naming the hero's own
  // id raises the values at once, as the foster test shows.
  fashion.m_BuddyTableID = 0;
  const auto refine = ClientRequest(NMSG_C_GS_RoleFoster, fashion);
  const auto answer = script.replies.at(NMSG_C_GS_RoleFoster)(script, refine);
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0].first, NMSG_GS_C_RoleFosterAttr);
  const auto result = ReadRoleReply<S_GS_C_RoleFosterAttr>(answer[0].second);
  EXPECT_EQ(result.m_BuddyTableID, hero);
  EXPECT_TRUE(std::equal(std::begin(sample::kFosterResult), std::end(sample::kFosterResult), result.m_Attributes));

  nettest::SClientMsg save;
  save.id = NMSG_C_GS_RoleFosterSave;
  // The power must be read before the save, because building the map afterwards would already
  // include the new values.
  const uint32_t power = ReadRoleReply<SActPlayerInfo>(SceneMessage(script, 35153)).m_CharInfo.m_CreditBoard.m_Value4;
  const auto saved = script.replies.at(NMSG_C_GS_RoleFosterSave)(script, save);
  ASSERT_EQ(saved.size(), 2u);
  const auto update = HeroFosterUpdate(saved[0], hero);
  // 3 + 0 - 2 foster values more raise the fight power at once.
  EXPECT_EQ(saved[1].first, 35153);
  EXPECT_EQ(ReadRoleReply<SActPlayerInfo>(saved[1].second).m_CharInfo.m_CreditBoard.m_Value4,
            power + sample::kPowerPerFoster);
  // 12 + 3, 8 + 0, 5 - 2; a second save without a refining keeps them.
  EXPECT_EQ(std::vector<int>(update.m_Buddy.m_Foster.m_First.begin(), update.m_Buddy.m_Foster.m_First.begin() + 3),
            (std::vector<int>{15, 8, 3}));
  // The first save uses up the proposal. The third value stays 3 and does not drop by another 2 to
  // 1, and with no power change the second message is left out.
  const auto again = script.replies.at(NMSG_C_GS_RoleFosterSave)(script, save);
  ASSERT_EQ(again.size(), 1u) << "the fight power stays";
  EXPECT_EQ(ReadRoleReply<S_GS_C_Buddy>(again[0].second).m_Buddy.m_Foster.m_First[2], 3);
}

// The foster dialog's fosters come back as the hero's companion record with
// its raised values (kind 1, attributes and foster values), the ZhanHun left
// and the fight power they raise: once, then as often as the ZhanHun pays;
// nothing for another role or without ZhanHun for one.
TEST(SampleGameRole, TheHerosFostersRaiseItsValuesAsFarAsTheZhanHunPays) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  const uint32_t hero = SampleHeroID(script);
  EXPECT_EQ(script.fosterParams, sample::kFosterParams);
  EXPECT_EQ(ReadRoleReply<SActPlayerInfo>(SceneMessage(script, 35153)).m_CharInfo.m_llZhanHun, sample::kSampleZhanHun);
  const auto foster = [&script](uint16_t id, uint32_t role) {
    SCC2GS_RoleFosterAttr request;
    request.m_Mode = 0;
    request.m_BuddyTableID = role;
    return script.replies.at(id)(script, ClientRequest(id, request));
  };
  // The rows run in order on one script, so each starts from the values and ZhanHun the previous
  // one left. The one-go request makes six fosters, taking 330 down to 30 and the value from 15 to
  // 33. The remaining 30 does not pay another, so the last two rows get no answer.
  const struct {
    uint16_t id;
    uint32_t role;
    int first;            // the hero's first value after it; -1: no answer
    long long zhanHunLeft;
  } cases[] = {{NMSG_C_GS_RoleFoster, sample::kFirstCompanion, -1, 0},
               {NMSG_C_GS_RoleFoster, hero, 12 + 3, 330},
               {NMSG_C_GS_RoleFosterOneGo, hero, 15 + 6 * 3, 30},  // six more of 50
               {NMSG_C_GS_RoleFosterOneGo, hero, -1, 0},
               {NMSG_C_GS_RoleFoster, hero, -1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.role));
    const auto answer = foster(c.id, c.role);
    if (c.first < 0) {
      EXPECT_TRUE(answer.empty());
      continue;
    }
    // The order is fixed: the hero's record, a player record with the ZhanHun left, then a second
    // player record with the fight power. Both player records share id 35153, so only their
    // position tells them apart.
    ASSERT_EQ(answer.size(), 3u);
    const auto update = HeroFosterUpdate(answer[0], hero);
    EXPECT_EQ(update.m_Buddy.m_Foster.m_First[0], c.first);
    EXPECT_EQ(update.m_Buddy.m_Foster.m_Second[4], sample::kHeroFosterMax[4]);
    EXPECT_EQ(answer[1].first, 35153);
    EXPECT_EQ(ReadRoleReply<SActPlayerInfo>(answer[1].second).m_CharInfo.m_llZhanHun, c.zhanHunLeft);
    // The fight power as the next built map brings it.
    EXPECT_EQ(answer[2].first, 35153);
    EXPECT_EQ(ReadRoleReply<SActPlayerInfo>(answer[2].second).m_CharInfo.m_CreditBoard.m_Value4,
              ReadRoleReply<SActPlayerInfo>(SceneMessage(script, 35153)).m_CharInfo.m_CreditBoard.m_Value4);
  }
}

// A change swaps the two places, and a refused one is answered with an empty list, leaving the
// line-up untouched.
TEST(SampleGameRole, ALineUpChangeIsAnsweredWithTheChangedLineUpAndAnInvalidOneWithNothing) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  const uint32_t hero = SampleHeroID(script);
  const auto change = [&script](uint32_t id, uint8_t from, uint8_t to) {
    S_C_GS_GodLineupChange record;
    record.m_BuddyID = id;
    record.m_FromPos = from;
    record.m_ToPos = to;
    return script.replies.at(NMSG_C_GS_GodLineupChange)(script, ClientRequest(NMSG_C_GS_GodLineupChange, record));
  };
  // The rows build on each other. A from place of 255 means the companion stands nowhere yet. The
  // third companion fills place 3, then swaps with the hero, so the last row fails because place 0
  // now holds the third companion.
  const struct {
    uint32_t id;
    uint8_t from, to;
    std::vector<uint32_t> places;  // empty: no answer
  } cases[] = {
      {sample::kThirdCompanion, 255, 5, {}},  // a locked place
      {sample::kFirstCompanion, 255, 3, {}},  // already placed
      {sample::kThirdCompanion, 255, 3, {hero, sample::kFirstCompanion, sample::kSecondCompanion, sample::kThirdCompanion}},
      {hero, 0, 3, {sample::kThirdCompanion, sample::kFirstCompanion, sample::kSecondCompanion, hero}},
      {hero, 0, 1, {}},  // the hero no longer stands in place 0
  };
  for (const auto& c : cases) {
    const auto answer = change(c.id, c.from, c.to);
    if (c.places.empty()) {
      EXPECT_TRUE(answer.empty()) << c.id << " " << int(c.to);
      continue;
    }
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].first, NMSG_GS_C_GodLineup);
    const auto lineup = ReadRoleReply<SGodLineupSInfo>(answer[0].second);
    EXPECT_EQ(std::vector<uint32_t>(lineup.m_IDs, lineup.m_IDs + 4), c.places);
  }
  // The grid indexes started out equal to the places. The hero's swap gave place 0 index 3, and
  // this one trades it for place 2's index 2.
  const auto lineup = ReadRoleReply<SGodLineupSInfo>(change(sample::kThirdCompanion, 0, 2)[0].second);
  EXPECT_EQ(lineup.m_Pos[0], 2) << "the grid indexes swap with the places";
  EXPECT_EQ(lineup.m_Pos[2], 3) << "place 0's after its swap with place 3";
}

TEST(SampleGameRole, ARefinedCompanionLeavesTheListAndItsPlaceButTheHeroStays) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  S_C_GS_Buddy refine;
  refine.m_Operation = 2;
  refine.m_BuddyID = sample::kFirstCompanion;
  const auto answer = script.replies.at(NMSG_C_GS_Buddy)(script, ClientRequest(NMSG_C_GS_Buddy, refine));
  ASSERT_EQ(answer.size(), 2u);
  const auto removed = ReadRoleReply<S_GS_C_Buddy>(answer[0].second);
  EXPECT_EQ(removed.m_Operation, eBuddyOp_Remove);
  EXPECT_EQ(removed.m_Buddy.m_ExcelID, sample::kFirstCompanion);
  // The place is emptied and the line-up does not close up, otherwise the second companion would
  // have moved into index 1.
  EXPECT_EQ(ReadRoleReply<SGodLineupSInfo>(answer[1].second).m_IDs[1], 0xFFFFFFFF);
  // The same request with the hero's id gets no answer at all.
  refine.m_BuddyID = SampleHeroID(script);
  EXPECT_TRUE(script.replies.at(NMSG_C_GS_Buddy)(script, ClientRequest(NMSG_C_GS_Buddy, refine)).empty());
}

}  // namespace
