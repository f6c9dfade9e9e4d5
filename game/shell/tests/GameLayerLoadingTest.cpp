#include "game/data/CMissionSelTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/state/GameData.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "gx/platform/GxUserDefault.h"

namespace {

using namespace shelltest;

// A layer whose saved preload step and free space the test chooses.
class CFirstRunLayer : public CSmGameLayer {
 public:
  int m_nSavedStep = 1;
  bool m_bSpace = true;
  std::vector<int> m_Saved;

 protected:
  int GetSavedPreloadStep() override { return m_nSavedStep; }
  bool HasFreeSpace(int) override { return m_bSpace; }
  void SavePreloadStep(int step) override { m_Saved.push_back(step); }
};

struct Loading : GameLayerStage {
  // Replaces the stage's layer by one whose first-run answers the test sets.
  CFirstRunLayer* UseFirstRunLayer() {
    m_pGame->release();
    auto* layer = new CFirstRunLayer();
    m_pGame = layer;
    layer->SetUi(&ui);
    StageRoot(*layer);
    return layer;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) m_pGame->UpdateLoading(0.02f);
  }
};

TEST_F(Loading, NothingUntilTheUpdateIsComplete) {
  ui.m_bUpdateComplete = false;
  Ticks(5);
  EXPECT_EQ(m_pGame->GetLoadingStep(), 0);
  EXPECT_TRUE(ui.m_Steps.empty());
  EXPECT_TRUE(events.empty());
}

TEST_F(Loading, BuildStepsRunWithTheirProgressFiguresUntilTheRootIsBuilt) {
  Ticks(1);
  // The first tick runs the first step (root step 0) and build step 1.
  ASSERT_EQ(ui.m_Steps, (std::vector<int>{0, 1}));
  EXPECT_EQ(ui.m_Progress, (std::vector<int>{0, 2}));
  EXPECT_EQ(events.front(), "stage 4");
  EXPECT_FALSE(m_pGame->CanQuit());
  for (int i = 0; i < 100 && !m_pGame->CanQuit(); ++i) Ticks(1);
  EXPECT_EQ(ui.m_Steps.back(), 75);
  EXPECT_EQ(ui.m_Steps.size(), 76u);
  // 71 × 100 / 70, 72 × 100 / 70 ... 76 × 100 / 70.
  const std::vector<int> last(ui.m_Progress.end() - 6, ui.m_Progress.end());
  EXPECT_EQ(last, (std::vector<int>{101, 102, 104, 105, 107, 108}));
  EXPECT_EQ(std::vector<std::string>(events.end() - 4, events.end()),
            (std::vector<std::string>{"stage 0", "update hidden", "logo hidden", "login shown"}));
  EXPECT_TRUE(m_pGame->CanQuit());
}

TEST_F(Loading, HeadlessTheClientsOwnScreensLoadTheTablesAndBuildTheRootUpToTheLogin) {
  // No client configuration: the update screen lets the loading go on at once.
  m_Bundle.write(std::string(kDataTableFolder) + "MissionSel.tx_", "900\tfirst\r\n");
  m_pGame->SetUi(nullptr);
  m_pRoot->addChild(m_pGame);
  for (int i = 0; i < 200 && !m_pGame->CanQuit(); ++i) m_pStage->frame(0.02);
  ASSERT_TRUE(m_pGame->CanQuit());
  CSmUIBase* root = GetUI();
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->IsBuild());
  EXPECT_EQ(root->getParent(), m_pGame);
  EXPECT_EQ(root->m_UILoading.getParent(), root);
  EXPECT_TRUE(root->m_UILogin.isVisible());
  SExcelMissionSel mission;
  EXPECT_TRUE(GetMissionSel(900, mission));
  GetMissionSelTable().Clear();
}

TEST_F(Loading, BackKeyOpensTheQuitPromptOnlyOnceLoadingIsDone) {
  m_pGame->keyBackClicked();
  EXPECT_FALSE(Has("quit prompt"));
  for (int i = 0; i < 100 && !m_pGame->CanQuit(); ++i) Ticks(1);
  m_pGame->keyBackClicked();
  EXPECT_TRUE(Has("quit prompt"));
}

TEST_F(Loading, FirstRunUnpacksBeforeTheBuildSteps) {
  CFirstRunLayer* layer = UseFirstRunLayer();
  layer->m_nSavedStep = 0;
  ui.m_nPreloadSlices = 3;
  Ticks(1);
  EXPECT_TRUE(Has("preload 1"));
  EXPECT_EQ(layer->GetLoadingStep(), -1);
  EXPECT_EQ(ui.m_Steps, (std::vector<int>{0}));
  Ticks(1);
  EXPECT_TRUE(layer->m_Saved.empty());
  Ticks(1);  // the slice that finishes also runs build step 1
  EXPECT_EQ(layer->m_Saved, (std::vector<int>{1}));
  EXPECT_TRUE(Has("preload hidden"));
  EXPECT_EQ(ui.m_Steps, (std::vector<int>{0, 1}));
}

TEST_F(Loading, WithoutFreeSpaceLoadingStopsForGood) {
  CFirstRunLayer* layer = UseFirstRunLayer();
  layer->m_nSavedStep = 0;
  layer->m_bSpace = false;
  Ticks(10);
  EXPECT_EQ(layer->GetLoadingStep(), -2);
  EXPECT_EQ(ui.m_Steps, (std::vector<int>{0}));
  EXPECT_FALSE(Has("preload 1"));
  EXPECT_FALSE(Has("login shown"));
}

TEST_F(Loading, SoundSwitchesComeFromTheSettings) {
  struct Case {
    const char* music;
    const char* effects;
    int musicOn;
    int effectsOn;
  };
  const Case cases[] = {{"true", "true", 1, 1}, {"true", "false", 1, 0}, {"yes", "true", 0, 1}};
  for (const Case& c : cases) {
    gx::GxUserDefault* settings = gx::GxUserDefault::sharedUserDefault();
    settings->setStringForKey("bg_music", c.music);
    settings->setStringForKey("sound_effect", c.effects);
    UseFirstRunLayer();
    Ticks(1);
    EXPECT_EQ(g_GameData.m_sSettings.m_nMusicOn, c.musicOn) << c.music;
    EXPECT_EQ(g_GameData.m_sSettings.m_nSoundEffectOn, c.effectsOn);
  }
}

}  // namespace
