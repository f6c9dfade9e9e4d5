// What the chat window sends: typed lines cut and with their item links
// completed, recorded voice lines, voice clip requests and link touches.
#include "game/dialogs/role/CSmUIEquipTip.h"
#include "game/dialogs/role/CSmUIGemTip.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/dialogs/role/tests/TipLayouts.h"
#include "game/dialogs/social/ChatPeerDialogs.h"
#include "game/dialogs/social/CSmUIExpressionSelectDlg.h"
#include "game/dialogs/social/tests/ChatWindowFixture.h"
#include "game/dialogs/tests/support/RootBackdrop.h"
#include "game/dialogs/tests/support/TopBarWatch.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "gx/input/GxTouch.h"
#include "gx/scene/GxDirector.h"

namespace {

using namespace chatwnd;
using nettest::CTagged;
using Bytes = std::vector<uint8_t>;

constexpr uint16_t kCentreChatId = 40102;
constexpr uint16_t kVoiceRequest = 32250;
constexpr uint16_t kItemInfoRequest = 30192;

// The bytes that end a chat line without an accessory: an id of all ones, an empty string and
// three zero bytes. WindowChatBytes appends them, so each expected line in these tests ends with
// them.
Bytes NoChatAccessory() { return CTagged().ULong(0xFFFFFFFF).Str("").UChar(0).UChar(0).UChar(0); }

// A centre chat line of the own player as the server receives it.
Bytes WindowChatBytes(uint8_t code, const std::string& gbText, bool voice, double ms, const Bytes& clip) {
  // The fields stand in wire order and the tests compare whole payloads, so a moved field or a
  // changed width fails every send test. gbText must already be GB18030; plain ASCII such as "end"
  // or "voice" is the same in both encodings and is passed as it is.
  CTagged bytes;
  bytes.UChar(code).Str(UTF8ToGB18030("侠客")).ULong(kOwnGID).Str("").ULong(0).ULong(0).Str(gbText).Bool(voice);
  // The clip's size is written even when it is 0; the block follows only when there are bytes. A
  // typed line therefore has 0 ms, size 0 and no block.
  bytes.Double(ms).ULong(0xFFFFFFFF).ULong(static_cast<uint32_t>(clip.size()));
  if (!clip.empty()) bytes.Block(clip);
  return bytes.Add(NoChatAccessory());
}

// Stands in for the picker dialog. It records how it was opened, and hands out the link a test
// puts in m_Link beforehand, so no pick has to be played.
class CLinkPicker : public CChatItemLinkPicker {
 public:
  void SetOpenType(int type) override { m_nType = type; }
  void Show() override { m_bShown = true; }
  const SItemLinkInfo& GetLinkInfo() override { return m_Link; }
  int m_nType = -1;
  bool m_bShown = false;
  SItemLinkInfo m_Link;
};

class ChatWindowSend : public ChatWindowTest {
 protected:
  // What was sent after the first sentSoFar messages: a closing world line
  // "end" goes out, and everything that arrives before it is returned.
  std::vector<dialogkit::SSentMsg> SentBefore(size_t sentSoFar) {
    // Waiting alone cannot show that nothing was sent. The closing line goes out after whatever
    // the test triggered, so once it has arrived, everything sent earlier has arrived too.
    m_Chat.SendChat(0, "end");
    const Bytes end = WindowChatBytes(6, "end", false, 0, {});
    std::vector<dialogkit::SSentMsg> sent;
    // At least the closing line must come, so the wait starts at one more than sentSoFar and grows
    // until the last message is that line. With 3 messages before and 2 sent by the test, the
    // closing line is the sixth, and the fourth and fifth are returned.
    for (size_t count = sentSoFar + 1;; ++count) {
      sent = m_Recorder.WaitSent(count);
      // The wait gave up. The failure is added by hand because the empty result would otherwise
      // satisfy a test that expects nothing to be sent.
      if (sent.size() < count) {
        ADD_FAILURE() << "the closing line never arrived";
        return {};
      }
      if (sent.back().m_Payload == end) break;
    }
    // The closing line is counted as well, so the next Sent() starts behind it and does not take
    // an old "end" for its own.
    m_nSent = sent.size();
    return std::vector<dialogkit::SSentMsg>(sent.begin() + static_cast<long>(sentSoFar), sent.end() - 1);
  }
  std::vector<dialogkit::SSentMsg> Sent() { return SentBefore(m_nSent); }
  void Type(const std::string& text) { m_pDialog->GetInputBox()->SetText(text.c_str()); }
  std::string Input() { return m_pDialog->GetInputBox()->GetText(); }

