// A dead-war gate's result.
#include <functional>
#include <memory>
#include <vector>

#include "game/dialogs/competition/CSmUIDeadWar_ResultDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_SelGroupDlg.h"
#include "game/dialogs/competition/tests/CompetitionFixture.h"
#include "game/dialogs/competition/tests/DeadWarLayouts.h"
#include "game/dialogs/tests/support/SchedulerStepper.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/ActivityInfoRecords.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/figures/BattleUnitHooks.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/scene/tests/SilentUnitHooks.h"
#include "game/scene/tests/TestMapScene.h"
#include "gx/labels/GxLabelBMFont.h"

namespace {

using namespace competitiontest;

// The gate result of the UI root, over the root's other dead-war dialogs.
class DeadWarResultTest : public CompetitionTest {
 protected:
  DeadWarResultTest() : CompetitionTest(true) {}
  void SetUp() override {
    CompetitionTest::SetUp();
    WriteDeadWarLayouts(m_Stage.Resources());
    SetSceneHooks(&m_Scene);
    // The own figure on the map scene, with the run's record.
    m_pMap = std::make_unique<CTestMapScene>(m_Stage.Resources(), m_Stage.Scene());
    m_pOwn = CSmPlayer::create();
    m_pOwn->setTag(kOwnTag);
    m_pOwn->retain();
    m_pMap->AddOwn(m_pOwn);
    S_GS_C_DeadWar_SelGroup gate;
    gate.m_GatesPassed = 4;
    gate.m_Stars2 = 7;
    m_pOwn->SetDeadWarSelGroup(gate);
    SetBattleUnitHooks(&m_Units);
    m_pResult = RootDialog(&CSmUIBase::m_UIDeadWar_ResultDlg);
    m_pGroups = RootDialog(&CSmUIBase::m_UIDeadWar_SelGroupDlg);
    m_Stage.Stepper().Start();
  }
  void TearDown() override {
    SetBattleUnitHooks(nullptr);
    m_pMap.reset();
    m_pOwn->release();
    CompetitionTest::TearDown();
  }
  static SGodBattle_ResultDeadWar Result(uint8_t won, uint8_t lit) {
    SGodBattle_ResultDeadWar result;
    result.m_StarsWon = won;
    result.m_StarsLit = lit;
    return result;
  }
  void Run(float seconds) { m_Stage.Stepper().Step(0.05f, static_cast<int>(seconds * 20 + 0.5f)); }
  // The requests the action sends, up to `count`: a marker sent after it
  // comes right behind them.
  std::vector<dialogkit::SSentMsg> SentBy(size_t count, const std::function<void()>& action) {
    dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
    EXPECT_TRUE(recorder.IsConnected());
    action();
    SCC2GSMessageBase marker;
    SendMsgClientToGameServer(kMarker, marker, false);
    std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(count + 1);
    EXPECT_FALSE(sent.empty());
    if (!sent.empty()) {
      EXPECT_EQ(sent.back().m_nId, kMarker);
      sent.pop_back();
    }
    return sent;
  }
  static constexpr uint16_t kMarker = 30224;
  std::string Label(const char* name) { return TextOf(m_pResult->GetLabel(name)); }
  std::string Gate() { return m_pResult->GetGateLabel() ? m_pResult->GetGateLabel()->getString() : "<none>"; }
  bool Shown(const char* image) { return m_pResult->GetImage(image)->isVisible(); }
  int LitStars() {
    int lit = 0;
    for (const char* star : {"pic_xingxing0", "pic_xingxing1", "pic_xingxing2"}) lit += Shown(star) ? 1 : 0;
    return lit;
  }

