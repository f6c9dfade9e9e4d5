/*
 * Checks the tab-separated text table: how Parse splits text into lines and cells, how SetCell
 * grows the table and how the typed getters read a cell. Many parsing checks go through Parsed,
 * which fills a new table and hands it to Cells, so an expectation is a plain list of lines. In
 * the texts a CR ends a line, a TAB ends a cell and an LF is dropped wherever it stands.
 */
#include "game/data/CExcelTextTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::vector<std::string>>;

// Every stored cell, line by line, as the table's own getters give them.
Lines Cells(const CExcelTextTable& table) {
  Lines lines(table.GetMaxLn());
  for (int line = 0; line < table.GetMaxLn(); ++line) {
    for (int column = 0; column < table.GetMaxCol(); ++column) {
      // Each line is read out to the widest column, so a short line picks up empty cells; the
      // trimming below drops them again. An empty cell in the middle stays, but one stored at the
      // end looks the same as none.
      lines[line].push_back(table.GetCell(line, column));
    }
    while (!lines[line].empty() && lines[line].back().empty()) lines[line].pop_back();
  }
  return lines;
}

Lines Parsed(const std::string& text, int firstLine = -1, int lastLine = -1) {
  CExcelTextTable table(1, 1);
  // EXPECT rather than ASSERT, since a fatal assertion needs a function that returns void.
  EXPECT_TRUE(table.Parse(text, firstLine, lastLine));
  EXPECT_EQ(table.GetNumLines(), table.GetMaxLn());
  return Cells(table);
}

}  // namespace

