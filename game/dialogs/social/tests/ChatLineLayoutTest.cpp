// How the chat window draws its rows: runs, emoticons, links and their touch
// ranges, voice controls, and the cache of line nodes.
#include <cstdlib>

#include "game/dialogs/social/tests/ChatWindowFixture.h"

namespace {

using namespace chatwnd;

// The id of the first link marker in a row.
int FirstLinkID(const std::string& row) {
  const size_t at = row.find("{~");
  return at == std::string::npos ? -1 : std::atoi(row.c_str() + at + 2);
}

class ChatLineLayout : public ChatWindowTest {
 protected:
  std::string Row(int index) {
    SListChat row;
    EXPECT_TRUE(m_Chat.GetChatByIndex(CClientChat::kWorld, index, row));
    return row.m_strText;
  }
  int LineID(int index) {
    SListChat row;
    EXPECT_TRUE(m_Chat.GetChatByIndex(CClientChat::kWorld, index, row));
    return row.m_nLineID;
  }
};

// "【世界】A:" is 100 points wide: four wide characters and two narrow ones.
TEST_F(ChatLineLayout, CutsRowsIntoLabelsAndHalfSizeEmoticons) {
  const struct {
    const char* text;
    std::vector<std::string> drawn;
  } cases[] = {
      {"hello", {"【世界】A:hello@0"}},
      {"a/12>b", {"【世界】A:a@0", "face@110", "b@144"}},
      {"/>", {"【世界】A:@0", "face@100"}},
      {"a/b>c", {"【世界】A:a/b@0", "c@130"}},
      {"a>b", {"【世界】A:a>@0", "b@120"}},
      // Any number is a face; faces 21, 24 and one beyond an int have no
      // image here: nothing drawn, no room taken.
      {"x/99999999999>y", {"【世界】A:x@0", "y@110"}},
      {"x/24>y", {"【世界】A:x@0", "y@110"}},
      {"x/21>y", {"【世界】A:x@0", "y@110"}},
  };
  for (const auto& c : cases) {
    AddWorldLine(c.text);
    EXPECT_EQ(Drawn(LineNode(0)), c.drawn) << c.text;
  }
}

// Brackets of names and texts show as typed, before and around links, and
// colour markup is plain text.
TEST_F(ChatLineLayout, BracketsAndMarkupShowAsTyped) {
  const struct {
    const char* name;
    const char* text;
    std::vector<std::string> drawn;
  } cases[] = {
      {"[王]", "hi", {"【世界】[王]:hi@0"}},
      {"A", "[color=ff0000ff]x", {"【世界】A:[color=ff0000ff]x@0"}},
      {"A", "[a[X^7@2|]b]", {"【世界】A:[a@0", "link [X]@120", "b]@150"}},
      {"A", "a]/3>", {"【世界】A:a]@0", "face@120"}},
  };
  for (const auto& c : cases) {
    AddWorldLine(c.text, 9, c.name);
    gx::GxNode* node = LineNode(0);
    EXPECT_EQ(Drawn(node), c.drawn) << c.text;
    for (gx::GxObject* child : *node->getChildren()) {
      if (auto* label = dynamic_cast<gx::GxLabelTTF*>(child)) EXPECT_FALSE(label->isHaveColorWord()) << c.text;
    }
  }
}

TEST_F(ChatLineLayout, EmoticonsShowTheirImageInsideItsEdge) {
  AddWorldLine("/12>");
  gx::GxNode* node = LineNode(0);
  ASSERT_NE(node, nullptr);
  auto* face = dynamic_cast<gx::GxSprite*>(static_cast<gx::GxNode*>(node->getChildren()->objectAtIndex(1)));
  ASSERT_NE(face, nullptr);
  // pic_biaoqing_13 stands at (64, 16) in the fixture's sheet.
  const gx::GxRect rect = face->getTextureRect();
  EXPECT_EQ(rect.origin.x, 65);
  EXPECT_EQ(rect.origin.y, 17);
  EXPECT_EQ(rect.size.width, 14);
  EXPECT_FLOAT_EQ(face->getScale(), 0.5f);
}

TEST_F(ChatLineLayout, LinksAreColouredByTypeAndRecordTheirRanges) {
  AddWorldLine("[sword^1001@2|]");
  gx::GxNode* node = LineNode(0);
  EXPECT_EQ(Drawn(node), (std::vector<std::string>{"【世界】A:@0", "link [sword]@100"}));
  auto* item = static_cast<gx::GxNode*>(node->getChildren()->objectAtIndex(1));
  auto* label = dynamic_cast<gx::GxLabelTTF*>(static_cast<gx::GxNode*>(item->getChildren()->objectAtIndex(0)));
  EXPECT_EQ(label->getColor().r, 0);
  EXPECT_EQ(label->getColor().g, 224);
  EXPECT_EQ(label->getColor().b, 42);
  const auto& ranges = m_pDialog->GetLinkCtrlMap().at(LineID(0));
  ASSERT_EQ(ranges.size(), 1u);
  EXPECT_EQ(ranges[0].m_fBeginX, 100);
  EXPECT_EQ(ranges[0].m_fEndX, 170);
  EXPECT_EQ(ranges[0].m_strText, "sword");
  EXPECT_EQ(ranges[0].m_nIndex, 0);
  EXPECT_EQ(ranges[0].m_nValue, 1001);
}

// A link's name may hold a '~': the row draws that name with its own link,
// whatever link an earlier line made.
TEST_F(ChatLineLayout, ALinkNamedWithATildeDrawsItsOwnLink) {
  AddWorldLine("[sword^1@2|]");
  AddWorldLine("[a~b^1001@3|]");
  EXPECT_EQ(Drawn(LineNode(0)), (std::vector<std::string>{"【世界】A:@0", "link [a~b]@100"}));
  const auto& ranges = m_pDialog->GetLinkCtrlMap().at(LineID(0));
  ASSERT_EQ(ranges.size(), 1u);
  EXPECT_EQ(ranges[0].m_strText, "a~b");
  EXPECT_EQ(ranges[0].m_nValue, 1001);
}

// A link is as wide as its label's pieces together; only the x where the
// next piece starts is a whole point.
TEST_F(ChatLineLayout, LinkRangesKeepTheirFractionalWidth) {
  m_Measurer.m_fNarrow = 10.5f;
  AddWorldLine("[sword^1001@2|]x");  // "【世界】A:" is 101 points, "[sword]" 73.5
  gx::GxNode* node = LineNode(0);
  EXPECT_EQ(Drawn(node), (std::vector<std::string>{"【世界】A:@0", "link [sword]@101", "x@174"}));
  const auto& ranges = m_pDialog->GetLinkCtrlMap().at(LineID(0));
  ASSERT_EQ(ranges.size(), 1u);
  EXPECT_FLOAT_EQ(ranges[0].m_fBeginX, 101);
  EXPECT_FLOAT_EQ(ranges[0].m_fEndX, 174.5f);
  auto* item = static_cast<gx::GxNode*>(node->getChildren()->objectAtIndex(1));
  EXPECT_FLOAT_EQ(item->getContentSize().width, 73.5f);
}

TEST_F(ChatLineLayout, TwoLinksOfARunGetAdjoiningRanges) {
  AddWorldLine("[a^1@1|][b^2@9|]");
  const auto& ranges = m_pDialog->GetLinkCtrlMap().at(LineID(0));
  ASSERT_EQ(ranges.size(), 2u);
  EXPECT_EQ(ranges[0].m_nIndex, 0);
  EXPECT_EQ(ranges[1].m_nIndex, 1);
  EXPECT_EQ(ranges[0].m_fEndX, ranges[1].m_fBeginX);
  EXPECT_EQ(ranges[1].m_fBeginX, 130);
  // Type 9 has no colour of its own: the row's world colour.
  auto* item = static_cast<gx::GxNode*>(LineNode(0)->getChildren()->objectAtIndex(2));
  auto* label = dynamic_cast<gx::GxLabelTTF*>(static_cast<gx::GxNode*>(item->getChildren()->objectAtIndex(0)));
  EXPECT_EQ(label->getColor().r, 252);
  EXPECT_EQ(label->getColor().g, 255);
  EXPECT_EQ(label->getColor().b, 0);
}

TEST_F(ChatLineLayout, LinkTextsShowAngleBracketsAsSquareOnes) {
  AddWorldLine("[sword^7@2|]");
  SExpressionInfo* link = m_Chat.FindExpression(FirstLinkID(Row(0)));
  ASSERT_NE(link, nullptr);
  const int line = LineID(0);
  auto redraw = [&] {
    m_pDialog->RemoveLineControl(line);
    m_pDialog->RefreshDlg();
    return Drawn(LineNode(0));
  };
  link->m_strText = "x<y>z";
  EXPECT_EQ(redraw(), (std::vector<std::string>{"【世界】A:@0", "link [x[y]z]@100"}));
  // A piece of a split link carries its own bracket: none is added.
  link->m_nType = SExpressionInfo::kContinuation;
  EXPECT_EQ(redraw(), (std::vector<std::string>{"【世界】A:@0", "link x[y]z@100"}));
  EXPECT_EQ(m_pDialog->GetLinkCtrlMap().at(line)[0].m_strText, "x[y]z");
}

TEST_F(ChatLineLayout, LinkLabelsAreNeverReadAsMarkup) {
  AddWorldLine("[sword^7@2|]");
  m_Chat.FindExpression(FirstLinkID(Row(0)))->m_strText = "<color=ff0000ff>x";
  m_pDialog->RemoveLineControl(LineID(0));
  m_pDialog->RefreshDlg();
  auto* item = static_cast<gx::GxNode*>(LineNode(0)->getChildren()->objectAtIndex(1));
  auto* label = dynamic_cast<gx::GxLabelTTF*>(static_cast<gx::GxNode*>(item->getChildren()->objectAtIndex(0)));
  EXPECT_EQ(std::string(label->getString()), "[[color=ff0000ff]x]");
  EXPECT_FALSE(label->isHaveColorWord());
}

TEST_F(ChatLineLayout, VoiceLinesPlaceTheirControlsAfterTheText) {
  AddVoiceLine("abcdefghijk", 77, 3500);  // "【世界】abcdefghijk:" is 200 points
  CSmUIXMLBase* cell = Cell(0);
  ASSERT_NE(cell, nullptr);
  gx::GxMenuItem* touch = cell->GetMenuItem("bt_kong");
  gx::GxMenuItem* voice = cell->GetMenuItem("bt_VoiceChat");
  gx::GxNode* time = cell->FindWnd("lbl_VoiceChatTime");
  gx::GxNode* mark = cell->GetImage("pic_voiceDataDownloadedFlag");
  EXPECT_EQ(touch->getContentSize().width, 200);
  EXPECT_EQ(touch->getContentSize().height, 21);
  EXPECT_TRUE(voice->isVisible());
  EXPECT_EQ(voice->getPosition().x, 200);
  EXPECT_EQ(time->getPosition().x, 243);
  EXPECT_EQ(std::string(dynamic_cast<gx::GxLabelProtocol*>(time)->getString()), "3.5");
  EXPECT_EQ(mark->getPosition().x, 300);
  EXPECT_TRUE(mark->isVisible());
  // Once the clip is cached the next fill hides the mark, on the same node.
  gx::GxNode* node = LineNode(0);
  CVoiceChatCache::GetInstance()->AddVoiceData(77, {1, 2, 3});
  m_pDialog->RefreshDlg();
  EXPECT_FALSE(Cell(0)->GetImage("pic_voiceDataDownloadedFlag")->isVisible());
  EXPECT_EQ(LineNode(0), node);
}

TEST_F(ChatLineLayout, TextLinesTakeTheWholeRowAndHideTheVoiceControls) {
  AddWorldLine("hi");
  CSmUIXMLBase* cell = Cell(0);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->GetMenuItem("bt_kong")->getContentSize().width, 883);
  EXPECT_FALSE(cell->GetMenuItem("bt_VoiceChat")->isVisible());
  EXPECT_FALSE(cell->FindWnd("lbl_VoiceChatTime")->isVisible());
  EXPECT_FALSE(cell->GetImage("pic_voiceDataDownloadedFlag")->isVisible());
}

