#pragma once

// The tutorial's and the story dialogue's tests: the UI root whose dialogs
// they reach, on the running scene, with what they do to its main screen,
// top bar, feature dialogs (closed all at once), battle award and NPC talk
// seen in order; and the own player.

#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/CloseWatch.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/dialogs/tests/support/WaitingGame.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/ui/GameLayerOps.h"
#include "gx/scene/GxScene.h"

#include <functional>
#include <string>
#include <vector>

namespace maintest {

class COwnPlayerHooks : public CSilentSceneHooks {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return &m_Own; }
  SActPlayerInfo m_Own;
};

class TutorialDialogTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    GetCorrespondControlMng().Reset();
    SetSceneHooks(&m_Player);
    SetGameLayerOps(&m_Game);
    CSmUIBase& ui = *m_Root;
    // The battle screen and the full-screen background, under which the top
    // bar stays hidden, are down as in the client until one opens.
    for (CSmUIXMLBase* dialog : {static_cast<CSmUIXMLBase*>(&ui.m_UIBattle),
                                 static_cast<CSmUIXMLBase*>(&ui.m_UICommonFullBgDlg)}) {
      dialog->CSmUIXMLBase::setVisible(false);
    }
    // So is the shop: a shown one tells the server that it closed when the
    // feature dialogs close.
    ui.m_UINpcShop.CSmUIXMLBase::setVisible(false);
    dialogkit::WatchShows(ui.m_UIMain, [this](bool shown) { See(shown ? "main shown" : "main hidden"); });
    dialogkit::WatchShows(ui.m_BattleRandAwardDlg, [this](bool shown) {
      if (!shown) See("award hidden");
    });
    dialogkit::WatchShows(ui.m_UINpcDlg, [this](bool shown) {
      if (!shown) See("npc talk closed");
    });
    dialogkit::WatchFeatureClose(ui, m_Seen, [] { return Seen("dialogs closed"); });
  }
  void TearDown() override {
    SetGameLayerOps(nullptr);
    SetSceneHooks(nullptr);
    GetCorrespondControlMng().Reset();
  }
  // Collects what is sent while the action runs.
  std::vector<dialogkit::SSentMsg> Sent(size_t count, const std::function<void()>& action) {
    dialogkit::CSendRecorder recorder(m_Game.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
    EXPECT_TRUE(recorder.IsConnected());
    action();
    return recorder.WaitSent(count);
  }
  // What a dialog of the root did, with the top bar's state at that moment.
  void See(const std::string& what) { m_Seen.push_back(Seen(what)); }
  static std::string Seen(const std::string& what) {
    const CSmUIBase* ui = GetUI();
    return what + (ui != nullptr && ui->m_UIMainUp.IsBarHidden() ? " under a hidden bar" : "");
  }
  bool BarHidden() const { return m_Root->m_UIMainUp.IsBarHidden(); }

  // Kept beyond the root, whose dialogs report to it.
  std::vector<std::string> m_Seen;
  // Made before the fixture's hooks, which stand in for its own.
  dialogkit::CTestRoot m_Root{m_Stage.Stage(), m_Stage.Scene()};
  COwnPlayerHooks m_Player;
  dialogkit::CWaitingGame m_Game;
};

}  // namespace maintest
