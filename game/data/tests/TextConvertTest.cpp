/*
 * Checks the conversions between GBK or GB18030, UTF-8 and packed UCS-2, along with the UTF-8 test
 * and the hex reader. The string conversions are all or nothing: bad input or a result above 9,999
 * bytes gives an empty string and a line on standard output. As an empty result can also come from
 * empty input, the tests read that output through Logged to tell failure from success.
 */
#include "game/data/TextConvert.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kNiHaoGbk = "\xC4\xE3\xBA\xC3";        // 你好
const std::string kNiHaoUtf8 = "\xE4\xBD\xA0\xE5\xA5\xBD";

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Runs a conversion and returns its result with the log it wrote.
template <class Convert>
auto Logged(Convert convert, std::string& log) {
  // The capture has to start before the conversion and be read after it. The result is kept in a
  // variable for that reason, and log is replaced, not added to.
  testing::internal::CaptureStdout();
  auto result = convert();
  log = testing::internal::GetCapturedStdout();
  return result;
}

}  // namespace

TEST(TextConvert, RoundTripsBetweenGbkAndUtf8) {
  // The last case sits exactly on the size limit: 1,666 pairs of 6 UTF-8 bytes make 9,996, and one
  // more 3-byte character makes 9,999.
  const struct {
    const char* name;
    std::string gbk;
    std::string utf8;
  } cases[] = {
      {"empty", "", ""},
      {"ASCII", "Lv.10 ok", "Lv.10 ok"},
      {"two-byte characters", kNiHaoGbk, kNiHaoUtf8},
      {"mixed", "a" + kNiHaoGbk + "1", "a" + kNiHaoUtf8 + "1"},
      {"four-byte GB18030", "\x94\x39\xFC\x36", "\xF0\x9F\x98\x80"},
      {"9,999 bytes of UTF-8", Repeat(kNiHaoGbk, 1666) + "\xC4\xE3", Repeat(kNiHaoUtf8, 1666) + "\xE4\xBD\xA0"},
  };
  for (const auto& c : cases) {
    std::string log;
    EXPECT_EQ(Logged([&] { return GB18030ToUTF8(c.gbk); }, log), c.utf8) << c.name;
    EXPECT_EQ(Logged([&] { return UTF8ToGB18030(c.utf8); }, log), c.gbk) << c.name;
    EXPECT_EQ(log, "") << c.name;
  }
}

