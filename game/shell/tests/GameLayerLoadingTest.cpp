#include "game/data/CMissionSelTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/login/SmUIHttpUpdate.h"
#include "game/dialogs/tests/support/PreloadFiles.h"
#include "game/state/GameData.h"
#include "game/shell/tests/GameLayerStage.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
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
  void SetUp() override {
    GameLayerStage::SetUp();
    WatchStart(*m_pGame);
  }
  // Replaces the stage's layer by one whose first-run answers the test sets.
  CFirstRunLayer* UseFirstRunLayer() {
    m_pGame->release();
    auto* layer = new CFirstRunLayer();
    m_pGame = layer;
    StageRoot(*layer);
    WatchStart(*layer);
    return layer;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) m_pGame->UpdateLoading(0.02f);
  }
  CSmUIHttpUpdate& Update() { return m_pGame->GetScreens().GetUpdateScreen(); }
  // The update screen's check ends without a client configuration: the
  // client goes on with the resources it has.
  void CompleteUpdate() { Update().RequestVersionList(); }
  // The layer's start-up screens logged in m_Start, in order: the update
  // screen's hide with its stage, the logo's hide, the login's show, and
  // each show and hide of the preload dialog (the root's first build step
  // adds it hidden) with the update screen's stage and figure.
  void WatchStart(CSmGameLayer& game) {
    m_Start.clear();
    CSmUIHttpUpdate& update = game.GetScreens().GetUpdateScreen();
    dialogkit::WatchShows(update, [this, &update](bool shown) {
      if (!shown) m_Start.push_back("update hidden at stage " + std::to_string(update.GetState()));
    });
    dialogkit::WatchShows(game.GetScreens().GetLogo(), [this](bool shown) {
      if (!shown) m_Start.push_back("logo hidden");
    });
    CSmUIBase& root = game.GetUIRoot();
    dialogkit::WatchShows(root.m_UILogin, [this](bool shown) {
      if (shown) m_Start.push_back("login shown");
    });
    dialogkit::WatchShows(root.m_UIPreloadDlg, [this, &update](bool shown) {
      m_Start.push_back(std::string(shown ? "preload shown" : "preload hidden") + " at stage " +
                        std::to_string(update.GetState()) + ", " + std::to_string(update.GetProgRate()) + " %");
    });
  }
  // The root's build steps that ran, told by the dialogs they added: step 0
  // the preload dialog, 1 the message boxes, 2 the login dialogs.
  int StepsRun() {
    CSmUIBase& root = m_pGame->GetUIRoot();
    int steps = 0;
    for (const gx::GxNode* dialog : {static_cast<gx::GxNode*>(&root.m_UIPreloadDlg),
                                     static_cast<gx::GxNode*>(&root.m_UIMessageBox),
                                     static_cast<gx::GxNode*>(&root.m_UILogin)}) {
      if (dialog->getParent() != &root) break;
      ++steps;
    }
    return steps;
  }

  Events m_Start;
};

TEST_F(Loading, NothingUntilTheUpdateIsComplete) {
  Ticks(5);
  EXPECT_FALSE(Update().IsUpdateComplete());
  EXPECT_EQ(m_pGame->GetLoadingStep(), 0);
  EXPECT_EQ(m_pGame->GetUIRoot().getParent(), nullptr);
  EXPECT_EQ(StepsRun(), 0);
  EXPECT_EQ(Update().GetState(), CSmUIHttpUpdate::kIdle);
  EXPECT_TRUE(m_Start.empty());
  EXPECT_TRUE(events.empty());
}

TEST_F(Loading, BuildStepsRunWithTheirProgressFiguresUntilTheRootIsBuilt) {
  CompleteUpdate();
  Update().SetProgRate(60);  // as a download leaves the bar
  CSmUIBase& root = m_pGame->GetUIRoot();
  Ticks(1);
  // The first tick turns the update screen to loading at 0 %, adds the root
  // to the layer and runs its step 0, then build step 1.
  EXPECT_EQ(m_Start, (Events{"preload hidden at stage 4, 0 %"}));
  EXPECT_EQ(root.getParent(), m_pGame);
  EXPECT_EQ(StepsRun(), 2);
  EXPECT_EQ(Update().GetState(), CSmUIHttpUpdate::kLoading);
  EXPECT_EQ(Update().GetProgRate(), 2);
  EXPECT_FALSE(m_pGame->CanQuit());
  // A step a tick, tick n at (n + 1) × 100 / 70 % (the screen shows at most
  // 100), until step 75, the one after the last that adds dialogs, marks the
  // root built.
  int ticks = 1;
  while (ticks < 100 && !m_pGame->CanQuit()) {
    EXPECT_FALSE(root.IsBuild()) << ticks;
    Ticks(1);
    ++ticks;
    EXPECT_EQ(Update().GetProgRate(), std::min(100, (ticks + 1) * 100 / 70)) << ticks;
  }
  EXPECT_EQ(ticks, 75);
  EXPECT_TRUE(root.IsBuild());
  EXPECT_EQ(m_Start, (Events{"preload hidden at stage 4, 0 %", "update hidden at stage 0", "logo hidden", "login shown"}));
  EXPECT_TRUE(m_pGame->CanQuit());
}

