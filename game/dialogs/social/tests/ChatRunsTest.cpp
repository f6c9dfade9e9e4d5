#include "game/dialogs/social/ChatRuns.h"

#include <gtest/gtest.h>

#include <array>

#include "game/dialogs/social/StringReplaceAll.h"

namespace {

// Runs written as "text" or "#n" for emoticon n.
std::vector<std::string> Runs(const std::string& text) {
  std::vector<std::string> runs;
  for (const SChatInfo& run : CutChatRuns(text)) {
    runs.push_back(run.m_bExpression ? "#" + std::to_string(run.m_nExpression) : run.m_strText);
  }
  return runs;
}

// Tokens written as "text" or "@id" for a link.
std::vector<std::string> Tokens(const std::string& run) {
  std::vector<std::string> tokens;
  for (const SChatToken& token : SplitLinkTokens(run)) {
    tokens.push_back(token.m_bLink ? "@" + std::to_string(token.m_nLinkID) : token.m_strText);
  }
  return tokens;
}

TEST(ChatRunsTest, CutsTextAndEmoticons) {
  const struct {
    const char* text;
    std::vector<std::string> runs;
  } cases[] = {
      {"hello", {"hello"}},
      {"a/12>b", {"a", "#12", "b"}},
      {"/>", {"#0"}},
      {"/23>", {"#23"}},
      {"ab/3>cd/0>", {"ab", "#3", "cd", "#0"}},
      {"a/b>c", {"a/b", "c"}},
      {"a>b", {"a>", "b"}},
      {"x/1/2>y", {"x/1", "#2", "y"}},
      // Any number is a face, the picture or not; one beyond an int names
      // the largest.
      {"/24>", {"#24"}},
      {"a/99999999999>b", {"a", "#2147483647", "b"}},
      {"/-1>", {"/-1"}},
      {"", {}},
      {">>", {">", ">"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Runs(c.text), c.runs) << c.text;
}

TEST(ChatRunsTest, SplitsLinkTokensFromPlainText) {
  const struct {
    const char* run;
    std::vector<std::string> tokens;
  } cases[] = {
      {"hello", {"hello"}},
      {"A:[sword]{~3*}", {"A:", "@3"}},
      {"[a]{~0*}[b]{~1*}!", {"@0", "@1", "!"}},
      {"x[a]{~12*}y", {"x", "@12", "y"}},
      // A "}" that closes no token leaves its text shown.
      {"a}b", {"a}b"}},
      {"[ab]{*}c", {"[ab]{*}c"}},
      {"[a]{~}", {"[a]{~}"}},
      // The id is read as atoi reads it; one too large for an int leaves
      // the text shown.
      {"[ab]{~12a*}", {"@12"}},
      {"[ab]{~1x*}", {"@1"}},
      {"[ab]{~x*}", {"@0"}},
      {"x[ab]{~*}", {"x", "@0"}},
      {"[ab]{~ +7*}", {"@7"}},
      {"[ab]{~-3*}", {"@-3"}},
      {"[ab]{~2147483647*}", {"@2147483647"}},
      {"[ab]{~99999999999*}", {"[ab]{~99999999999*}"}},
      {"[ab]{~-99999999999*}", {"[ab]{~-99999999999*}"}},
      {"[ab]{~2147483648x*}", {"[ab]{~2147483648x*}"}},
      // The markers close a token in any order, as long as a '*' follows
      // the '~'; without one no number lies between them.
      {"[ab{]~1*}", {"@1"}},
      {"[~5*]{ab}", {"@5"}},
      {"[ab]~{1*}", {"@0"}},
      {"[*ab]{~2*}", {"@2"}},
      {"[a*~{]xx}", {"[a*~{]xx}"}},
      {"[ab]{*~1}", {"[ab]{*~1}"}},
      {"[ab{~1*}", {"[ab{~1*}"}},
      {"[ab]~1*}", {"[ab]~1*}"}},
      {"x]{~1*}[y", {"x]{~1*}[y"}},
      // Only the last '[' before the '}' opens the token.
      {"[[ab]{~4*}", {"[", "@4"}},
      // A link's name may hold a '~' (or "~3*"): the number is the marker's,
      // after the last '~' that a '*' follows.
      {"[a~b]{~5*}", {"@5"}},
      {"[a~3*]{~5*}", {"@5"}},
      {"[hi~]{~12*}", {"@12"}},
      {"x[~~]{~7*}y", {"x", "@7", "y"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Tokens(c.run), c.tokens) << c.run;
}

TEST(ChatRunsTest, LinkColoursByTypeAndRowColourOtherwise) {
  const gx::_gxColor3B row{1, 2, 3};
  const struct {
    int type;
    gx::_gxColor3B colour;
  } cases[] = {{1, {158, 185, 183}}, {2, {0, 224, 42}},  {3, {0, 222, 255}}, {4, {232, 1, 242}},
               {5, {255, 128, 0}},   {6, {255, 255, 38}}, {0, row},          {7, row}, {-1, row}};
  for (const auto& c : cases) {
    const gx::_gxColor3B colour = LinkColour(c.type, row);
    EXPECT_EQ(colour.r, c.colour.r) << c.type;
    EXPECT_EQ(colour.g, c.colour.g) << c.type;
    EXPECT_EQ(colour.b, c.colour.b) << c.type;
  }
}

// Every occurrence is replaced, and the scan goes on after each inserted
// text, so a replacement that holds the pattern ends.
TEST(ChatRunsTest, StringReplaceAllScansOnAfterEachReplacement) {
  // text, from, to, result
  const std::array<std::string, 4> cases[] = {
      {"a<b<", "<", "[", "a[b["}, {"<<", "<", "<<", "<<<<"}, {"aaa", "aa", "b", "ba"},
      {"abc", "", "x", "abc"},    {"", "a", "b", ""},
  };
  for (const auto& [text, from, to, result] : cases) {
    std::string replaced = text;
    StringReplaceAll(replaced, from, to);
    EXPECT_EQ(replaced, result) << text << " " << from;
  }
}

TEST(ChatRunsTest, OnlyAWholeLinkIsFramedInBrackets) {
  const struct {
    int type;
    const char* label;
  } cases[] = {{SExpressionInfo::kLink, "[a[b]]"},
               {SExpressionInfo::kFirstPiece, "a[b]"},
               {SExpressionInfo::kContinuation, "a[b]"}};
  for (const auto& c : cases) {
    SExpressionInfo link;
    link.m_nType = c.type;
    link.m_strText = "a<b>";
    EXPECT_EQ(LinkLabel(link), c.label) << c.type;
  }
}

}  // namespace
