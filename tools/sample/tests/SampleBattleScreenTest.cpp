// The battle screen on the generated tree, playing the sample world's
// scripted battle: its messages go to the playback manager with the
// screen's hooks installed. With ORLYX_SAMPLE_DIALOGS_PNG naming a folder,
// the picture mid-fight is written there (battle.png) to be looked at.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/playback/SBattlePresentMng.h"
#include "game/data/CExcelSkillPresentTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/battle/CSmUIBattle.h"
#include "game/dialogs/battle/CSmUIBattleSub.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/state/GameData.h"
#include "game/ui/CSmUIImageZoom.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxScheduler.h"
#include "gx/sprites/GxSprite.h"
#include "game/ui/GUIImage.h"
#include "gx/scene/GxScene.h"
#include "gx/render/GxTexture2D.h"
#include "gx/base/GxArray.h"
#include "gx/render/GxGLProgram.h"
#include "tools/sample/servers/SampleGameBattle.h"
#include "tools/sample/tree/SampleBattleScreen.h"
#include "tools/sample/tests/ScreenPng.h"
#include "tools/sample/servers/BuiltSampleTree.h"

using namespace sample;

namespace {

// A player of level 20, above the speed buttons' level.
class CPlayerHooks : public CSilentSceneHooks {
 public:
  CPlayerHooks() { m_Player.m_CharInfo.m_Level = 20; }
  SActPlayerInfo* GetPlayerInfo() override { return &m_Player; }
  SActPlayerInfo m_Player;
};

class SampleBattleScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.IsOpen());
    SetSceneHooks(&m_Player);
    ASSERT_TRUE(CopyBuiltSampleTree(m_Stage.Resources().path(), SSamplePorts{}));
    gx::gxSetBundleFolder(m_Stage.Resources().file(kSampleResources));
    ASSERT_TRUE(m_Stage.LoadImagesets());
    g_GameData.m_sSettings.m_nSoundEffectOn = 0;
    g_ExcelSkillPresentTable.LoadTableFile((std::string(kDataTableFolder) + "SkillPresent.txt").c_str());
    m_pScreen = m_Stage.Add<CSmUIBattle>(2);
    ASSERT_TRUE(m_pScreen->BuildDlg());
    m_pScreen->setVisible(false);
    g_BattlePresentMng.SetHooks(&m_pScreen->GetPresentHooks());
    g_BattlePresentMng.Init();
  }
  void TearDown() override {
    m_Stage.Stage().director()->getScheduler()->unscheduleAllForTarget(&g_BattlePresentMng);
    g_BattlePresentMng.SetHooks(nullptr);
    g_BattlePresentMng.ClearEvents();
    g_BattlePresentMng.FinishBattle();
    g_ExcelSkillPresentTable.Clear();
    SetSceneHooks(nullptr);
  }
  void Receive(const std::pair<uint16_t, nettest::Bytes>& message) {
    const auto& [id, bytes] = message;
    const bool read = id == 35215   ? g_BattlePresentMng.ReceiveBattleBegin(bytes.data(), bytes.size())
                      : id == 35216 ? g_BattlePresentMng.ReceiveBattleInTotal(bytes.data(), bytes.size())
                                    : g_BattlePresentMng.ReceiveBattleResult(bytes.data(), bytes.size());
    EXPECT_TRUE(read) << id;
  }
  // Frames of 1/60 s for the seconds, drawn as the client draws them.
  void Play(float seconds) { m_Stage.Stage().frames(static_cast<int>(seconds * 60)); }
  // The RGB of the pixel at (x, y), from the top left as in the layouts.
  std::vector<int> Pixel(int x, int y) { return sampletest::StagePixel(m_Stage.Stage().pixels(), x, y); }
  void WritePng(const char* name) {
    EXPECT_TRUE(m_Stage.WritePng(sampletest::DialogPngPath(m_Stage.Resources().path(), name)));
  }

  dialogkit::CDialogStage m_Stage;
  CPlayerHooks m_Player;
  CSmUIBattle* m_pScreen = nullptr;
};

