/*
 * Plays story dialogues step by step: SetTalkInfo stores the lines, StartTalk begins them, frames
 * type the text, and taps complete a line or move to the next. The end calls back and reports to
 * the server at once, while the dialog itself hides later. Time passes only through Frames, so the
 * durations are chosen to fall on either side of a limit. m_Seen records the order in which the
 * other screens were changed, and Sent collects the messages to the server.
 */
#include "game/dialogs/main/CSmUIGutTalk.h"
#include "game/dialogs/main/tests/TutorialTestKit.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/StoryRecords.h"
#include "game/scene/tests/TestMapScene.h"
#include "game/ui/CSmLabel.h"
#include "gx/testing/GxTouchDriver.h"

#include <map>
#include <string>

namespace maintest {
namespace {

// The kind decides where a line goes: the tests see 1 and 2 in the side windows, 4 in the
// full-screen layer, and 0 and 5 dropped. Side 0 is the left window, 1 the right.
SExcelGutTalkTable Line(uint32_t id, uint8_t kind, uint8_t side, const std::string& text) {
  SExcelGutTalkTable line;
  line.m_LineID = id;
  line.m_SpeakerKind = kind;
  line.m_Side = side;
  line.m_SpeakerName = "speaker";
  line.m_TalkText = text;
  return line;
}

SExcelGutTalkTableListInfo Talk(std::vector<SExcelGutTalkTable> lines) {
  SExcelGutTalkTableListInfo talk;
  talk.m_Lines = std::move(lines);
  return talk;
}

// Each window is 480 wide, so lefts of 0 and 480 fill the 960 of the root. The names carry the
// side because Label and SideShown build the same names to find them.
SWnd Side(const std::string& side, int left) {
  return Plain("talk_dlg_" + side, left, 400, left + 480, 640,
               {Text("label_" + side + "_name", 200, 0, 480, 40, ""), Text("label_" + side + "_talk", 200, 50, 480, 200, ""),
                Plain("chd_head_" + side, 0, 0, 180, 200)});
}

// A dialog that counts the completion callbacks.
class CCallbackTarget : public gx::GxNode {
 public:
  // Counts instead of setting a flag, so that a second call for the same end would show.
  void Done() { ++m_nCalls; }
  int m_nCalls = 0;
};

class GutTalkTest : public TutorialDialogTest {
 protected:
  void SetUp() override {
    TutorialDialogTest::SetUp();
    WriteLayout("ui_Main_talk.layout",
                {Plain("talk_root", 0, 0, 960, 640,
                       {Side("left", 0), Side("right", 480), Image("hand_click", 400, 300, 460, 360)})});
    WriteLayout("ui_Main_Xu.layout",
                {Plain("xu_root", 0, 0, 960, 640,
                       {Image("pic_hole_back", 0, 0, 960, 640), Image("pic_hole_white", 0, 0, 960, 640),
                        Text("lbl_talk_txt", 100, 300, 860, 340), Image("hand_click", 800, 40, 860, 100)})});
    m_pDlg = m_Stage.Add<CSmUIGutTalk>(18);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_pDlg->setVisible(false);
    m_Stage.Stepper().Start();
  }
  void TearDown() override {
    // Both flags are static and would otherwise carry over into the next test.
    CSmUIGutTalk::s_bMainAfterTalk = CSmUIGutTalk::s_bBarAfterTalk = false;
    TutorialDialogTest::TearDown();
  }
  CSmLabel* Label(const std::string& side, const std::string& what) const {
    return m_pDlg->GetWindow("talk_dlg_" + side)->GetLabel("label_" + side + "_" + what);
  }
  bool SideShown(const std::string& side) const { return m_pDlg->GetWindow("talk_dlg_" + side)->isVisible(); }
  // Calls the handler directly with null arguments, so the position of a tap plays no part in
  // these tests.
  void Tap() { m_pDlg->gxTouchBegan(nullptr, nullptr); }
  // Steps of 1/100 s. Adding 0.5 rounds to the nearest count, so a product of 26.999 still gives
  // 27 steps, not 26.
  void Frames(float seconds) { Step(1.0f / 100, static_cast<int>(seconds * 100 + 0.5f)); }
  // A one-line dialogue of the id played to its end.
  void PlayToEnd(uint32_t id) {
    Start({Line(id, 2, 0, "x")});
    // One character takes 1/21 s, about 0.05 s, so the line is complete and the single tap below
    // ends the dialogue instead of completing the text.
    Frames(0.2f);
    Tap();
    // Outlasts the 0.7 s for which the dialog stays shown after its end, so a following Start
    // finds it hidden.
    Frames(0.8f);
  }
  void Start(std::vector<SExcelGutTalkTable> lines) {
    m_pDlg->SetTalkInfo(Talk(std::move(lines)));
    m_pDlg->StartTalk(nullptr, nullptr);
  }

