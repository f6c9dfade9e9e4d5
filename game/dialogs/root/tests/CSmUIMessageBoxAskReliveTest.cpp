#include "game/dialogs/root/CSmUIMessageBoxAskRelive.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/net/GameConnection.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/ReadMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/ui/CSmLabel.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/root/tests/MessageBoxFixture.h"
#include "gx/platform/linux/GxMessageBoxes.h"
#include "gx/scene/GxScheduler.h"
#include "game/battle/playback/SBattlePresentMng.h"

namespace root_test {
namespace {

// The own player's record as the game layer keeps it: the ingots and the
// revives so far.
class CReliveRecord : public CSilentSceneHooks {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return &m_Player; }
  SActPlayerInfo m_Player;
};

// The revive box of a root whose first steps ran (message boxes, tip and
// waiting box), a revive price of 20 ingots and a countdown of 10 seconds.
class ReliveBoxTest : public MessageBoxTest {
 protected:
  void SetUp() override {
    MessageBoxTest::SetUp();
    WriteLayout("ui_MessageTip.layout",
                {Plain("wnd_tip", 280, 300, 680, 340, {SWnd{kText, "label_text", 0, 0, 400, 40, {{"Text", ""}}}})});
    m_Saved = gFormulaPara_Orlyx;
    gFormulaPara_Orlyx.m_ReliveFactor = 20;
    gFormulaPara_Orlyx.m_Ints[0] = 10;
    SetSceneHooks(&m_Record);
    m_pUI = std::make_unique<CSmUIBase>();
    m_pScene->addChild(m_pUI.get(), 1);
    for (int step = 0; step <= 3; ++step) m_pUI->BuildStep(step);
    m_pBox = &m_pUI->m_UIMessageBoxAskRelive;
  }
  void TearDown() override {
    m_Stage.director()->getScheduler()->unscheduleAllForTarget(&g_BattlePresentMng);
    m_pUI->removeFromParentAndCleanup(true);
    m_Stage.frame();
    m_pUI.reset();
    SetSceneHooks(nullptr);
    gFormulaPara_Orlyx = m_Saved;
    MessageBoxTest::TearDown();
  }
  std::string Text() { return m_pBox->GetLabel("label_text")->getString(); }
  static std::string Question(int seconds) {
    return "立即复活需要花费20元宝，是否立即复活？（" + std::to_string(seconds) + "秒后自动复活）";
  }

  SFormulaPara_Orlyx m_Saved;
  void SetPoints(long long points) { m_Record.m_Player.m_CharInfo.m_Currency.m_llPoint = points; }