TEST(TextConvert, IsUTF8TellsWellFormedTextFromGbk) {
  // GBK text fails on the byte pattern: C4 announces a two-byte sequence, but E3 is no
  // continuation byte. B6 is a continuation byte and cannot start a character at all.
  const struct {
    std::string text;
    bool utf8;
  } cases[] = {
      {"", true},
      {"Lv.10 ok", true},
      {kNiHaoUtf8, true},
      {"\xC3\xA9\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", true},  // é, U+1F600, U+10FFFF
      {kNiHaoGbk, false},
      {"\xB6\xFE\xB7\xFE", false},  // 二服 in GBK
      {"\xE4\xBD", false},            // cut short
      {"\xC0\xAF", false},            // overlong
      {"\xE0\x9F\xBF", false},       // overlong
      {"\xED\xA0\x80", false},       // a surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xBF", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsUTF8(c.text), c.utf8) << c.text;
}

TEST(TextConvert, ABadOrCutSequenceEmptiesTheWholeResult) {
  // Valid text before the fault is lost too: "abc" followed by a lone lead byte gives "", not
  // "abc". The two size cases come to 10,000 bytes, one above the limit.
  const struct {
    const char* name;
    std::string (*convert)(const std::string&);
    std::string input;
  } cases[] = {
      {"GBK cut after a lead byte", GB18030ToUTF8, "abc\xC4"},
      {"GBK four-byte cut", GB18030ToUTF8, "\x94\x39\xFC"},
      {"GBK invalid trail", GB18030ToUTF8, "\xC4\x20\xBA\xC3"},
      {"UTF-8 cut", UTF8ToGB18030, "ok\xE4\xBD"},
      {"UTF-8 invalid byte", UTF8ToGB18030, "ok\xFF"},
      {"UTF-8 lone continuation", UTF8ToGB18030, "\x80"},
      {"UTF-8 result over 9,999 bytes", GB18030ToUTF8, "a" + Repeat(kNiHaoGbk, 1666) + "\xC4\xE3"},
      {"GBK result over 9,999 bytes", UTF8ToGB18030, Repeat("ab", 5000)},
  };
  for (const auto& c : cases) {
    std::string log;
    EXPECT_EQ(Logged([&] { return c.convert(c.input); }, log), "") << c.name;
    EXPECT_EQ(log, "Gx: iconv error!\n") << c.name;
  }
}

TEST(TextConvert, CodeConvertReportsFailures) {
  char out[8];
  std::string log;
  // An unknown encoding name and a failed conversion both return -1; the logged text is what tells
  // them apart.
  EXPECT_EQ(Logged([&] { return CodeConvert("NO-SUCH-CODE", "UTF-8", "a", 1, out, sizeof out); }, log), -1);
  EXPECT_EQ(log, "Gx: iconv_open error!\n");
  // Seven bytes fit an eight-byte buffer; the eighth stays the terminating zero.
  EXPECT_EQ(CodeConvert("UTF-8", "GB18030", "1234567", 7, out, sizeof out), 0);
  EXPECT_STREQ(out, "1234567");
  EXPECT_EQ(Logged([&] { return CodeConvert("UTF-8", "GB18030", "12345678", 8, out, sizeof out); }, log), -1);
  EXPECT_EQ(log, "Gx: iconv error!\n");
}

TEST(TextConvert, WideTextPacksTwoUcs2UnitsPerCharacter) {
  // The first unit goes into the low half of the 32-bit wchar_t: U+4F60 is low and U+597D is high,
  // which makes 0x597D4F60.
  EXPECT_EQ(UTF8ToUCS2LE(kNiHaoUtf8), std::wstring(1, wchar_t(0x597D4F60)));
  EXPECT_EQ(GB2312ToUCS2LE(kNiHaoGbk), std::wstring(1, wchar_t(0x597D4F60)));
  // Three units do not fill two wide characters, so the upper half of the last one stays zero.
  const std::wstring abc = UTF8ToUCS2LE("abc");
  EXPECT_EQ(abc, (std::wstring{wchar_t(0x00620061), wchar_t(0x00000063)}));
  EXPECT_EQ(UCS2LEToGB2312(abc), "abc");
  // Again three units, an odd number: the zero padding must not come back as an extra character.
  EXPECT_EQ(UCS2LEToGB2312(GB2312ToUCS2LE("x" + kNiHaoGbk)), "x" + kNiHaoGbk);
  EXPECT_EQ(UTF8ToUCS2LE(""), L"");

  // A result holds at most 9,999 bytes: 4,999 UCS-2 units fit, the last
  // wide character holding one of them; 5,000 do not.
  EXPECT_EQ(UTF8ToUCS2LE(std::string(4998, 'a')).size(), 2499u);
  // 4,999 letters take 9,998 bytes: 2,499 full wide characters and one that is half filled, 2,500
  // together.
  const std::wstring longest = UTF8ToUCS2LE(std::string(4999, 'a'));
  ASSERT_EQ(longest.size(), 2500u);
  EXPECT_EQ(longest.back(), wchar_t(0x00000061));
  EXPECT_EQ(GB2312ToUCS2LE(std::string(4999, 'a')).size(), 2500u);
  std::string log;
  EXPECT_EQ(Logged([] { return UTF8ToUCS2LE(std::string(5000, 'a')); }, log), L"");
  EXPECT_EQ(Logged([] { return UTF8ToUCS2LE("\xF0\x9F\x98\x80"); }, log), L"");  // beyond UCS-2
  EXPECT_EQ(log, "Gx: iconv error!\n");
  EXPECT_EQ(Logged([] { return UCS2LEToGB2312(UTF8ToUCS2LE("\xE2\x82\xAC")); }, log), "");  // no euro in GB2312
  EXPECT_EQ(log, "Gx: iconv error!\n");
}

TEST(TextConvert, HexStringToIntReadsTheTrailingDigits) {
  // Digits are taken from the end until a character that is not a hex digit. "0x1f" stops at the x
  // and gives 31, "1G" stops at once and gives 0, and eight Fs wrap to -1 in a 32-bit int.
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"1A", 26}, {"ff", 255}, {"x1A", 26}, {"0x1f", 31}, {"1G", 0},
      {"", 0},    {"00FF00", 0xFF00}, {"FFFFFFFF", -1}, {"#aBc", 0xABC},
  };
  for (const auto& c : cases) EXPECT_EQ(HexStringToInt(c.text), c.value) << c.text;
}