  size_t m_nSent = 0;
};

TEST_F(ChatWindowSend, SendsTheTypedTextCutToWholeCharacters) {
  std::string wide;
  // Each of these characters takes three bytes in UTF-8, so 34 of them make 102 bytes and leave as
  // 33 characters, 99 bytes. In the third case the two bytes of "é" would be the 100th and 101st,
  // so it is dropped whole. The last case ends in two bytes of an unfinished character, which go
  // even though the text is short.
  for (int i = 0; i < 34; ++i) wide += "中";
  const struct {
    std::string typed;
    std::string sent;
  } cases[] = {
      {"hello", "hello"},
      {wide, wide.substr(0, 99)},
      {std::string(99, 'a') + "é", std::string(99, 'a')},
      {"ab\xE4\xB8", "ab"},
  };
  for (const auto& c : cases) {
    Type(c.typed);
    m_pDialog->OnSend();
    EXPECT_EQ(Input(), "");
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << c.sent;
    EXPECT_EQ(sent[0].m_nId, kCentreChatId);
    // The cut is made on the UTF-8 text and the conversion comes after it: the 99 bytes kept of
    // the wide line travel as 66 bytes of GB18030.
    EXPECT_EQ(sent[0].m_Payload, WindowChatBytes(6, UTF8ToGB18030(c.sent), false, 0, {})) << c.sent;
  }
}

TEST_F(ChatWindowSend, AnEmptyInputSendsNothingAndKeepsTheLinks) {
  CLinkPicker picker;
  picker.m_Link = {"sword", 4, 12};
  m_pDialog->SetItemLinkPicker(&picker);
  m_pDialog->InsertItemLink();
  // Emptying the input takes the link's text away but not its record. OnSend drops the records
  // only with a line that goes out, so the one inserted here must still be there.
  Type("");
  m_pDialog->OnSend();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(m_pDialog->GetItemLinks().size(), 1u);
}

TEST_F(ChatWindowSend, InsertedItemLinksLeaveCompleted) {
  CLinkPicker picker;
  // Name, quality and item id, in that order. The input shows only name and id, "[sword^12]";
  // sending adds the quality and the closing bar, "[sword^12@4|]".
  picker.m_Link = {"sword", 4, 12};
  m_pDialog->SetItemLinkPicker(&picker);
  m_pDialog->OnItemLinkButton();
  EXPECT_EQ(picker.m_nType, 0);
  EXPECT_TRUE(picker.m_bShown);
  Type("see ");
  m_pDialog->InsertItemLink();
  EXPECT_EQ(Input(), "see [sword^12]");
  m_pDialog->OnSend();
  // The sent line used up the link's record. That is why the same text typed again below finds
  // nothing to complete it with.
  EXPECT_TRUE(m_pDialog->GetItemLinks().empty());
  // Typed by hand, without an inserted item, the same text goes as it is.
  Type("see [sword^12]");
  m_pDialog->OnSend();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].m_Payload, WindowChatBytes(6, "see [sword^12@4|]", false, 0, {}));
  EXPECT_EQ(sent[1].m_Payload, WindowChatBytes(6, "see [sword^12]", false, 0, {}));
}

// The window shows the UI root's emoticon picker for itself; a face picked
// for it is appended to its input, one picked for the team room or for no
// target is not.
TEST_F(ChatWindowSend, EmoticonsFromThePickerAreAppended) {
  dialogkit::WriteLayout(m_Stage.Resources(), "ui_expression_sel_dlg.layout", PickerLayout());
  CSmUIExpressionSelectDlg& picker = (*m_pRoot)->m_UIExpressionSelectDlg;
  (*m_pRoot)->addChild(&picker, 10);
  ASSERT_TRUE(picker.BuildDlg());
  // Hidden first, so that the visibility checked after OnExpressionButton can only come from the
  // button.
  picker.setVisible(false);
  Type("hi");
  m_pDialog->InsertExpression();  // nothing chosen yet
  EXPECT_EQ(Input(), "hi");
  m_pDialog->OnExpressionButton();
  EXPECT_TRUE(picker.isVisible());
  EXPECT_EQ(picker.GetTarget(), CSmUIExpressionSelectDlg::kChatWindow);
  CSmUIXMLBase* secondRow = dialogkit::CellWindow(picker.GetScrollWindow("ScrollView"), 1);
  ASSERT_NE(secondRow, nullptr);
  const struct {
    int target;
    int column;
    const char* input;
  } cases[] = {{CSmUIExpressionSelectDlg::kChatWindow, 3, "hi/9>"},
               {CSmUIExpressionSelectDlg::kTeamRoom, 5, "hi/9>"},
               {CSmUIExpressionSelectDlg::kNoTarget, 0, "hi/9>"}};
  for (const auto& c : cases) {
    picker.setVisible(true);
    picker.SetTarget(c.target);
    picker.OnIconClicked(secondRow->GetMenuItem("btn_icon_" + std::to_string(c.column)));
    // A row holds six faces, so column 3 of the second row is index 6 + 3 = 9 and appends "/9>".
    // The other two targets still change the index, to 11 and 6, but leave the input alone.
    EXPECT_EQ(picker.GetSelectIndex(), 6 + c.column) << c.target;
    EXPECT_FALSE(picker.isVisible()) << c.target;
    EXPECT_EQ(Input(), c.input) << c.target;
  }
}

