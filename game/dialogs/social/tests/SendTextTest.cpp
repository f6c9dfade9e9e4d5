/*
 * Checks how a chat text is prepared for sending: it is cut to a byte limit and its item links are
 * completed. Both functions run on tables of inputs and expected results, with no shared state.
 * The last test also passes the completed text to the chat line builder, so that the sending and
 * reading sides must agree on the link format.
 */
#include "game/dialogs/social/SendText.h"

#include <gtest/gtest.h>

#include "game/dialogs/social/ChatLineBuilder.h"
#include "game/dialogs/social/tests/ChatTestKit.h"

namespace {

TEST(SendTextTest, CutsToWholeCharactersWithinTheLimit) {
  std::string threeByte;
  // 34 characters of three bytes make 102, so the cut must fall back to 33 characters, 99 bytes,
  // and not split the last one at byte 100.
  for (int i = 0; i < 34; ++i) threeByte += "中";
  const std::string ascii(99, 'a');
  const struct {
    std::string text;
    size_t kept;
  } cases[] = {
      {std::string(100, 'a'), 100},
      {std::string(101, 'a'), 100},
      {threeByte, 99},                 // 33 characters
      {ascii + "\xC3\xA9", 99},        // the two-byte character would make 101
      {"ab\xE4\xB8", 2},               // a cut sequence at the end
      {"\xF0\x9F\x98\x80x", 5},        // a four-byte character
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(CutToBytes(c.text, 100), c.text.substr(0, c.kept)) << c.text.size();
}

TEST(SendTextTest, CompletesInsertedItemLinksOnly) {
  // The quality 4 becomes the @4 of the sent link. When two inserted links share name and value,
  // the first gives the grade, as in the last case.
  const std::vector<SItemLinkInfo> sword = {{"sword", 4, 12}};
  const struct {
    const char* text;
    std::vector<SItemLinkInfo> links;
    const char* sent;
  } cases[] = {
      {"look [sword^12]", sword, "look [sword^12@4|]"},
      {"look [sword^12]", {}, "look [sword^12]"},          // typed by hand
      {"[sword]", sword, "[sword]"},                        // no number
      {"[sword^]", sword, "[sword^]"},                      // empty number
      {"[shield^3]", sword, "[shield^3]"},
      {"[sword^12] and [sword^12]", sword, "[sword^12@4|] and [sword^12@4|]"},
      {"[sword^12]", {{"sword", 4, 12}, {"sword", 5, 12}}, "[sword^12@4|]"},
  };
  for (const auto& c : cases) EXPECT_EQ(CompleteItemLinks(c.text, c.links), c.sent) << c.text;
}

TEST(SendTextTest, ItemNamesAreComparedInTheStoredEncoding) {
  const std::string name = "\xB3\xA4\xBD\xA3";  // 长剑 in GB18030
  // The link holds its name in GB18030 and the text is UTF-8, so comparing raw bytes would not
  // match.
  EXPECT_EQ(CompleteItemLinks("[长剑^7]", {{name, 2, 7}}), "[长剑^7@2|]");
}

// A link leaves with one grade digit, whatever quality the item had, so that
// every reader takes it for a link of the item's name.
TEST(SendTextTest, EveryCompletedLinkReadsBackAsALinkOfTheItem) {
  const std::string name = UTF8ToGB18030("金疮药");
  const struct {
    int quality;
    int sentGrade;
  } cases[] = {{2, 2}, {6, 6}, {255, 1}, {0, 1}, {7, 1}, {-1, 1}};
  for (const auto& c : cases) {
    const std::string sent = CompleteItemLinks("看[金疮药^30105]", {{name, c.quality, 30105}});
    EXPECT_EQ(sent, "看[金疮药^30105@" + std::to_string(c.sentGrade) + "|]") << c.quality;
    chattest::CFixedChatMeasurer measurer;
    int nextID = 0;
    const SChatLines lines = BuildChatLines("A:" + sent, measurer, [&nextID] { return nextID++; });
    ASSERT_EQ(lines.m_Links.size(), 1u) << c.quality;
    EXPECT_EQ(lines.m_Links[0].m_strText, "金疮药");
    EXPECT_EQ(lines.m_Links[0].m_nLinkType, c.sentGrade);
    EXPECT_EQ(lines.m_Links[0].m_nValue, 30105);
    EXPECT_EQ(lines.m_Rows, std::vector<std::string>{"A:看[金疮药]{~0*}"});
  }
}

}  // namespace
