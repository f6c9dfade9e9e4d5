/*
 * Checks ParseNoticeText on whole notice texts: Block builds a well-formed title and body pair,
 * Parse turns the result into plain string pairs, and one table compares each input with the pairs
 * it must give.
 */
#include "game/dialogs/main/NoticeText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Notices = std::vector<std::pair<std::string, std::string>>;

Notices Parse(const std::string& text) {
  Notices out;
  // The limit of 6 is what makes the seven-block case stop after t5.
  for (const SGongGaoInfo& notice : ParseNoticeText(text, 6)) out.emplace_back(notice.m_strTitle, notice.m_strBody);
  return out;
}

// The parser drops two characters after a tag and two before the next one, which the \r\n pads
// here absorb. The last body has no tag after it, so it keeps its closing \r\n.
std::string Block(const std::string& title, const std::string& body) {
  return "<title>\r\n" + title + "\r\n<body>\r\n" + body + "\r\n";
}

TEST(NoticeText, BlocksSplitIntoTitlesAndBodies) {
  std::string seven;
  Notices six;
  for (int i = 0; i < 7; ++i) {
    seven += Block("t" + std::to_string(i), "body " + std::to_string(i));
    if (i < 6) six.emplace_back("t" + std::to_string(i), "body " + std::to_string(i));
  }

  const struct {
    const char* m_szName;
    std::string m_strText;
    Notices m_Expected;
  } kCases[] = {
      {"one block, the last body to the end", Block("A", "B"), {{"A", "B\r\n"}}},
      {"two blocks", Block("A", "B") + Block("C", "D"), {{"A", "B"}, {"C", "D\r\n"}}},
      {"seven blocks give six", seven, six},
      {"no pads: two characters lost at each cut", "<title>Hello<body>World<title>xyTwo!!<body>xyBody", {{"l", "r"}, {"Two", "Body"}}},
      {"empty title and body", "<title>\r\n\r\n<body>\r\n", {{"", ""}}},
      {"a block too short for its pads is skipped", "<title>x<body>" + Block("C", "D"), {{"C", "D\r\n"}}},
      {"a body too short at the end", Block("A", "B") + "<title>\r\nC\r\n<body>", {{"A", "B"}}},
      {"body before title", "<body>\r\nB\r\n<title>\r\nA\r\n", {}},
      {"no body", "<title>\r\nA\r\n", {}},
      {"no tags", "just text", {}},
      {"empty", "", {}},
  };
  for (const auto& c : kCases) EXPECT_EQ(Parse(c.m_strText), c.m_Expected) << c.m_szName;
}

}  // namespace
