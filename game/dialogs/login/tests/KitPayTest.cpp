// A product's payment through the account kit: the page names the chosen
// server as the game area and the player and product in its remark.

#include <gtest/gtest.h>

#include <regex>

#include "game/dialogs/login/VnSDKBridge.h"
#include "game/dialogs/login/tests/KitPayPage.h"
#include "game/dialogs/login/tests/LoginFixture.h"

namespace {

using namespace logintest;

TEST_F(LoginTest, APaymentPageNamesTheChosenServerAndThePlayersProduct) {
  SKitPayPage page;
  VnSDK_PayProduct(7, 8888);
  ListServer(6000);
  VnSDK_PayProduct(4294967295u, 101);
  const std::string site = "https://pay.test/pay/toPayModel/964?";
  // The kit's signed-in account, if any, is the kit's own business here.
  std::vector<std::string> urls;
  for (const std::string& url : page.m_Urls) urls.push_back(std::regex_replace(url, std::regex("accounts=[^&]*&"), ""));
  EXPECT_EQ(urls, (std::vector<std::string>{site + "adCode=rw&remark=7_8888",
                                                   site + "areaId=1&adCode=rw&remark=4294967295_101"}))
      << "no server chosen, then server 1";
}

}  // namespace
