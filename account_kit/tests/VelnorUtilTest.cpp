// VelnorUtil's operations beside its stored values and request addresses.
#include "account_kit/VelnorUtil.h"

#include <gtest/gtest.h>

#include "account_kit/tests/KitServerFixture.h"

namespace {

using VelnorUtilOther = KitServerFixture;

TEST_F(VelnorUtilOther, NoResultCodeHasAText) {
  for (const int code : {0, 200, 417, -1}) EXPECT_EQ(VelnorUtil::getErrorInfoByCode(code), "") << code;
}

TEST_F(VelnorUtilOther, ColoursFromTheFirstSixHexadecimalCharacters) {
  const struct {
    const char* text;
    SVelnorColor colour;
  } cases[] = {
      {"FF8000", {1, 128 / 255.0f, 0, 1}},
      {"d1b77e", {209 / 255.0f, 183 / 255.0f, 126 / 255.0f, 1}},
      {"0000ffcc", {0, 0, 1, 1}},  // only six characters count
      {"1z00g0", {1 / 255.0f, 0, 0, 1}},  // a pair ends at its first character that is no digit
      {"ff", {1, 0, 0, 1}},  // what the text lacks reads as 0
      {"", {0, 0, 0, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(VelnorUtil::getColor(c.text), c.colour) << c.text;
}

// The plain request waits for its reply and logs its code and three of its
// fields, never the rest of the reply.
TEST_F(VelnorUtilOther, PlainRequestLogsTheCodeAndThreeFieldsOfTheReply) {
  m_server.Script("", {200, R"({"status":1,"accountname":"player_01","remark":"r7","token":"Tk_secret_9"})"});
  const struct {
    std::string url;
    const char* logged;
    bool fields;
  } cases[] = {
      {m_server.BaseUrl() + "plain", "Response Code: 200\n", true},
      {"http://127.0.0.1:1/plain", "Response Code: 0\n", false},  // nothing answers
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStdout();
    VelnorUtil::httpRequest(c.url);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    EXPECT_EQ(log.find("Http Response:") != std::string::npos, c.fields) << log;
    if (c.fields) EXPECT_NE(log.find("\nstatus=1, accountname=player_01, remark=r7"), std::string::npos) << log;
    EXPECT_EQ(log.find("Tk_secret_9"), std::string::npos) << log;
  }
}

}  // namespace
