#pragma once

// The home's, the reward viewer's and the wish tree's tests: a dialog stage
// with their layouts, the own player's record, the game layer's connection
// with a send recorder, and the waiting box and the message boxes recorded
// as one log; on demand, the UI root through which the dialogs reach each
// other, with its common background and tip line, its top bar recorded in
// the log too.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/dialogs/shops/tests/ShopsLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/MessageBoxWatch.h"
#include "game/dialogs/tests/support/RootBackdrop.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/dialogs/tests/support/TopBarWatch.h"
#include "game/dialogs/tests/support/WaitingGame.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/HomeRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/tests/WireBytes.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GameLayerOps.h"
#include "gx/scene/GxScene.h"

namespace shopstest {

using Log = std::vector<std::string>;

// A cleared home request of the type, slot and refresh flag, as sent.
inline wire::Bytes HomeRequestBytes(uint8_t type, int slot, bool refresh) {
  const wire::Bytes pet = wire::Cat({wire::I32(-1), wire::I32(-1), wire::I32(0), wire::I32(0), wire::Bool(false),
                                     wire::I32(-1), wire::F64(0), wire::I32(0), wire::Str("")});
  return wire::Cat({wire::U8(type), wire::U16(0), wire::U32(0xFFFFFFFF), wire::I32(-1), wire::I32(slot),
                    wire::Bool(false), wire::Bool(refresh), wire::I32(0), wire::I32(0), wire::I32(0), wire::Str(""),
                    wire::Str(""), wire::I32(0), wire::I32(0), wire::Repeat(pet, SPlayerWishTreeInfoCmd::kPetCount)});
}

// The UI root's build steps of the shops' and activities' dialogs: the
// settings; the VIP dialogs, the recharge and the monthly card's; the
// dynamic activities.
constexpr int kSettingsStep = 16;
constexpr int kVipAndPayStep = 49;
constexpr int kDynamicActivityStep = 55;

class ShopsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.IsOpen());
    WriteLayouts(m_Stage.Resources());
    ASSERT_TRUE(m_Stage.LoadImagesets());
    m_SavedFormula = gFormulaPara_Orlyx;
    m_Players.m_Own.m_CharInfo.m_GlobalID = 7;
    m_Players.m_Own.m_CharInfo.m_Level = 20;
    SetSceneHooks(&m_Players);
    InstallRecords();
    m_pRecorder = std::make_unique<dialogkit::CSendRecorder>(m_Game.m_Connection.GetNet(),
                                                             dialogkit::CSendRecorder::ESide::kGame);
    ASSERT_TRUE(m_pRecorder->IsConnected());
  }
  void TearDown() override {
    m_pBoxWatch.reset();
    m_pBarWatch.reset();
    m_pRoot.reset();
    m_Game.m_Connection.GetNet().Disconnect();
    m_pRecorder.reset();
    SetGameLayerOps(nullptr);
    SetSceneHooks(nullptr);
    gFormulaPara_Orlyx = m_SavedFormula;
  }

  // The UI root with the dialogs of its build steps named (from the
  // fixture's layouts) and its common background and tip line, so that the
  // dialogs reach each other through GetUI() as in the client; the log
  // records as before, and the root's top bar and message box too. A root's dialog that ticks must be built by its
  // step, as the root's child, and the root be in the running scene
  // (ERootPlace::kInScene) for its timers to run; out of the scene, its
  // unbuilt dialogs take no touches.
  enum class ERootPlace { kOutOfScene, kInScene };
  CSmUIBase& MakeRoot(std::initializer_list<int> steps = {}, ERootPlace place = ERootPlace::kOutOfScene) {
    gx::GxNode* parent = place == ERootPlace::kInScene ? m_Stage.Scene() : nullptr;
    m_pBoxWatch.reset();
    m_pBarWatch.reset();
    m_pRoot.reset();
    m_pRoot = std::make_unique<dialogkit::CTestRoot>(m_Stage.Stage(), parent, steps);
    InstallRecords();
    m_pBarWatch = std::make_unique<dialogkit::CTopBarWatch>(m_Stage.Resources(), **m_pRoot,
                                                            [this](const std::string& line) { m_Log.push_back(line); });
    WatchMessageBox(**m_pRoot);
    dialogkit::BuildBackdropAndTip(m_Stage.Resources(), **m_pRoot);
    return **m_pRoot;
  }
  // The root's message box in the log: "message <text>", with " ?" when it
  // asks OK or Cancel. A root the test makes itself is watched from here.
  void WatchMessageBox(CSmUIBase& ui) {
    m_pBoxWatch = std::make_unique<dialogkit::CMessageBoxWatch>(
        m_Stage.Resources(), ui,
        [this](const std::string& text, bool okCancel) { m_Log.push_back("message " + text + (okCancel ? " ?" : "")); });
  }
  // The log forgotten and the message the root's box shows closed, so that
  // the box takes the next.
  void ClearLog() {
    m_Log.clear();
    if (m_pBoxWatch) m_pBoxWatch->Hide();
  }
  // Presses OK on the message the root's box shows.
  void AnswerOk() { ASSERT_TRUE(m_pBoxWatch && m_pBoxWatch->Ok()); }
  // The UI root made, else one made now in the running scene.
  CSmUIBase& Root() {
    if (!m_pRoot) MakeRoot({}, ERootPlace::kInScene);
    return **m_pRoot;
  }
  // The root's common background as it shows ("hidden", "small", "large")
  // and its tip line's text.
  std::string Backdrop() { return dialogkit::Backdrop(Root()); }
  std::string TipLine() { return dialogkit::TipLine(Root()); }
  // The root's recharge dialog built, holding a price list of two rows and
  // hidden: an opening shows it at once.
  CSmUIPayDlg& HeldPayDlg() {
    CSmUIPayDlg& pay = (*m_pRoot)->m_UIPayDlg;
    SGS2CC_Pay_RequestRt list;
    list.m_Rows.resize(2);
    pay.OnPayListRt(list);
    pay.setVisible(false);
    m_Log.clear();
    return pay;
  }

  template <class Dialog>
  Dialog* NewDialog(int zOrder = 8) {
    auto* dialog = m_Stage.Add<Dialog>(zOrder);
    EXPECT_TRUE(dialog->BuildDlg());
    // Hidden once built, as the UI root leaves its dialogs.
    dialog->setVisible(false);
    m_Log.clear();
    return dialog;
  }
  std::vector<dialogkit::SSentMsg> Sent() { return m_pRecorder->TakeSent(); }
  static std::string TextOf(CSmLabel* label) { return label != nullptr ? label->getString() : "<none>"; }
  static bool Shown(gx::GxNode* node) { return node != nullptr && node->isVisible(); }

  dialogkit::CDialogStage m_Stage;
  struct CPlayers : CSilentSceneHooks {
    SActPlayerInfo* GetPlayerInfo() override { return &m_Own; }
    SActPlayerInfo m_Own;
  } m_Players;
  dialogkit::CWaitingGame m_Game;
  std::unique_ptr<dialogkit::CSendRecorder> m_pRecorder;
  std::unique_ptr<dialogkit::CTestRoot> m_pRoot;
  std::unique_ptr<dialogkit::CTopBarWatch> m_pBarWatch;
  std::unique_ptr<dialogkit::CMessageBoxWatch> m_pBoxWatch;
  SFormulaPara_Orlyx m_SavedFormula;
  Log m_Log;

 private:
  // The game layer as the log's records.
  void InstallRecords() {
    SetGameLayerOps(&m_Game);
    m_Game.m_OnWaiting = [this](bool show) { m_Log.push_back(show ? "waiting" : "waiting hidden"); };
  }
};

}  // namespace shopstest
