/*
 * Pins down, character by character, the addresses VelnorUtil builds for the signed protocol,
 * quick registration, the payment page and the centre's configuration, and checks which values and
 * addresses it turns down. The fixture stores the keys, token and device identifier that go into
 * the addresses, while m_environment supplies what would otherwise vary between runs, such as the
 * network address and the draw. A refused value shows as an empty string plus a line on stdout,
 * which is why some tests capture the output.
 */
#include <gtest/gtest.h>

#include <functional>

#include "account_kit/VelnorKeychain.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/tests/KitFixture.h"

namespace {

// The first twelve hexadecimal digits return in action 14, in pairs and upper case: 5f0c7a52-3d1e
// becomes MAC=5F:0C:7A:52:3D:1E.
constexpr char kDevice[] = "5f0c7a52-3d1e-4b8a-9c6f-2e7d1b4a8c93";

// The values stored here are baked into the expected strings. The public key and the token can be
// read in the addresses, but the secret key shows only through the signatures, so changing it
// alters the last field of each row that carries PK4821.
class VelnorUtilUrls : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    VelnorUtil::setPublicKey("PK4821");
    VelnorUtil::setSecretKey("Sx8Kd2Lq7Vn4Hb9Tc3Mw6Yr1Pz5Gf0Ja");
    VelnorUtil::saveToken("T0k3nAbc");
    // Without this fixed identifier the MAC field of action 14, and with it that row's signature,
    // could not be written down in advance.
    VelnorKeychain("UUID", "").setObject(kDevice, VelnorKeychain::kValueData);
  }
};

