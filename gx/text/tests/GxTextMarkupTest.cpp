/*
 * Checks how marked-up text is recognised, stripped and split into records, before any measuring
 * or layout. The helpers reduce records to what a case compares: texts keeps the strings, words
 * adds the four colour channels, and splitWords runs the splitter in Words mode with kBase first.
 * The last test ties the two readings of a text together: splitting the markup and splitting the
 * stripped text must give the same words.
 */
#include "gx/text/GxTextMarkup.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using gx::GxTextRecord;
using gx::GxTextSplit;

constexpr gx::_gxColor3B kBase{10, 20, 30};

struct Word {
  std::string text;
  std::vector<int> colour;
  bool operator==(const Word&) const = default;
};

// Found by the test library through the namespace of Word, so a failed comparison prints the text
// and its channels as numbers.
std::ostream& operator<<(std::ostream& out, const Word& word) {
  out << '"' << word.text << "\" (";
  for (int c : word.colour) out << c << ' ';
  return out << ')';
}

std::vector<Word> words(const std::vector<GxTextRecord>& records) {
  std::vector<Word> out;
  for (const GxTextRecord& r : records) {
    // A break record's own text depends on its source ("[br]", LF or CR LF), so all of them are
    // compared as "<br>".
    out.push_back({r.lineBreak ? "<br>" : r.text,
                   {r.colour[0], r.colour[1], r.colour[2], r.colour[3]}});
  }
  return out;
}

std::vector<std::string> texts(const std::vector<GxTextRecord>& records) {
  std::vector<std::string> out;
  for (const GxTextRecord& r : records) out.push_back(r.lineBreak ? "<br>" : r.text);
  return out;
}

std::vector<Word> splitWords(const std::string& text) {
  return words(gx::gxSplitMarkup(text, GxTextSplit::Words, kBase));
}

const std::vector<int> kBaseColour{10, 20, 30, 255};
const std::vector<int> kRed{255, 0, 0, 255};

// A closing tag alone does not count as markup here, although the splitter and the stripper do
// read "[/" as a tag.
TEST(GxTextMarkup, MarkupTestLooksForTheThreeTagStarts) {
  const std::pair<const char*, bool> cases[] = {
      {"plain text", false}, {"[color=ff0000ff]a", true}, {"x[begin]", true},
      {"a[br]b", true},      {"[/color]", false},         {"[b", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(gx::gxHasMarkup(text), expected) << text;
}

// An opener must be complete to count: "[colo" stays as text, but "[/co" is already a closing tag.
// The indent tag takes seven bytes whatever the last one is, so "[beginx" swallows the x.
TEST(GxTextMarkup, StrippingKeepsTheTextAsDrawn) {
  const std::pair<std::string, std::string> cases[] = {
      {"[color=ff0000ff]red[/color] text", "red text"},
      {"[begin]x", "\xE3\x80\x80x"},
      {"a[br]b", "a\r\nb"},
      {"[x] and [", "[x] and ["},
      {"[colo", "[colo"},
      // Tags cut off by the end of the text are dropped up to the end.
      {"ab[color=ff", "ab"},
      {"ab[/co", "ab"},
      {"ab[beginx", "ab\xE3\x80\x80"},
      {"ab[br", "ab\r\n"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(gx::gxStripMarkup(text), expected) << text;
}

TEST(GxTextMarkup, ColourTagsColourTheirWords) {
  EXPECT_EQ(splitWords("[color=ff0000ff]red[/color] text"),
            (std::vector<Word>{{"red", kRed}, {" ", kBaseColour}, {"text", kBaseColour}}));
}

// Closing the inner tag pops green and brings red back, but "b" is still pending at that moment
// and must keep green, the colour being closed.
TEST(GxTextMarkup, NestedColoursComeBackInOrder) {
  const std::vector<int> green{0, 255, 0, 128};
  EXPECT_EQ(splitWords("[color=ff0000ff]a [color=00ff0080]b[/color] c[/color] d"),
            (std::vector<Word>{{"a", kRed},
                               {" ", kRed},
                               {"b", green},
                               {" ", kRed},
                               {"c", kRed},
                               {" ", kBaseColour},
                               {"d", kBaseColour}}));
}

// Each bad digit counts as 0, so "zz" gives 0 while "80" gives 128. The byte after "[color" is not
// checked, so a colon serves as well as an equals sign.
TEST(GxTextMarkup, ColourDigitsThatAreNotHexadecimalReadAsZero) {
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"[color=zz8040ff]w", {0, 128, 64, 255}},
      {"[color:AbCdEf12]w", {0xAB, 0xCD, 0xEF, 0x12}},
  };
  for (const auto& [text, colour] : cases) {
    EXPECT_EQ(splitWords(text), (std::vector<Word>{{"w", colour}})) << text;
  }
}

// With no colour open, a closing tag leaves the base colour in place but still ends the pending
// record, so "a" and "b" come out apart.
TEST(GxTextMarkup, UnmatchedClosingTagKeepsTheLabelColour) {
  EXPECT_EQ(splitWords("a[/color]b [/color][color=ff0000ff]c[/color][/color]d"),
            (std::vector<Word>{{"a", kBaseColour},
                               {"b", kBaseColour},
                               {" ", kBaseColour},
                               {"c", kRed},
                               {"d", kBaseColour}}));
}

TEST(GxTextMarkup, LineBreakTagIsARecordOfItsOwn) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      // Directly after letters the word ends there, as it does when drawn.
      {"ab[br]cd", {"ab", "<br>", "cd"}},
      {"\xE4\xB8\xAD[br]x", {"\xE4\xB8\xAD", "<br>", "x"}},
      {"a [br]x", {"a", " ", "<br>", "x"}},
      {"[color=ff0000ff]a[/color][br]x", {"a", "<br>", "x"}},
      // A newline in the text breaks the line too.
      {"ab\ncd\r\ne", {"ab", "<br>", "cd", "<br>", "e"}},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(texts(gx::gxSplitMarkup(text, GxTextSplit::Words, kBase)), expected) << text;
  }
}

