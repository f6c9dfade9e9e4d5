// The screen's hooks installed on the playback: the battle messages as the
// server sends them open the screen, count damage into its labels, and the
// result hides the waiting box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioEngine.h"
#include "audio/platform/AudioEngine.h"
#include "game/battle/tests/BattleFixtureData.h"
#include "game/battle/tests/BattleWireBytes.h"
#include "game/data/CExcelSkillPresentTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/battle/tests/BattleScreenFixture.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/RootBackdrop.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/dialogs/tests/support/TopBarWatch.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/tests/SilentMp3.h"
#include "gx/labels/GxLabelBMFont.h"

namespace battletest {
namespace {

using namespace battlewire;

// Feeds wire messages to the global playback and reads their results off the screen. The screen
// starts hidden, so a test that finds it visible knows that a message opened it.
class BattleHooksTest : public BattleScreenTest {
 protected:
  void SetUp() override {
    // Must come first: the lines below use the resource folder and the screen that the base
    // fixture provides.
    BattleScreenTest::SetUp();
    m_Stage.Resources().write(std::string(kDataTableFolder) + "SkillPresent.tx_", battlefixture::SkillPresentText());
    g_ExcelSkillPresentTable.LoadTableFile((std::string(kDataTableFolder) + "SkillPresent.txt").c_str());
    // Stops the test in its set-up if the table did not load, as the skill played by the course
    // needs this row for its motions.
    ASSERT_NE(g_ExcelSkillPresentTable.GetSkillPresent(battlefixture::kCharge), nullptr);
    g_BattlePresentMng.SetHooks(&m_pScreen->GetPresentHooks());
    m_pScreen->setVisible(false);
  }
  void TearDown() override {
    // The table is global, so its rows would otherwise stay for the tests that follow.
    g_ExcelSkillPresentTable.Clear();
    BattleScreenTest::TearDown();
  }
  void RunFor(float seconds) {
    // Time advances in whole steps of 0.05 s, rounded up: 0.12 s takes three steps and plays 0.15
    // s.
    for (; seconds > 0; seconds -= 0.05f) g_BattlePresentMng.Update(0.05f);
  }
  std::string Number(uint8_t side, int slot) { return m_pScreen->GetNumberLabel(side, slot)->getString(); }
};

TEST_F(BattleHooksTest, TheFightersOpenTheScreenFightingWithItsSlotsHidden) {
  // Shows the slots beforehand, so that finding them hidden afterwards proves that the message hid
  // them.
  m_pScreen->ShowFighterSlots(true);
  const Bytes begin = Cat({U8(0), U8(1), FighterBytes("hero_a", "a", 850, 3), U8(1), FighterBytes("b", "b", 9, 2)});
  ASSERT_TRUE(g_BattlePresentMng.ReceiveBattleBegin(begin.data(), begin.size()));
  EXPECT_TRUE(m_pScreen->isVisible());
  EXPECT_EQ(m_pScreen->GetFightState(), CSmUIBattle::kFighting);
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(m_pScreen->GetFighterSlot(0, i)->isVisible());
    EXPECT_FALSE(m_pScreen->GetFighterSlot(0, i)->GetFightObj()->isVisible());
    EXPECT_FALSE(m_pScreen->GetFighterSlot(1, i)->isVisible());
  }
}

// The playback's music plays through the game's music player.
TEST_F(BattleHooksTest, TheBattlesMusicPlays) {
  // The null driver lets OpenAL Soft play without a sound device. The last argument, 0, keeps a
  // driver already chosen in the environment.
  setenv("ALSOFT_DRIVERS", "null", 0);
  m_Stage.Resources().write("Images/god_res/music/fight.mp3", "");
  WriteMp3(m_Stage.Resources().file("Images/god_res/music/fight.mp3"));
  // The hook gets the bare file name, and the music is found under Images/god_res/music/.
  m_pScreen->GetPresentHooks().PlayBgMusic("fight.mp3", true);
  EXPECT_TRUE(gxaudio::platform::AudioEngine::sharedEngine()->isBackgroundMusicPlaying());
  // The engine is shared by the whole process; ending it keeps the music from playing on into
  // later tests.
  gxaudio::AudioEngine::end();
}

TEST_F(BattleHooksTest, DamageCountsIntoTheTargetsLabelAndTheResultHidesTheWaitingBox) {
  const Bytes begin = Cat({U8(0), U8(1), FighterBytes("hero_a", "a", 850, 3), U8(1), FighterBytes("b", "b", 9, 2)});
  const Bytes course = InTotalBytes();
  const Bytes result = ResultBytes();
  ASSERT_TRUE(g_BattlePresentMng.ReceiveBattleBegin(begin.data(), begin.size()));
  // The course needs the fighters of the begin message, so the two must arrive in this order.
  ASSERT_TRUE(g_BattlePresentMng.ReceiveBattleInTotal(course.data(), course.size()));
  // The strike of own slot 2 hits the opponent's slots 0 (120) and 3 (0).
  RunFor(4.0f);
  EXPECT_EQ(Number(1, 0), "120");
  // A hit for nothing still writes "0", which tells it apart from a label that was never hit and
  // stays empty, as the own slot 0 does.
  EXPECT_EQ(Number(1, 3), "0");
  EXPECT_EQ(Number(0, 0), "");
  EXPECT_TRUE(m_Game.m_Waiting.empty());
  RunFor(30.0f);  // the playback ends and waits for its result
  ASSERT_TRUE(g_BattlePresentMng.ReceiveBattleResult(result.data(), result.size()));
  // The recorder was empty before the result, so this means exactly one call, and one that hides
  // the box.
  EXPECT_EQ(m_Game.m_Waiting, std::vector<bool>{false});
}

TEST_F(BattleHooksTest, TheStagesQuickEndShowsTheSkipButtonAndAllowsTheSkip) {
  m_pScreen->SetFightState(CSmUIBattle::kFighting);
  Node("bt_quick_end")->setVisible(false);
  m_pScreen->GetPresentHooks().ShowQuickEndButton();
  EXPECT_TRUE(Shown("bt_quick_end"));
  EXPECT_TRUE(m_pScreen->IsCanQuickEnd());
  // Sides other than 0 and 1 give null instead of reaching outside the labels; slot 5 is the last
  // valid one.
  EXPECT_EQ(m_pScreen->GetPresentHooks().GetNumberLabel(2, 0), nullptr);
  EXPECT_EQ(m_pScreen->GetPresentHooks().GetNumberLabel(-1, 0), nullptr);
  EXPECT_EQ(m_pScreen->GetPresentHooks().GetNumberLabel(1, 5), m_pScreen->GetNumberLabel(1, 5));
}

TEST_F(BattleHooksTest, AStageBattleMayEndQuicklyWhenTheStageDialogsStageMayBeSwept) {
  CBattlePresentHooks& hooks = m_pScreen->GetPresentHooks();
  // With no root there is no stage dialog to ask, and the hook must answer no. The root is
  // therefore created only after this check.
  EXPECT_FALSE(hooks.IsStageQuickEndAllowed()) << "without the stage dialog";
  dialogkit::CTestRoot root(m_Stage.Stage());
  for (bool canFastDo : {false, true}) {
    root->m_UIMissionSelDlg.SetCanFastDo(canFastDo);
    EXPECT_EQ(hooks.IsStageQuickEndAllowed(), canFastDo);
  }
}

TEST_F(BattleHooksTest, APlaybackHidesTheTopBar) {
  dialogkit::CTestRoot root(m_Stage.Stage());
  // Declared before the watch, whose callback writes into it, so that it is destroyed after the
  // watch.
  std::vector<std::string> bar;
  const dialogkit::CTopBarWatch watch(m_Stage.Resources(), *root,
                                      [&bar](const std::string& line) { bar.push_back(line); });
  const Bytes begin = Cat({U8(0), U8(1), FighterBytes("hero_a", "a", 850, 3), U8(1), FighterBytes("b", "b", 9, 2)});
  const Bytes course = InTotalBytes();
  ASSERT_TRUE(g_BattlePresentMng.ReceiveBattleBegin(begin.data(), begin.size()));
  // The begin message alone leaves the bar as it is; the course, which starts the playback, hides
  // it, and does so once.
  EXPECT_TRUE(bar.empty());
  ASSERT_TRUE(g_BattlePresentMng.ReceiveBattleInTotal(course.data(), course.size()));
  EXPECT_EQ(bar, (std::vector<std::string>{"bar hidden"}));
  EXPECT_TRUE(root->m_UIMainUp.IsBarHidden());
}

// The item pop-ups wait from the playback's start until the battle view is
// left: a stage battle's result dialogs come first.
TEST_F(BattleHooksTest, TheItemPopUpsWaitForTheBattle) {
  const dialogkit::CBackdropRoot root(m_Stage);
  const CSmUIItemGetShowDlg& popUps = root.UI().m_UIItemGetShowDlg;
  const Bytes begin = Cat({U8(0), U8(1), FighterBytes("hero_a", "a", 850, 3), U8(1), FighterBytes("b", "b", 9, 2)});
  const Bytes course = InTotalBytes();
  const Bytes result = ResultBytes();
  ASSERT_TRUE(g_BattlePresentMng.ReceiveBattleBegin(begin.data(), begin.size()));
  EXPECT_EQ(popUps.GetWaitFight(), 0);
  ASSERT_TRUE(g_BattlePresentMng.ReceiveBattleInTotal(course.data(), course.size()));
  EXPECT_EQ(popUps.GetWaitFight(), 1);
  RunFor(30.0f);
  EXPECT_EQ(popUps.GetWaitFight(), 1) << "waiting while the battle plays";
  ASSERT_TRUE(g_BattlePresentMng.ReceiveBattleResult(result.data(), result.size()));
  // The wait is held past the result for a stage battle, so the checks below mean something only
  // if the result is of that kind.
  ASSERT_EQ(g_BattlePresentMng.GetResult().m_Kind, eGodBattle_Stage);
  EXPECT_EQ(popUps.GetWaitFight(), 1) << "the result shows over the battle view";
  // Leaving the battle view is what ends the wait, not the result's arrival.
  g_BattlePresentMng.ExitBattleShow(false);
  EXPECT_EQ(popUps.GetWaitFight(), 0);
}

TEST_F(BattleHooksTest, WithoutAGameLayerTheWaitingBoxIsLeftAlone) {
  // Without the layer's operations, both calls below must return normally and reach no recorder.
  SetGameLayerOps(nullptr);
  m_pScreen->GetPresentHooks().HideWaitingBox();
  m_pScreen->OnBeginFight();
  EXPECT_TRUE(m_Game.m_Waiting.empty());
}

}  // namespace
}  // namespace battletest