TEST_F(Loading, HeadlessTheClientsOwnScreensLoadTheTablesAndBuildTheRootUpToTheLogin) {
  // No client configuration: the update screen lets the loading go on at once.
  m_Bundle.write(std::string(kDataTableFolder) + "MissionSel.tx_", "900\tfirst\r\n");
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
  std::vector<std::string> questions;  // the root's message box's questions
  dialogkit::CMessageBoxWatch box(m_Bundle, m_pGame->GetUIRoot(), [&](const std::string& text, bool okCancel) {
    if (okCancel) questions.push_back(text);
  });
  CompleteUpdate();
  m_pGame->keyBackClicked();
  EXPECT_TRUE(questions.empty());
  for (int i = 0; i < 100 && !m_pGame->CanQuit(); ++i) Ticks(1);
  ASSERT_TRUE(m_pGame->CanQuit());
  // The login shown at the end reports that it found no server; the player
  // closes that message first.
  EXPECT_FALSE(box.HasButtons());
  box.Ok();
  m_pGame->keyBackClicked();
  EXPECT_EQ(questions, std::vector<std::string>{"确实要退出游戏？"});
}

TEST_F(Loading, FirstRunUnpacksBeforeTheBuildSteps) {
  CFirstRunLayer* layer = UseFirstRunLayer();
  layer->m_nSavedStep = 0;
  CompleteUpdate();
  // Three rows, each taking longer than a slice on the engine clock: three
  // slices. Only the picture of mode 1 is converted: it alone weighs 30 rows
  // in the progress, which the slice of its row reaches ((2 + 30) of 33).
  dialogkit::WriteConverTable(m_Bundle, {{"god_res/a.plist", 0}, {"god_res/b.PNG", 1}, {"god_res/c.PNG", 2}});
  dialogkit::CFreshSmFileUtils files;
  m_pStage->clock().advanceOnEachReading(600000);
  const CSmUIPreloadDlg& preload = m_pGame->GetUIRoot().m_UIPreloadDlg;
  Ticks(1);
  EXPECT_EQ(m_Start, (Events{"preload hidden at stage 4, 0 %", "preload shown at stage 4, 0 %"}));
  EXPECT_EQ(layer->GetLoadingStep(), -1);
  EXPECT_EQ(StepsRun(), 1);
  Ticks(1);
  EXPECT_TRUE(layer->m_Saved.empty());
  EXPECT_EQ(m_Start.size(), 2u);
  EXPECT_EQ(preload.GetProgress(), 96);
  Ticks(1);  // the slice that finishes also runs build step 1
  m_pStage->clock().advanceOnEachReading(0);
  EXPECT_EQ(layer->m_Saved, (std::vector<int>{1}));
  EXPECT_EQ(m_Start.back(), "preload hidden at stage 4, 0 %");
  EXPECT_EQ(StepsRun(), 2);
}

TEST_F(Loading, WithoutFreeSpaceLoadingStopsForGood) {
  CFirstRunLayer* layer = UseFirstRunLayer();
  layer->m_nSavedStep = 0;
  layer->m_bSpace = false;
  CompleteUpdate();
  Ticks(10);
  EXPECT_EQ(layer->GetLoadingStep(), -2);
  EXPECT_EQ(StepsRun(), 1);
  // No preload shows, nor the login.
  EXPECT_EQ(m_Start, (Events{"preload hidden at stage 4, 0 %"}));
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
    CompleteUpdate();
    Ticks(1);
    EXPECT_EQ(g_GameData.m_sSettings.m_nMusicOn, c.musicOn) << c.music;
    EXPECT_EQ(g_GameData.m_sSettings.m_nSoundEffectOn, c.effectsOn);
  }
}

}  // namespace