  CReliveRecord m_Record;
  std::unique_ptr<CSmUIBase> m_pUI;
  CSmUIMessageBoxAskRelive* m_pBox = nullptr;
};

TEST_F(ReliveBoxTest, CountsDownEverySecondAndClosesAtZero) {
  m_pBox->ShowRelive(CSmUIMessageBoxAskRelive::kKindRevive, false, false);
  EXPECT_TRUE(m_pBox->isVisible());
  // The box's one-second tick runs from its build on: the first update comes
  // within a second of showing, each next one a second later.
  std::vector<std::string> texts{Text()};
  std::vector<int> updateFrames;
  for (int frame = 1; frame <= 60 && m_pBox->isVisible(); ++frame) {
    m_Stage.frame(0.25);
    if (!m_pBox->isVisible() || Text() != texts.back()) updateFrames.push_back(frame);
    if (m_pBox->isVisible() && Text() != texts.back()) texts.push_back(Text());
  }
  std::vector<std::string> expected;
  for (int seconds = 10; seconds >= 1; --seconds) expected.push_back(Question(seconds));
  EXPECT_EQ(texts, expected);
  EXPECT_FALSE(m_pBox->isVisible());
  ASSERT_EQ(updateFrames.size(), 10u);  // the tenth update closes the box
  EXPECT_LE(updateFrames[0], 5);  // the stage's first frame carries no time
  for (size_t i = 1; i < updateFrames.size(); ++i) EXPECT_EQ(updateFrames[i] - updateFrames[i - 1], 4) << i;
  m_Stage.frames(8, 0.25);  // the tick runs on but counts no more
  EXPECT_EQ(m_pBox->GetCountdown(), 0);
}

TEST_F(ReliveBoxTest, OkIsAlwaysShownAndCancelOnRequest) {
  struct SCase {
    bool showCancel;
    bool onTop;
    int zOrder;
  } cases[] = {{false, false, 31}, {true, true, 300}};
  for (const SCase& c : cases) {
    m_pBox->ShowRelive(CSmUIMessageBoxAskRelive::kKindRevive, c.showCancel, c.onTop);
    EXPECT_TRUE(m_pBox->GetMenuItem("bt_ok")->isVisible());
    EXPECT_EQ(m_pBox->GetMenuItem("bt_cancel")->isVisible(), c.showCancel);
    EXPECT_EQ(m_pBox->getZOrder(), c.zOrder);
    EXPECT_EQ(m_pBox->GetLabel("label_text")->getPositionY(), 40 + 20 + 40 + 10);
    m_pBox->setVisible(false);
  }
  EXPECT_EQ(m_pBox->GetMenuItem("bt_ok")->getPositionX(), 80);  // beside cancel
}

TEST_F(ReliveBoxTest, CloseHidesWithACancelButtonElseItActsAsOk) {
  m_pBox->ShowRelive(CSmUIMessageBoxAskRelive::kKindRevive, true, false);
  Press(m_pBox, "bt_close");
  EXPECT_FALSE(m_pBox->isVisible());
  EXPECT_FALSE(m_pUI->m_UIMessageWaiting.isVisible());

  SetPoints(20);
  m_pBox->ShowRelive(CSmUIMessageBoxAskRelive::kKindRevive, false, false);
  EXPECT_TRUE(gx::GxMessageBoxes::answerKey(false));  // Escape: the close button
  EXPECT_FALSE(m_pBox->isVisible());
  EXPECT_TRUE(m_pUI->m_UIMessageWaiting.isVisible());  // the request went out
}

// A revive without a countdown: nothing would close the box by itself, so
// it promises no seconds and offers cancel; the close button and Escape
// refuse, also with too few ingots, and nothing is sent.
TEST_F(ReliveBoxTest, WithoutACountdownTheBoxCanBeRefused) {
  gFormulaPara_Orlyx.m_Ints[0] = 0;
  SetPoints(0);
  for (const bool escape : {false, true}) {
    m_pBox->ShowRelive(CSmUIMessageBoxAskRelive::kKindRevive, false, false);
    EXPECT_EQ(Text(), "立即复活需要花费20元宝，是否立即复活？") << escape;
    EXPECT_TRUE(m_pBox->GetMenuItem("bt_cancel")->isVisible()) << escape;
    if (escape) {
      EXPECT_TRUE(gx::GxMessageBoxes::answerKey(false));
    } else {
      Press(m_pBox, "bt_close");
    }
    EXPECT_FALSE(m_pBox->isVisible()) << escape;
    EXPECT_FALSE(m_pUI->m_UIMessageTip.isVisible()) << escape;
    EXPECT_FALSE(m_pUI->m_UIMessageWaiting.isVisible()) << escape;
  }
}

TEST_F(ReliveBoxTest, TooFewIngotsLeaveTheBoxOpenWithATip) {
  SetPoints(19);
  m_pBox->ShowRelive(CSmUIMessageBoxAskRelive::kKindRevive, false, false);
  Press(m_pBox, "bt_ok");
  EXPECT_TRUE(m_pBox->isVisible());
  EXPECT_FALSE(m_pUI->m_UIMessageWaiting.isVisible());
  EXPECT_TRUE(m_pUI->m_UIMessageTip.isVisible());
  CSmLabel* tip = m_pUI->m_UIMessageTip.GetLabel("label_text");
  ASSERT_NE(tip, nullptr);
  EXPECT_STREQ(tip->getString(), "元宝不足！");
}

TEST_F(ReliveBoxTest, ThePriceShownAndAskedGrowsWithTheRevivesSoFar) {
  m_Record.m_Player.m_ReliveCount = 2;
  SetPoints(59);  // 20 × (2 + 1) = 60
  m_pBox->ShowRelive(CSmUIMessageBoxAskRelive::kKindRevive, false, false);
  EXPECT_EQ(Text(), "立即复活需要花费60元宝，是否立即复活？（10秒后自动复活）");
  Press(m_pBox, "bt_ok");
  EXPECT_TRUE(m_pBox->isVisible());
  EXPECT_FALSE(m_pUI->m_UIMessageWaiting.isVisible());
}

TEST_F(ReliveBoxTest, EnoughIngotsSendTheReviveRequestAndWait) {
  CGameConnection connection;
  dialogkit::CSendRecorder recorder(connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  SetPoints(20);  // exactly the price is enough
  m_pBox->ShowRelive(CSmUIMessageBoxAskRelive::kKindRevive, false, false);
  Press(m_pBox, "bt_ok");
  EXPECT_FALSE(m_pBox->isVisible());
  EXPECT_TRUE(m_pUI->m_UIMessageWaiting.isVisible());
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, 30702);
  SCC2GS_TxpReLive request;
  ASSERT_TRUE(ReadFromSerializeBufferEx(request, sent[0].m_Payload.data(), sent[0].m_Payload.size(), "relive",
                                        __FILE__, __LINE__));
  EXPECT_EQ(request.m_Mode, 1);
}

}  // namespace
}  // namespace root_test