TEST_F(ChatLineLayout, ReusedNodesAddNoRangesAndRemovingFreesBoth) {
  AddWorldLine("[sword^1@2|]");
  const int line = LineID(0);
  gx::GxNode* node = LineNode(0);
  AddWorldLine("next");  // the first line moves to row 1 and keeps its node
  EXPECT_EQ(LineNode(1), node);
  EXPECT_EQ(m_pDialog->GetLinkCtrlMap().at(line).size(), 1u);
  EXPECT_EQ(m_pDialog->GetLineControls().size(), 2u);
  node->retain();
  m_pDialog->RemoveLineControl(line);
  EXPECT_EQ(node->getParent(), nullptr);
  EXPECT_EQ(node->getChildrenCount(), 0u);
  node->release();
  EXPECT_EQ(m_pDialog->GetLinkCtrlMap().count(line), 0u);
  EXPECT_EQ(m_pDialog->GetLineControls().size(), 1u);
  m_pDialog->RemoveLineControl(line);  // nothing left to remove
  EXPECT_EQ(m_pDialog->GetLineControls().size(), 1u);
}

TEST_F(ChatLineLayout, ARowPastTheListLeavesTheCellEmpty) {
  AddWorldLine("hi");
  CSmUIXMLBase* cell = Cell(0);
  ASSERT_NE(cell, nullptr);
  m_pDialog->OnScrollWndScroll(cell, 5);
  EXPECT_EQ(cell->GetWindow("DynimicRoot")->getChildrenCount(), 0u);
}

TEST_F(ChatLineLayout, TabsShowTheirListAndDisableTheirButton) {
  AddWorldLine("world");
  chattest::AddLine(m_Chat, chattest::ChatLine(3, 9, "B", "team"));
  m_Chat.FlushRefresh();
  EXPECT_EQ(m_pDialog->GetChatList()->GetCellCount(), 1);
  m_pDialog->bt_callback_bt_team_();
  EXPECT_EQ(m_pDialog->GetCurTab(), 1);
  EXPECT_EQ(Drawn(LineNode(0)), (std::vector<std::string>{"【组队】B:team@0"}));
  EXPECT_FALSE(m_pDialog->GetMenuItem("bt_LiaoTian_2")->isEnabled());
  EXPECT_TRUE(m_pDialog->GetMenuItem("bt_LiaoTian_1")->isEnabled());
  m_pDialog->bt_callback_bt_person_();
  EXPECT_EQ(m_pDialog->GetChatList()->GetCellCount(), 0);
}

}  // namespace
