#include "game/data/TextFormat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(FormatToBuffer, FormatsIntoOneSharedBuffer) {
  char* first = FormatToBuffer("Pak2Res_V%d", 121);
  EXPECT_STREQ(first, "Pak2Res_V121");
  char* second = FormatToBuffer("%s", "x");
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "x");  // the earlier text is gone
  EXPECT_EQ(FormatToString("gxAsync_Net_<%d>", 101), "gxAsync_Net_<101>");
}

TEST(FormatToBuffer, CutsLongTextAt1023Bytes) {
  const std::string text(2000, 'z');
  EXPECT_EQ(std::strlen(FormatToBuffer("%s", text.c_str())), 1023u);
  EXPECT_EQ(FormatToString("%s", text.c_str()), std::string(1023, 'z'));
}

TEST(FormatToBuffer, CutsOnACharacterBoundary) {
  // 1022 ASCII bytes, then a GBK character that the cut at 1023 would split.
  const std::string gbk = std::string(1022, 'a') + "\xC4\xE3" + "\xBA\xC3";
  EXPECT_EQ(FormatToString("%s", gbk.c_str()), std::string(1022, 'a'));
  // A GB18030 four-byte character is kept whole or dropped whole.
  const std::string fourBytes = std::string(1020, 'a') + "\x81\x30\x81\x30" + "b";
  EXPECT_EQ(FormatToString("%s", fourBytes.c_str()), std::string(1020, 'a'));
  // UTF-8: 341 three-byte characters fill 1023 bytes exactly, a 342nd is dropped.
  std::string utf8;
  for (int i = 0; i < 342; ++i) utf8 += "\xE4\xBD\xA0";
  EXPECT_EQ(std::strlen(FormatToBuffer("%s", utf8.c_str())), 1023u);
  EXPECT_EQ(FormatToString("b%s", utf8.c_str()), "b" + utf8.substr(0, 1020));
}

TEST(FormatToBuffer, MayTakeItsOwnBufferAsArgument) {
  char* name = FormatToBuffer("%s", "Lin");
  EXPECT_STREQ(FormatToBuffer("[%s]", name), "[Lin]");
}
