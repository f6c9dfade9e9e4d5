/*
 * Runs the input rules for accounts, passwords, phone numbers and e-mail addresses, and the
 * stricter rules for values placed in an address, over accepted and refused samples.
 */
#include "account_kit/VelnorValidateUtil.h"

#include <gtest/gtest.h>

namespace {

TEST(VelnorValidateUtil, InputRules) {
  // The samples sit on both sides of each limit. An account needs four characters (ab_1 passes,
  // abc fails) and no capitals; a password needs six and no space. The last part of an e-mail
  // address passes with two or four letters but fails with one or seven.
  struct {
    bool (*rule)(const std::string&);
    const char* text;
    bool accepted;
  } const cases[] = {
      {VelnorValidateUtil::isAccountRight, "abc_1", true},
      {VelnorValidateUtil::isAccountRight, "ab_1", true},
      {VelnorValidateUtil::isAccountRight, "abc", false},
      {VelnorValidateUtil::isAccountRight, "Abcd", false},
      {VelnorValidateUtil::isAccountRight, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
      {VelnorValidateUtil::validatePassword, "aB3_xZ", true},
      {VelnorValidateUtil::validatePassword, "aB3_x", false},
      {VelnorValidateUtil::validatePassword, "aB3 xZ9", false},
      {VelnorValidateUtil::isMobileNumber, "13812345678", true},
      {VelnorValidateUtil::isMobileNumber, "18912345678", true},
      {VelnorValidateUtil::isMobileNumber, "12012345678", false},
      {VelnorValidateUtil::isMobileNumber, "1381234567", false},
      {VelnorValidateUtil::isMobileNumber, "15412345678", false},
      {VelnorValidateUtil::isMobileNumber, "18112345678", false},
      {VelnorValidateUtil::isEmail, "p1@mail.test", true},
      {VelnorValidateUtil::isEmail, "a.b%c+d-e@x-y.example.cn", true},
      {VelnorValidateUtil::isEmail, "p1@mail.t", false},
      {VelnorValidateUtil::isEmail, "p1@mail.technic", false},
      {VelnorValidateUtil::isEmail, "p1mail.test", false},
      {VelnorValidateUtil::isEmail, "@mail.test", false},
      {VelnorValidateUtil::isEmail, "p1@.test", false},
      {VelnorValidateUtil::validateAccountOrEmail, "p1@mail.test", true},
      {VelnorValidateUtil::validateAccountOrEmail, "player_01", true},
      {VelnorValidateUtil::validateAccountOrEmail, "Player", false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.rule(c.text), c.accepted) << c.text;
}

// Values that would add a path segment, a parameter or an escape to an
// address are refused.
TEST(VelnorValidateUtil, AddressValues) {
  // The empty string is refused too, since it would leave a field of the address blank.
  for (const char* bad : {"", "a/b", "a?b", "a&b=c", "a#b", "a%2Fb", "a b", "a\nb", "名字"})
    EXPECT_FALSE(VelnorValidateUtil::isAddressValue(bad)) << bad;
  for (const char* good : {"player_01", "p1@mail.test", "1.2.0", "a-b~c+d"})
    EXPECT_TRUE(VelnorValidateUtil::isAddressValue(good)) << good;
  EXPECT_TRUE(VelnorValidateUtil::isDigits("123456"));
  EXPECT_FALSE(VelnorValidateUtil::isDigits("12a456"));
  // isEmail accepts a % in the local part, but in an address it would begin an escape, so this
  // rule is stricter.
  EXPECT_FALSE(VelnorValidateUtil::isEmailValue("a%b@mail.test"));
  // Built by count: 65 characters are too many for an account.
  EXPECT_FALSE(VelnorValidateUtil::isAccountValue(std::string(65, 'a')));
}

}  // namespace