// Every address of the signed protocol, byte for byte (clock at 1700000000 s).
TEST_F(VelnorUtilUrls, SignedAddresses) {
  // An expected address ends in game id, public key, time in milliseconds, remark and a signature
  // of 40 hexadecimal digits. Actions 0, 16 and 17 carry 0 in place of PK4821, because they are
  // signed with the application's key and not with the one a handshake hands out. Actions 10 to 13
  // put the stored token last among their parameters, so a change to saveToken above breaks
  // exactly those rows; action 17 gets its token as an argument.
  struct {
    int action;
    std::function<std::string()> build;
    const char* expected;
  } const cases[] = {
      {0, [] { return VelnorUtil::buildPhoneInitUrl(); },
       "http://kit.test/api/handshake/1.0/adverinfo=rw/964/0/1700000000000/0/"
       "a7b19597436169efab2e5d9df1d259f73db8ef0e"},
      {1, [] { return VelnorUtil::buildPhoneLoginUrl("player_01", "Secret_88"); },
       "http://kit.test/api/login/1.0/name=player_01&MD5=0EB260F4E218F9251DB369AE31C14A94&"
       "SHA1=bafb9bf4c8d40d3d374dae8a230c4ec1923bf424&adverinfo=rw/964/PK4821/1700000000000/0/"
       "ab1d0be380822a9c4c7ae3cca0be272c64d9027c"},
      {3, [] { return VelnorUtil::buildRegisterUrl(1, "player_01", "Secret_88", "123456"); },
       "http://kit.test/api/phoneregist/1.0/name=player_01&MD5=0EB260F4E218F9251DB369AE31C14A94&"
       "SHA1=bafb9bf4c8d40d3d374dae8a230c4ec1923bf424&type=1&phonevalidate=123456&adverinfo=rw/"
       "964/PK4821/1700000000000/0/e8eece2be9183f850bdc3dd5114ea7d8b508b332"},
      // Types 2 and 3 carry no code even when one is given.
      {4, [] { return VelnorUtil::buildRegisterUrl(2, "p1@mail.test", "Secret_88", "123456"); },
       "http://kit.test/api/phoneregist/1.0/name=p1@mail.test&MD5=0EB260F4E218F9251DB369AE31C14A94&"
       "SHA1=bafb9bf4c8d40d3d374dae8a230c4ec1923bf424&type=2&adverinfo=rw/964/PK4821/"
       "1700000000000/0/3b06f887a60d212b396cd658a093970937f9c44f"},
      {5, [] { return VelnorUtil::buildRegisterUrl(3, "player_01", "Secret_88", "123456"); },
       "http://kit.test/api/phoneregist/1.0/name=player_01&MD5=0EB260F4E218F9251DB369AE31C14A94&"
       "SHA1=bafb9bf4c8d40d3d374dae8a230c4ec1923bf424&type=3&adverinfo=rw/964/PK4821/"
       "1700000000000/0/40bf792936e2afd6225b969f2cd3d4fb14a3e3af"},
      {6, [] { return VelnorUtil::buildPhoneValidateCodeUrl("13812345678"); },
       "http://kit.test/api/phonevalidatecode/1.0/phone=13812345678&adverinfo=rw/964/PK4821/"
       "1700000000000/0/09bef80975fc91d17dc94bcd1342216308b0b4c6"},
      {7, [] { return VelnorUtil::buildPhoneValidateCodeForPassUrl("player_01", "13812345678"); },
       "http://kit.test/api/phonevalidatecodeforpass/1.0/name=player_01&phone=13812345678&"
       "adverinfo=rw/964/PK4821/1700000000000/0/bc80974d709dd8b82764e39d738e5d272d5aad54"},
      {8, [] { return VelnorUtil::buildPhoneValidateUrl("player_01", "13812345678", "123456"); },
       "http://kit.test/api/phonevalidate/1.0/name=player_01&phone=13812345678&validatecode=123456&"
       "adverinfo=rw/964/PK4821/1700000000000/0/4823886f32bfcc20607546c6ef1b261a59bf4519"},
      {9, [] { return VelnorUtil::buildPhoneNewpasswordUrl("player_01", "Better_99", "123456"); },
       "http://kit.test/api/phonenewpassword/1.0/name=player_01&MD5=F3E2193D29D048AE215E73E8E4F361D6&"
       "SHA1=8d1836f804da28d1320618ebc41b740a0c768c37&passValidateCode=123456&adverinfo=rw/964/"
       "PK4821/1700000000000/0/ed4c57991fcd679163891af799a063b30607be4d"},
      {10, [] { return VelnorUtil::buildPhoneBingdingValidateUrl("player_01", "13812345678"); },
       "http://kit.test/api/phonebingdingvalidate/1.0/name=player_01&phone=13812345678&adverinfo=rw&"
       "token=T0k3nAbc/964/PK4821/1700000000000/0/2a689abf48ff61d46e3e8558fb2fc30fde838ccd"},
      {11,
       [] { return VelnorUtil::buildPhoneBingdingPhoneUrl("player_01", "13812345678", "123456"); },
       "http://kit.test/api/phonebindingphone/1.0/name=player_01&phone=13812345678&"
       "validetecode=123456&adverinfo=rw&token=T0k3nAbc/964/PK4821/1700000000000/0/"
       "3121a6b8a8890d365f6a55d08301935e7cdaa8d7"},
      {12, [] { return VelnorUtil::buildPhoneBingdingEmailUrl("player_01", "p1@mail.test"); },
       "http://kit.test/api/phonebindingemail/1.0/name=player_01&email=p1@mail.test&adverinfo=rw&"
       "token=T0k3nAbc/964/PK4821/1700000000000/0/b44b770b96c1db12551151af8e61147da6e0310b"},
      {13, [] { return VelnorUtil::buildPhoneRevisePassUrl("player_01", "Secret_88", "Better_99"); },
       "http://kit.test/api/phonerevisepass/1.0/name=player_01&oldmd5=0EB260F4E218F9251DB369AE31C14A94&"
       "oldsha1=bafb9bf4c8d40d3d374dae8a230c4ec1923bf424&newmd5=F3E2193D29D048AE215E73E8E4F361D6&"
       "newsha1=8d1836f804da28d1320618ebc41b740a0c768c37&adverinfo=rw&token=T0k3nAbc/964/PK4821/"
       "1700000000000/0/ce9fd7b12e31e8f4e094a7c5d366259a588d8508"},
      // Signed before the spaces of the time become %20; the device address
      // is made of this install's identifier.
      {14, [] { return VelnorUtil::buildPhoneAdvertUrl(1, false); },
       "http://kit.test/api/phoneAdvert/1.0/IMEI=0&MAC=5F:0C:7A:52:3D:1E&"
       "IP_ADDRESS=192.0.2.7&FIRST_FLAG=1&EVENT_TYPE=1&OPT_TIME=2023-11-14%2022:13:20&OPT_TYPE=0&"
       "AD_CODE=rw&APP_TYPE=2/964/PK4821/1700000000000/0/5042edc5adbc4a44eb852ea0b846a1450d1952c4"},
      {16, [] { return VelnorUtil::buildPhoneUpdateUrl("1.2.0"); },
       "http://kit.test/api/phoneupdate/1.0/packagename=com.orlyx.client&appver=1.2.0&devicetype=2&"
       "adverinfo=rw/964/0/1700000000000/0/7e4436a6e66e13e34567309723583d60da6374f6"},
      {17, [] { return VelnorUtil::buildValidateTokenUrl("player_01", "T0k3nAbc"); },
       "http://kit.test/api/validateToken/1.0/name=player_01&token=T0k3nAbc/964/0/1700000000000/0/"
       "defc6b260a066ffc1b759814c527d224ecefa090"},
  };
  // The action number in the message tells which row failed, as the rows share one assertion.
  for (const auto& c : cases) EXPECT_EQ(c.build(), c.expected) << "action " << c.action;
}

