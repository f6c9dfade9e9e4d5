// The emoticon picker, the chat bubble and the plain chat dialog.
#include <gtest/gtest.h>

#include "game/data/TextConvert.h"
#include "game/dialogs/social/CSmUIChatDlg.h"
#include "game/dialogs/social/CSmUIExpressionSelectDlg.h"
#include "game/dialogs/social/CSmUIGameChatDlg.h"
#include "game/dialogs/social/tests/ChatLayouts.h"
#include "game/dialogs/social/tests/ChatTestKit.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/TableCells.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/net/GameConnection.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/figures/CPersonChatBubble.h"
#include "game/ui/CSmEditBox.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/SmGUIImageset.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/GUIImage.h"
#include "gx/menus/GxMenuItem.h"
#include "extensions/gui/GxTableViewCell.h"
#include "gx/base/GxArray.h"
#include "gx/sprites/GxSprite.h"

namespace {

using namespace chatwnd;
using Bytes = std::vector<uint8_t>;
using nettest::CTagged;

// Drives the emoticon picker, the chat bubble and the plain chat dialog without a running game, by
// calling their handlers directly and reading back widgets, state or sent bytes. SetUp first
// writes the image files and loads them, then writes the three layouts, so a test body only has to
// add its dialog to the stage and call BuildDlg. Text is given to the dialogs as GB18030, while
// labels and the input box work in UTF-8.
class ChatSideDialogs : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.IsOpen());
    const TempFolder& folder = m_Stage.Resources();
    dialogkit::WriteImageset(folder);
    WriteEmoticons(folder);
    // Loading reads what the two writers above put in the folder, so an image written after this
    // call would not be found by name.
    ASSERT_TRUE(m_Stage.LoadImagesets());
    dialogkit::WriteLayout(folder, "ui_expression_sel_dlg.layout", PickerLayout());
    dialogkit::WriteLayout(folder, "ui_GameChatDlg.layout", BubbleLayout());
    dialogkit::WriteLayout(folder, "ui_chat_dlg.layout", PlainChatLayout());
  }

  // The cell window of a list's row, or null.
  static CSmUIXMLBase* Cell(CSmUIXMLScrollBase* list, unsigned row) { return dialogkit::CellWindow(list, row); }

  dialogkit::CDialogStage m_Stage;
};

