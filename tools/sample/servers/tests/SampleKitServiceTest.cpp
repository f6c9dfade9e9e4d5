// The sample world's account kit service as the kit's requests meet it: a
// forgotten password reset with the code it sent, a first registration that
// expires the registering client's key alone, and the keys, accounts, tokens
// and payments it keeps in the data folder across a restart.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorJson.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/UtilityEncryption.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/tests/KitServerFixture.h"
#include "gx/testing/FileBytes.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/servers/SampleFileWords.h"
#include "tools/sample/servers/SampleKitKept.h"
#include "tools/sample/servers/SampleKitService.h"
#include "tools/sample/tree/SampleKit.h"

namespace {

using sample::kit::kAccount;
using sample::kit::kPassword;
using sample::kit::kPhone;

class SampleKitService : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    VelnorSdkConfig::defaultSdkConfig().initOk = true;
    Start();
  }
  // The service (again) on the data folder, the kit pointed at it.
  void Start() {
    m_pKit.reset();
    m_pKit = ::SampleKitService(0);
    ASSERT_TRUE(KeepSampleKitService(*m_pKit, m_Data.path()));
    VelnorSdkConfig::defaultSdkConfig().accountServiceUrl = m_pKit->BaseUrl() + "api/";
  }
  // One request of the kit and its result.
  CRecordingHttpDelegate::SResult Ask(const std::function<void(VelnorHttpMgr&, CRecordingHttpDelegate*)>& send) {
    CRecordingHttpDelegate heard;
    send(VelnorHttpMgr::sharedVelnorHttpMgr(), &heard);
    EXPECT_TRUE(PumpUntil([&] { return !heard.results.empty(); }));
    return heard.results.empty() ? CRecordingHttpDelegate::SResult{} : heard.results[0];
  }
  CRecordingHttpDelegate::SResult Check(const std::string& code) {
    return Ask([&](VelnorHttpMgr& http, CRecordingHttpDelegate* to) { http.velnorSDK_PhoneValidate(kAccount, kPhone, code, to); });
  }
  bool LogsIn(const std::string& password, const std::string& name = kAccount) {
    return Ask([&](VelnorHttpMgr& http, CRecordingHttpDelegate* to) { http.velnorSDK_PhoneLogin(name, password, to); })
        .success;
  }
  // The forgotten password's reset: the code sent and checked, the new password set.
  bool Reset(const std::string& password) {
    Ask([](VelnorHttpMgr& http, CRecordingHttpDelegate* to) { http.velnorSDK_PhoneValidateCodeForPass(kAccount, kPhone, to); });
    const std::string passCode = VelnorJson::text(Check(kittest::kTextMessageCode).info, "passValidateCode");
    return Ask([&](VelnorHttpMgr& http, CRecordingHttpDelegate* to) {
             http.velnorSDK_PhoneNewpassword(kAccount, password, passCode, to);
           }).success;
  }
  void Handshake() {
    ASSERT_TRUE(Ask([](VelnorHttpMgr& http, CRecordingHttpDelegate* to) { http.velnorSDK_PhoneInit(to); }).success);
  }

  TempFolder m_Data;
  std::unique_ptr<kittest::CKitTestServer> m_pKit;
};

// A code counts once sent, and once: before it was sent and after it was
// accepted it is refused with the service's reason, as a wrong one is. The
// reset with the pass-validate code the check brought changes the password.
TEST_F(SampleKitService, ARecoveryCodeIsAcceptedOnceAndTheResetChangesThePassword) {
  Handshake();
  const std::string code = kittest::kTextMessageCode;
  const auto refused = [](const CRecordingHttpDelegate::SResult& r) {
    return !r.success && VelnorJson::text(r.info, "msg") == "验证码错误";
  };
  EXPECT_TRUE(refused(Check(code))) << "not sent yet";
  EXPECT_TRUE(Ask([](VelnorHttpMgr& http, CRecordingHttpDelegate* to) {
                http.velnorSDK_PhoneValidateCodeForPass(kAccount, kPhone, to);
              }).success);
  EXPECT_TRUE(refused(Check("654321"))) << "a wrong code";
  const CRecordingHttpDelegate::SResult accepted = Check(code);
  ASSERT_TRUE(accepted.success);
  const std::string passCode = VelnorJson::text(accepted.info, "passValidateCode");
  EXPECT_FALSE(passCode.empty());
  EXPECT_TRUE(refused(Check(code))) << "accepted once";

  EXPECT_TRUE(Ask([&](VelnorHttpMgr& http, CRecordingHttpDelegate* to) {
                http.velnorSDK_PhoneNewpassword(kAccount, "orlyx2", passCode, to);
              }).success);
  EXPECT_FALSE(LogsIn(kPassword));
  EXPECT_TRUE(LogsIn("orlyx2"));
}