// Event 4 is sent as EVENT_TYPE=0, while event 1 in the table above stays 1. The flag is inverted:
// true gives FIRST_FLAG=0 here and false gives FIRST_FLAG=1 there.
TEST_F(VelnorUtilUrls, AdvertFlagsAndEventFour) {
  const std::string first = VelnorUtil::buildPhoneAdvertUrl(4, true);
  EXPECT_NE(first.find("&FIRST_FLAG=0&EVENT_TYPE=0&"), std::string::npos) << first;
}

// This address has its own layout: eight fields after the service name, the password as MD5 only,
// and a lower-case MD5 signature of 32 digits. Its time is in microseconds, 1700000000000000,
// where the signed protocol writes 1700000000000.
TEST_F(VelnorUtilUrls, QuickRegistration) {
  EXPECT_EQ(VelnorUtil::buildQuickRegisterUrl("player_01", "Secret_88", "xq", "0"),
            "http://reg.test/quickregisterForApp/player_01/0EB260F4E218F9251DB369AE31C14A94/"
            "0:7168624b52394b63627a593d:0/192.0.2.7/77/0/"
            "3.0:Lm3Nb5Vc7Xz9As2Df4Gh6Jk8Qw1Er3Ty:1700000000000000/393ce9847fbb59b07618c1f8d1baa79c");
  // A missing or short address becomes 0.0.0.0.
  m_environment->ip = "";
  // Only the address field is compared this time, since the signature at the end changes along
  // with it.
  const std::string url = VelnorUtil::buildQuickRegisterUrl("player_01", "Secret_88", "xq", "0");
  EXPECT_NE(url.find(":0/0.0.0.0/77/0/"), std::string::npos) << url;
}

// The remark is the free text of this address, so it is percent-encoded rather than refused: "a
// b&c" becomes a%20b%26c and the & cannot start another parameter.
TEST_F(VelnorUtilUrls, PaymentPage) {
  // The builder prints the address it made, so the output is captured before the first call and
  // read after it.
  testing::internal::CaptureStdout();
  EXPECT_EQ(VelnorUtil::buildPayUrl("964", "player_01", "3", "a b&c"),
            "https://pay.test/pay/toPayModel/964?accounts=player_01&areaId=3&adCode=rw&"
            "remark=a%20b%26c");
  // The newline closing the searched text proves that the whole address was logged, with nothing
  // after the remark.
  EXPECT_NE(testing::internal::GetCapturedStdout().find(
                "===>payUrl=https://pay.test/pay/toPayModel/964?accounts=player_01&areaId=3&adCode=rw&"
                "remark=a%20b%26c\n"),
            std::string::npos);
  // An empty account or area drops its parameter altogether, whereas an empty remark is sent as 0.
  EXPECT_EQ(VelnorUtil::buildPayUrl("964", "", "", ""),
            "https://pay.test/pay/toPayModel/964?adCode=rw&remark=0");
}