  static constexpr int kOwnTag = 77;
  std::unique_ptr<CTestMapScene> m_pMap;
  CSmPlayer* m_pOwn = nullptr;
  struct CScene : CSilentSceneHooks {
    void LeaveMissionScene(int reason) override { m_Left.push_back(reason); }
    std::vector<int> m_Left;
  } m_Scene;
  // The auto-fight mark's hook, writing to the log.
  struct CUnits : CSilentUnitHooks {
    explicit CUnits(Log& log) : m_Log(log) {}
    void SetAutoFightMark(bool on) override { m_Log.push_back(on ? "auto-fight mark on" : "auto-fight mark off"); }
    Log& m_Log;
  } m_Units{m_Log};
  CSmUIDeadWar_ResultDlg* m_pResult = nullptr;
  CSmUIDeadWar_SelGroupDlg* m_pGroups = nullptr;
};

// The won line counts the stars gained onto the run's and the gate just
// passed; a loss gains none, stays on the gate and asks the activity window
// for the dead war's activity. The other dead-war dialogs go first, the result
// among them: it shows after.
TEST_F(DeadWarResultTest, AWinAndALossShowTheirMarksStarsAndGate) {
  SGetActivityInfoCmd deadWar;
  deadWar.m_Command = 1;
  deadWar.m_FirstInt = 10001;
  const CMemoryBuffer deadWarBytes = WriteRecord(deadWar);
  const struct {
    bool win;
    const char* gained;
    const char* run;
    const char* gate;
    size_t asked;
  } cases[] = {{true, "×2", "9", "5", 0}, {false, "×0", "7", "4", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.win);
    m_Log.clear();
    m_pResult->setVisible(true);
    m_pGroups->setVisible(true);
    const auto sent = SentBy(c.asked, [&] { ASSERT_TRUE(m_pResult->ShowDlg(c.win, Result(2, 1))); });
    ASSERT_EQ(sent.size(), c.asked);
    if (c.asked != 0) {
      EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_GetActivityInfo);
      EXPECT_EQ(sent[0].m_Payload, std::vector<uint8_t>(deadWarBytes.GetData(),
                                                        deadWarBytes.GetData() + deadWarBytes.GetLength()));
    }
    EXPECT_TRUE(m_pResult->isVisible());
    EXPECT_FALSE(m_pGroups->isVisible());
    EXPECT_EQ(m_Log, (Log{"auto-fight mark off"}));
    EXPECT_EQ(Shown("pic_BenGuan"), c.win);
    EXPECT_EQ(Shown("pic_sheng"), c.win);
    EXPECT_EQ(Shown("pic_shibai"), !c.win);
    EXPECT_EQ(Shown("pic_bai"), !c.win);
    EXPECT_EQ(Label("lbl_dexiing"), c.gained);
    EXPECT_EQ(Label("lab_1"), c.run);
    EXPECT_EQ(Label("lab_2"), "0");
    EXPECT_EQ(Gate(), c.gate);
  }
}

TEST_F(DeadWarResultTest, AWinLightsAtMostThreeStarsAndBringsTheRowsIn) {
  const struct {
    uint8_t lit;
    int shown;
  } cases[] = {{0, 0}, {2, 2}, {3, 3}, {5, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.lit));
    m_pResult->ShowDlg(true, Result(1, c.lit));
    EXPECT_EQ(LitStars(), 0);
    EXPECT_FALSE(Shown("pic_xiuzhen"));
    Run(1.1f);
    EXPECT_EQ(LitStars(), c.shown);
    for (const char* row : {"pic_benguan", "pic_shengyu", "pic_jinqian", "pic_xiuzhen"}) EXPECT_TRUE(Shown(row)) << row;
  }
}

// Without the own figure the result shows without the run's line.
TEST_F(DeadWarResultTest, WithoutTheOwnFigureTheRunsLineStaysEmpty) {
  m_pOwn->removeFromParentAndCleanup(true);  // off the map
  ASSERT_TRUE(m_pResult->ShowDlg(true, Result(2, 2)));
  EXPECT_TRUE(m_pResult->isVisible());
  EXPECT_EQ(Label("lbl_dexiing"), "×2");
  EXPECT_EQ(Label("lab_1"), "");
  EXPECT_EQ(Gate(), "");
}

TEST_F(DeadWarResultTest, TheGateNumberLabelIsMadeOnceBesideItsAnchor) {
  m_pResult->ShowDlg(true, Result(1, 1));
  gx::GxLabelBMFont* label = m_pResult->GetGateLabel();
  ASSERT_NE(label, nullptr);
  m_pResult->ShowDlg(false, Result(1, 1));
  EXPECT_EQ(m_pResult->GetGateLabel(), label);
  CSmLabel* anchor = m_pResult->GetLabel("lab_guanshu");
  EXPECT_EQ(label->getParent(), anchor->getParent());
  EXPECT_EQ(label->getPosition().x, anchor->getPosition().x + 50);
  EXPECT_EQ(label->getPosition().y, anchor->getPosition().y + 20);
}

// Only the first touch counts: a win goes on with the run, a loss leaves the
// run's scene and asks for the overview; the dialog slides away and hides.
TEST_F(DeadWarResultTest, OnlyTheFirstTouchSendsAndTheDialogLeaves) {
  const struct {
    bool win;
    uint16_t sent;
    std::vector<int> left;
  } cases[] = {{true, 30222, {}}, {false, 30221, {11}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.win);
    m_Scene.m_Left.clear();
    SentBy(c.win ? 0 : 1, [&] { m_pResult->ShowDlg(c.win, Result(1, 1)); });
    m_Log.clear();
    // The marker comes right behind the one message.
    const std::vector<dialogkit::SSentMsg> sent = SentBy(1, [&] {
      m_pResult->OnTouchClose();
      m_pResult->OnTouchClose();
      m_pResult->OnTouchClose();
    });
    EXPECT_EQ(m_Log, Log{"waiting"});
    EXPECT_EQ(m_Scene.m_Left, c.left);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_nId, c.sent);
    EXPECT_TRUE(m_pResult->isVisible());
    Run(0.7f);
    EXPECT_FALSE(m_pResult->isVisible());
  }
}

}  // namespace
