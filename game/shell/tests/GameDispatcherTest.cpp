/*
 * Feeds hand-built server messages to the game layer's dispatcher and checks where each one ends
 * up: in the team or mail system, the player records, the global game state, or on a dialog. Each
 * test packs a payload with CTagged or WriteRecord and passes it to the stage's Dispatch, which
 * puts a header in front. It then reads the state that changed and the stage's event log, where
 * watched dialogs note their redraws. Watches have to be set up before the message goes out, and
 * the log is cleared just before it, so that only that message's effects are compared.
 */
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
#include <utility>
#include <vector>

namespace {

using namespace shelltest;
using nettest::Bytes;
using nettest::CTagged;

// Adds nothing to GameLayerStage; the type of its own gives these tests their suite name, and
// gtest builds a new stage and layer for each of them.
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
  // Ids on both sides of a range's edge stand here: 35049 and 35100 are outside the team range
  // while 35050 and 35099 are inside. 45052 and 45260 are single ids far from the main ranges that
  // still go to mail and team.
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
    // The route is checked apart from the answer because the answer alone can't tell the routes
    // apart: no route, mail, skill and case all answer true.
    EXPECT_EQ(GetGameMessageRoute(c.id), c.route) << c.id;
    EXPECT_EQ(Dispatch(c.id), c.result) << c.id;
    EXPECT_EQ(events, Events{}) << c.id;
  }
  // A fixed figure: it has to change together with the number of cases the dispatch table reports.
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
  // Assigns only the SMailDBData part of the message; whatever SRecvNewMail adds to that base
  // keeps its initial value.
  static_cast<SMailDBData&>(mail) = mailtest::Mail(5, "pushed");
  CTagged inner;
  // The three pairs must have one and the same type for the braced list to be deduced, hence the
  // spelled-out uint16_t and Bytes on the last one, whose record is empty.
  for (const auto& [id, record] : {std::pair{NMSG_GS_C_InviteTeamIncept, RecordBytes(invitation)},
                                   std::pair{NMSG_GS_C_RecvNewMail, RecordBytes(mail)},
                                   std::pair{uint16_t{37092}, Bytes{}}}) {
    // An inner message is its id, the length of its record and the record itself; 37092 is written
    // with length 0 and no bytes of its own.
    inner.UShort(id).UShort(static_cast<uint16_t>(record.size())).Block(record);
  }
  const Bytes body = inner.Get();
  // The envelope holds the number of inner messages, the byte length of everything written for
  // them, then those bytes. Both lengths are cast to 16 bits, so a body of 65536 bytes or more
  // would wrap.
  const Bytes united = CTagged().UShort(3).UShort(static_cast<uint16_t>(body.size())).Block(body).Get();
  // The envelope answers true although a team message dispatched alone answers false, and the mail
  // after the invitation still arrives.
  EXPECT_TRUE(Dispatch(35170, united));
  EXPECT_EQ(GetTeamClientSystem()->GetInviteList().size(), 1u);
  EXPECT_TRUE(GetClientMailSystem().HasMail(5));
  EXPECT_EQ(events, Events{});
}

// A 35153 of kind 2 (character record) for a character.
Bytes PlayerRecord(uint32_t gid, const std::string& name, uint16_t level) {
  nettest::SLoginCharacter c{0, 1, gid, name, 1, 2, level};
  // The first byte is the kind, 2; the character follows the second byte in the form the login
  // helper writes.
  return CTagged().UChar(2).UChar(0).Add(nettest::ServerCharacter(c)).Get();
}

TEST_F(Dispatcher, PlayerRecordsGoToTheOwnRecordOrAmongOthers) {
  ASSERT_NO_FATAL_FAILURE(WatchOwnDisplays());
  // The own id decides the branch: the record for 7 is merged into the own player, the one for 9
  // is kept among the others. It must be set before the first dispatch.
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 7;
  events.clear();
  Dispatch(35153, PlayerRecord(7, "me", 12));
  EXPECT_EQ(m_pGame->GetPlayerInfo()->m_CharInfo.m_Level, 12);
  EXPECT_EQ(events, (Events{"own displays"}));
  // The label already shows the new level when Dispatch returns, with no frame run in between.
  EXPECT_STREQ(m_pGame->GetUIRoot().m_UIMain.FindAs<gx::GxLabelBMFont>("label_level")->getString(), "12");
  events.clear();
  Dispatch(35153, PlayerRecord(9, "other", 30));
  // Fatal, because the next line dereferences the pointer.
  ASSERT_NE(m_pGame->GetPlayerInfoByGID(9), nullptr);
  EXPECT_EQ(m_pGame->GetPlayerInfoByGID(9)->m_CharInfo.m_strName, "other");
  EXPECT_EQ(events, (Events{"waiting hidden"}));
}