TEST_F(ChatWindowSend, RecordingsSendByLength) {
  const Bytes clip = {'#', '!', 'A', 'M', 'R', '\n', 0x3C};
  m_Device.m_Clip = clip;
  // Both limits are tested at their exact value: 1000 ms is still too short and is dropped
  // silently, while 20000 ms is still sent. Beyond that the recording is dropped too, but with a
  // warning row in the world channel.
  const struct {
    int ms;
    bool sent;
    bool warned;
  } cases[] = {{800, false, false}, {1000, false, false}, {5000, true, false}, {20000, true, false}, {25000, false, true}};
  for (const auto& c : cases) {
    m_Device.m_nLength = c.ms;
    m_pDialog->OnRecordBegin(nullptr);
    EXPECT_TRUE(m_pDialog->IsRecording());
    EXPECT_NE(m_pDialog->GetRecordEffect(), nullptr);
    EXPECT_TRUE(m_pDialog->GetMenuItem("pt_VoiceEffectBindPoint")->isVisible());
    // Taken before the recording ends, because the warning is a row added locally. Sent lines add
    // no row here, not even the closing line of Sent(), so the difference counts warnings alone.
    const int rowsBefore = m_Chat.GetChatCount(CClientChat::kWorld);
    m_pDialog->OnRecordEnd(nullptr);
    EXPECT_FALSE(m_pDialog->IsRecording());
    EXPECT_EQ(m_pDialog->GetRecordEffect(), nullptr);
    EXPECT_FALSE(m_pDialog->GetMenuItem("pt_VoiceEffectBindPoint")->isVisible());
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), c.sent ? 1u : 0u) << c.ms;
    if (c.sent) EXPECT_EQ(sent[0].m_Payload, WindowChatBytes(6, "voice", true, c.ms, clip)) << c.ms;
    EXPECT_EQ(m_Chat.GetChatCount(CClientChat::kWorld) - rowsBefore, c.warned ? 1 : 0) << c.ms;
  }
  SListChat row;
  // The 25000 ms case is the only one that adds a row, so this is its warning.
  ASSERT_TRUE(m_Chat.GetChatByIndex(CClientChat::kWorld, 0, row));
  EXPECT_NE(row.m_strText.find("语音聊天时间不能超过20秒"), std::string::npos);
}

TEST_F(ChatWindowSend, VoiceButtonsWaitOnceAndAskEachTime) {
  const uint32_t high = 0x7FFFFFFF;  // the highest id that names a clip
  AddVoiceLine("B", high, 2000);
  gx::GxMenuItem* voice = Cell(0)->GetMenuItem("bt_VoiceChat");
  m_pDialog->OnVoiceButton(voice);
  CAtEffectPlayer* waiting = m_pDialog->GetVoicePlayEffect();
  ASSERT_NE(waiting, nullptr);
  // A second tap during the wait sends the request again but keeps the effect that is already
  // playing, instead of putting another on top of it.
  m_pDialog->OnVoiceButton(voice);
  EXPECT_EQ(m_pDialog->GetVoicePlayEffect(), waiting);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  for (const auto& message : sent) {
    EXPECT_EQ(message.m_nId, kVoiceRequest);
    EXPECT_EQ(message.m_Payload, Bytes(CTagged().ULong(high).Str("")));
  }
  // The clip arrives: the wait ends and the clip plays.
  m_Chat.OnVoiceData(high, {'#', '!', 'A', 'M', 'R', '\n'});
  EXPECT_EQ(m_pDialog->GetVoicePlayEffect(), nullptr);
  // The number is the clip's size in bytes. Two taps lead to one playback, and whatever was
  // playing is stopped first.
  EXPECT_EQ(m_Log, (Log{"stop play", "play 6"}));
}

