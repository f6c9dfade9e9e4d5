#include "gx/platform/GxLog.h"

#include <gtest/gtest.h>

#include <string>

TEST(GxLog, PrefixesAndEndsTheLine) {
  testing::internal::CaptureStdout();
  gx::GxLog("%d", 5);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gx: 5\n");
}

TEST(GxLog, CutsOverlongMessages) {
  const std::string longText(20000, 'x');
  testing::internal::CaptureStdout();
  gx::GxLog("%s", longText.c_str());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gx: " + std::string(16383, 'x') + "\n");
}