// A change of the own honour redraws the skill dialog's page and the
// arena's standing while it is merged, before the own displays; the same
// honour again does not.
TEST_F(Dispatcher, AnHonourChangeRedrawsTheSkillPageAndTheArena) {
  // A fatal assertion inside a helper only leaves that helper; this wrapper ends the test too, so
  // it never goes on with a dialog that wasn't built.
  ASSERT_NO_FATAL_FAILURE(WatchOwnDisplays());
  ASSERT_NO_FATAL_FAILURE(WatchSkillPage());
  ASSERT_NO_FATAL_FAILURE(WatchArena());
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = 7;
  // The start value gives the notice its amount: 10 to 30 is a gain of 20. The second update
  // changes nothing and the third, 30 to -5, is a loss, so neither queues another.
  m_pGame->GetPlayerInfo()->m_CharInfo.m_XiuZhen = 10;
  // Only the gain queues a notice; the queue keeps it.
  const Events gained = {"xiuzhenjia.png ui_fight_fu_1.fnt 20"};
  // The rows depend on their order, since each update is compared with the honour the row before
  // it left behind.
  const struct {
    int honour;
    Events expected;
  } cases[] = {{30, {"skill page", "arena standing", "own displays"}},
               {30, {"own displays"}},
               {-5, {"skill page", "arena standing", "own displays"}}};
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
    // Log() is needed rather than events because the skill page is a probe, read only when another
    // line is noted or the log is asked for. Its place before "arena standing" shows that the page
    // was redrawn first.
    EXPECT_EQ(Log(), expected) << honour;
    EXPECT_EQ(QueuedNotices(), gained) << honour;
  }
}

TEST_F(Dispatcher, TheGameStateKeepsWhatItsMessagesCarry) {
  // g_GameData is global and outlives a test, so the VIP record starts from its default here.
  g_GameData.m_sVipInfo = SPlayerVIPInfo();
  // 37017: a keyed VIP counter; 37143: the removal of an activity not held.
  Dispatch(37017, CTagged().UChar(0x01).UChar(2).Int(40).Int(3).Get());
  EXPECT_EQ(g_GameData.m_sVipInfo.GetUsedCountByID(40), 3);
  EXPECT_EQ(events, Events{}) << "no other part of the client takes it";
}

TEST_F(Dispatcher, ActivityFactorsAreKeptAndShownOnTheirBadges) {
  // Builds the eight factors of a 37140 message: the discount at index 1, the multiple at index 2
  // and 1 everywhere else.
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
    // The extra reference keeps the node, which stands in no scene, alive until the release at the
    // end of the test.
    node->retain();
    node->setContentSize(gx::GxSize(100, 80));
    nodes.push_back(node);
    CSmUIDynamicActivityCoff::AttachTo(node, kind);
    // AttachTo hands nothing back here; the badge is found through the global map under its kind.
    badges.push_back(g_DynamicActivityCoffMap[kind]);
    ASSERT_NE(badges.back(), nullptr);
  }
  // Lists the visible kinds in one string, so a failure names them: with badges 0 and 2 showing it
  // gives "badges 0 2".
  const auto shown = [&badges] {
    std::string kinds = "badges";
    for (size_t kind = 0; kind < badges.size(); ++kind) {
      if (badges[kind]->isVisible()) kinds += " " + std::to_string(kind);
    }
    return kinds;
  };
  // A badge whose factor is back at 1 hides.
  const std::tuple<float, float, const char*> cases[] = {{1.0f, 1.0f, "badges"},
                                                         {0.8f, 1.5f, "badges 0 1 2"},
                                                         {1.0f, 2.0f, "badges 2"},
                                                         {0.99f, 1.01f, "badges"}};
  const SPlayerCoff saved = g_GameData.m_sPlayerDynamicActivityCoff;
  // The badges persist between rows, so the third row also proves hiding: with the discount back
  // at 1, badges 0 and 1 go and only 2 stays. In the last row 0.99 and 1.01 show none, so a factor
  // this close to 1 counts as 1.
  for (const auto& [discount, multiple, kinds] : cases) {
    events.clear();
    Dispatch(37140, factors(discount, multiple));
    EXPECT_FLOAT_EQ(g_GameData.m_sPlayerDynamicActivityCoff.m_Factors[1], discount);
    EXPECT_EQ(events, Events{});
    EXPECT_EQ(shown(), kinds);
  }
  // Puts the shared factors back for the tests that run later in the same process.
  g_GameData.m_sPlayerDynamicActivityCoff = saved;
  for (gx::GxNode* node : nodes) node->release();
}

