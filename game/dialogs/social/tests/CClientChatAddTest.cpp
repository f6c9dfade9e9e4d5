// The receive path of the chat manager on the fixed measurer (12 points a
// single-byte character, 24 a multi-byte one).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/dialogs/social/tests/ChatDisplays.h"
#include "game/dialogs/social/tests/ChatTestKit.h"
#include "game/dialogs/tests/support/DialogStage.h"

namespace {

using namespace chattest;

// Rows of the world label and sender "A" in UTF-8.
const std::string kWorldA = "【世界】A:";

struct ChatAdd : testing::Test {
  CChatUnderTest under;
  CClientChat& chat = under.chat;

  // Adds the line; returns the id its first link takes. Expected texts write
  // the marker of the message's n-th link id as "{~#n*}".
  int Add(const SCS2CC_ChanelChat& record) {
    const int first = chat.NextLinkId() + 1;
    AddLine(chat, record);
    return first;
  }
  static std::string Markers(std::string text, int first) {
    for (size_t at = text.find("{~#"); at != std::string::npos; at = text.find("{~#")) {
      const size_t end = text.find('*', at);
      const int n = std::stoi(text.substr(at + 3, end - at - 3));
      text.replace(at, end - at, "{~" + std::to_string(first + n));
    }
    return text;
  }
};

// A world line whose text is one link written as the chat window writes it.
TEST_F(ChatAdd, ASingleLinkBecomesOneRowAndOneLinkRecord) {
  const int first = Add(ChatLine(6, 11, "A", "[剑^1001@2|]"));
  const std::vector<std::string> world = Rows(chat, CClientChat::kWorld);
  ASSERT_EQ(world, (std::vector<std::string>{Markers(kWorldA + "[剑]{~#0*}", first)}));
  EXPECT_EQ(Rows(chat, CClientChat::kAllList), world);
  SListChat row;
  ASSERT_TRUE(chat.GetChatByIndex(CClientChat::kWorld, 0, row));
  EXPECT_EQ(row.m_Color.r, 252);
  EXPECT_EQ(row.m_Color.g, 255);
  EXPECT_EQ(row.m_Color.b, 0);
  EXPECT_EQ(row.m_SenderID, 11u);
  EXPECT_EQ(row.m_VoiceID, 0xFFFFFFFFu);
  EXPECT_EQ(row.m_dVoiceTime, 0);
  const SExpressionInfo* link = chat.FindExpression(first);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->m_nType, SExpressionInfo::kLink);
  EXPECT_EQ(link->m_strText, "剑");
  EXPECT_EQ(link->m_nLinkType, 2);
  EXPECT_EQ(link->m_nValue, 1001);
  // "[剑]" in the display text, after the label and "A:".
  EXPECT_EQ(link->m_nBegin, static_cast<int>(kWorldA.size()));
  EXPECT_EQ(link->m_nEnd, static_cast<int>(kWorldA.size() + std::string("[剑]").size()));
  EXPECT_FALSE(chat.GetChatByIndex(CClientChat::kWorld, 1, row));
}

// Server codes pick the list, the label and the colour; team lines stay out
// of the combined list.
TEST_F(ChatAdd, ServerCodesFileLinesByChannel) {
  const struct {
    uint8_t code;
    int list;
    const char* label;
    gx::_gxColor3B colour;
  } cases[] = {
      {2, CClientChat::kPerson, "【个人】", {224, 92, 224}},
      {3, CClientChat::kTeam, "【组队】", {60, 193, 232}},
      {4, CClientChat::kFaction, "【帮派】", {80, 248, 37}},
      {6, CClientChat::kWorld, "【世界】", {252, 255, 0}},
      {0, CClientChat::kWorld, "【世界】", {252, 255, 0}},
      {9, CClientChat::kWorld, "【世界】", {252, 255, 0}},
  };
  for (const auto& c : cases) {
    chat.Reset();
    AddLine(chat, ChatLine(c.code, 1, "B", "hi"));
    const std::string text = std::string(c.label) + "B:hi";
    for (int list = 0; list < CClientChat::kListCount; ++list) {
      const bool filed = list == c.list || (list == CClientChat::kAllList && c.list != CClientChat::kTeam);
      EXPECT_EQ(Rows(chat, list), filed ? std::vector<std::string>{text} : std::vector<std::string>{})
          << int(c.code) << " list " << list;
    }
    SListChat row;
    ASSERT_TRUE(chat.GetChatByIndex(c.list, 0, row));
    EXPECT_EQ(std::vector<int>({row.m_Color.r, row.m_Color.g, row.m_Color.b}),
              std::vector<int>({c.colour.r, c.colour.g, c.colour.b}))
        << int(c.code);
  }
}