TEST_F(ChatWindowSend, ACachedClipPlaysAtOnce) {
  // The clip is in the cache before the tap, so the tap plays it directly: no waiting effect is
  // made and no request goes out.
  CVoiceChatCache::GetInstance()->AddVoiceData(5, {1, 2, 3, 4});
  AddVoiceLine("B", 5, 2000);
  m_pDialog->OnVoiceButton(Cell(0)->GetMenuItem("bt_VoiceChat"));
  EXPECT_EQ(m_Log, (Log{"stop play", "play 4"}));
  EXPECT_EQ(m_pDialog->GetVoicePlayEffect(), nullptr);
  EXPECT_TRUE(Sent().empty());
}

// Text rows, and voice ids negative as signed numbers, name no clip.
TEST_F(ChatWindowSend, RowsWithoutAVoiceIdHaveNothingToPlay) {
  // As signed numbers these are the lowest value, the one after it, and -2. The highest id that
  // does name a clip, 0x7FFFFFFF, is used in VoiceButtonsWaitOnceAndAskEachTime.
  for (const uint32_t id : {0x80000000u, 0x80000001u, 0xFFFFFFFEu}) {
    SCOPED_TRACE(id);
    AddVoiceLine("B", id, 2000);
    gx::GxMenuItem* voice = Cell(0)->GetMenuItem("bt_VoiceChat");
    ASSERT_NE(voice, nullptr);
    m_pDialog->OnVoiceButton(voice);
    EXPECT_EQ(m_pDialog->GetVoicePlayEffect(), nullptr);
  }
  AddWorldLine("hi");
  m_pDialog->OnVoiceButton(Cell(0)->GetMenuItem("bt_VoiceChat"));
  EXPECT_EQ(m_pDialog->GetVoicePlayEffect(), nullptr);
  // Asked once at the end, this covers the taps on all four rows.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ChatWindowSend, TouchesOnALinkAskForItsItemEdgesIncluded) {
  AddWorldLine("[sword^1001@2|]");  // the link spans 100 to 170 in the row
  gx::GxMenuItem* touch = Cell(0)->GetMenuItem("bt_kong");
  const float height = gx::GxDirector::sharedDirector()->getWinSize().height;
  for (float x : {99.0f, 100.0f, 135.0f, 170.0f, 171.0f}) {
    gx::GxTouch finger;
    // The x values are relative to the button, while a touch is given in screen coordinates with y
    // running down from the top. The point is therefore taken to world space and its y flipped
    // against the window height.
    const gx::GxPoint world = touch->convertToWorldSpace(gx::GxPoint(x, 10));
    finger.setTouchInfo(1, world.x, height - world.y);
    // A touch takes two steps: OnLineTouchBegan keeps the position, and OnLineTouched tests that
    // position against the row's links. Without the first call the second would not look at this
    // finger.
    m_pDialog->OnLineTouchBegan(&finger);
    m_pDialog->OnLineTouched(touch);
    const auto sent = Sent();
    const bool onLink = x >= 100 && x <= 170;
    ASSERT_EQ(sent.size(), onLink ? 1u : 0u) << x;
    if (onLink) {
      EXPECT_EQ(sent[0].m_nId, kItemInfoRequest);
      // Only the item id of the link is asked for; its quality, the 2 after the "@", is not sent.
      EXPECT_EQ(sent[0].m_Payload, Bytes(CTagged().ULong(1001))) << x;
    }
  }
}

