// The battle result (35212) and the card-flip draw (35219) through the
// dispatcher, each reaching the game only when read whole; the notices the
// own player record (35153) raises; the battle units' death rules.
#include "game/battle/playback/BattleResultRecords.h"
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "gx/labels/GxLabelBMFont.h"

#include <string>
#include <vector>

namespace {

using namespace shelltest;

struct BattleResultRouting : GameLayerStage {
  void TearDown() override {
    g_GameData.m_LastBattleResult.Clear();
    if (CSmBuddyMng* buddies = GetMyBuddyMng()) {
      buddies->GetLineupInfoW() = SGodLineupSInfo();
      buddies->GetBuddyInfoList().clear();
    }
    GameLayerStage::TearDown();
  }
  static SGodBattle_Result Result() {
    SGodBattle_Result result;
    result.m_Kind = eGodBattle_LeaveMission;
    result.m_Won = 1;
    result.m_StageID = 1201;
    return result;
  }
  // A kind-4 update of the own record with the fields of the given flags.
  void OwnUpdate(const SActCharacterInfo& fields, std::initializer_list<unsigned short> flags) {
    SActPlayerInfo update;
    update.m_UpdateType = ePlayerInfo_Fields;
    update.m_CharInfo = fields;
    update.m_CharInfo.m_GlobalID = kOwnGID;
    for (unsigned short flag : flags) update.m_UpdateFlags.SetFlag(flag);
    EXPECT_TRUE(Dispatch(35153, RecordBytes(update)));
  }
  static constexpr uint32_t kOwnGID = 5;
};

TEST_F(BattleResultRouting, AResultReadWholeIsKeptAndFinishesTheBattle) {
  std::vector<uint8_t> bytes = RecordBytes(Result());
  EXPECT_TRUE(Dispatch(35212, std::vector<uint8_t>(bytes.begin(), bytes.end() - 1)));
  EXPECT_EQ(g_GameData.m_LastBattleResult.m_StageID, 0xFFFFFFFFu);
  EXPECT_NE(g_BattlePresentMng.GetResult().m_StageID, 1201u);

  EXPECT_TRUE(Dispatch(35212, bytes));
  EXPECT_EQ(g_GameData.m_LastBattleResult.m_StageID, 1201u);
  EXPECT_EQ(g_BattlePresentMng.GetResult().m_StageID, 1201u);
  EXPECT_FALSE(g_BattlePresentMng.IsPlaying());
  EXPECT_EQ(GetBattleUnitHooks().GetBattleKind(), eGodBattle_LeaveMission);
  EXPECT_EQ(GetBattleUnitHooks().GetSpecialMissionID(), 100);
}

// The draw (kind 3) opens the layer's UI root's card-flip dialog; the won
// card (kind 4) is taken there.
TEST_F(BattleResultRouting, TheCardFlipReplyReachesItsDialogOnlyWhenReadWhole) {
  CBattleRandAwardDlg& draw = m_pGame->GetUIRoot().m_BattleRandAwardDlg;
  Watch(draw, "card draw shown", nullptr);
  SBattleRandAward_GS_C award;
  award.m_Kind = 3;
  award.m_Step = 6;
  award.m_CardIndex = 4;
  const std::vector<uint8_t> bytes = RecordBytes(award);
  EXPECT_TRUE(Dispatch(35219, std::vector<uint8_t>(bytes.begin(), bytes.end() - 2)));
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(Dispatch(35219, bytes));
  EXPECT_EQ(events, (Events{"waiting hidden", "card draw shown"}));
  award.m_Kind = 4;
  EXPECT_TRUE(Dispatch(35219, RecordBytes(award)));
  EXPECT_EQ(draw.GetTakenCards(), std::vector<uint32_t>{4});
}

// The own record's state hides the waiting box, as another player's record does.
TEST_F(BattleResultRouting, TheOwnRecordsStateHidesTheWaitingBox) {
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = kOwnGID;
  events.clear();
  OwnUpdate(SActCharacterInfo(), {ePlayerField_Level});
  EXPECT_FALSE(Has("waiting hidden"));
  OwnUpdate(SActCharacterInfo(), {ePlayerField_State});
  EXPECT_TRUE(Has("waiting hidden"));
}

// A shown foster page redraws the ZhanHun the own record's update brings.
TEST_F(BattleResultRouting, TheOwnZhanHunRedrawsAShownFosterPage) {
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = kOwnGID;
  BuildRoleWindows();
  CUIRoleSubWndFoster& foster = m_pGame->GetUIRoot().m_UIRoleWnd.GetFosterPage();
  ASSERT_NE(foster.GetHonourText(), nullptr);
  foster.setVisible(true);
  SActCharacterInfo fields;
  fields.m_llZhanHun = 77;
  OwnUpdate(fields, {ePlayerField_ZhanHun});
  EXPECT_EQ(std::string(foster.GetHonourText()->getString()), "77");
}

// The ranking values the own record's update brings redraw a shown role
// window's summary (its combat power); a hidden one is left alone.
TEST_F(BattleResultRouting, TheOwnRankingValuesRedrawAShownRoleWindow) {
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = kOwnGID;
  BuildRoleWindows();
  CSmBuddyMng* buddies = GetMyBuddyMng();
  ASSERT_NE(buddies, nullptr);
  SActBuddyInfo hero;
  hero.m_ExcelID = 10;
  hero.m_strTexts = {"head10", "Ah", ""};
  buddies->GetBuddyInfoList().push_back(hero);
  buddies->GetLineupInfoW().m_IDs[buddies->GetLineupInfoW().m_Count++] = hero.m_ExcelID;
  CSmUIRoleWnd& role = m_pGame->GetUIRoot().m_UIRoleWnd;
  role.SetAttrIndex(0);
  gx::GxLabelBMFont* power = role.GetWndAttr()->GetLabelBMFont("lab_shuzi");
  ASSERT_NE(power, nullptr);
  SActCharacterInfo fields;
  const struct {
    bool shown;
    uint32_t power;
    const char* drawn;
  } cases[] = {{false, 900, "0"}, {true, 800, "800"}, {false, 700, "800"}};
  for (const auto& c : cases) {
    role.setVisible(c.shown);
    fields.m_CreditBoard.m_Value4 = c.power;
    OwnUpdate(fields, {ePlayerField_CreditBoard});
    EXPECT_EQ(m_pGame->GetPlayerInfo()->m_CharInfo.m_CreditBoard.m_Value4, c.power);
    EXPECT_EQ(std::string(power->getString()), c.drawn) << c.power;
  }
}

// Merging one field into the own record queues its notice by itself, with
// no message around it; the same field merged into another player's record
// queues nothing.
TEST_F(BattleResultRouting, AFieldMergedIntoTheOwnRecordAloneQueuesItsNotice) {
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = kOwnGID;
  SActPlayerInfo other;
  other.m_UpdateType = ePlayerInfo_Character;
  other.m_CharInfo.m_GlobalID = 9;
  ASSERT_TRUE(m_pGame->StorePlayerInfo(9, other));
  SActPlayerInfo received;
  received.m_CharInfo.m_Currency.m_llMoney = 300;
  m_pGame->GetPlayerInfoByGID(9)->UpdateField(ePlayerField_Currency, received);
  EXPECT_EQ(QueuedNotices(), Events{});
  m_pGame->GetPlayerInfo()->UpdateField(ePlayerField_Currency, received);
  EXPECT_EQ(QueuedNotices(), Events{"jinbijia.png ui_fight_fu_1.fnt 300"});
  EXPECT_EQ(m_pGame->GetPlayerInfo()->GetMoney(), 300);
}

TEST_F(BattleResultRouting, GainsOfTheOwnRecordQueueNoticesAndLossesNone) {
  ASSERT_NO_FATAL_FAILURE(WatchOwnDisplays());
  ASSERT_NO_FATAL_FAILURE(WatchSkillPage());
  ASSERT_NO_FATAL_FAILURE(WatchArena());
  m_pGame->GetPlayerInfo()->m_CharInfo.m_GlobalID = kOwnGID;
  events.clear();
  SActCharacterInfo fields;
  fields.m_Currency.m_llMoney = 500;
  fields.m_Currency.m_llPoint = 0;
  fields.m_llExp = 10000000000LL;
  fields.m_XiuZhen = 3;
  OwnUpdate(fields, {ePlayerField_Currency, ePlayerField_Exp, ePlayerField_XiuZhen});
  Events notices = {"jinbijia.png ui_fight_fu_1.fnt 500", "jingyanjia.png ui_fight_fu_1.fnt 10000000000",
                    "xiuzhenjia.png ui_fight_fu_1.fnt 3"};
  EXPECT_EQ(QueuedNotices(), notices);
  EXPECT_EQ(Log(), (Events{"skill page", "arena standing", "own displays"}));
  events.clear();
  fields.m_Currency.m_llMoney = 100;
  fields.m_Currency.m_llPoint = 40;
  OwnUpdate(fields, {ePlayerField_Currency});
  notices.push_back("hongzuanjia.png ui_fight_fu_1.fnt 40");
  EXPECT_EQ(QueuedNotices(), notices);
  EXPECT_EQ(Log(), (Events{"own displays"}));
  // Combat power without the own figure on the map shows nothing.
  events.clear();
  fields.m_CreditBoard.m_Value4 = 900;
  OwnUpdate(fields, {ePlayerField_CreditBoard});
  fields.m_CreditBoard.m_Value4 = 800;
  OwnUpdate(fields, {ePlayerField_CreditBoard});
  EXPECT_EQ(Log(), (Events{"own displays", "own displays"}));
  EXPECT_EQ(QueuedNotices(), notices);
}

}  // namespace
