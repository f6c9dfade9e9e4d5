#include "game/dialogs/activities/CSmUIDynamicActivityCoff.h"
#include "game/dialogs/activities/tests/ActivityLayouts.h"
#include "game/dialogs/shops/tests/ShopsLayouts.h"
#include "game/dialogs/social/CClientMail.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/dialogs/social/tests/MailboxScript.h"
#include "game/net/tests/support/LoginConversation.h"
#include "game/net/RecordBytes.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/TeamMessageRecords.h"
#include "game/shell/GameDispatchTable.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/GameData.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "gx/labels/GxLabelBMFont.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace shelltest;
using nettest::Bytes;
using nettest::CTagged;

struct Dispatcher : GameLayerStage {};

// The team, mail and skill ranges go to their systems (a team message
// answers false); every other id is accepted. A case of the table the layer
// does not run (37113) reaches nothing.
TEST_F(Dispatcher, RoutesTeamMailAndSkillRangesAndAcceptsTheRest) {
  using Route = EGameMessageRoute;
  struct Case {
    uint16_t id;
    bool result;
    Route route;
  };
  const Case cases[] = {
      {35049, true, Route::eNone},  {35050, false, Route::eTeam}, {35099, false, Route::eTeam},
      {35100, true, Route::eNone},  {35101, true, Route::eMail},  {35106, true, Route::eNone},
      {35112, true, Route::eMail},  {45052, true, Route::eMail},  {45260, false, Route::eTeam},
      {45261, true, Route::eNone},  {35501, true, Route::eSkill}, {35511, true, Route::eSkill},
      {35211, true, Route::eNone},  {36992, true, Route::eNone},  {37999, true, Route::eNone},
      {45303, true, Route::eNone},  {35171, true, Route::eCase},  {37113, true, Route::eCase},
  };
  for (const Case& c : cases) {
    events.clear();
    EXPECT_EQ(GetGameMessageRoute(c.id), c.route) << c.id;
    EXPECT_EQ(Dispatch(c.id), c.result) << c.id;
    EXPECT_EQ(events, Events{}) << c.id;
  }
  EXPECT_EQ(GetGameMessageCaseCount(), 164);
}

// The inner messages reach the team system (an invitation), the mail system
// (a new mail) and nothing (37092), each whatever the others answer.
TEST_F(Dispatcher, UnitedPacketDispatchesEveryInnerMessageWhateverTheirResults) {
  SInviteTeamIncept invitation;
  invitation.m_TeamData.m_TeamName = "crew";
  invitation.m_TeamData.m_Slots.m_TeamID = 70;
  invitation.m_TeamData.SetCaptain(200);
  SRecvNewMail mail;
  static_cast<SMailDBData&>(mail) = mailtest::Mail(5, "pushed");
  CTagged inner;
  for (const auto& [id, record] : {std::pair{NMSG_GS_C_InviteTeamIncept, RecordBytes(invitation)},
                                   std::pair{NMSG_GS_C_RecvNewMail, RecordBytes(mail)},
                                   std::pair{uint16_t{37092}, Bytes{}}}) {
    inner.UShort(id).UShort(static_cast<uint16_t>(record.size())).Block(record);
  }
  const Bytes body = inner.Get();
  const Bytes united = CTagged().UShort(3).UShort(static_cast<uint16_t>(body.size())).Block(body).Get();
  EXPECT_TRUE(Dispatch(35170, united));
  EXPECT_EQ(GetTeamClientSystem()->GetInviteList().size(), 1u);
  EXPECT_TRUE(GetClientMailSystem().HasMail(5));
  EXPECT_EQ(events, Events{});
}

// A 35153 of kind 2 (character record) for a character.
Bytes PlayerRecord(uint32_t gid, const std::string& name, uint16_t level) {
  nettest::SLoginCharacter c{0, 1, gid, name, 1, 2, level};
  return CTagged().UChar(2).UChar(0).Add(nettest::ServerCharacter(c)).Get();
}