  CSmUIGutTalk* m_pDlg = nullptr;
};

}  // namespace

TEST_F(GutTalkTest, ALineIsTypedAtTwentyOneCharactersASecond) {
  Start({Line(5, 2, 0, "0123456789")});
  EXPECT_TRUE(m_pDlg->isVisible());
  EXPECT_TRUE(SideShown("left"));
  EXPECT_FALSE(SideShown("right"));
  Frames(0.2f);
  // 0.2 s times 21 is 4.2, so four characters are out. The rest is filled with spaces up to the
  // line's full length of ten.
  EXPECT_EQ(Label("left", "talk")->getString(), std::string("0123      "));
  // 0.47 s times 21 is 9.87: the tenth character is still due.
  Frames(0.27f);  // 0.47 s
  EXPECT_TRUE(m_pDlg->IsTyping());
  Frames(0.02f);  // 0.49 s: 10 / 21 s have passed
  EXPECT_FALSE(m_pDlg->IsTyping());
  EXPECT_EQ(Label("left", "talk")->getString(), std::string("0123456789"));
  EXPECT_EQ(Label("left", "name")->getString(), std::string("speaker"));
}

TEST_F(GutTalkTest, ATapCompletesTheLineAndTheNextGoesOn) {
  Start({Line(5, 2, 0, "first line"), Line(6, 2, 1, "second")});
  Frames(0.1f);
  // At 0.1 s only two characters are typed, so this tap completes the line and does not move on.
  Tap();
  EXPECT_FALSE(m_pDlg->IsTyping());
  EXPECT_EQ(Label("left", "talk")->getString(), std::string("first line"));
  Tap();
  EXPECT_TRUE(SideShown("right"));
  EXPECT_FALSE(SideShown("left"));
  EXPECT_TRUE(m_pDlg->IsTyping());
}

TEST_F(GutTalkTest, LinesOfOtherKindsAreDropped) {
  for (uint8_t kind : {0, 5}) {
    SCOPED_TRACE(kind);
    // The dropped line still takes its turn: nothing is typed and both labels stay empty, but one
    // tap is needed before the next line appears.
    Start({Line(5, kind, 0, "dropped"), Line(6, 1, 1, "mine")});
    Frames(0.5f);
    EXPECT_FALSE(m_pDlg->IsTyping());
    EXPECT_EQ(Label("left", "talk")->getString(), std::string(""));
    EXPECT_EQ(Label("right", "talk")->getString(), std::string(""));
    Tap();
    EXPECT_TRUE(SideShown("right"));
    Frames(1);
    EXPECT_EQ(Label("right", "talk")->getString(), std::string("mine"));
    Tap();  // the end
    // Lets the dialog hide before the second kind starts on the same dialog.
    Frames(1);
  }
}

TEST_F(GutTalkTest, ADialogueWithoutLinesOnlyCallsTheCallback) {
  CCallbackTarget target;
  const auto sent = Sent(1, [&] {
    m_pDlg->SetTalkInfo(Talk({}));
    m_pDlg->StartTalk(&target, gx::gxSelector(&CCallbackTarget::Done));
    // The callback has run by the time StartTalk returns, without a frame in between.
    EXPECT_EQ(target.m_nCalls, 1);
    EXPECT_FALSE(m_pDlg->isVisible());
    EXPECT_FALSE(GetCorrespondControlMng().IsStoryBusy());
    EXPECT_TRUE(m_Seen.empty());
    PlayToEnd(3);  // the first message the server hears is this one's
  });
  ASSERT_EQ(sent.size(), 1u);
  // A message from the empty dialogue would have come first and put another value here.
  EXPECT_EQ(sent[0].m_Payload, nettest::CTagged().ULong(3).Get());
}

TEST_F(GutTalkTest, TheEndCallsBackReportsTheFirstLineOnceAndHidesLater) {
  CCallbackTarget target;
  const auto sent = Sent(1, [&] {
    m_pDlg->SetTalkInfo(Talk({Line(41, 2, 0, "a"), Line(42, 2, 1, "b")}));
    m_pDlg->StartTalk(&target, gx::gxSelector(&CCallbackTarget::Done));
    EXPECT_TRUE(GetCorrespondControlMng().IsStoryBusy());
    // The main screen hidden, the feature dialogs closed, then the bar hidden.
    EXPECT_EQ(m_Seen, (std::vector<std::string>{"main hidden", "dialogs closed"}));
    EXPECT_TRUE(BarHidden());
    // Drops the entries of the start, so the check at the end sees only what the hiding did.
    m_Seen.clear();
    Frames(0.5f);
    Tap();
    Frames(0.5f);
    Tap();  // no line left
    EXPECT_EQ(target.m_nCalls, 1);
    Tap();  // still shown for 0.7 s: a second end sends and calls nothing
    EXPECT_EQ(target.m_nCalls, 1);
  });
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_GutTalkRt);
  EXPECT_EQ(sent[0].m_Payload, nettest::CTagged().ULong(41).Get());
  // No frame has passed since the end, so the checks fall at 0.6 s and 0.8 s, on either side of
  // 0.7 s.
  Frames(0.6f);
  EXPECT_TRUE(m_pDlg->isVisible());
  Frames(0.2f);
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_FALSE(GetCorrespondControlMng().IsStoryBusy());
  // The main screen shown, then the bar.
  EXPECT_EQ(m_Seen, (std::vector<std::string>{"main shown under a hidden bar"}));
  EXPECT_FALSE(BarHidden());
}

