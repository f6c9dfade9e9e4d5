// The sample tree's dialogs of a stage battle's end as the player sees them:
// the settlement of a three-star win with its rows and rewards, and the
// card-flip award after its free draw, the won card marked and its row
// written.
#include <gtest/gtest.h>

#include <string>

#include "game/battle/playback/BattleRandAwardRecords.h"
#include "game/battle/playback/BattleResultRecords.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/missions/CBattleRandAwardDlg.h"
#include "game/dialogs/missions/CSmUIMissionSucceed.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/ui/CSmLabel.h"
#include "gx/menus/GxMenuItem.h"
#include "tools/sample/tests/SampleDialogFixture.h"
#include "tools/sample/tree/SampleRoleDialogs.h"

namespace {

class COwnPlayer : public CSilentSceneHooks {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return &m_Own; }
  SActPlayerInfo m_Own;
};

// The name is converted to GB18030 for the record, while the label check further down compares
// with the plain literal.
SGLItemInfo Item(unsigned long long id, int icon, const char* nameUtf8) {
  SGLItemInfo item;
  item.m_ItemID = id;
  item.m_Kind = kItemKind_Equip;
  item.m_Icon = static_cast<uint32_t>(icon);
  item.m_Quality = 2;
  item.m_strName = UTF8ToGB18030(nameUtf8);
  return item;
}

class SampleAfterBattleDialogsTest : public SampleDialogFixture {
 protected:
  void SetUp() override {
    SampleDialogFixture::SetUp();
    // A fatal assertion inside a called function returns only from that function, so the failure
    // has to be tested here to stop the set-up.
    if (HasFatalFailure()) return;
    LoadEffects();
    if (HasFatalFailure()) return;
    m_Player.m_Own.m_CharInfo.m_Sex = 1;
    m_Player.m_Own.m_CharInfo.m_ZhiYe = 1;
    SetSceneHooks(&m_Player);
  }
  void TearDown() override {
    // The hooks hold a raw pointer to a fixture member, so they are cleared before that member is
    // destroyed. GoogleTest runs this even after a fatal failure in SetUp.
    SetSceneHooks(nullptr);
    SampleDialogFixture::TearDown();
  }

  COwnPlayer m_Player;
};

TEST_F(SampleAfterBattleDialogsTest, TheSettlementStampsThreeStarsOverItsRowsAndRewards) {
  auto* dlg = m_Stage.Add<CSmUIMissionSucceed>(10);
  ASSERT_TRUE(dlg->BuildDlg());
  SGodMission_Result result;
  result.m_Exp = 120;
  result.m_Cultivation = 30;
  result.m_Coins = 250;
  result.m_Stars = 3;
  result.m_Items = {Item(1, sample::kSwordIcon, "精钢剑"), Item(2, sample::kHelmetIcon, "铁盔")};
  dlg->ShowResult(result);
  m_Stage.Stepper().Start();
  // 80 steps of 0.05 s give 4 s for the stars to come to rest before the pixel is read.
  m_Stage.Stepper().Step(0.05f, 80);
  WritePng("settlement");
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_TRUE(dlg->GetMenuItem("bt_queding")->isVisible());
  // The first star's gold at its resting place (371, 467 from the bottom).
  EXPECT_EQ(Pixel(371, 640 - 467), (std::vector<int>{255, 210, 40}));
}

TEST_F(SampleAfterBattleDialogsTest, TheCardFlipMarksTheWonCardAndWritesItsRow) {
  auto* dlg = m_Stage.Add<CBattleRandAwardDlg>(10);
  ASSERT_TRUE(dlg->BuildDlg());
  SBattleRandAward_GS_C set;
  set.m_Kind = 3;
  set.m_Step = 6;
  set.m_Draw.m_Items = {Item(1, sample::kSwordIcon, "青锋剑"), Item(2, sample::kHelmetIcon, "铜盔"),
                        Item(3, sample::kCoatIcon, "锦衣"), Item(4, sample::kSwordIcon, "玄铁剑")};
  set.m_Draw.m_Exp = 500;
  set.m_Draw.m_Silver = 900;
  dlg->OnRandAward(set);
  dlg->OnStartClicked();
  SBattleRandAward_GS_C drawn = set;
  drawn.m_Kind = 4;
  // The index counts from zero: 2 picks the third item, 锦衣, which the result row must name.
  drawn.m_CardIndex = 2;
  dlg->OnRandAward(drawn);
  dlg->UpdateRoll(2.5f);
  dlg->UpdateRoll(0.01f);
  // Copied from the draw, so the items and the card index stay the same and only the kind changes.
  SBattleRandAward_GS_C granted = drawn;
  granted.m_Kind = 5;
  dlg->OnRandAward(granted);
  m_Stage.Stepper().Step(0.05f, 10);
  WritePng("card_flip");
  EXPECT_FALSE(dlg->IsRolling());
  EXPECT_TRUE(dlg->GetFrame(dlg->GetRollCard())->isVisible()) << "the highlight stays where the roll ended";
  EXPECT_EQ(dlg->GetResultLabel(0, 0)->getString(), std::string("获得"));
  EXPECT_EQ(dlg->GetResultLabel(0, 1)->getString(), std::string("锦衣"));
}

}  // namespace
