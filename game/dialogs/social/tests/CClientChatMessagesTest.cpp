// The chat manager's own lines (system, GM, item), the once-a-frame refresh
// and the label measurement of rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/social/ChatLineBuilder.h"
#include "game/dialogs/social/tests/ChatDisplays.h"
#include "game/dialogs/social/tests/ChatTestKit.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/protocol/ItemRequestRecords.h"
#include "gx/labels/GxLabelTTF.h"

namespace {

using namespace chattest;

struct ChatMessages : testing::Test {
  CChatUnderTest under;
  CClientChat& chat = under.chat;
};

TEST_F(ChatMessages, SystemAndWorldLinesAreFormatted) {
  chat.AddSystemMsg("%s %d", UTF8ToGB18030("等级").c_str(), 5);
  chat.AddChatMsg("%s", "%s");  // an argument is never a format
  EXPECT_EQ(Rows(chat, CClientChat::kWorld),
            (std::vector<std::string>{"【世界】:%s", "【世界】:【系统】等级 5"}));
  // A longer result is cut to 1023 bytes (its own word: a row of its own).
  chat.AddChatMsg("%s", std::string(1100, 'x').c_str());
  SListChat row;
  ASSERT_TRUE(chat.GetChatByIndex(CClientChat::kWorld, 0, row));
  EXPECT_EQ(row.m_strText, ":" + std::string(1023, 'x'));
}

// Formats are the program's own; the test passes long ones on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
TEST_F(ChatMessages, AFormatOf1024BytesOrMoreAddsNothing) {
  const std::string format(1024, 'y');
  chat.AddChatMsg(format.substr(0, 1023).c_str());
  const int rows = chat.GetChatCount(CClientChat::kAllList);
  EXPECT_GT(rows, 0);
  chat.AddChatMsg(format.c_str());
  chat.AddSystemMsg(format.c_str());
  EXPECT_EQ(chat.GetChatCount(CClientChat::kAllList), rows);
}
#pragma GCC diagnostic pop

TEST_F(ChatMessages, NewItemsInTheBagOrOnTheBodyBecomeSystemLines) {
  const struct {
    uint8_t change;
    uint8_t panel;
    bool told;
  } cases[] = {{0, 0, true}, {0, 5, true}, {0, 22, false}, {0, 25, false}, {1, 0, false}, {2, 5, false}};
  for (const auto& c : cases) {
    chat.Reset();
    SGS2CC_UpdatePanelItem update;
    update.m_Change = c.change;
    update.m_PanelInfo.m_Panel = c.panel;
    update.m_Item.m_strName = UTF8ToGB18030("长剑%d");
    chat.OnItemUpdate(update);
    EXPECT_EQ(Rows(chat, CClientChat::kWorld),
              c.told ? std::vector<std::string>{"【世界】:【系统】您获得了长剑%d"} : std::vector<std::string>{})
        << int(c.change) << " " << int(c.panel);
  }
}

// Each added line and notice refreshes the window at once, within the
// frame. A refresh lays the list's cells out again, which drops a mark left
// in the first cell's row root.
TEST_F(ChatMessages, EachLineRefreshesTheWindowAtOnce) {
  dialogkit::CDialogStage stage;
  ASSERT_TRUE(stage.IsOpen());
  CChatDisplays displays(stage);
  ASSERT_TRUE(displays.IsBuilt());
  for (int i = 0; i < 50; ++i) AddLine(chat, ChatLine(6, 1, "A", std::to_string(i)));
  EXPECT_EQ(displays.WindowRows(), 50);
  const auto marked = [&] {
    CSmUIXMLBase* cell = dialogkit::CellWindow(displays.Window().GetChatList(), 0);
    gx::GxNode* mark = gx::GxNode::create();
    if (cell != nullptr) cell->GetWindow("DynimicRoot")->addChild(mark);
    return mark;
  };
  gx::GxNode* mark = marked();
  mark->retain();
  SCS2CC_ChanelChat notice;
  notice.Clear();
  chat.AddSystemNotice(notice, false, {0, 0, 0});
  EXPECT_EQ(mark->getParent(), nullptr) << "a notice refreshes too";
  mark->release();
  mark = marked();
  mark->retain();
  stage.Stepper().Step(1 / 30.f, 2);
  EXPECT_NE(mark->getParent(), nullptr) << "no refresh on the frames after";
  AddLine(chat, ChatLine(6, 1, "A", "later"));
  EXPECT_EQ(displays.WindowRows(), 51);
  EXPECT_EQ(mark->getParent(), nullptr);
  mark->release();
}

// The label measurer gives the words and widths of a label in "Arial" 24,
// and rows are cut where those widths reach 860 points.
TEST_F(ChatMessages, RowsWrapWhereTheFontsWidthsSay) {
  dialogkit::CDialogStage stage;
  ASSERT_TRUE(stage.IsOpen());
  chat.SetMeasurer(nullptr);
  const std::string text =
      "The quick brown fox jumps over the lazy dog, 快速的棕色狐狸跳过了懒狗。 Pack my box with five dozen "
      "liquor jugs; 我能吞下玻璃而不伤身体。";
  AddLine(chat, ChatLine(6, 1, "A", text));
  const std::string display = "【世界】A:" + text;

  gx::GxLabelTTF* label = gx::GxLabelTTF::create("", "Arial", 24, gx::GxSize(kChatRowWidth, 0),
                                                  gx::kGxTextAlignmentLeft, gx::kGxVerticalTextAlignmentTop);
  ASSERT_NE(label, nullptr);
  label->setMultiQuad(true);
  label->setString(display.c_str());
  const std::vector<SChatWord> words = CLabelChatMeasurer().MeasureWords(display);
  ASSERT_EQ(static_cast<int>(words.size()), label->getWordInfoCount());
  std::vector<std::string> expected;
  std::string row;
  int width = 0;
  for (int i = 0; i < label->getWordInfoCount(); ++i) {
    const gx::WordInfo* word = label->getWordInfo(i);
    EXPECT_EQ(words[size_t(i)].m_strText, word->text);
    EXPECT_FLOAT_EQ(words[size_t(i)].m_fWidth, word->rect.size.width) << word->text;
    width = static_cast<int>(static_cast<float>(width) + word->rect.size.width);
    if (width >= kChatRowWidth) {
      expected.insert(expected.begin(), row);
      row.clear();
      width = static_cast<int>(word->rect.size.width);
    }
    row += word->text;
  }
  expected.insert(expected.begin(), row);
  EXPECT_GE(expected.size(), 2u);
  EXPECT_EQ(Rows(chat, CClientChat::kWorld), expected);
}

}  // namespace