TEST_F(GutTalkTest, TheBarComesBackOnlyWithoutTheBattleScreen) {
  // The qualified call runs the base class's setVisible without virtual dispatch, so only the
  // visibility changes and no battle screen code of its own runs.
  m_Root->m_UIBattle.CSmUIXMLBase::setVisible(true);
  PlayToEnd(1);
  EXPECT_EQ(m_Seen.back(), "main shown under a hidden bar");
  EXPECT_TRUE(BarHidden()) << "the bar's show is checked";
  m_Root->m_UIBattle.CSmUIXMLBase::setVisible(false);
  PlayToEnd(2);
  EXPECT_FALSE(BarHidden());
}

TEST_F(GutTalkTest, TheMainScreenStaysHiddenOnMapTenAndAboveAHundred) {
  // The second value tells whether the main screen comes back. 100 and 101 lie on either side of
  // the limit, and 10 is the exception below it.
  const std::pair<int, bool> cases[] = {{1, true}, {10, false}, {100, true}, {101, false}};
  std::map<int, std::string> maps;
  // One map file serves every id, since only the id matters here.
  for (const auto& [map, back] : cases) maps[map] = "test_field.tmx";
  const CTestMapScene scene(m_Stage.Resources(), m_Stage.Scene(), maps);
  for (const auto& [map, back] : cases) {
    SCOPED_TRACE(map);
    ASSERT_TRUE(scene.Scene().EnterMap(SCENE_ID(map, 0), 0, 0));
    ASSERT_EQ(scene.Scene().GetMapID(), map);
    Start({Line(1, 2, 0, "x")});
    Frames(0.1f);
    Tap();
    // Cleared between the completing tap and the ending tap, so that the entries from the start of
    // the dialogue do not count.
    m_Seen.clear();
    Tap();
    Frames(0.8f);
    EXPECT_EQ(m_Seen, (std::vector<std::string>{back ? "main shown under a hidden bar" : "main hidden under a hidden bar"}));
    EXPECT_EQ(BarHidden(), !back);
  }
}