TEST_F(Dispatcher, StoryStepMessagesSetTheStep) {
  // The payload is a single integer, the step itself.
  Dispatch(35003, CTagged().Int(6).Get());
  EXPECT_EQ(m_pGame->GetNewGutStep(), 6);
}

// A record that cannot be read is dropped with a log line naming the
// message's label: the record's name, or the long-lived object it would fill
// (the records of 35222 and 35230 carry nothing: they are always read).
TEST_F(Dispatcher, AnUnreadableRecordIsLoggedUnderItsLabel) {
  // Labels are matched to the letter, including odd spellings, and several ids may share one, as
  // 35202 to 35204 do.
  const std::pair<uint16_t, const char*> cases[] = {
      {35002, "sMessageBox"}, {35003, "sNewGutStep"}, {35004, "sSimpleMsg"}, {35153, "sPlayerInfo"},
      {35154, "gFormulaPara_Orlyx"}, {35159, "sMsg"}, {35170, "sPacketUnite"}, {35171, "sGSActiveObj"},
      {35172, "sGSUpdateInfo"}, {35173, "sGSDisActiveObj"}, {35174, "sGSDestroyObj"}, {35177, "sMsgInfo"},
      {35178, "sGSUpdateInfo"}, {35179, "sGmRightReturn"}, {35182, "sDanCmd"}, {35183, "sSpermCmd"},
      {35184, "sResult"}, {35185, "sSysPrizeCmd"}, {35202, "sBuddy"}, {35203, "sBuddy"}, {35204, "sBuddy"},
      {35205, "sOpenDiceRt"}, {35206, "sDoDiceRt"}, {35210, "sLineupUpdate"}, {35212, "sResult"},
      {35215, "g_BattlePresentMng.m_FightBegin"}, {35216, "g_BattlePresentMng.m_FightInTotal"},
      {35217, "sMissionList"}, {35218, "GetUI()->m_UIBattle.m_sBattlePrepareData"}, {35219, "sRandAward"},
      {35221, "sOpenDlgRt"}, {35223, "sSelGroup"}, {35225, "sAttrAdd"},
      {35226, "sAttrAdd"}, {35227, "sPrize"}, {35228, "sHavePrize"}, {35229, "sOpenDlgRt"},
      {35231, "sAwardRst"}, {35232, "s_DeadWar_QueryBoardPrizeRt"}, {35254, "sChanelChat"},
      {35302, "applyPanelItemReturn"}, {35303, "updatePanelItem"}, {35311, "sChangeItemPanelSize"},
      {35330, "sRefineEquipRt"}, {35331, "sAskItemListRt"}, {35332, "sRefineEquipRt"}, {35333, "sUpStarRt"},
      {35352, "sBaseTaskList"}, {35353, "sUpdateTask"}, {35354, "sBaseTask"}, {35358, "sNpcInfoList"},
      {35367, "sBaseTask"}, {35368, "sGutTalkListInfo"}, {35369, "sNpcInfoList"}, {35370, "sNpcInfoList"},
      {35371, "sTaskList"}, {35372, "sDayTaskCount"}, {35373, "sNpcInfolist"}, {35374, "sNpcInfoList"},
      {35375, "sBigHeroInfo"}, {35376, "sUseExpItemRt"}, {35377, "sJingYingItemSel"}, {35712, "SystemMsg"},
      {35721, "sCommonMsg"}, {35752, "sGS2CC_TxpReliveR"}, {35802, "sNormalShopTradeRet"},
      {35803, "sNormalShopReq"}, {35913, "sEquipSmelt"}, {35991, "sActivityRewardPoint"}, {36012, "sBesetInfoRt"},
      {36013, "sTakeOffRt"}, {36014, "sCarveRt"}, {36015, "sComposRt"}, {36024, "g_GameData.m_sCurSceneRule"},
      {36025, "sGS_C_Chg_Ectype_Ping_State"}, {36063, "sJudgeRt"}, {36095, "sCommonMsg"},
      {36231, "sFixTimeBulletinList"}, {36972, "sCompensateExp"}, {36981, "sRequestFosterConsume"},
      {36982, "sRoleFosterAttr"}, {37003, "sJiangLiNumber"}, {37004, "sJiangLiList"}, {37005, "sJiangLiAward"},
      {37012, "sZhaoCaiShenFu"}, {37013, "g_GameData.m_sVipInfo"}, {37014, "sInfo"},
      {37015, "g_GameData.m_sVipTypeInitInfo"}, {37016, "sInfo"}, {37017, "sInfo"}, {37019, "sInfo"},
      {37024, "sInfo"}, {37025, "sInfo"}, {37026, "gFormulaPara_Orlyx.m_WoInfo"}, {37027, "sInfo"},
      {37028, "sKeeping_Init"}, {37029, "sKeeping_Open"}, {37032, "sRewardVigor"}, {37041, "sInfo"},
      {37042, "sInfo"}, {37043, "sInfo"}, {37044, "sInfo"}, {37045, "sInfo"},
      {37092, "g_GameData.m_sFuLiRewardInfoNewTotal"}, {37093, "sGodQianDaoAtrr"}, {37094, "sGodFuLiFlag"},
      {37095, "sGodOnlineRewardAtrr"}, {37096, "sIncludeRt"}, {37097, "sGetNewRt"}, {37101, "sLittleHelperInfo"},
      {37106, "sOpenBoxRt"}, {37110, "sVigorConsumeInfo"}, {37111, "sNewHandHelp"}, {37112, "sMenuOpenLevel"},
      {37113, "g_GameData.m_sPointConsumeInfo"}, {37130, "sMsg"}, {37135, "sCurRefreshInfo"},
      {37136, "g_GameData.m_sDynamicActivityPlayerDataMng"}, {37137, "sCurDoneInfo"}, {37138, "sCurRelativeCount"},
      {37139, "sGetRewardNum"}, {37140, "g_GameData.m_sPlayerDynamicActivityCoff"}, {37141, "sCurDoneInfo"},
      {37142, "sCurActivity"}, {37143, "sInfo"}, {37160, "sMsg"}, {37161, "sCookPillCmd"},
      {37162, "sGetCookPillSystemVariableCmd"}, {37163, "sPlayerEventLogCmd"}, {37164, "sGetActivityInfoCmd"},
      {37165, "sPlayerWishTreeInfoCmd"}, {37166, "sWishSeedInfoCmd"}, {37167, "sMallGoodsInfoCmd"},
      {37168, "sHomePetSpeekCmd"}, {37169, "sHomePetRewardCmd"}, {37170, "sResponse"}, {37171, "response"},
      {37181, "sRefreshNewNpcObj"}, {37182, "sRefreshNewPlayer"}, {37183, "sRefreshObjState"},
      {37184, "sRefreshObjAttr"}, {37185, "sUseSkill"}, {37186, "sMoveInfo"}, {37188, "sDisappearNewPlayer"},
      {37189, "sDisappearNewNpc"}, {37190, "sPlayerRelive"}, {37191, "sRefreshNewDropPackObj"},
      {37192, "sDisappearNewDropPackObj"}, {37193, "sRefreshNewPlayerAttr"}, {37231, "sPlayerHitBossFrontList"},
      {37232, "sHitBossSortInfo"}, {37233, "sSelfInfo"}, {37234, "sCreateEffectInfo"}, {37235, "sCurInfo"},
      {37236, "sCurInfo"}, {37237, "g_GameData.m_sCurDoingNewAcivity"}, {45030, "sOrderNumRt"},
      {45102, "sChanelChat"}, {45221, "sCS2CC_QueryRoleCreditBoardInfoRet"},
  };
  for (const auto& [id, label] : cases) {
    // Capturing anew for each id keeps one message's log line from satisfying the check of the
    // next.
    testing::internal::CaptureStdout();
    // One byte of 0xFF is the whole payload, too little for any record listed here to be read
    // from.
    Dispatch(id, {0xFF});
    const std::string log = testing::internal::GetCapturedStdout();
    // The closing bracket belongs to the search: without it "gFormulaPara_Orlyx" would also match
    // the longer label "gFormulaPara_Orlyx.m_WoInfo". Other output around the line is allowed.
    EXPECT_NE(log.find(std::string("ReadFromSerializeBufferEx failed <") + label + ">"), std::string::npos)
        << id << ": " << log;
  }
}

}  // namespace