TEST_F(SampleBattleScreenTest, TheScriptedBattlePlaysOnTheScreenBuiltFromTheTree) {
  const std::vector<std::pair<uint16_t, nettest::Bytes>> battle = SampleBattleMessages();
  ASSERT_EQ(battle.size(), 3u);
  EXPECT_EQ(battle[0].first, 35215);
  EXPECT_EQ(battle[1].first, 35216);
  EXPECT_EQ(battle[2].first, 35212);
  Receive(battle[0]);
  EXPECT_TRUE(m_pScreen->isVisible());
  EXPECT_EQ(m_pScreen->GetFightState(), CSmUIBattle::kFighting);
  EXPECT_TRUE(m_pScreen->GetMenuItem("bt_battle_quick")->isVisible());
  EXPECT_TRUE(m_pScreen->GetMenuItem("bt_quick_end")->isVisible());
  ASSERT_EQ(g_BattlePresentMng.GetFighters(0).size(), std::size(kSampleBattleOwn));
  ASSERT_EQ(g_BattlePresentMng.GetFighters(1).size(), std::size(kSampleBattleRing));
  Receive(battle[1]);
  EXPECT_EQ(g_BattlePresentMng.m_FightInTotal.m_Bouts.size(), 2u);
  EXPECT_EQ(g_BattlePresentMng.m_FightInTotal.m_ThirdBoutFollows, 1);

  // The first strike has hit the ring's master (critical) and swordsman,
  // whose blood bars have dropped.
  Play(5.0f);
  for (uint8_t side : {0, 1}) {
    for (int i = 0; i < 3; ++i) {
      CSmUIBattleSub* slot = m_pScreen->GetFighterSlot(side, i);
      EXPECT_TRUE(slot->isVisible());
      EXPECT_EQ(slot->getPositionX(), 260 + 160 * i);
      EXPECT_EQ(slot->getPositionY(), side == 0 ? 40 : 432);
      const SSampleFighter& fighter = side == 0 ? kSampleBattleOwn[i] : kSampleBattleRing[i];
      EXPECT_EQ(slot->GetCurBuddyName(), fighter.m_szCardHead);
      EXPECT_EQ(slot->GetWuXing(), fighter.m_Element);
      EXPECT_NE(slot->GetCardHead(), nullptr);
    }
    EXPECT_FALSE(m_pScreen->GetFighterSlot(side, 3)->isVisible());
  }
  EXPECT_STREQ(m_pScreen->GetNumberLabel(1, 0)->getString(), "320");
  EXPECT_STREQ(m_pScreen->GetNumberLabel(1, 1)->getString(), "150");
  EXPECT_FLOAT_EQ(m_pScreen->GetFighterSlot(1, 0)->GetCurBlood()->getScale(), (1200 - 320) / 1200.0f);
  EXPECT_FLOAT_EQ(m_pScreen->GetFighterSlot(0, 0)->GetCurBlood()->getScale(), 1.0f);
  WritePng("battle.png");
  // The card head of the own first fighter: the face at its middle.
  EXPECT_EQ(Pixel(320, 490), (std::vector<int>{240, 206, 170}));

  // The rest of the battle, undrawn, then its result: the battle finishes.
  // The swordsman fell in the first bout; the second bout's line-up moved
  // the spearman into his slot. He leaves after the second bout, and the
  // third is the masters' alone.
  for (int step = 0; step < 400 && m_pScreen->GetFighterSlot(1, 1)->GetCurBuddyName() != kSampleBattleRing[2].m_szCardHead;
       ++step) {
    m_Stage.Stepper().Step(0.05f, 1);
  }
  EXPECT_EQ(m_pScreen->GetFighterSlot(1, 1)->GetCurBuddyName(), kSampleBattleRing[2].m_szCardHead);
  m_Stage.Stepper().Step(0.05f, 400);
  EXPECT_EQ(g_BattlePresentMng.GetFighters(1).size(), 1u);
  Receive(battle[2]);
  EXPECT_FALSE(g_BattlePresentMng.IsPlaying());
  EXPECT_EQ(g_BattlePresentMng.GetResult().m_Kind, 5);
}

}  // namespace