// A line whose first character is a hash is left out, and LF bytes before that hash do not hide
// it, while a TAB does. In the row with LF bytes inside the cells, the first line comes down to 12
// and an empty cell, and the second to #3, a comment.
TEST(CExcelTextTable, ParsesLinesAndCells) {
  const struct {
    const char* name;
    std::string text;
    Lines lines;
  } cases[] = {
      {"CR LF line ends", "a\tb\r\nc\r\n", {{"a", "b"}, {"c"}}},
      {"CR line ends", "a\tb\rc\r", {{"a", "b"}, {"c"}}},
      {"LF alone joins lines", "a\nb\r", {{"ab"}}},
      {"LF only text is one line", "x\ny\nz\n", {{"xyz"}}},
      {"comment line takes no number", "#id\tname\r\n1\tx\r\n", {{"1", "x"}}},
      {"comment after LF", "\n#id\r\n1\r\n", {{"1"}}},
      {"leading TAB is no comment", "\t#x\r\n", {{"", "#x"}}},
      {"hash in a later cell", "1\t#x\r\n", {{"1", "#x"}}},
      {"empty line is a line", "1\r\n\r\n2\r\n", {{"1"}, {}, {"2"}}},
      {"last line without CR", "1\r\n2\t3", {{"1"}, {"2", "3"}}},
      {"empty middle cell", "1\t\t3", {{"1", "", "3"}}},
      {"empty last cell adds nothing", "1\t2\t", {{"1", "2"}}},
      {"last line comment", "1\r\n#x\ty", {{"1"}}},
      {"last line single comment cell", "1\r\n#x", {{"1"}}},
      {"LF beside delimiters in one word", "1234567\n\t8\n\r\n\n9\n", {{"1234567", "8"}, {"9"}}},
      {"LF bytes at a cell's start and inside it", "\n\n1\n2\t\n\n\r\n\n#\n3\r", {{"12"}}},
      {"empty text", "", {}},
      {"only CR LF", "\r\n", {{}}},
      {"GBK bytes pass unchanged", "\xC4\xE3\t\xBA\xC3\r\n", {{"\xC4\xE3", "\xBA\xC3"}}},
      {"other control bytes stay", "a\x01\x0B\x0C\x0E\x1F\tb\r\n", {{"a\x01\x0B\x0C\x0E\x1F", "b"}}},
      {"long cells", "0123456789abcdefg\t0123456789\x0E\n\x0D\xFF\xFE\xFD\xFC\xFB\xFA\xF9\xF8\t",
       {{"0123456789abcdefg", "0123456789\x0E"}, {"\xFF\xFE\xFD\xFC\xFB\xFA\xF9\xF8"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Parsed(c.text), c.lines) << c.name;
}

TEST(CExcelTextTable, CountsLinesAndColumns) {
  CExcelTextTable table(1, 1);
  ASSERT_TRUE(table.Parse("a\tb\r\nc\r\n", -1, -1));
  EXPECT_EQ(table.GetMaxLn(), 2);
  EXPECT_EQ(table.GetMaxCol(), 2);
  // The second line has one cell, so column 1 is beyond it; that and the positions outside the
  // table read as an empty string, not as null.
  EXPECT_STREQ(table.GetCell(1, 1), "");
  EXPECT_STREQ(table.GetCell(-1, 0), "");
  EXPECT_STREQ(table.GetCell(0, -1), "");
  EXPECT_STREQ(table.GetCell(2, 0), "");

  // A second parse appends; Clear empties and keeps working.
  ASSERT_TRUE(table.Parse("d\r\n", -1, -1));
  EXPECT_EQ(Cells(table), (Lines{{"a", "b"}, {"c"}, {"d"}}));
  table.Clear();
  EXPECT_EQ(table.GetMaxLn(), 0);
  EXPECT_EQ(table.GetMaxCol(), 0);
  EXPECT_EQ(table.GetNumLines(), 0);
}

TEST(CExcelTextTable, LineBoundsSkipAndStop) {
  const std::string text = "#h\r\n1\r\n2\r\n3\r\n";
  EXPECT_EQ(Parsed(text, 1, -1), (Lines{{"1"}, {"2"}, {"3"}}));  // the comment line counts
  EXPECT_EQ(Parsed(text, 2, -1), (Lines{{"2"}, {"3"}}));
  EXPECT_EQ(Parsed(text, -1, 0), Lines{});  // only the comment line
  EXPECT_EQ(Parsed(text, -1, 1), (Lines{{"1"}}));
  EXPECT_EQ(Parsed("1\r\n2\r\n", -1, 0), (Lines{{"1"}}));
  EXPECT_EQ(Parsed(text, 1, 2), (Lines{{"1"}, {"2"}}));
  EXPECT_EQ(Parsed("#x\r\n1\r\n", 1, -1), (Lines{{"1"}}));  // a skipped line is no comment test
  EXPECT_EQ(Parsed("1\r\n#x\r\n2\r\n", -1, -1), (Lines{{"1"}, {"2"}}));

  CExcelTextTable table(1, 1);
  table.SetCell(0, 0, "kept");
  // A first line beyond the last is an error, and the table keeps its cell.
  EXPECT_FALSE(table.Parse(text, 2, 1));
  EXPECT_EQ(Cells(table), (Lines{{"kept"}}));
}

TEST(CExcelTextTable, CutsOverlongCellsOnACharacterBoundary) {
  const std::string ascii(600, 'a');
  // A cell keeps at most 511 bytes; the rest up to the TAB is dropped and the next cell starts as
  // usual.
  EXPECT_EQ(Parsed(ascii + "\tb\r\n"), (Lines{{std::string(511, 'a'), "b"}}));
  EXPECT_EQ(Parsed(std::string(511, 'c')), (Lines{{std::string(511, 'c')}}));

  // 510 ASCII bytes then GBK characters: the character over byte 511 goes whole.
  std::string gbk(510, 'x');
  // Bytes 511 and 512 form the first of these characters. Keeping 511 bytes would split it, so 510
  // remain.
  for (int i = 0; i < 10; ++i) gbk += "\xC4\xE3";
  EXPECT_EQ(Parsed(gbk + "\r\n"), (Lines{{std::string(510, 'x')}}));
  // UTF-8 text keeps its whole characters (three bytes each: 170 of them fit).
  std::string utf8;
  for (int i = 0; i < 200; ++i) utf8 += "\xE4\xBD\xA0";
  const Lines cut = Parsed(utf8);
  ASSERT_EQ(cut.size(), 1u);
  // 170 characters of three bytes make 510; one more would end at byte 513.
  EXPECT_EQ(cut[0][0], utf8.substr(0, 510));
}

TEST(CExcelTextTable, SetCellGrowsLinesAndCells) {
  CExcelTextTable table(1, 1);
  EXPECT_FALSE(table.SetCell(-1, 0, "x"));
  EXPECT_FALSE(table.SetCell(0, -1, "x"));
  EXPECT_FALSE(table.SetCell(0, 0, nullptr));
  EXPECT_EQ(table.GetMaxLn(), 0);
  EXPECT_TRUE(table.SetCell(2, 3, "z"));
  EXPECT_EQ(table.GetMaxLn(), 3);
  EXPECT_EQ(table.GetMaxCol(), 4);
  EXPECT_EQ(table.GetNumLines(), 3);
  EXPECT_STREQ(table.GetCell(2, 3), "z");
  EXPECT_STREQ(table.GetCell(2, 0), "");

  // An earlier line grows without touching the lines after it.
  CExcelTextTable parsed(1, 1);
  ASSERT_TRUE(parsed.Parse("a\tb\r\nc\r\n", -1, -1));
  EXPECT_TRUE(parsed.SetCell(0, 3, "d"));
  EXPECT_TRUE(parsed.SetCell(1, 0, "e"));
  // The first line grows from two cells to four, with an empty one in the gap at column 2, while
  // the second only has its c replaced.
  EXPECT_EQ(Cells(parsed), (Lines{{"a", "b", "", "d"}, {"e"}}));

  // Hints make lines at once; a parse cuts the unused ones again.
  CExcelTextTable hinted(8, 4);
  ASSERT_TRUE(hinted.Parse("a\tb\r\n", -1, -1));
  EXPECT_EQ(hinted.GetNumLines(), 1);
  EXPECT_EQ(hinted.GetMaxCol(), 2);
}

// Every float cell reads bit for bit what atof gives, whatever the spelling.
TEST(CExcelTextTable, FloatsReadAsAtofReadsThem) {
  const char* const texts[] = {"0.1",     "-2.675",  "1e",    "1e+5x",     "+-1",  "-+1",    ".5",
                               "5.",      ".",       "-0",    " \v\f+3.25e2z", "inf",  "-Infinity",
                               "nan",     "nan(12)", "1e400", "-1e400",    "1e-400", "1e-40", "0x1p3",
                               "-0X1A",   "+0x10",   "0x",    "123456789012345678901234567890",
                               "3.14159265358979323846264338327950288",
                               // Around the limits of the short decimals read without from_chars:
                               // 15 and 16 significant digits, 22 and 23 decimals, leading zeros.
                               "-.5", "123456789012345", "1234567890123456", "999999999999999.5",
                               "0.0000000000000000000001", "0.00000000000000000000001", "000000000000000000000012.75",
                               "16777217", "0.30000000000000004", "2.5e1", "-7.25x"};
  std::string line;
  // Each spelling becomes a cell of one line, so a column number is also an index into texts.
  for (const char* text : texts) line += std::string(text) + "\t";
  CExcelTextTable table(1, 1);
  ASSERT_TRUE(table.Parse(line, -1, -1));
  for (int column = 0; column < static_cast<int>(std::size(texts)); ++column) {
    float read = 0;
    table.GetFloat(0, column, &read, 0.25f);
    const float expected = static_cast<float>(std::atof(texts[column]));
    // Compared as bytes, because == would call 0 and -0 equal and a NaN unequal to itself.
    EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << texts[column] << " read " << read;
  }
}

TEST(CExcelTextTable, TypedReadersConvertOrFallBack) {
  CExcelTextTable table(1, 1);
  // Column 7 is empty and the line ends at column 11; both that cell and column 20 must give the
  // defaults.
  ASSERT_TRUE(table.Parse(
      "12abc\tabc\t \t-1\t300\t70000\t2.5\t\t99999999999\t-99999999999\t  +7\t0x1F\r\n", -1, -1));
  // Narrow readers keep the low bits: 300 - 256 = 44, 70000 - 65536 = 4464, and 4464 leaves 112 in
  // its low byte. For -99999999999 they match the saturated unsigned value, all bits set, whereas
  // the low bits of INT32_MIN would be 0.
  const struct {
    int column;
    int32_t asInt;
    uint32_t asULong;
    uint8_t asUChar;
    uint16_t asUShort;
    float asFloat;
  } cases[] = {
      {0, 12, 12, 12, 12, 12.0f},                                   // stops at the first non-digit
      {1, 0, 0, 0, 0, 0.0f},                                        // no number
      {2, 0, 0, 0, 0, 0.0f},                                        // a blank is not empty
      {3, -1, 4294967295u, 255, 65535, -1.0f},                      // -1: all bits set
      {4, 300, 300, 44, 300, 300.0f},                               // low 8 bits
      {5, 70000, 70000, 112, 4464, 70000.0f},                       // low 16 bits
      {6, 2, 2, 2, 2, 2.5f},
      {7, -5, 7u, 9, 11, 0.25f},                                    // empty: the defaults
      {8, INT32_MAX, UINT32_MAX, 255, 65535, 99999999999.0f},       // saturates
      {9, INT32_MIN, UINT32_MAX, 255, 65535, -99999999999.0f},
      {10, 7, 7, 7, 7, 7.0f},                                       // blanks and a plus sign
      {11, 0, 0, 0, 0, 31.0f},                                      // decimal only (atof reads hex)
      {20, -5, 7u, 9, 11, 0.25f},                                   // beyond the line: the defaults
  };
  for (const auto& c : cases) {
    // The starting values differ from the defaults passed below, so a getter that leaves its
    // output untouched shows up at the empty cells.
    int32_t i = 0;
    uint32_t u = 0;
    uint8_t b = 0;
    uint16_t s = 0;
    float f = 0;
    table.GetInt(0, c.column, &i, -5);
    table.GetULong(0, c.column, &u, 7);
    table.GetUChar(0, c.column, &b, 9);
    table.GetUShort(0, c.column, &s, 11);
    table.GetFloat(0, c.column, &f, 0.25f);
    EXPECT_EQ(i, c.asInt) << c.column;
    EXPECT_EQ(u, c.asULong) << c.column;
    EXPECT_EQ(b, c.asUChar) << c.column;
    EXPECT_EQ(s, c.asUShort) << c.column;
    EXPECT_FLOAT_EQ(f, c.asFloat) << c.column;
  }
  int32_t i = 0;
  table.GetInt(5, 0, &i, 42);
  EXPECT_EQ(i, 42);

  std::string text = "old";
  table.GetString(0, 1, &text, "d");
  EXPECT_EQ(text, "abc");
  table.GetString(0, 7, &text, "d");
  EXPECT_EQ(text, "d");
  // A null default stands for an empty string; the earlier d must be overwritten.
  table.GetString(0, 7, &text, nullptr);
  EXPECT_EQ(text, "");
}