// The list's 4 rows of 6 give faces 0 to 23, and picture names count from 1: row 3, column 0 is
// face 3 * 6 + 0 = 18, shown by pic_biaoqing_19.
TEST_F(ChatSideDialogs, PickerRowsShowTheirSixFaces) {
  auto* picker = m_Stage.Add<CSmUIExpressionSelectDlg>(10);
  ASSERT_TRUE(picker->BuildDlg());
  auto* list = dynamic_cast<CSmUIXMLScrollBase*>(picker->GetScrollWindow("ScrollView"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCellCount(), 4);
  const struct {
    unsigned row;
    int firstImage;
  } cases[] = {{0, 1}, {3, 19}};
  // One cell serves both cases, so filling it for row 3 must replace the pictures left from row 0,
  // as happens when a scrolled list reuses its cells.
  CSmUIXMLBase* cell = Cell(list, 0);
  ASSERT_NE(cell, nullptr);
  for (const auto& c : cases) {
    picker->OnScrollWndScroll(cell, c.row);  // as the list fills a cell for the row
    for (int column = 0; column < 6; ++column) {
      const std::string image = CSmUIExpressionSelectDlg::GetExpressionImageName(static_cast<int>(c.row) * 6 + column);
      EXPECT_EQ(image, "set:UI_New_GuanQia_28 image:pic_biaoqing_" + std::to_string(c.firstImage + column));
      EXPECT_TRUE(cell->GetMenuItem("btn_icon_" + std::to_string(column))->isVisible());
      gx::GxSprite* sprite = GetWindowSprite(cell->GetImage("image" + std::to_string(column)));
      ASSERT_NE(sprite, nullptr);
      SmGUIImage* expected = GetImagesetMng()->GetImage(image);
      if (expected == nullptr) continue;  // faces 20 to 23 have no picture here: the sprite stays
      // The origin of the sprite's texture rect tells which picture of the sheet it draws, so
      // matching it to the image's position proves the right face was set.
      EXPECT_EQ(sprite->getTextureRect().origin.x, expected->m_Pos.x) << image;
      EXPECT_EQ(sprite->getTextureRect().origin.y, expected->m_Pos.y) << image;
    }
  }
}

// Where a choice goes is the UI root's: the chat window's tests
// (ChatWindowSend) and the team room's (TeamRoomChatTest) pick for each.
// Without a root a choice is only stored.
TEST_F(ChatSideDialogs, APickedFaceIsStoredAndThePickerHides) {
  // The buttons come from row 1's cell, so the stored index is 6 plus the column: column 3 gives
  // face 9, column 5 gives face 11.
  auto* picker = m_Stage.Add<CSmUIExpressionSelectDlg>(10);
  ASSERT_TRUE(picker->BuildDlg());
  CSmUIXMLBase* row1 = Cell(dynamic_cast<CSmUIXMLScrollBase*>(picker->GetScrollWindow("ScrollView")), 1);
  ASSERT_NE(row1, nullptr);
  const struct {
    int target;
    int column;
  } cases[] = {{-1, 0}, {0, 3}, {1, 5}};
  for (const auto& c : cases) {
    // The previous pick hid the picker, so it is shown again; otherwise the hidden check below
    // would pass without the click doing anything.
    picker->setVisible(true);
    picker->SetTarget(c.target);
    picker->OnIconClicked(row1->GetMenuItem("btn_icon_" + std::to_string(c.column)));
    EXPECT_EQ(picker->GetSelectIndex(), 6 + c.column);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(picker->GetTarget(), c.target);  // the target stays
  }
}

// A text shown again within the 5 s is hidden with the first: its hide is
// not stopped.
TEST_F(ChatSideDialogs, BubbleFitsItsTextAndHidesFiveSecondsAfterTheFirst) {
  auto* bubble = m_Stage.Add<CSmUIGameChatDlg>(2000);
  ASSERT_TRUE(bubble->BuildDlg());
  // Hidden first, so that the visible check further down proves ShowChat itself shows the bubble.
  bubble->setVisible(false);
  bubble->SetPositionChatDlg(-40, 90);
  // The percent sign must reach the label unchanged, which would fail if the text were used as a
  // format string.
  const std::string text = UTF8ToGB18030("100% 你好");
  bubble->ShowChat(text);
  CSmLabel* label = bubble->GetLabel("label_text");
  EXPECT_EQ(std::string(label->getString()), "100% 你好");
  EXPECT_EQ(label->getPosition().y, 10);
  // The bubble takes its size from the label's texture plus a fixed margin, 28 across and 20 down;
  // the label's y of 10 is half of the latter.
  EXPECT_EQ(bubble->getContentSize().width, label->getTextureRect().size.width + 28);
  EXPECT_EQ(bubble->getContentSize().height, label->getTextureRect().size.height + 20);
  EXPECT_EQ(bubble->getPosition().x, -40);
  EXPECT_EQ(bubble->getPosition().y, 90);
  EXPECT_TRUE(bubble->isVisible());
  dialogkit::CSchedulerStepper& stepper = m_Stage.Stepper();
  stepper.Start();
  stepper.Step(0.5f, 6);  // 3 s
  // Shown again at 3 s. Were the hide restarted here it would fall at 8 s, and the last check, at
  // 5.5 s, would still find the bubble visible.
  bubble->ShowChat(text);
  stepper.Step(0.5f, 3);  // 4.5 s
  EXPECT_TRUE(bubble->isVisible());
  stepper.Step(0.5f, 2);  // 5.5 s: 2.5 s after the second text
  EXPECT_FALSE(bubble->isVisible());
}

TEST_F(ChatSideDialogs, FiguresGetTheBubbleOnceItsMakerIsInstalled) {
  CGameChatBubbleMaker maker;
  SetChatBubbleMaker(&maker);
  CPersonChatBubble* bubble = MakeChatBubble();
  // The maker is a local object, so it is uninstalled before the first ASSERT, which could leave
  // the test early with the pointer still set.
  SetChatBubbleMaker(nullptr);
  ASSERT_NE(bubble, nullptr);
  EXPECT_FALSE(bubble->IsBubbleBuilt());
  EXPECT_TRUE(bubble->BuildBubble());
  EXPECT_TRUE(bubble->IsBubbleBuilt());
  // With no maker installed, asking for a bubble gives null, so callers have to allow for that.
  EXPECT_EQ(MakeChatBubble(), nullptr);
}


// Three texts are entered but two messages are expected: the empty one sends nothing. The line
// starting with ".." goes out as ordinary chat text, not handled as a command.
TEST_F(ChatSideDialogs, PlainChatDialogSendsWorldChatAsTyped) {
  chattest::COwnPlayer player;
  player.m_Record.m_CharInfo.m_GlobalID = 4242;
  player.m_Record.m_CharInfo.m_strName = UTF8ToGB18030("侠客");
  SetSceneHooks(&player);
  CGameConnection connection;
  dialogkit::CSendRecorder recorder(connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  auto* dialog = m_Stage.Add<CSmUIChatDlg>(2);
  ASSERT_TRUE(dialog->BuildDlg());
  // The list has its 200 rows before any chat has arrived, and a row without a line reads as empty
  // text.
  EXPECT_EQ(dialog->GetScrollWnd()->GetCellCount(), 200);
  EXPECT_EQ(dialog->GetChatLine(0).m_strText, "");
  for (const char* typed : {"", "你好", "..gm level 9"}) {
    dialog->GetInputBox()->SetText(typed);
    dialog->OnSend();
    EXPECT_STREQ(dialog->GetInputBox()->GetText(), "");
  }
  const auto sent = recorder.WaitSent(2);
  // The exact count matters: had the empty text been sent, it would have come first and shifted
  // the others.
  ASSERT_EQ(sent.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const std::string text = UTF8ToGB18030(i == 0 ? "你好" : "..gm level 9");
    CTagged bytes;
    // The payload is compared byte for byte, so field order and widths count as much as values. It
    // starts with channel code 6, then the own player's name and ID from the scene hooks; name and
    // text are in GB18030.
    bytes.UChar(6).Str(UTF8ToGB18030("侠客")).ULong(4242).Str("").ULong(0).ULong(0).Str(text).Bool(false).Double(0);
    bytes.ULong(0xFFFFFFFF).ULong(0).ULong(0xFFFFFFFF).Str("").UChar(0).UChar(0).UChar(0);
    EXPECT_EQ(sent[i].m_nId, 40102);
    EXPECT_EQ(sent[i].m_Payload, Bytes(bytes)) << i;
  }
  SetSceneHooks(nullptr);
  connection.GetNet().Disconnect();
}

}  // namespace