// What is a link and what stays text: every other bracket shows as typed,
// typed braces as full-width braces.
TEST_F(ChatAdd, LinkFormsAndPlainText) {
  const struct {
    const char* text;
    const char* row;  // after "【世界】A:"
    std::vector<int> linkTypes;
  } cases[] = {
      {"[abc]", "[abc]", {}},
      {"[a^1@2]", "[a^1@2]", {}},                 // no "|"
      {"[a@2|]", "[a@2|]", {}},                   // no "^"
      {"[@|]", "[@|]", {}},                       // under 4 bytes between the brackets
      {"[@^|]", "[@]{~#0*}", {0}},                // 3 bytes: the shortest link
      {"[X^5@3|]", "[X]{~#0*}", {3}},             // a one-digit type
      {"[X^5@12|]", "[X]{~#0*}", {1}},            // two digits: the first is the type
      {"[X^5@123|]", "[X^5@123|]", {}},           // three digits: text
      {"[a[X^7@2|]b]", "[a[X]{~#0*}b]", {2}},     // the innermost pair is the link
      {"[color=ff0000ff]red[/color]", "[color=ff0000ff]red[/color]", {}},
      {"[王]看[剑^7@2|]", "[王]看[剑]{~#0*}", {2}},
      {"[<b>^1@4|]", "[<b>]{~#0*}", {4}},         // typed angle brackets stay in a link
      {"{~0*}", "｛~0*｝", {}},
      {"a\nb\rc", "a b c", {}},
  };
  for (const auto& c : cases) {
    chat.Reset();
    const int first = Add(ChatLine(6, 1, "A", c.text));
    EXPECT_EQ(Rows(chat, CClientChat::kWorld), std::vector<std::string>{Markers(kWorldA + c.row, first)}) << c.text;
    for (size_t i = 0; i < c.linkTypes.size(); ++i) {
      const SExpressionInfo* link = chat.FindExpression(first + int(i));
      ASSERT_NE(link, nullptr) << c.text;
      EXPECT_EQ(link->m_nLinkType, c.linkTypes[i]) << c.text;
    }
  }
}

// The second link's offsets leave out what the first one hides ("^1@2|").
TEST_F(ChatAdd, TwoLinksCountTheHiddenLengthOfTheFirst) {
  const int first = Add(ChatLine(6, 1, "A", "[X^1@2|] and [Y^22@3|]"));
  EXPECT_EQ(Rows(chat, CClientChat::kWorld),
            std::vector<std::string>{Markers(kWorldA + "[X]{~#0*} and [Y]{~#1*}", first)});
  const SExpressionInfo* x = chat.FindExpression(first);
  const SExpressionInfo* y = chat.FindExpression(first + 1);
  ASSERT_NE(x, nullptr);
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(x->m_nHideLen, 0);
  EXPECT_EQ(y->m_nHideLen, 5);
  EXPECT_EQ(y->m_nValue, 22);
  EXPECT_EQ(y->m_nLinkType, 3);
  // Offsets in the rows: the first link's marker stands before the second.
  const int yBegin = static_cast<int>(kWorldA.size() + Markers("[X]{~#0*} and ", first).size());
  EXPECT_EQ(y->m_nBegin, yBegin);
  EXPECT_EQ(y->m_nEnd, yBegin + 3);
  // Its "]" in the source, less the 5 hidden bytes before it.
  EXPECT_EQ(y->m_nSrcEnd, static_cast<int>(kWorldA.size() + std::string("[X] and [Y^22@3|").size()));
}

