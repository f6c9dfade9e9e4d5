// The dead war's lucky draw.
#include "game/dialogs/competition/CSmUIDeadWar_RandAward.h"
#include "game/dialogs/competition/tests/CompetitionFixture.h"
#include "game/dialogs/competition/tests/DeadWarLayouts.h"
#include "game/dialogs/tests/support/SchedulerStepper.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/SendMsg.h"
#include "gx/labels/GxLabelBMFont.h"

namespace {

using namespace competitiontest;

// Plays the draw through its three inputs: taps on the squares, a result handed in directly, and
// time advanced by the stepper. What the dialog does is read from the recorded messages, the log
// and the squares' pictures.
class DeadWarDrawTest : public CompetitionTest {
 protected:
  // The layouts must be in the folder before the dialog is created, and the stepper must run
  // before Run can advance anything. The last 0.7 seconds bring the dialog past its opening before
  // a test taps.
  void SetUp() override {
    CompetitionTest::SetUp();
    WriteDeadWarLayouts(m_Stage.Resources());
    m_pDraw = NewDialog<CSmUIDeadWar_RandAward>();
    m_Stage.Stepper().Start();
    m_pDraw->ShowDlg();
    Run(0.7f);
  }
  // Adding a half rounds to the nearest step, as the float product may fall just short of a whole
  // number: 0.7 seconds make 14 steps of 0.05, and 0.1 make 2.
  void Run(float seconds) { m_Stage.Stepper().Step(0.05f, static_cast<int>(seconds * 20 + 0.5f)); }
  void Tap(int square) { Press(m_pDraw, m_pDraw->GetMenuItem("bt_fangkuai" + std::to_string(square))); }
  // Square 4 chosen with 40 of kind 2; the others' amounts 10, 20, 30.
  static S_GS_C_DeadWar_DoAwardRst Result(uint8_t card) {
    // The field order differs: the chosen award has its kind first and its amount second, while
    // the others have the amount in column 0 and the kind (0, 1, 2) in column 1.
    S_GS_C_DeadWar_DoAwardRst result;
    result.m_Card = card;
    result.m_Value1 = 2;
    result.m_Value2 = 40;
    for (int i = 0; i < 3; ++i) {
      result.m_CardValues[i][0] = 10 * (i + 1);
      result.m_CardValues[i][1] = static_cast<uint32_t>(i);
    }
    return result;
  }
  // A label that is missing and one that is invisible both read as "<hidden>".
  std::string Amount(int square) {
    gx::GxLabelBMFont* label = m_pDraw->GetLabelBMFont("lab_yuanbao" + std::to_string(square));
    return label != nullptr && label->isVisible() ? label->getString() : "<hidden>";
  }
  // The messages sent, then a marker (30224) sent now: `count` with it.
  static std::vector<dialogkit::SSentMsg> SentUpToMarker(dialogkit::CSendRecorder& recorder, size_t count) {
    // The marker closes the sequence: a surplus message sent earlier would take its place in the
    // list, so checking the last id also shows that nothing extra was sent.
    SCC2GSMessageBase marker;
    SendMsgClientToGameServer(30224, marker, false);
    return recorder.WaitSent(count);
  }
  // Turned means that the pic_Zheng_ picture is hidden. The picture is used without a null check,
  // so the square must be 1 to 4.
  bool FaceUp(int square) { return !m_pDraw->GetImage("pic_Zheng_" + std::to_string(square))->isVisible(); }

  CSmUIDeadWar_RandAward* m_pDraw = nullptr;
};

TEST_F(DeadWarDrawTest, TwoTapsSendOnePickBehindTheWaitingBox) {
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  EXPECT_TRUE(m_pDraw->isVisible());
  m_Log.clear();
  Tap(3);
  Tap(1);
  // The second tap falls between the pick and its result and must do nothing, so the box is logged
  // once.
  EXPECT_EQ(m_Log, Log{"waiting"});
  m_pDraw->ShowAwardResult(Result(3));
  Tap(2);
  // Had the tap on square 1 been sent too, the second message would be another 30229 instead of
  // the closing 30230.
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].m_nId, 30229);
  // The square travels as it is numbered on screen, from 1, in a single byte.
  EXPECT_EQ(sent[0].m_Payload, CTagged().UChar(3).Get());
  EXPECT_EQ(sent[1].m_nId, 30230);
  EXPECT_EQ(sent[1].m_Payload, CTagged().UChar(0).Get());
}

