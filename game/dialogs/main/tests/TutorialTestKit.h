#pragma once

// The tutorial's and the story dialogue's tests: a screen that records what
// they do to it, installed in the tutorial manager, with the own player.

#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/main/TutorialScreen.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/dialogs/tests/support/WaitingGame.h"
#include "game/dialogs/login/LoginScreenHooks.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/ui/GameLayerOps.h"

#include <functional>
#include <string>
#include <vector>

namespace maintest {

class CRecordingTutorialScreen : public CTutorialScreen {
 public:
  bool IsLoadingVisible() override { return m_bLoading; }
  void ShowMainScreen(bool show) override { Add(show ? "main shown" : "main hidden"); }
  void CloseAllDlgs() override { Add("dialogs closed"); }
  void SetBarHidden(bool hide, bool check) override {
    Add(std::string(hide ? "bar hidden" : "bar shown") + (check ? " checked" : ""));
  }
  void HideBattleAward() override { Add("award hidden"); }
  void OnNpcTalkClicked() override { Add("npc talk"); }
  int GetMapID() override { return m_nMap; }
  CSmUIXMLBase* GetPrologue() override { return m_pPrologue; }
  void OpenMenuAtOnce() override { Add("menu opened"); }
  void InsertMenuButton(int index) override { Add("insert " + std::to_string(index)); }
  void OnMainMenu() override { Add("main menu"); }
  void FlyInFirstRowButton(int index) override { Add("fly first " + std::to_string(index)); }
  void FlyInSecondRowButton(int index) override { Add("fly second " + std::to_string(index)); }
  void ResumeFigureFights() override { Add("figures fight"); }

  void Add(const std::string& line) { m_Log.push_back(line); }

  std::vector<std::string> m_Log;
  bool m_bLoading = false;
  int m_nMap = 1;
  CSmUIXMLBase* m_pPrologue = nullptr;
};

class COwnPlayerHooks : public CSmSceneHooks {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return &m_Own; }
  SActPlayerInfo m_Own;
};

class TutorialDialogTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    GetCorrespondControlMng().Reset();
    GetCorrespondControlMng().SetScreen(&m_Screen);
    SetSceneHooks(&m_Player);
    SetGameLayerOps(&m_Game);
  }
  void TearDown() override {
    SetGameLayerOps(nullptr);
    SetSceneHooks(nullptr);
    GetCorrespondControlMng().SetScreen(nullptr);
    GetCorrespondControlMng().Reset();
  }
  // Collects what is sent while the action runs.
  std::vector<dialogkit::SSentMsg> Sent(size_t count, const std::function<void()>& action) {
    dialogkit::CSendRecorder recorder(m_Game.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
    EXPECT_TRUE(recorder.IsConnected());
    action();
    return recorder.WaitSent(count);
  }

  CRecordingTutorialScreen m_Screen;
  COwnPlayerHooks m_Player;
  dialogkit::CWaitingGame m_Game;
};

}  // namespace maintest
