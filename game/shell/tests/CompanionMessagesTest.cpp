/*
 * Sends companion, line-up, hero-flag and bulletin messages through the game layer's dispatcher
 * and checks where their contents end up. Small builders write payloads byte by byte, and the
 * tests hand them to Dispatch under numeric message ids, then read the managers or dialogs back.
 * The first byte of a companion list or line-up chooses the manager: 0 the own one, 1 the
 * inspected one. Dispatches within a test build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/main/CSmBulletinManage.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/FormulaPara.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/GameStateHooks.h"

namespace {

using namespace shelltest;
using nettest::Bytes;
using nettest::CTagged;
using CompanionIds = std::vector<uint32_t>;

struct CompanionMessages : GameLayerStage {
  void TearDown() override {
    // The formula parameters are global, so hero ids set by one test would otherwise carry over
    // into the next.
    gFormulaPara_Orlyx = SFormulaPara_Orlyx();
    GameLayerStage::TearDown();
  }
  // Keeps the manager's order, so comparing the result checks the sequence as well as the ids.
  static CompanionIds IdsOf(CSmBuddyMng* mng) {
    CompanionIds ids;
    for (const SActBuddyInfo& buddy : mng->GetBuddyInfoList()) ids.push_back(buddy.m_ExcelID);
    return ids;
  }
};

// A companion message of operation 3 whose companions carry only their ids
// (kind 4), or of operation 2 for one id.
Bytes WholeList(uint8_t otherPlayer, const CompanionIds& ids) {
  CTagged bytes;
  // The count takes one byte, so a list can carry at most 255 ids. WholeList(0, {10, 20}) starts
  // 0, 3, 0, 2, then has a 4 before each id.
  bytes.UChar(otherPlayer).UChar(3).UChar(0).UChar(static_cast<uint8_t>(ids.size()));
  for (uint32_t id : ids) bytes.UChar(4).ULong(id);
  return bytes;
}
// Has no count byte: the kind byte 4 and the single id follow the third byte directly.
Bytes Removal(uint32_t id) { return CTagged().UChar(0).UChar(2).UChar(0).UChar(4).ULong(id); }

Bytes Lineup(uint8_t otherPlayer, const CompanionIds& ids) {
  CTagged bytes;
  bytes.UChar(otherPlayer).UChar(static_cast<uint8_t>(ids.size()));
  uint8_t pos = 0;
  // Places are numbered from 0 in the order given, so {10, 0xFFFFFFFF, 30} puts 30 at place 2.
  for (uint32_t id : ids) bytes.ULong(id).UChar(pos++);
  return bytes;
}

}  // namespace

TEST_F(CompanionMessages, ListsGoToTheOwnManagerOrReplaceTheInspectedOnes) {
  // Each row expects the state left by all rows before it: 10, 20 and then 30 are held, so
  // removing 20 leaves 10 and 30.
  const struct {
    uint16_t id;
    Bytes payload;
    CompanionIds own;
    CompanionIds inspected;
    bool read;
  } cases[] = {
      {35202, WholeList(0, {10, 20}), {10, 20}, {}, true},
      {35203, WholeList(0, {30}), {10, 20, 30}, {}, true},  // on top of what is held
      {35204, WholeList(1, {40, 50}), {10, 20, 30}, {40, 50}, true},
      {35202, WholeList(1, {60}), {10, 20, 30}, {60}, true},  // the inspected list is replaced
      {35203, Removal(20), {10, 30}, {60}, true},
      {35204, Bytes{1, 1, 1, 3}, {10, 30}, {60}, false},  // cut short: nothing changes
  };
  // The fate dialog's role card: its role pictures are shown again with each list read.
  CSmUIThreeScrollWnd& rolePictures = m_pGame->GetUIRoot().m_UIMingGeDlg.GetRolePictures();
  for (const auto& c : cases) {
    events.clear();
    // Hidden by hand before each dispatch, so being visible afterwards can only come from this
    // message.
    rolePictures.setVisible(false);
    Dispatch(c.id, c.payload);
    EXPECT_EQ(IdsOf(GetMyBuddyMng()), c.own) << c.id;
    EXPECT_EQ(IdsOf(GetCheckBuddyMng()), c.inspected) << c.id;
    EXPECT_EQ(rolePictures.isVisible(), c.read) << c.id;
    EXPECT_EQ(events, Events{}) << c.id;
  }
}

TEST_F(CompanionMessages, LineupsGoByTheirFlagAndTheGameStateSeesTheOwnOne) {
  // The 0xFFFFFFFF entry still counts towards the three places, and is the one reported as free at
  // the end.
  Dispatch(35210, Lineup(0, {10, 0xFFFFFFFF, 30}));
  Dispatch(35210, Lineup(1, {40}));
  // Flag 1 aims this at the inspected manager, whose line-up of 40 must survive it.
  Dispatch(35210, Bytes{1, 0, 1});  // cut short
  EXPECT_EQ(GetMyBuddyMng()->GetMaxLineupNum(), 3);
  EXPECT_EQ(GetMyBuddyMng()->GetLineupInfo().m_IDs[2], 30u);
  EXPECT_EQ(GetCheckBuddyMng()->GetMaxLineupNum(), 1);
  EXPECT_EQ(GetCheckBuddyMng()->GetLineupInfo().m_IDs[0], 40u);
  EXPECT_TRUE(events.empty()) << "no dialog refreshes";

  // The item store's questions about the own line-up are the own manager's.
  const SGodLineupSInfo own = GetGameStateHooks().GetOwnLineup();
  EXPECT_EQ(own.m_Count, 3);
  EXPECT_EQ(own.m_IDs[0], 10u);
  EXPECT_EQ(CSmBuddyMng::GetFreeLineupNum(own), 1);
}

TEST_F(CompanionMessages, TheOwnHerosFlagIsStoredInItsCompanionRecord) {
  gFormulaPara_Orlyx.m_SelfHeroIDs = {11, 22, 33, 44};
  // m_ZhiYe counts from 1 into the hero ids: 2 selects 22, and 4 selects 44.
  m_pGame->GetPlayerInfo()->m_CharInfo.m_ZhiYe = 2;
  EXPECT_EQ(GetGameStateHooks().GetSelfBuddyExcelID(), 22u);
  Dispatch(35202, WholeList(0, {11, 22}));

  // 0x107 is 263, which does not fit a byte; its low 8 bits give the 7 expected below.
  Dispatch(37160, CTagged().UChar(0x01).UChar(1).Int(0x107));
  EXPECT_EQ(GetMyBuddyMng()->GetBuddyInfoByID(22)->m_Kind7Byte, 7) << "the low 8 bits";
  EXPECT_EQ(GetMyBuddyMng()->GetBuddyInfoByID(11)->m_Kind7Byte, 255);
  Dispatch(37160, CTagged().UChar(0x00));  // no int 1
  EXPECT_EQ(GetMyBuddyMng()->GetBuddyInfoByID(22)->m_Kind7Byte, 7);

  m_pGame->GetPlayerInfo()->m_CharInfo.m_ZhiYe = 4;  // hero 44 is not held
  // With 44 selected but absent from the list, the 3 must not land on hero 22's record.
  Dispatch(37160, CTagged().UChar(0x01).UChar(1).Int(3));
  EXPECT_EQ(GetMyBuddyMng()->GetBuddyInfoByID(22)->m_Kind7Byte, 7);
}

TEST_F(CompanionMessages, TimedBulletinsReachTheMainScreensNotices) {
  auto* bulletins = new CSmBulletinManage();
  m_pRoot->addChild(bulletins);
  // The root's reference keeps the dialog alive from here, so the pointer is good only until
  // removeChild at the end.
  bulletins->release();
  bulletins->BuildDlg();
  // One kind-1 entry: id, minutes, interval, priority and two bytes, text.
  Dispatch(36231, CTagged().Int(1).UChar(1).ULong(5).ULong(2).ULong(60).UChar(1).UChar(0).UChar(0).Str("hi"));
  // Ends the test on an empty list, because front() needs an entry.
  ASSERT_EQ(bulletins->GetBulletins().size(), 1u);
  EXPECT_EQ(bulletins->GetBulletins().front().m_nInterval, 60u);
  // The notice needs running frames to appear; the whole list is compared below, so a repeat
  // within these 70 would fail too.
  m_pStage->frames(70);
  // A notice of the game layer's UI root's main screen, in its centre bar.
  CSmUIBase* ui = GetUI();
  ASSERT_NE(ui, nullptr);
  std::vector<std::string> notices;
  for (const SMessageInfo& message : ui->m_UICenterMessageTop.GetMessages()) notices.push_back(message.m_strText);
  EXPECT_EQ(notices, std::vector<std::string>{"hi"});
  m_pRoot->removeChild(bulletins, true);
}

// The own hero's merged record reaches the own figure.
TEST_F(CompanionMessages, TheOwnHerosRecordReachesTheOwnFigure) {
  WriteTileMap(m_Bundle, "town.tmx", 40, 20,
               {{{{"PlayerLayer", "true"}},
                 {{{{"x", "0"}, {"y", "0"}, {"width", "1280"}, {"height", "640"}}, {{"NpcType", "PlayerRect"}}}}}});
  ASSERT_TRUE(m_pGame->GetScene()->EnterMap(SCENE_ID(1, 0), 0, 0));
  CSmPlayer* me = CSmPlayer::create();
  me->setTag(7);
  me->SetPersonType(PERSON_TYPE_PLAYER);
  m_pGame->GetScene()->AttachSelfPlayer(me, 1);
  SActBuddyInfo hero;
  hero.m_Level = 12;
  // The hook receives only the record, so the figure must already be attached as the own one for
  // the level to reach it.
  GetGameStateHooks().UpdateOwnFigureByBuddy(hero);
  EXPECT_EQ(me->GetLevel(), 12);
}
