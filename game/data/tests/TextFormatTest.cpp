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