// A tap during the turn closes at once with one message, and the dialog
// goes; the squares still finish turning and show their awards.
TEST_F(DeadWarDrawTest, ATapDuringTheTurnClosesOnce) {
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  Tap(4);
  m_pDraw->ShowAwardResult(Result(4));
  // Two steps only, so the squares are still turning when the next taps arrive.
  Run(0.1f);
  m_Log.clear();
  Tap(1);
  Tap(2);
  m_pDraw->Close();
  EXPECT_TRUE(m_Log.empty());
  // Pick, close, marker: two taps and a direct Close may add just one message between the first
  // and the last.
  const std::vector<dialogkit::SSentMsg> sent = SentUpToMarker(recorder, 3);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1].m_nId, 30230);
  EXPECT_EQ(sent[2].m_nId, 30224);
  // Long enough for both the hiding and the turn to end. The squares are checked by their own
  // visibility, which can still be true inside a hidden dialog.
  Run(0.7f);
  EXPECT_FALSE(m_pDraw->isVisible());
  for (int square = 1; square <= 4; ++square) EXPECT_TRUE(FaceUp(square)) << square;
  EXPECT_EQ(Amount(4), "40");
  EXPECT_EQ(Amount(1), "10");
}

// A touch that ends after the dialog was hidden from outside still closes
// the draw with its message.
TEST_F(DeadWarDrawTest, ATouchEndingAfterTheDrawWasHiddenClosesIt) {
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  m_pDraw->ShowAwardResult(Result(2));
  m_pDraw->setVisible(false);
  // Called directly with null touch and event, so this path must not read either of them.
  m_pDraw->gxTouchEnded(nullptr, nullptr);
  const std::vector<dialogkit::SSentMsg> sent = SentUpToMarker(recorder, 2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].m_nId, 30230);
  EXPECT_EQ(sent[1].m_nId, 30224);
}

TEST_F(DeadWarDrawTest, TheTurnedSquaresShowTheChosenAwardAndTheOthersInOrder) {
  m_pDraw->ShowAwardResult(Result(4));
  Run(0.5f);
  for (int square = 1; square <= 4; ++square) EXPECT_TRUE(FaceUp(square)) << square;
  EXPECT_TRUE(m_pDraw->GetImage("pic_bian4")->isVisible());
  EXPECT_FALSE(m_pDraw->GetImage("pic_bian1")->isVisible());
  // With square 4 chosen, the other amounts fall to squares 1, 2 and 3 in the order they arrive.
  EXPECT_EQ(Amount(4), "40");
  EXPECT_EQ(Amount(1), "10");
  EXPECT_EQ(Amount(2), "20");
  EXPECT_EQ(Amount(3), "30");
}

// A chosen square outside 1-4 turns nothing; the next tap still closes.
TEST_F(DeadWarDrawTest, AChosenSquareOutsideTheFourLeavesThemFaceDown) {
  // The same dialog serves both rounds, so ShowDlg must also put away the previous result.
  for (uint8_t card : {0, 255}) {
    SCOPED_TRACE(static_cast<int>(card));
    dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
    m_pDraw->ShowDlg();
    Run(0.7f);
    m_pDraw->ShowAwardResult(Result(card));
    Run(0.5f);
    for (int square = 1; square <= 4; ++square) {
      EXPECT_FALSE(FaceUp(square)) << square;
      EXPECT_EQ(Amount(square), "<hidden>") << square;
    }
    // The result counts as shown although no square turned. That is why the next tap sends the
    // close, 30230, and not a new pick.
    EXPECT_TRUE(m_pDraw->IsResultShown());
    Tap(1);
    const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_nId, 30230);
  }
}

}  // namespace