// The last path segment is the saved update key, or 0 while none is saved. The draw follows the
// question mark with at least four digits: a small one is padded to 0007, and 10000 keeps all
// five.
TEST_F(VelnorUtilUrls, CentreConfiguration) {
  EXPECT_EQ(VelnorUtil::buildGameCenterInfoUrl(), "http://cfg.test/phone/iphone/config/xq/0?0007");
  m_environment->draw = 10000;
  // The saved key must show in the very next address, which proves that the builder reads the
  // configuration on each call.
  VelnorSdkConfig::defaultSdkConfig().saveGameCenterUpdateKey("k42");
  EXPECT_EQ(VelnorUtil::buildGameCenterInfoUrl(), "http://cfg.test/phone/iphone/config/xq/k42?10000");
}

// Characters with a meaning in an address are escaped, and so is each byte of UTF-8 text.
TEST_F(VelnorUtilUrls, PercentEncoding) {
  EXPECT_EQ(VelnorUtil::urlEncode(";/?:@&=+$,!'()*"),
            "%3B%2F%3F%3A%40%26%3D%2B%24%2C%21%27%28%29%2A");
  // Letters, digits and these four marks pass unchanged, so encoding such a value leaves it as it
  // was.
  EXPECT_EQ(VelnorUtil::urlEncode("a-b_c.d~e"), "a-b_c.d~e");
  // The two Chinese characters take three bytes each and give six escapes; # becomes %23 and the
  // digit stays.
  EXPECT_EQ(VelnorUtil::urlEncode("充值#1"), "%E5%85%85%E5%80%BC%231");
}

// No input can add a path segment or a parameter: the address is not built.
TEST_F(VelnorUtilUrls, RefusedValuesBuildNothing) {
  // Refusals are logged, and the log is checked once all of them have happened.
  testing::internal::CaptureStdout();
  EXPECT_EQ(VelnorUtil::buildPhoneLoginUrl("a/b", "x"), "");
  // Accepted as it stands, this name would put a second SHA1 parameter ahead of the real one.
  EXPECT_EQ(VelnorUtil::buildPhoneLoginUrl("a&SHA1=0", "x"), "");
  // The account and the phone are acceptable here, so the slash in the code alone must stop the
  // address.
  EXPECT_EQ(VelnorUtil::buildPhoneValidateUrl("player_01", "138", "12/34"), "");
  EXPECT_EQ(VelnorUtil::buildPhoneBingdingEmailUrl("player_01", "x@y.cn/../z"), "");
  EXPECT_EQ(VelnorUtil::buildPayUrl("964", "a?b", "", ""), "");
  // The handshake takes no arguments, so the only way to give it a bad value is through the
  // configuration.
  VelnorSdkConfig::defaultSdkConfig().adverInfo = "rw&adverinfo=evil";
  EXPECT_EQ(VelnorUtil::buildPhoneInitUrl(), "");
  const std::string log = testing::internal::GetCapturedStdout();
  // The log names the kind of value that was refused, which tells a bad account from a bad
  // configuration.
  EXPECT_NE(log.find("refused account"), std::string::npos) << log;
  EXPECT_NE(log.find("refused advertising info"), std::string::npos) << log;
}

// Any https host passes, but plain http only for hosts the kit is configured with, such as
// kit.test and cfg.test.
TEST_F(VelnorUtilUrls, OpenableAddresses) {
  EXPECT_TRUE(VelnorUtil::isOpenableUrl("https://dl.example.cn/orlyx.ipa"));
  EXPECT_TRUE(VelnorUtil::isOpenableUrl("http://cfg.test/page"));
  // Scheme and host are compared without regard to case, and a port does not count as part of the
  // host.
  EXPECT_TRUE(VelnorUtil::isOpenableUrl("HTTP://KIT.TEST:8080/x"));
  EXPECT_FALSE(VelnorUtil::isOpenableUrl("http://elsewhere.test/x"));
  // What stands before the @ is user information; the host is elsewhere.test, so the familiar name
  // in front must not help.
  EXPECT_FALSE(VelnorUtil::isOpenableUrl("http://kit.test@elsewhere.test/x"));
  EXPECT_FALSE(VelnorUtil::isOpenableUrl("file:///etc/passwd"));
  EXPECT_FALSE(VelnorUtil::isOpenableUrl("javascript:alert(1)"));
  // A space makes even an https address unacceptable.
  EXPECT_FALSE(VelnorUtil::isOpenableUrl("https://a.test/x y"));
}

}  // namespace