TEST_F(GutTalkTest, FullScreenTextStartsAfterHalfASecondUnlessHeld) {
  // The root's prologue layer, built from the test's layout.
  CSmUIXMLBase* prologue = &m_Root->m_UIMainXu;
  // Lines of kind 4 are shown in this layer and not in the dialog's own windows, so it has to be
  // built before Start.
  ASSERT_TRUE(m_Root.Build(m_Root->m_UIMainXu, 32));
  gx::GxNode* text = prologue->GetLabel("lbl_talk_txt");
  text->setVisible(false);  // as the prologue keeps it until a text types
  Start({Line(1, 4, 0, "narration"), Line(2, 4, 0, "held")});
  EXPECT_TRUE(prologue->GetImage("pic_hole_back")->isVisible());
  EXPECT_FALSE(SideShown("left"));
  Frames(0.4f);
  Tap();  // taps do nothing before the text starts
  EXPECT_FALSE(text->isVisible());
  Frames(0.2f);
  EXPECT_TRUE(text->isVisible());
  EXPECT_TRUE(m_pDlg->IsTyping());
  // The nine characters need about 0.43 s, so the next tap moves on to the second line.
  Frames(1);
  Tap();
  // Called during the second line's half-second wait. The text then stays away even after 2 s,
  // four times that wait.
  m_pDlg->HoldHoleText();
  Frames(2);
  EXPECT_FALSE(text->isVisible());
  EXPECT_FALSE(m_pDlg->IsTyping());
  m_pDlg->ReleaseHoldHoleText();
}

TEST_F(GutTalkTest, TheNpcExchangeAnswersThenHandsBack) {
  const auto sent = Sent(1, [&] {
    // The exchange has two sides: "hello" is typed in the left window, and after a tap "answer" in
    // the right one.
    m_pDlg->StartNpcTalk("npc", "", "hello", "me", "", "answer");
    EXPECT_TRUE(m_pDlg->IsNpcTalk());
    EXPECT_TRUE(SideShown("left"));
    Frames(1);
    Tap();
    EXPECT_TRUE(SideShown("right"));
    Frames(1);
    EXPECT_EQ(Label("right", "talk")->getString(), std::string("answer"));
    Tap();
    ASSERT_FALSE(m_Seen.empty());
    EXPECT_EQ(m_Seen.back(), "npc talk closed under a hidden bar") << "the NPC talk's own next tap";
    // The last tap only hands back to the NPC talk, so the test hides the dialog itself and then
    // waits out the 0.7 s.
    m_pDlg->Hide(false, false);
    Frames(0.8f);
    EXPECT_FALSE(m_pDlg->IsNpcTalk());
    EXPECT_FALSE(m_pDlg->isVisible());
    PlayToEnd(4);  // the exchange sent nothing before this one's end
  });
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_Payload, nettest::CTagged().ULong(4).Get());
}

TEST_F(GutTalkTest, ADialogueArrivingDuringLoadingIsOnlyStored) {
  // The root's loading screen up.
  m_Root->addChild(&m_Root->m_UILoading, 20);
  m_Root->m_UILoading.CSmUIXMLBase::setVisible(true);
  m_pDlg->StartQueuedTalk(Talk({Line(9, 2, 0, "later")}));
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_TRUE(m_pDlg->IsHaveGutTalk());
  // The id is that of the stored talk's first line, available before the talk has started.
  EXPECT_EQ(m_pDlg->GetNowTalkId(), 9);
  m_Root->m_UILoading.CSmUIXMLBase::setVisible(false);
  m_pDlg->StartQueuedTalk(Talk({Line(10, 2, 0, "now")}));
  EXPECT_TRUE(m_pDlg->isVisible());
  ASSERT_FALSE(m_Seen.empty());
  // Being first in m_Seen means that the award is hidden before the main screen is touched.
  EXPECT_EQ(m_Seen.front(), "award hidden");
}

TEST_F(GutTalkTest, TheTapHandShowsTwoSecondsAfterTyping) {
  Start({Line(1, 2, 0, "ab")});
  gx::GxNode* hand = m_pDlg->GetImage("hand_click");
  // The two letters take about 0.1 s, so the hand's two-second wait is checked 2.1 s and 2.3 s
  // after the start.
  Frames(0.2f);
  EXPECT_FALSE(m_pDlg->IsTyping());
  Frames(1.9f);
  EXPECT_FALSE(hand->isVisible());
  Frames(0.2f);
  EXPECT_TRUE(hand->isVisible());
  Tap();
  EXPECT_FALSE(hand->isVisible());
}

}  // namespace maintest
