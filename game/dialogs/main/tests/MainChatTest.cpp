// The main screen's chat strip, ticker and system notices.
#include <cstdint>
#include <string>
#include <vector>

#include "extensions/gui/GxTableViewCell.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/main/CSmUICenterMessageTop.h"
#include "game/dialogs/main/tests/MainScreenFixture.h"
#include "game/dialogs/social/CVoiceChatCache.h"
#include "game/dialogs/social/ChatTextMeasurer.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/social/tests/ChatDisplays.h"
#include "game/dialogs/social/tests/ChatTestKit.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/labels/GxLabelTTF.h"
#include "gx/sprites/GxSprite.h"
#include "gx/text/GxTextMarkup.h"

namespace mainscreentest {
namespace {

// Single-byte characters 10.5 points wide, multi-byte ones 24.
class CHalfPointChatMeasurer : public CChatTextMeasurer {
 public:
  std::vector<SChatWord> MeasureWords(const std::string& text) override {
    std::vector<SChatWord> words;
    for (gx::GxTextRecord& record : gx::gxSplitPlainText(text)) {
      // A record of kind 2 or more counts as one wide character whatever its byte length, while a
      // lower kind is charged per byte, so "A:x" comes to 3 × 10.5 = 31.5 points.
      const float width = record.kind >= 2 ? 24.0f : 10.5f * static_cast<float>(record.text.size());
      // The width is worked out before this line because moving the text out leaves the record's
      // string in no state to be measured.
      words.push_back({std::move(record.text), width});
    }
    return words;
  }
};

// Runs the chat tests on the main screen inside the UI root. Lines go into the chat manager and
// the strip is then refreshed by hand, so a test that adds a record directly must call
// RefreshChatList itself before it looks at a row.
class MainChatTest : public MainScreenTest {
 protected:
  // The base set-up makes a main screen of its own, which is swapped here for the root's. Pointing
  // m_pMain at the new one keeps the inherited helpers working on the screen that the chat manager
  // also uses.
  void SetUp() override {
    MainScreenTest::SetUp();
    // The chat manager shows through the UI root's main screen: the screen
    // under test is the root's.
    CSmUIBase& ui = MakeRoot();
    m_pMain->removeFromParentAndCleanup(true);
    m_pMain = &ui.m_UIMain;
    ui.addChild(m_pMain, 0);
    ASSERT_TRUE(m_pMain->BuildDlg());
    // The qualified call sets the plain window flag without going through an override in the main
    // screen. The screen has to be visible because a hidden one ignores chat refreshes.
    m_pMain->CSmUIXMLBase::setVisible(true);
    m_pMain->SetChatMeasurer(&m_Chat.measurer);
    SetChatVoiceDevice(&m_Voice);
    // The clip cache is shared by the whole process, so a clip left by an earlier test would make
    // a voice row look fetched already.
    CVoiceChatCache::Release();
    // Cleared last, so that whatever building the root and the screen logged does not show up in a
    // test's expected log.
    m_Log.clear();
  }
  // The chat manager is emptied while the screen still exists, and the voice device is unhooked
  // because it is a member of this fixture and ends with it.
  void TearDown() override {
    m_Chat.chat.Reset();
    SetChatVoiceDevice(nullptr);
    CVoiceChatCache::Release();
    MainScreenTest::TearDown();
  }

  // A world line as received; the strip then refreshes as the chat window
  // makes it.
  void AddWorldLine(const std::string& text) {
    chattest::AddLine(m_Chat.chat, chattest::ChatLine(6, 9, "A", text));
    m_pMain->RefreshChatList();
  }
  // The record is marked as voice through m_nVoice, and the length is given in milliseconds, which
  // the row shows as seconds.
  void AddVoiceLine(uint32_t voiceID, double ms) {
    SCS2CC_ChanelChat record = chattest::ChatLine(6, 9, "A", "voice");
    record.m_Info.m_nVoice = 1;
    record.m_Info.m_VoiceID = voiceID;
    record.m_Info.m_dVoiceTime = ms;
    m_Chat.chat.AddChat(record);
    m_pMain->RefreshChatList();
  }
  CSmUIXMLScrollBase* Strip() { return dynamic_cast<CSmUIXMLScrollBase*>(m_pMain->Find("chat_text_wnd")); }
  // Index 0 is the newest line, at the bottom of the strip, so a line's index grows by one with
  // each line added after it.
  CSmUIXMLBase* Cell(unsigned index) { return dialogkit::CellWindow(Strip(), index); }
  // The node drawn for a line is the first child of the cell's "DynimicRoot" window. The result is
  // null when the cell or that window is absent or nothing has been put into it.
  gx::GxNode* RowNode(unsigned index) {
    CSmUIXMLBase* cell = Cell(index);
    CSmUIXMLBase* root = cell != nullptr ? cell->GetWindow("DynimicRoot") : nullptr;
    if (root == nullptr || root->getChildrenCount() == 0) return nullptr;
    return static_cast<gx::GxNode*>(root->getChildren()->objectAtIndex(0));
  }
  // The texts a row node's labels show, joined.
  std::string RowText(unsigned index) {
    std::string text;
    gx::GxNode* node = RowNode(index);
    // A missing row gives a marker text instead of a crash, so a search for the expected words
    // simply fails and the message shows why.
    if (node == nullptr || node->getChildren() == nullptr) return "<none>";
    for (gx::GxObject* child : *node->getChildren()) {
      // Children that are not labels, such as face pictures, are passed over.
      if (auto* label = dynamic_cast<gx::GxLabelTTF*>(child)) text += label->getString();
    }
    return text;
  }
  // The row must exist, since the cell is used without a null check.
  float CellY(unsigned index) {
    return Strip()->GetTableView()->cellAtIndex(index)->getPosition().y;
  }