TEST_F(Dispatcher, PlayerRecordsGoToTheOwnRecordOrAmongOthers) {
  ASSERT_NO_FATAL_FAILURE(WatchOwnDisplays());
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 7;
  events.clear();
  Dispatch(35153, PlayerRecord(7, "me", 12));
  EXPECT_EQ(m_pGame->GetPlayerInfo()->m_CharInfo.m_Level, 12);
  EXPECT_EQ(events, (Events{"own displays"}));
  EXPECT_STREQ(m_pGame->GetUIRoot().m_UIMain.FindAs<gx::GxLabelBMFont>("label_level")->getString(), "12");
  events.clear();
  Dispatch(35153, PlayerRecord(9, "other", 30));
  ASSERT_NE(m_pGame->GetPlayerInfoByGID(9), nullptr);
  EXPECT_EQ(m_pGame->GetPlayerInfoByGID(9)->m_CharInfo.m_strName, "other");
  EXPECT_EQ(events, (Events{"waiting hidden"}));
}

// A change of the own honour redraws the skill dialog's page and the
// arena's standing, after the own displays; the same honour again does not.
TEST_F(Dispatcher, AnHonourChangeRedrawsTheSkillPageAndTheArena) {
  ASSERT_NO_FATAL_FAILURE(WatchOwnDisplays());
  ASSERT_NO_FATAL_FAILURE(WatchSkillPage());
  ASSERT_NO_FATAL_FAILURE(WatchArena());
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
    EXPECT_EQ(Log(), expected) << honour;
    EXPECT_EQ(QueuedNotices(), gained) << honour;
  }
}

TEST_F(Dispatcher, TheGameStateKeepsWhatItsMessagesCarry) {
  g_GameData.m_sVipInfo = SPlayerVIPInfo();
  // 37017: a keyed VIP counter; 37143: the removal of an activity not held.
  Dispatch(37017, CTagged().UChar(0x01).UChar(2).Int(40).Int(3).Get());
  EXPECT_EQ(g_GameData.m_sVipInfo.GetUsedCountByID(40), 3);
  EXPECT_EQ(events, Events{}) << "no other part of the client takes it";
}

TEST_F(Dispatcher, ActivityFactorsAreKeptAndShownOnTheirBadges) {
  const auto factors = [](float discount, float multiple) {
    CTagged t;
    for (float f : {1.0f, discount, multiple, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}) t.Float(f);
    return t.Get();
  };
  // A registered badge of each kind, on a node of its own.
  shopstest::WriteLayouts(m_Bundle);
  activitiestest::WriteActivityLayouts(m_Bundle);
  ASSERT_TRUE(GetImagesetMng()->LoadImagesets());
  std::vector<gx::GxNode*> nodes;
  std::vector<CSmUIDynamicActivityCoff*> badges;
  for (uint8_t kind = 0; kind < 3; ++kind) {
    gx::GxNode* node = gx::GxNode::create();
    node->retain();
    node->setContentSize(gx::GxSize(100, 80));
    nodes.push_back(node);
    badges.push_back(CSmUIDynamicActivityCoff::AttachTo(node, kind));
    ASSERT_NE(badges.back(), nullptr);
  }
  const auto shown = [&badges] {
    std::string kinds = "badges";
    for (size_t kind = 0; kind < badges.size(); ++kind) {
      if (badges[kind]->isVisible()) kinds += " " + std::to_string(kind);
    }
    return kinds;
  };
  const std::tuple<float, float, const char*> cases[] = {
      {1.0f, 1.0f, "badges"}, {0.8f, 1.0f, "badges 0 1"}, {1.0f, 2.0f, "badges 2"}, {0.99f, 1.01f, "badges"}};
  const SPlayerCoff saved = g_GameData.m_sPlayerDynamicActivityCoff;
  for (const auto& [discount, multiple, kinds] : cases) {
    events.clear();
    Dispatch(37140, factors(discount, multiple));
    EXPECT_FLOAT_EQ(g_GameData.m_sPlayerDynamicActivityCoff.m_Factors[1], discount);
    EXPECT_EQ(events, Events{});
    EXPECT_EQ(shown(), kinds);
  }
  g_GameData.m_sPlayerDynamicActivityCoff = saved;
  for (gx::GxNode* node : nodes) node->release();
}

TEST_F(Dispatcher, StoryStepMessagesSetTheStep) {
  Dispatch(35003, CTagged().Int(6).Get());
  EXPECT_EQ(m_pGame->GetNewGutStep(), 6);
}

}  // namespace