// 28 wide characters after the label bring the row to 792 points; "<" and
// two characters of the link reach 852, the third passes 860: the link is cut
// before it.
TEST_F(ChatAdd, ALinkCutAtTheRowWidthBecomesTwoPieces) {
  std::string text;
  for (int i = 0; i < 28; ++i) text += "中";
  const int first = Add(ChatLine(6, 1, "A", text + "[甲乙丙^9@2|]"));
  EXPECT_EQ(Rows(chat, CClientChat::kWorld),
            (std::vector<std::string>{Markers("[丙]{~#2*}", first), Markers(kWorldA + text + "[甲乙]{~#1*}", first)}));
  EXPECT_EQ(chat.FindExpression(first), nullptr);
  const SExpressionInfo* head = chat.FindExpression(first + 1);
  const SExpressionInfo* tail = chat.FindExpression(first + 2);
  ASSERT_NE(head, nullptr);
  ASSERT_NE(tail, nullptr);
  EXPECT_EQ(head->m_nType, SExpressionInfo::kFirstPiece);
  EXPECT_EQ(head->m_strText, "[甲乙");
  EXPECT_EQ(tail->m_nType, SExpressionInfo::kContinuation);
  EXPECT_EQ(tail->m_strText, "丙>");
  for (const SExpressionInfo* piece : {head, tail}) {
    EXPECT_EQ(piece->m_nValue, 9);
    EXPECT_EQ(piece->m_nLinkType, 2);
  }
  // The continuation starts its row, after the first piece's closing marker.
  EXPECT_EQ(tail->m_nBegin, head->m_nEnd + static_cast<int>(Markers("]{~#1*}", first).size()));
}

// A word wider than a row keeps a row of its own, and no row is empty.
TEST_F(ChatAdd, AWordWiderThanARowStandsAlone) {
  const std::string word(80, 'w');  // 960 points
  AddLine(chat, ChatLine(6, 1, "A", " " + word + " x"));
  EXPECT_EQ(Rows(chat, CClientChat::kWorld), (std::vector<std::string>{" x", word, kWorldA + " "}));
}

TEST_F(ChatAdd, AVoiceLineShowsTheSenderOnlyAndCarriesTheClip) {
  SCS2CC_ChanelChat record = ChatLine(6, 3, "A", "voice");
  record.m_Info.m_nVoice = 1;
  record.m_Info.m_VoiceID = 77;
  record.m_Info.m_dVoiceTime = 3500;
  chat.AddChat(record);
  SListChat row;
  ASSERT_TRUE(chat.GetChatByIndex(CClientChat::kWorld, 0, row));
  EXPECT_EQ(row.m_strText, kWorldA);
  EXPECT_EQ(row.m_VoiceID, 77u);
  EXPECT_EQ(row.m_dVoiceTime, 3500);
}

// A link resolves while a list holds its row and is dropped with the row's last copy.
TEST_F(ChatAdd, LinksLeaveWithTheirRows) {
  const int first = Add(ChatLine(2, 1, "A", "[X^1@2|]"));
  for (int i = 0; i < 100; ++i) AddLine(chat, ChatLine(2, 1, "A", "x"));
  EXPECT_EQ(chat.GetChatCount(CClientChat::kPerson), 100);
  EXPECT_NE(chat.FindExpression(first), nullptr);  // the combined list still holds it
  SCS2CC_ChanelChat notice;
  notice.Clear();
  for (int i = 0; i < 300; ++i) chat.AddSystemNotice(notice, false, {0, 0, 0});
  AddLine(chat, ChatLine(3, 1, "A", "x"));  // a team line trims the combined list only
  EXPECT_EQ(chat.FindExpression(first), nullptr);
}

