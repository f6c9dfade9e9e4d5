#include "game/net/tests/support/LoginConversation.h"
#include "game/net/RecordBytes.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/PlayerInfo.h"
#include "game/shell/GameDispatchTable.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameData.h"

#include <tuple>

namespace {

using namespace shelltest;
using nettest::Bytes;
using nettest::CTagged;

struct Dispatcher : GameLayerStage {};

TEST_F(Dispatcher, RoutesTeamMailAndSkillRangesAndAcceptsTheRest) {
  struct Case {
    uint16_t id;
    bool result;
    const char* event;  // null: nothing happens
  };
  const Case cases[] = {
      {35049, true, nullptr},        {35050, false, "team 35050"}, {35099, false, "team 35099"},
      {35100, true, nullptr},        {35101, true, "mail 35101"},  {35106, true, nullptr},
      {35112, true, "mail 35112"},   {45052, true, "mail 45052"},  {45260, false, "team 45260"},
      {45261, true, nullptr},        {35501, true, "skill 35501"}, {35511, true, "skill 35511"},
      {35211, true, nullptr},        {36992, true, nullptr},       {37999, true, nullptr},
      {45303, true, nullptr},        {35171, true, nullptr}, {37113, true, "family 37113"},
  };
  for (const Case& c : cases) {
    events.clear();
    EXPECT_EQ(Dispatch(c.id), c.result) << c.id;
    EXPECT_EQ(events, c.event ? Events{c.event} : Events{}) << c.id;
  }
  EXPECT_EQ(GetGameMessageCaseCount(), 164);
}

TEST_F(Dispatcher, UnitedPacketDispatchesEveryInnerMessageWhateverTheirResults) {
  CTagged inner;
  for (uint16_t id : {35060, 35101, 37092}) inner.UShort(id).UShort(0).Block({});
  const Bytes body = inner.Get();
  const Bytes united = CTagged().UShort(3).UShort(static_cast<uint16_t>(body.size())).Block(body).Get();
  EXPECT_TRUE(Dispatch(35170, united));
  EXPECT_EQ(events, (Events{"team 35060", "mail 35101", "family 37092"}));
}

// A 35153 of kind 2 (character record) for a character.
Bytes PlayerRecord(uint32_t gid, const std::string& name, uint16_t level) {
  nettest::SLoginCharacter c{0, 1, gid, name, 1, 2, level};
  return CTagged().UChar(2).UChar(0).Add(nettest::ServerCharacter(c)).Get();
}

TEST_F(Dispatcher, PlayerRecordsGoToTheOwnRecordOrAmongOthers) {
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 7;
  Dispatch(35153, PlayerRecord(7, "me", 12));
  EXPECT_EQ(m_pGame->GetPlayerInfo()->m_CharInfo.m_Level, 12);
  EXPECT_EQ(events, (Events{"own displays"}));
  events.clear();
  Dispatch(35153, PlayerRecord(9, "other", 30));
  ASSERT_NE(m_pGame->GetPlayerInfoByGID(9), nullptr);
  EXPECT_EQ(m_pGame->GetPlayerInfoByGID(9)->m_CharInfo.m_strName, "other");
  EXPECT_EQ(events, (Events{"waiting hidden"}));
}

// A change of the own honour redraws the skill dialog's page and the
// arena's standing; the same honour again does not.
TEST_F(Dispatcher, AnHonourChangeRedrawsTheSkillPageAndTheArena) {
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 7;
  m_pGame->GetPlayerInfo()->m_CharInfo.m_XiuZhen = 10;
  // Only the gain queues a notice; the queue keeps it.
  const Events gained = {"xiuzhenjia.png ui_fight_fu_1.fnt 20"};
  const struct {
    int honour;
    Events expected;
  } cases[] = {{30, {"own displays", "skill page", "arena standing"}},
               {30, {"own displays"}},
               {-5, {"own displays", "skill page", "arena standing"}}};
  for (const auto& [honour, expected] : cases) {
    SActPlayerInfo update;
    update.m_UpdateType = 4;
    update.m_CharInfo.m_GlobalID = 7;
    update.m_UpdateFlags.SetFlag(ePlayerField_XiuZhen);
    update.m_CharInfo.m_XiuZhen = honour;
    const CMemoryBuffer bytes = WriteRecord(update);
    events.clear();
    Dispatch(35153, Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength()));
    EXPECT_EQ(m_pGame->GetPlayerInfo()->m_CharInfo.m_XiuZhen, honour);
    EXPECT_EQ(events, expected) << honour;
    EXPECT_EQ(QueuedNotices(), gained) << honour;
  }
}

TEST_F(Dispatcher, TheGameStateKeepsWhatItsMessagesCarry) {
  g_GameData.m_sVipInfo = SPlayerVIPInfo();
  // 37017: a keyed VIP counter; 37143: the removal of an activity not held.
  Dispatch(37017, CTagged().UChar(0x01).UChar(2).Int(40).Int(3).Get());
  EXPECT_EQ(g_GameData.m_sVipInfo.GetUsedCountByID(40), 3);
  EXPECT_EQ(events, (Events{"family 37017"}));
}

TEST_F(Dispatcher, ActivityFactorsAreKeptAndShownOnTheirBadges) {
  const auto factors = [](float discount, float multiple) {
    CTagged t;
    for (float f : {1.0f, discount, multiple, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}) t.Float(f);
    return t.Get();
  };
  const std::tuple<float, float, const char*> cases[] = {
      {1.0f, 1.0f, "badges"}, {0.8f, 1.0f, "badges 0 1"}, {1.0f, 2.0f, "badges 2"}, {0.99f, 1.01f, "badges"}};
  const SPlayerCoff saved = g_GameData.m_sPlayerDynamicActivityCoff;
  for (const auto& [discount, multiple, shown] : cases) {
    events.clear();
    Dispatch(37140, factors(discount, multiple));
    EXPECT_FLOAT_EQ(g_GameData.m_sPlayerDynamicActivityCoff.m_Factors[1], discount);
    EXPECT_EQ(events, (Events{shown}));
  }
  g_GameData.m_sPlayerDynamicActivityCoff = saved;
}

TEST_F(Dispatcher, StoryStepMessagesSetTheStep) {
  Dispatch(35003, CTagged().Int(6).Get());
  EXPECT_EQ(m_pGame->GetNewGutStep(), 6);
}

}  // namespace