// A restart on the data folder keeps the keys the kit holds and the token
// the login server checks: the saved login signs in at once.
TEST_F(SampleKitService, KeysAndTokensHoldAfterARestart) {
  Handshake();
  ASSERT_TRUE(LogsIn(kPassword));
  const std::string token = m_pKit->TokenOf(kAccount);
  ASSERT_FALSE(token.empty());
  Start();
  EXPECT_EQ(m_pKit->TokenOf(kAccount), token);
  EXPECT_TRUE(LogsIn(kPassword)) << "the kit's keys are the service's still";
  EXPECT_EQ(m_pKit->CountRequests("handshake"), 0u);
  EXPECT_NE(m_pKit->TokenOf(kAccount), token) << "a new login, a new token";
  // The file holds no password.
  EXPECT_EQ(FileBytes(m_Data.file(kSampleKitFile)).find(HexWord(kPassword)), std::string::npos);
}

// A restart on the data folder keeps the accounts as the service checks
// them: after a reset only the new password signs in, and an account
// registered at the service signs in again. The file holds no password, nor
// the digests of it the kit sends.
TEST_F(SampleKitService, AResetAndARegistrationHoldAfterARestart) {
  const std::string phone = "13900139000";
  const std::string password = "Newcomer_9";
  const auto registers = [&] {
    return Ask([&](VelnorHttpMgr& http, CRecordingHttpDelegate* to) {
             http.velnorSDK_PhoneRegister(phone, password, kittest::kTextMessageCode, to);
           }).success;
  };
  Handshake();
  // The service's first registration finds the keys expired: new keys, and it is made.
  if (!registers()) {
    Handshake();
    ASSERT_TRUE(registers());
  }
  ASSERT_TRUE(Reset("orlyx2"));
  Start();
  EXPECT_FALSE(LogsIn(kPassword));
  EXPECT_TRUE(LogsIn("orlyx2"));
  EXPECT_TRUE(LogsIn(password, phone));
  EXPECT_EQ(m_pKit->PhoneOf(kAccount), kPhone);
  const std::string file = FileBytes(m_Data.file(kSampleKitFile));
  for (const std::string& secret : {std::string("orlyx2"), password}) {
    for (const std::string& form : {secret, UtilityEncryption::md5(secret), UtilityEncryption::sha1(secret)}) {
      EXPECT_EQ(file.find(HexWord(form).substr(1)), std::string::npos) << form;
      EXPECT_EQ(file.find(form), std::string::npos) << form;
    }
  }
}

// The first registration's expired key is the registering client's alone:
// a client that signed in before keeps its key, and with it its sign-in.
TEST_F(SampleKitService, AFirstRegistrationExpiresOnlyTheRegisteringClientsKey) {
  Handshake();
  const std::string publicKey = VelnorUtil::getPublicKey();
  const std::string secretKey = VelnorUtil::getSecretKey();
  ASSERT_TRUE(LogsIn(kPassword));
  // Another client: keys of its own, and its first registration refused.
  VelnorUtil::setPublicKey("");
  VelnorUtil::setSecretKey("");
  Handshake();
  ASSERT_NE(VelnorUtil::getPublicKey(), publicKey);
  EXPECT_FALSE(Ask([](VelnorHttpMgr& http, CRecordingHttpDelegate* to) {
                 http.velnorSDK_PhoneRegister("13900139001", "Newcomer_9", kittest::kTextMessageCode, to);
               }).success);
  EXPECT_FALSE(LogsIn(kPassword)) << "the registering client's key has expired";
  VelnorUtil::setPublicKey(publicKey);
  VelnorUtil::setSecretKey(secretKey);
  EXPECT_TRUE(LogsIn(kPassword)) << "the first client's key still holds";
}

// A visit of the service's payment page, as the kit's browser makes it.
bool Visit(const std::string& url) {
  CURL* curl = curl_easy_init();
  if (curl == nullptr) return false;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void*) { return size * count; });
  const CURLcode result = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  return result == CURLE_OK;
}

// The payments made on the page are kept across a restart, in order, for the
// game server to credit to their players.
TEST_F(SampleKitService, ThePaymentsMadeAreKeptAcrossARestart) {
  const std::string page = "/pay/pay/toPayModel/964?areaId=1&remark=";
  ASSERT_TRUE(Visit(m_pKit->BaseUrl() + page.substr(1) + "5001_1"));
  ASSERT_TRUE(Visit(m_pKit->BaseUrl() + page.substr(1) + "5002_8888"));
  Start();
  ASSERT_TRUE(Visit(m_pKit->BaseUrl() + page.substr(1) + "5001_2"));
  EXPECT_EQ(SampleKitPaySite(*m_pKit)(), (std::vector<std::string>{page + "5001_1", page + "5002_8888", page + "5001_2"}));
  Start();
  EXPECT_EQ(SampleKitPaySite(*m_pKit)().size(), 3u);
}

// A file the service cannot read is left as it is: the service keeps
// nothing, and the kit's keys are expired after the restart.
TEST_F(SampleKitService, AFileItCannotReadIsLeftAlone) {
  Handshake();
  m_Data.write(kSampleKitFile, "key x50\n");
  m_pKit = ::SampleKitService(0);
  EXPECT_FALSE(KeepSampleKitService(*m_pKit, m_Data.path()));
  VelnorSdkConfig::defaultSdkConfig().accountServiceUrl = m_pKit->BaseUrl() + "api/";
  EXPECT_FALSE(LogsIn(kPassword));
  EXPECT_EQ(FileBytes(m_Data.file(kSampleKitFile)), "key x50\n");
}

}  // namespace