// The chat manager on the UI root's chat window and main screen.
struct ChatAddShown : ChatAdd {
  void SetUp() override {
    ASSERT_TRUE(stage.IsOpen());
    ASSERT_TRUE(displays.IsBuilt());
  }
  dialogkit::CDialogStage stage;
  CChatDisplays displays{stage};
};

// A list of 100 rows loses its oldest before the next line, and the window
// its node; world rows past the strip's two lose the strip's nodes.
TEST_F(ChatAddShown, FullListsLoseTheirOldestRows) {
  for (int i = 0; i < 100; ++i) AddLine(chat, ChatLine(2, 1, "A", std::to_string(i)));
  SListChat oldest;
  ASSERT_TRUE(chat.GetChatByIndex(CClientChat::kPerson, 99, oldest));
  displays.Window().bt_callback_bt_person_();
  displays.ShowWindowRow(99);
  ASSERT_TRUE(displays.WindowKeepsLine(oldest.m_nLineID));
  AddLine(chat, ChatLine(2, 1, "A", "new"));
  EXPECT_EQ(chat.GetChatCount(CClientChat::kPerson), 100);
  EXPECT_FALSE(displays.WindowKeepsLine(oldest.m_nLineID));
  EXPECT_EQ(Rows(chat, CClientChat::kPerson).back(), "【个人】A:1");

  AddLine(chat, ChatLine(6, 1, "A", "w0"));
  AddLine(chat, ChatLine(6, 1, "A", "w1"));
  chat.FlushRefresh();  // the strip shows both
  AddLine(chat, ChatLine(6, 1, "A", "w2"));
  SListChat third;
  ASSERT_TRUE(chat.GetChatByIndex(CClientChat::kWorld, 2, third));
  ASSERT_TRUE(displays.StripKeepsLine(third.m_nLineID));
  AddLine(chat, ChatLine(2, 1, "A", "x"));
  EXPECT_FALSE(displays.StripKeepsLine(third.m_nLineID));
  EXPECT_EQ(chat.GetChatCount(CClientChat::kWorld), 3);  // the rows stay
}

// Lines wider than a row file two rows each: every line brings its lists
// back to their limits before it files its rows, so that they stay bounded
// however many such lines come.
TEST_F(ChatAdd, LinesOfTwoRowsKeepTheListsBounded) {
  const std::string wide(100, 'a');
  AddLine(chat, ChatLine(6, 1, "A", wide));
  ASSERT_EQ(chat.GetChatCount(CClientChat::kWorld), 2);
  for (int i = 0; i < 300; ++i) AddLine(chat, ChatLine(6, 1, "A", wide));
  EXPECT_EQ(chat.GetChatCount(CClientChat::kWorld), 101);
  EXPECT_EQ(chat.GetChatCount(CClientChat::kAllList), 398);
}

// A wrapped line that brings its list back to the limit drops several rows
// at once: the window drops the node of each of them.
TEST_F(ChatAddShown, EachRowTrimmedForAWrappedLineLosesItsNode) {
  const std::string wide(100, 'a');  // two rows
  for (int i = 0; i < 51; ++i) AddLine(chat, ChatLine(2, 1, "A", wide));
  ASSERT_EQ(chat.GetChatCount(CClientChat::kPerson), 101);
  displays.Window().bt_callback_bt_person_();
  std::vector<int> oldest;
  for (const int index : {100, 99}) {
    SListChat row;
    ASSERT_TRUE(chat.GetChatByIndex(CClientChat::kPerson, index, row));
    displays.ShowWindowRow(index);
    ASSERT_TRUE(displays.WindowKeepsLine(row.m_nLineID));
    oldest.push_back(row.m_nLineID);
  }
  AddLine(chat, ChatLine(2, 1, "A", wide));
  EXPECT_EQ(chat.GetChatCount(CClientChat::kPerson), 101);
  for (const int line : oldest) EXPECT_FALSE(displays.WindowKeepsLine(line)) << line;
}

