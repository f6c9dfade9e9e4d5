// The kit's log, its debug lines on, over a whole sign-in: handshake, login,
// recovery with a text-message code and reset, password change. None of its
// lines holds a password, code, key or token.
#include <gtest/gtest.h>

#include "account_kit/screens/VelnorChangePasswordController.h"
#include "account_kit/screens/VelnorFindController.h"
#include "account_kit/screens/VelnorLogin2Controller.h"
#include "account_kit/screens/VelnorResetPasswordController.h"
#include "account_kit/screens/tests/ScreenFixture.h"

namespace {

using ScreenLog = ScreenFixture;

// The secrets of the run are gathered along the way and then searched for in everything written to
// standard output.
TEST_F(ScreenLog, NoSecretReachesTheLog) {
  // Capturing starts before the first screen exists, so the lines of its handshake are included.
  testing::internal::CaptureStdout();
  auto login = std::make_shared<VelnorLogin2Controller>();
  auto stack = Show(login);
  ASSERT_TRUE(PumpUntil([&] { return !login->isRequesting; }));
  login->nameTF.text = "player_01";
  login->passwordTF.text = "Secret_88";
  login->loginAction();
  ASSERT_TRUE(PumpUntil([&] { return !m_game.logins.empty(); }));
  const std::string token = m_game.logins[0].token;

  login->findAction();
  auto* find = dynamic_cast<VelnorFindController*>(stack->topViewController());
  ASSERT_NE(find, nullptr);
  find->accountTF.text = "player_01";
  find->phoneTF.text = "13812345678";
  find->valicodeAction();
  ASSERT_TRUE(PumpUntil([&] { return !find->isRequesting; }));
  find->valicodeTF.text = "123456";
  find->commitAction();
  ASSERT_TRUE(PumpUntil([&] { return dynamic_cast<VelnorResetPasswordController*>(stack->topViewController()); }));
  auto* reset = static_cast<VelnorResetPasswordController*>(stack->topViewController());
  // Copied now, because this page leaves the stack once the reset succeeds.
  const std::string passCode = reset->passValidateCode;
  reset->passwordTF.text = reset->password2TF.text = "Newer_77";
  reset->okAction();
  ASSERT_TRUE(PumpUntil([&] { return stack->topViewController() == login.get(); }));

  login->passwordTF.text = "Newer_77";
  login->loginAction();
  ASSERT_TRUE(PumpUntil([&] { return m_game.logins.size() == 2; }));
  auto change = std::make_shared<VelnorChangePasswordController>();
  stack->pushViewController(change, true);
  change->oldPasswordTF.text = "Newer_77";
  change->mynewPasswordTF.text = "Better_99";
  change->changePasswordAction();
  ASSERT_TRUE(PumpUntil([&] { return !change->isRequesting; }));
  // Lines from work still under way must be written before the capture ends, or they would escape
  // the search.
  Settle();
  const std::string log = testing::internal::GetCapturedStdout();

  // With the debug lines off, the searches below would pass without having tested anything.
  EXPECT_NE(log.find("actionType=1"), std::string::npos);  // the log was on
  const std::string secrets[] = {"Secret_88", "Newer_77", "Better_99", "123456", passCode, token,
                                 m_game.logins[1].token, m_server.LastSecretKey()};
  for (const std::string& secret : secrets) {
    // An empty string is found at position 0 of any text, so it would look like a leak; stopping
    // here shows instead that the run failed to produce that secret.
    ASSERT_FALSE(secret.empty());
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
  }
}

}  // namespace