// "[x" opens no tag, so it is text, and the "]" closes the word it belongs to. The lead byte E4
// announces three bytes; with two left, the record holds those two.
TEST(GxTextMarkup, WordsEndAtSpacesBracketsAndMultiByteCharacters) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"ab cd", {"ab", " ", "cd"}},
      {"[x]y", {"[x]", "y"}},
      {"a\xE4\xB8\xAD\xE6\x96\x87z", {"a", "\xE4\xB8\xAD", "\xE6\x96\x87", "z"}},
      {"[begin]ab", {"\xE3\x80\x80", "ab"}},
      // A character or a tag cut off by the end of the text ends there.
      {"a\xE4\xB8", {"a", "\xE4\xB8"}},
      {"w[color=ff80", {"w"}},
      {"w[/co", {"w"}},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(texts(gx::gxSplitMarkup(text, GxTextSplit::Words, kBase)), expected) << text;
  }
}

// The counter moves by bytes of text, and colour tags add nothing: "ab" starts at 0, the space at
// 2, the wide character at 3, "cd" at 6 after its three bytes, and the indent at 8. Kind is 3 for
// the three-byte characters and 1 for the rest.
TEST(GxTextMarkup, RecordsCarryKindAndPositionCounter) {
  const std::vector<GxTextRecord> records =
      gx::gxSplitMarkup("ab [color=ff0000ff]\xE4\xB8\xAD[/color]cd[begin]", GxTextSplit::Words,
                        kBase);
  ASSERT_EQ(records.size(), 5u);
  const std::pair<unsigned, int> expected[] = {{0, 1}, {2, 1}, {3, 3}, {6, 1}, {8, 3}};
  for (size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].start, expected[i].first) << i;
    EXPECT_EQ(records[i].kind, expected[i].second) << i;
  }
}

TEST(GxTextMarkup, CharacterSplittingGivesOneRecordPerCharacter) {
  EXPECT_EQ(texts(gx::gxSplitMarkup("[color=ff0000ff]ab[/color] \xE4\xB8\xAD[br]c",
                                    GxTextSplit::Characters, kBase)),
            (std::vector<std::string>{"a", "b", " ", "\xE4\xB8\xAD", "<br>", "c"}));
  const std::vector<GxTextRecord> records =
      gx::gxSplitMarkup("xyz", GxTextSplit::Characters, kBase);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].start, 2u);
}

// The words of the drawn text are the marked-up text's words with the joined
// records put back together: the layout of one is the layout of the other.
TEST(GxTextMarkup, JoinedRecordsMakeTheWordsOfTheDrawnText) {
  // In the second case "HP:", "100" and "/200" are three records, the last two joined, and
  // together they make the single word "HP:100/200" of the stripped text.
  const char* cases[] = {
      "[color=ff0000ff]red[/color] text",
      "HP:[color=ff0000ff]100[/color]/200",
      "a[color=ff0000ff][/color]b]c d",
      "xx[color=ff0000ff][\xE7\xA5\x9E\xE5\x85\xB5][/color]!",
      "ab[br]cd [br][br]\xE4\xB8\xAD[begin]ef",
      "[x [/color]y] \n z",
  };
  for (const char* text : cases) {
    std::vector<std::string> joined;
    for (const GxTextRecord& r : gx::gxSplitMarkup(text, GxTextSplit::Words, kBase)) {
      if (r.joined) {
        // Nothing precedes the first record, so it can't be joined; without this check back()
        // would be called on an empty vector.
        ASSERT_FALSE(joined.empty()) << text;
        joined.back() += r.text;
      } else {
        joined.push_back(r.lineBreak ? "<br>" : r.text);
      }
    }
    // Stripping turns "[br]" into CR LF, which the plain splitter must read as one break, not two,
    // for the lists to match.
    EXPECT_EQ(joined, texts(gx::gxSplitPlainText(gx::gxStripMarkup(text)))) << text;
  }
}

}  // namespace