// The combined list keeps 397 rows: the next line trims it without a node
// to drop, not even of the row it trims, which its world list still shows.
TEST_F(ChatAddShown, TheCombinedListTrimsAt397Rows) {
  AddLine(chat, ChatLine(6, 1, "A", "w"));
  SListChat world;
  ASSERT_TRUE(chat.GetChatByIndex(CClientChat::kWorld, 0, world));
  SCS2CC_ChanelChat notice;
  notice.Clear();
  for (int i = 0; i < 396; ++i) {
    notice.m_Info.m_strText = std::to_string(i);
    chat.AddSystemNotice(notice, false, {0, 255, 0});
  }
  chat.FlushRefresh();
  displays.ShowWindowRow(0);
  const size_t kept = displays.Window().GetLineControls().size();
  ASSERT_TRUE(displays.WindowKeepsLine(world.m_nLineID));
  AddLine(chat, ChatLine(6, 1, "A", "x"));
  EXPECT_EQ(chat.GetChatCount(CClientChat::kAllList), 397);
  SListChat oldest;
  ASSERT_TRUE(chat.GetChatByIndex(CClientChat::kAllList, 396, oldest));
  EXPECT_EQ(oldest.m_strText, "0");
  EXPECT_TRUE(displays.WindowKeepsLine(world.m_nLineID));
  EXPECT_EQ(displays.Window().GetLineControls().size(), kept + 1) << "the new line's node added, none dropped";
}

// Notices go to the combined list only, as given, with line id -1; one
// blinks the chat mark while the window is hidden and shows in the
// centre bar when asked.
TEST_F(ChatAddShown, NoticesAreRowsOfTheCombinedListOnly) {
  SCS2CC_ChanelChat notice;
  notice.Clear();
  notice.m_Info.m_strSenderName = "S";
  notice.m_Info.m_strText = "[T^1@2|]";
  notice.m_Info.m_SenderID = 5;
  ASSERT_FALSE(displays.HintRuns());
  chat.AddSystemNotice(notice, true, {255, 0, 0});
  EXPECT_TRUE(displays.HintRuns());
  EXPECT_EQ(displays.Main().GetTickerText(), "\xA1\xBES\xA1\xBF[T^1@2|]");
  displays.StillHint();
  notice.m_Info.m_strSenderName.clear();
  displays.Window().setVisible(true);
  chat.AddSystemNotice(notice, false, {0, 255, 0});
  EXPECT_FALSE(displays.HintRuns()) << "not while the window shows";
  EXPECT_EQ(displays.Main().GetTickerText(), "\xA1\xBES\xA1\xBF[T^1@2|]") << "not asked for the centre bar";
  EXPECT_EQ(Rows(chat, CClientChat::kAllList),
            (std::vector<std::string>{"[T^1@2|]", "\xA1\xBES\xA1\xBF[T^1@2|]"}));
  for (int list = 0; list < CClientChat::kAllList; ++list) EXPECT_EQ(chat.GetChatCount(list), 0);
  SListChat a, b;
  ASSERT_TRUE(chat.GetChatByIndex(CClientChat::kAllList, 0, a));
  ASSERT_TRUE(chat.GetChatByIndex(CClientChat::kAllList, 1, b));
  EXPECT_EQ(a.m_nLineID, -1);
  EXPECT_EQ(b.m_nLineID, -1);
  EXPECT_EQ(b.m_Color.r, 255);
  EXPECT_EQ(b.m_SenderID, 5u);
  EXPECT_EQ(b.m_VoiceID, 0xFFFFFFFFu);
}

}  // namespace