  chattest::CChatUnderTest m_Chat;
  chattest::CKeptClipsDevice m_Voice;
  CHalfPointChatMeasurer m_HalfPoints;
};

TEST_F(MainChatTest, TheStripShowsTheTwoNewestLinesNewestAtTheBottom) {
  AddWorldLine("one");
  EXPECT_EQ(Strip()->GetCellCount(), 1);
  EXPECT_NE(RowText(0).find("one"), std::string::npos);
  // With "one" already in place this makes five lines, of which just "five" and "four" may remain
  // in the strip.
  for (const char* text : {"two", "three", "four", "five"}) AddWorldLine(text);
  ASSERT_EQ(Strip()->GetCellCount(), 2);
  EXPECT_NE(RowText(0).find("five"), std::string::npos) << RowText(0);
  EXPECT_NE(RowText(1).find("four"), std::string::npos) << RowText(1);
  // Heights grow upwards here, so the smaller y belongs to the lower row.
  EXPECT_LT(CellY(0), CellY(1)) << "the newest line is the bottom row";
}

// The strip's list starts above the chat windows with 99 rows, filled from
// the bottom.
TEST_F(MainChatTest, TheStripStartsAtZOrderTwentyWithNinetyNineRows) {
  EXPECT_EQ(Strip()->getZOrder(), 20);
  // No line has been added yet, so this is the count the list is built with. The first refresh
  // replaces it with the number of lines to show, as the test above sees with its single row.
  EXPECT_EQ(Strip()->GetCellCount(), 99);
  EXPECT_EQ(Strip()->GetTableView()->getVerticalFillOrder(), gx::extension::kGxTableViewFillBottomUp);
}

// "/n>" is face n whatever the number; a face without a picture draws
// nothing and keeps its 34 points in the strip.
TEST_F(MainChatTest, AFaceWithoutAPictureKeepsItsPlaceInTheStrip) {
  for (const char* text : {"x/21>y", "x/24>y"}) {
    AddWorldLine(text);
    std::vector<std::string> drawn;
    for (gx::GxObject* child : *RowNode(0)->getChildren()) {
      auto* label = dynamic_cast<gx::GxLabelTTF*>(child);
      // Each label is noted as its text and its x cut to a whole number. The label after the
      // missing face must start at 132 + 34 = 166, and the face itself adds no entry.
      if (label != nullptr) drawn.push_back(std::string(label->getString()) + "@" + std::to_string(int(label->getPositionX())));
    }
    // "【世界】A:x" is 132 points wide.
    EXPECT_EQ(drawn, (std::vector<std::string>{"【世界】A:x@0", "y@166"})) << text;
  }
}

// The strip adds each piece's width as it is: a piece, the voice part and
// the kept width start where the one before ended, half points included.
TEST_F(MainChatTest, TheStripAdvancesByFractionalWidths) {
  // Half-point widths replace the fixture's measurer, because whole widths could not tell an exact
  // sum from a rounded one.
  m_pMain->SetChatMeasurer(&m_HalfPoints);
  AddWorldLine("x/24>y/24>z");  // face 24 has no picture
  std::vector<float> xs;
  for (gx::GxObject* child : *RowNode(0)->getChildren()) {
    if (auto* label = dynamic_cast<gx::GxLabelTTF*>(child)) xs.push_back(label->getPositionX());
  }
  // "【世界】A:x" is 4 × 24 + 3 × 10.5 = 127.5 points, each face 34 more.
  EXPECT_EQ(xs, (std::vector<float>{0, 161.5f, 206}));
  // The kept width is the end of the last piece: 161.5 + 10.5 + 34 = 206 is where "z" starts, and
  // its own 10.5 points bring the row to 216.5.
  EXPECT_FLOAT_EQ(m_pMain->GetChatControls().back().m_fWidth, 216.5f);

  // A voice row of "AB": "【世界】AB:" is 4 × 24 + 3 × 10.5 points.
  SCS2CC_ChanelChat voice = chattest::ChatLine(6, 9, "AB", "voice");
  voice.m_Info.m_nVoice = 1;
  voice.m_Info.m_VoiceID = 77;
  voice.m_Info.m_dVoiceTime = 2345;
  m_Chat.chat.AddChat(voice);
  m_pMain->RefreshChatList();
  // For a voice row the kept width covers the channel and name alone, 96 + 31.5 = 127.5, without
  // the voice controls that follow.
  EXPECT_FLOAT_EQ(m_pMain->GetChatControls().back().m_fWidth, 127.5f);
  CSmUIXMLBase* cell = Cell(0);
  EXPECT_FLOAT_EQ(cell->GetMenuItem("bt_VoiceChat")->getPositionX(), 127.5f);
  // The seconds and the download mark keep fixed distances from the end of the name, 43 and 100
  // points, so the half point carries through to both.
  EXPECT_FLOAT_EQ(cell->FindWnd("lbl_VoiceChatTime")->getPositionX(), 170.5f);
  EXPECT_FLOAT_EQ(cell->GetImage("pic_voiceDataDownloadedFlag")->getPositionX(), 227.5f);
}

TEST_F(MainChatTest, ARowIsBuiltOnceAndReusedUntilTheChatManagerDropsIt) {
  AddWorldLine("first");
  // The address is remembered so that the later checks can tell a reused node from one that was
  // built again with the same text.
  gx::GxNode* node = RowNode(0);
  ASSERT_NE(node, nullptr);
  AddWorldLine("second");
  EXPECT_EQ(RowNode(1), node) << "the line moved up a row with its node";
  // One control per line: drawing "first" a second time in its new row must not have added
  // another.
  EXPECT_EQ(m_pMain->GetChatControls().size(), 2u);
  // Once "first" has left the strip, the manager drops its node with the next line.
  AddWorldLine("third");
  // "third" pushed "first" off the strip, and this line makes the manager let it go. The three
  // left are "second", "third" and "fourth", so a control outlives its row by one line.
  AddWorldLine("fourth");
  EXPECT_EQ(m_pMain->GetChatControls().size(), 3u);
  for (const SChatControlInfo& control : m_pMain->GetChatControls()) EXPECT_NE(control.m_pNode, node);

  const int lineID = m_pMain->GetChatControls().front().m_nLineID;
  gx::GxNode* kept = m_pMain->GetChatControls().front().m_pNode;
  // The extra reference keeps the node alive after the screen drops it, so that its parent and
  // children can still be examined. The release below gives it back.
  kept->retain();
  m_pMain->RemoveChatControl(lineID);
  EXPECT_EQ(kept->getParent(), nullptr);
  EXPECT_EQ(kept->getChildrenCount(), 0u);
  kept->release();
  EXPECT_EQ(m_pMain->GetChatControls().size(), 2u);
  // Removing an id that is already gone must change nothing.
  m_pMain->RemoveChatControl(lineID);
  EXPECT_EQ(m_pMain->GetChatControls().size(), 2u);
}

TEST_F(MainChatTest, AHiddenScreenLeavesTheStripAsItWas) {
  const int before = Strip()->GetCellCount();
  m_pMain->CSmUIXMLBase::setVisible(false);
  // The line still reaches the chat manager. It is the refresh that does nothing while the screen
  // is hidden, so neither the row count changes nor a control is made.
  AddWorldLine("one");
  EXPECT_EQ(Strip()->GetCellCount(), before);
  EXPECT_TRUE(m_pMain->GetChatControls().empty());
}

TEST_F(MainChatTest, AVoiceRowShowsItsSecondsAndACachedClipPlaysAtOnce) {
  AddVoiceLine(77, 2345);
  CSmUIXMLBase* cell = Cell(0);
  ASSERT_NE(cell, nullptr);
  auto* seconds = dynamic_cast<gx::GxLabelProtocol*>(cell->FindWnd("lbl_VoiceChatTime"));
  // 2345 ms is 2.345 s, shown with one decimal.
  EXPECT_STREQ(seconds->getString(), "2.3");
  gx::GxMenuItem* button = cell->GetMenuItem("bt_VoiceChat");
  EXPECT_TRUE(button->isVisible());
  EXPECT_TRUE(cell->GetImage("pic_voiceDataDownloadedFlag")->isVisible()) << "not fetched yet";

  m_Chat.chat.OnVoiceData(77, {1, 2, 3});  // an arriving clip plays at once
  // The text line moves the voice row to index 1, and the redraw this causes is what takes the
  // download mark away.
  AddWorldLine("text");  // the voice row is drawn again, from its cached node
  cell = Cell(1);
  EXPECT_FALSE(cell->GetImage("pic_voiceDataDownloadedFlag")->isVisible());
  m_pMain->OnVoiceChatClicked(cell->GetMenuItem("bt_VoiceChat"));
  // The first clip was played on arrival and the second by the tap, which found the data in the
  // cache.
  const std::vector<std::vector<uint8_t>> played = {{1, 2, 3}, {1, 2, 3}};
  EXPECT_EQ(m_Voice.m_Played, played);
  m_pMain->OnVoiceChatClicked(Cell(0)->GetMenuItem("bt_VoiceChat"));
  EXPECT_EQ(m_Voice.m_Played, played) << "a text row's button does nothing";
}

// A voice id negative as a signed number names no clip: its button neither
// plays a held clip nor asks the server for one.
TEST_F(MainChatTest, AVoiceButtonWithANegativeIdDoesNothing) {
  RecordSends();
  const struct {
    uint32_t id;
    bool held;
  } cases[] = {{0x80000000u, true}, {0xFFFFFFFEu, true}, {0x80000001u, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // Holding a clip under the id makes the silence meaningful: the button has to refuse because
    // of the id and not for lack of data. The case without a clip covers the other path, where a
    // request could go out.
    if (c.held) CVoiceChatCache::GetInstance()->AddVoiceData(c.id, {4, 5, 6});
    AddVoiceLine(c.id, 1000);
    gx::GxMenuItem* button = Cell(0)->GetMenuItem("bt_VoiceChat");
    ASSERT_TRUE(button->isVisible());
    m_pMain->OnVoiceChatClicked(button);
  }
  EXPECT_TRUE(m_Voice.m_Played.empty());
  EXPECT_TRUE(m_pRecorder->TakeSent().empty());
}

TEST_F(MainChatTest, ATickerTextGivenWhilePlayingOnlyReplacesTheStoredOne) {
  // A tap on the ticker opens the UI root's chat window.
  CSmUIBase& ui = *GetUI();
  // Hidden first, so that the tap produces a real change for the watcher below to log.
  ui.m_ChatTotalDlg.CSmUIXMLBase::setVisible(false);
  // The chat window as it shows, after "close button" when the root's toggle
  // is already its Close.
  dialogkit::WatchShows(ui.m_ChatTotalDlg, [this, &ui](bool shown) {
    if (shown && ui.m_UIMainUp.IsCloseShown()) m_Log.push_back("close button");
    m_Log.push_back(shown ? "chat 1" : "chat 0");
  });
  // The ticker is given and keeps its text in GB18030, whereas the label shows UTF-8, hence the
  // conversions on one side of the checks only.
  m_pMain->ShowTicker(UTF8ToGB18030("第一"));
  m_Stage.Stepper().Start();
  EXPECT_FALSE(m_pMain->IsTickerIdle());
  auto* label = m_pMain->FindAs<gx::GxLabelTTF>("main_screen_chat");
  EXPECT_STREQ(label->getString(), "第一");
  EXPECT_TRUE(m_pMain->Find("main_chat")->isVisible());
  // The stored text changes at once, but the label goes on showing the first one until the run is
  // over.
  m_pMain->ShowTicker(UTF8ToGB18030("第二"));
  EXPECT_STREQ(label->getString(), "第一");
  EXPECT_EQ(m_pMain->GetTickerText(), UTF8ToGB18030("第二"));
  m_Log.clear();
  m_pMain->OnTickerClicked();
  // Over the small background, which leaves the bar up.
  EXPECT_EQ(m_Log, (Log{"bar shown checked", "close button", "chat 1"}));

  // 56 ticks of 0.1 s make 5.6 s, with the ticker still running. Two more bring it to 5.8 s, by
  // which time it is idle, hidden and without text.
  Step(0.1f, 56);
  EXPECT_FALSE(m_pMain->IsTickerIdle()) << "5.6 s";
  Step(0.1f, 2);
  EXPECT_TRUE(m_pMain->IsTickerIdle());
  EXPECT_TRUE(m_pMain->GetTickerText().empty());
  EXPECT_FALSE(m_pMain->Find("main_chat")->isVisible());
  m_Log.clear();
  // The stored text decides whether a tap opens the chat window, and the end of the run has
  // emptied it.
  m_pMain->OnTickerClicked();
  EXPECT_TRUE(m_Log.empty()) << "no text: no chat window";
}

TEST_F(MainChatTest, TheChatHintBlinksUntilTheChatButtonIsTapped) {
  // The hint is a sprite inside the button's child with tag 1, found by its own tag 110.
  auto* hint = dynamic_cast<gx::GxSprite*>(m_pMain->Find("bt_chat")->getChildByTag(1)->getChildByTag(110));
  ASSERT_NE(hint, nullptr);
  m_pMain->SetChatHint(true);
  m_Stage.Stepper().Start();
  // The checks fall at the ends of the fades: out at 0.25 s, back in at 0.8 s and out again at
  // 1.35 s.
  Step(0.25f);
  EXPECT_EQ(hint->getOpacity(), 0);
  Step(0.3f);
  Step(0.25f);
  EXPECT_EQ(hint->getOpacity(), 255);
  Step(0.3f);
  Step(0.25f);
  EXPECT_EQ(hint->getOpacity(), 0) << "again";
  // Tapped while the hint is invisible, so it has to fade back in before it rests. The eight
  // further ticks, 2 s in all, would catch a blink that was still running.
  m_pMain->OnChatClicked();
  m_Stage.Stepper().Start();
  Step(0.25f);
  EXPECT_EQ(hint->getOpacity(), 255);
  Step(0.25f, 8);
  EXPECT_EQ(hint->getOpacity(), 255) << "faded in and still";
}

// Each kind is sent on its own and looked for in both places, so a notice that goes somewhere it
// should not fails as surely as one that is missing.
TEST_F(MainChatTest, SystemNoticesGoToTheChatListsTheCentreBarOrBothByKind) {
  dialogkit::WriteLayout(m_Stage.Resources(), "ui_CenterMessage_top.layout",
              {Plain("center_top", 0, 0, 960, 100,
                     {Image("main_up_pic", 0, 0, 960, 60), Text("label_center_notice", 400, 10, 800, 40),
                      Text("label_center_notice1", 400, 40, 800, 70)})});
  auto* bar = m_Stage.Add<CSmUICenterMessageTop>(0);
  ASSERT_TRUE(bar->BuildDlg());
  m_pMain->SetCenterMessageBar(bar);
  const std::string prefix = "【系统公告】";
  // The colours of kinds 2 and 4 stay empty because a colour is compared only where a chat line is
  // expected. Kind 1 alone carries the prefix, and it does so in both places.
  const struct {
    int kind;
    bool chat;
    bool centre;
    std::string shown;
    gx::_gxColor3B colour;
  } cases[] = {{0, true, false, "n0", {0, 255, 0}},         {1, true, true, prefix + "n1", {0, 255, 0}},
               {2, false, true, "n2", {}},                   {3, true, true, "n3", {255, 0, 0}},
               {4, false, true, "n4", {}}};
  for (const auto& c : cases) {
    m_Chat.chat.Reset();
    while (!bar->GetMessages().empty()) bar->RemoveFirstMessage();
    // The kind is part of the text, so a notice left over from the case before could not pass for
    // this one.
    m_pMain->AddSystemNotice("n" + std::to_string(c.kind), c.kind);
    SListChat row;
    // The lookup reports whether the list has a first line, which answers the question of whether
    // the notice went to chat. Stopping on a mismatch keeps an unfilled row from being compared.
    ASSERT_EQ(m_Chat.chat.GetChatByIndex(CClientChat::kAllList, 0, row), c.chat) << c.kind;
    if (c.chat) {
      EXPECT_EQ(GB18030ToUTF8(row.m_strText), c.shown) << c.kind;
      EXPECT_EQ(row.m_Color.r, c.colour.r) << c.kind;
      EXPECT_EQ(row.m_Color.g, c.colour.g) << c.kind;
    }
    EXPECT_EQ(m_Chat.chat.GetChatCount(CClientChat::kWorld), 0) << "never the strip's list";
    // The size is asserted before front() is called, since reading the front of an empty list is
    // undefined.
    ASSERT_EQ(bar->GetMessages().size(), c.centre ? 1u : 0u) << c.kind;
    if (c.centre) EXPECT_EQ(GB18030ToUTF8(bar->GetMessages().front().m_strText), c.shown) << c.kind;
  }
}

}  // namespace
}  // namespace mainscreentest