// A line button that carries a linked node brings the popup menu to the
// touch that pressed it; one without hides the popup.
TEST_F(ChatWindowSend, ALinkedLineButtonShowsThePopupAtItsTouch) {
  AddWorldLine("hi");
  gx::GxMenuItem* button = Cell(0)->GetMenuItem("bt_kong");
  ASSERT_NE(button, nullptr);
  gx::GxNode* popup = nullptr;
  // The popup is found among the dialog's children by its z-order, so this search has to follow if
  // that order changes.
  for (gx::GxObject* child : *m_pDialog->getChildren()) {
    if (static_cast<gx::GxNode*>(child)->getZOrder() == 15000) popup = static_cast<gx::GxNode*>(child);
  }
  ASSERT_NE(popup, nullptr);
  // The button keeps the touch that pressed it.
  auto* finger = new gx::GxTouch();
  finger->setTouchInfo(1, 300, 240);
  m_pDialog->OnLineTouchBegan(finger);
  gx::GxNode* linked = gx::GxNode::create();
  // create() returns an autoreleased node, so the test takes its own reference and gives it back
  // with release() once the button no longer links to the node.
  linked->retain();
  button->setLinkedNode(linked);
  button->activate(finger);  // the tap reaches OnLineTouched
  EXPECT_TRUE(popup->isVisible());
  // The popup is a child of the dialog, so its position is compared in the dialog's own space and
  // not in screen coordinates.
  const gx::GxPoint at = m_pDialog->convertTouchToNodeSpace(finger);
  EXPECT_EQ(popup->getPosition().x, at.x);
  EXPECT_EQ(popup->getPosition().y, at.y);
  button->setLinkedNode(nullptr);
  linked->release();
  button->activate(finger);
  EXPECT_FALSE(popup->isVisible());
  finger->release();
}

TEST_F(ChatWindowSend, TheAnsweredItemsTipOpensUnderTheTouchByItsKind) {
  roletest::WriteTipFixtures(m_Stage.Resources());
  auto* itemTip = m_Stage.Add<CSmUIItemTip>(500);
  auto* equipTip = m_Stage.Add<CSmUIEquipTip>(500);
  auto* gemTip = m_Stage.Add<CSmUIGemTip>(500);
  for (CSmUIItemTip* tip : std::initializer_list<CSmUIItemTip*>{itemTip, equipTip, gemTip}) {
    ASSERT_TRUE(tip->BuildDlg());
    tip->setVisible(false);
  }
  CItemTips tips(*itemTip, *equipTip, *gemTip);
  m_pDialog->SetItemTips(&tips);
  gx::GxTouch finger;
  finger.setTouchInfo(1, 400, 240);  // GL (400, 400) on the 640-point high stage
  // The touch is kept once and serves all three cases below; ShowLinkItemTip is given only the
  // item.
  m_pDialog->OnLineTouchBegan(&finger);
  const struct {
    uint8_t kind;
    CSmUIItemTip* tip;
  } cases[] = {{kItemKind_Equip, equipTip}, {kItemKind_Gem, gemTip}, {kItemKind_Goods, itemTip}};
  for (const auto& c : cases) {
    SGLItemInfo item;
    item.m_Kind = c.kind;
    item.m_strName = "sword";
    m_pDialog->ShowLinkItemTip(item);
    EXPECT_TRUE(c.tip->isVisible()) << int(c.kind);
    // The tip opens 150 to the left of the touch at x 400. Its top edge lies at 390, 10 below the
    // touch at 400, and as the position is its bottom edge, the tip's height is subtracted.
    EXPECT_EQ(c.tip->getPosition().x, 250) << int(c.kind);
    EXPECT_EQ(c.tip->getPosition().y, 390 - c.tip->getContentSize().height) << int(c.kind);
    c.tip->setVisible(false);
  }
}

TEST_F(ChatWindowSend, ShowingAndClosing) {
  const dialogkit::CBackdropRoot& root = *m_pRoot;
  Log bar;
  // The watch writes into bar through a reference, so bar is declared before it and outlives it.
  const dialogkit::CTopBarWatch watch(m_Stage.Resources(), *root,
                                      [&bar](const std::string& line) { bar.push_back(line); });
  m_pDialog->ShowDlg(true);
  EXPECT_TRUE(m_pDialog->isVisible());
  EXPECT_EQ(root.Backdrop(), "small");
  // The bar stays up over the background, its toggle the window's Close.
  EXPECT_EQ(bar, (Log{"bar shown checked"}));
  EXPECT_TRUE(root->m_UIMainUp.IsCloseShown());
  bar.clear();
  m_pDialog->OnClose();
  EXPECT_FALSE(m_pDialog->isVisible());
  EXPECT_EQ(root.Backdrop(), "hidden");
  // The background's; then the toggle is tapped as Close and the dialogs
  // under the bar close, each asking for the bar too.
  ASSERT_GE(bar.size(), 1u);
  // Only the first entry is fixed. How many more follow depends on the dialogs that close under
  // the bar, so the test asks for at least one.
  EXPECT_EQ(bar.front(), "bar shown checked");
  EXPECT_FALSE(root->m_UIMainUp.IsCloseShown());
}

}  // namespace
