/*
 * Checks how CutChatLineSegments divides a chat line at each ">". Digits, or nothing, between the
 * last "/" and the ">" make an emoticon, preceded by a text segment that may be empty; other text
 * keeps its ">" and ends there.
 */
#include "game/dialogs/missions/ChatLineSegments.h"

#include <gtest/gtest.h>

namespace {

// Segments written as "text" or "#n" for emoticon n.
std::vector<std::string> Segments(const std::string& text) {
  std::vector<std::string> out;
  for (const SChatInfo& segment : CutChatLineSegments(text)) {
    // A text segment "#12" would look like emoticon 12 here, so the cases keep "#" out of their
    // text.
    out.push_back(segment.m_bExpression ? "#" + std::to_string(segment.m_nExpression) : segment.m_strText);
  }
  return out;
}

TEST(ChatLineSegmentsTest, CutsTextAndEmoticons) {
  const std::string thirtyDigits = "/123456789012345678901234567890>";
  const struct {
    std::string text;
    std::vector<std::string> segments;
  } cases[] = {
      {"a/12>b", {"a", "#12", "b"}},
      {"a/x>b", {"a/x>", "b"}},
      {"a>b", {"a>", "b"}},
      {"/>", {"", "#0"}},
      {"a" + thirtyDigits + "b", {"a", "#999999999", "b"}},  // past every face, without overflow
      {"/24>/023>", {"", "#24", "", "#23"}},
      {"/0001>", {"", "#1"}},
      {"x/y/3>z>", {"x/y", "#3", "z>"}},  // the last "/" counts
      {"", {}},
      {"plain", {"plain"}},
      {"你/5>好", {"你", "#5", "好"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Segments(c.text), c.segments) << c.text;
}

}  // namespace
