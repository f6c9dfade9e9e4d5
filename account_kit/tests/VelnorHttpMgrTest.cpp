/*
 * Runs the request manager against a local test server, from the call through HTTP and the main
 * queue to the delegate. The handshake comes first in tests of later requests, since it fetches
 * the public and secret key that VelnorUtil stores for them. A result is delivered only while the
 * main queue is pumped, so tests wait through Await, PumpUntil or Settle and never by sleeping.
 * Failures are provoked by scripting the server's replies, and the outcome is read from the
 * delegate, from VelnorUtil and from the server's record of requests.
 */
#include "account_kit/VelnorHttpMgr.h"

#include <gtest/gtest.h>

#include "account_kit/UtilityEncryption.h"
#include "account_kit/VelnorHttpClient.h"
#include "account_kit/VelnorSdkDelegate.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/tests/KitServerFixture.h"

namespace {

class CUpdateDelegate : public VelnorSdkDelegate {
 public:
  void velnorSDK_UpdateFinish() override { ++finished; }
  int finished = 0;
};

class VelnorHttpMgrTest : public KitServerFixture {
 protected:
  // KitFixture installs a new manager for each test, so state that lasts a manager's life, such as
  // the one repeated registration, starts afresh.
  VelnorHttpMgr& http() { return VelnorHttpMgr::sharedVelnorHttpMgr(); }

  // Sends with the delegate and pumps until its next result arrives.
  const CRecordingHttpDelegate::SResult& Await(const std::function<void()>& send) {
    // The count is taken before sending, so a result delivered during the send itself is not
    // missed.
    const size_t before = m_delegate.results.size();
    send();
    EXPECT_TRUE(PumpUntil([&] { return m_delegate.results.size() > before; }));
    // The reference points into results and holds only until another result is added. Callers that
    // send again before they have finished reading take a copy.
    return m_delegate.results.back();
  }

  // The handshake's own result stays in m_delegate, so later checks on the number of results, or
  // on an index, must count it as the first.
  void Handshake() {
    ASSERT_TRUE(Await([&] { http().velnorSDK_PhoneInit(&m_delegate); }).success);
  }

  CRecordingHttpDelegate m_delegate;
};

TEST_F(VelnorHttpMgrTest, HandshakeThenLoginOnTheMainQueue) {
  // The monitor must be on before the handshake, or the advertising events counted at the end
  // would not be sent.
  VelnorUtil::saveOpenAdMonitor(true);
  const auto& handshake = Await([&] { http().velnorSDK_PhoneInit(&m_delegate); });
  EXPECT_EQ(handshake.action, VelnorHttpMgr::kPhoneInit);
  EXPECT_TRUE(handshake.success);
  EXPECT_EQ(handshake.result, "200");
  EXPECT_EQ(VelnorUtil::getPublicKey(), m_server.LastPublicKey());
  EXPECT_EQ(VelnorUtil::getSecretKey(), m_server.LastSecretKey());

  const auto login = Await([&] { http().velnorSDK_PhoneLogin("player_01", "Secret_88", &m_delegate); });
  EXPECT_EQ(login.action, VelnorHttpMgr::kPhoneLogin);
  EXPECT_TRUE(login.success);
  // Delivery happens inside pump(), which this test calls itself, so the result must arrive on the
  // test's own thread and not on one that carried the request.
  EXPECT_EQ(login.thread, std::this_thread::get_id());
  EXPECT_EQ(VelnorJson::text(login.info, "token"), m_server.TokenOf("player_01"));
  EXPECT_EQ(VelnorUtil::getToken(), m_server.TokenOf("player_01"));
  EXPECT_EQ(VelnorUtil::getCurrentAccountName(), "player_01");
  EXPECT_FALSE(VelnorUtil::getCurrentAccountId().empty());
  EXPECT_EQ(VelnorUtil::getAccountBindingPhone(), "13812345678");
  EXPECT_EQ(VelnorUtil::getAccountBindingEmail(), "p1@mail.test");

  // Advertising events 3 and 1 follow the handshake and the login.
  ASSERT_TRUE(m_server.WaitForRequests("phoneAdvert", 2));
  // Advertising events report to no delegate, so they are awaited at the server first; without
  // that wait this loop could run before they had arrived.
  for (const auto& request : m_server.Requests()) EXPECT_TRUE(request.signatureOk) << request.target;
}

TEST_F(VelnorHttpMgrTest, NoHandshakeWhileBothKeysAreHeld) {
  VelnorUtil::setPublicKey("PK");
  VelnorUtil::setSecretKey("SK");
  http().velnorSDK_PhoneInit(&m_delegate);
  // Settle, not Await: no result is to come, and Await would run into its timeout of five seconds.
  Settle();
  EXPECT_EQ(m_server.CountRequests("handshake"), 0u);
  EXPECT_TRUE(m_delegate.results.empty());
}

// The handshake tells its caller whether a reply is to come: with both keys
// held nothing goes out, and a caller that waited for a reply would wait for
// ever.
TEST_F(VelnorHttpMgrTest, TheHandshakeSaysWhetherAReplyIsToCome) {
  // A key of one character counts as no key. That is why "PK" with "1" still sends a handshake,
  // and it is what makes the "1" stored for expired keys lead to a new one.
  const struct {
    const char* name;
    const char* publicKey;
    const char* secretKey;
    bool sent;
  } cases[] = {{"no keys", "", "", true}, {"a key of one character", "PK", "1", true}, {"both keys", "PK", "SK", false}};
  for (const auto& c : cases) {
    // A handshake that succeeds stores new keys, so each case sets both again. The counts below
    // are compared with their values before the case because they add up over the loop.
    VelnorUtil::setPublicKey(c.publicKey);
    VelnorUtil::setSecretKey(c.secretKey);
    const size_t handshakes = m_server.CountRequests("handshake");
    const size_t results = m_delegate.results.size();
    EXPECT_EQ(http().velnorSDK_PhoneInit(&m_delegate), c.sent) << c.name;
    Settle();
    EXPECT_EQ(m_server.CountRequests("handshake"), handshakes + (c.sent ? 1 : 0)) << c.name;
    EXPECT_EQ(m_delegate.results.size(), results + (c.sent ? 1 : 0)) << c.name;
  }
}

TEST_F(VelnorHttpMgrTest, ExpiredKeysAreReplacedAndTheNextInitHandshakes) {
  Handshake();
  // The server now turns down the keys just issued. The login fails and both stored keys become
  // "1", which the next init treats as missing, so it fetches a new pair.
  m_server.ExpireKeys();
  const auto login = Await([&] { http().velnorSDK_PhoneLogin("player_01", "Secret_88", &m_delegate); });
  EXPECT_FALSE(login.success);
  EXPECT_EQ(login.result, "密钥已过期，请退出重新登陆");
  EXPECT_EQ(VelnorUtil::getPublicKey(), "1");
  EXPECT_EQ(VelnorUtil::getSecretKey(), "1");
  Handshake();
  // One handshake at the start and one after the expiry; the failed login sends none by itself.
  EXPECT_EQ(m_server.CountRequests("handshake"), 2u);
  EXPECT_TRUE(Await([&] { http().velnorSDK_PhoneLogin("player_01", "Secret_88", &m_delegate); }).success);
}

// A failed login, whatever its form, is reported as one and keeps the token.
TEST_F(VelnorHttpMgrTest, FailedLoginsKeepTheStoredToken) {
  Handshake();
  VelnorUtil::saveToken("old-token");
  // The expected result depends on what can be read. A JSON error gives its status as text, "403";
  // a 417 with JSON gives its msg followed by a fixed ending, so "过期" becomes "过期，请退出重新登陆"; a
  // reply that cannot be used gives the network message. The last text is padded from 23 to 32
  // characters, two whole blocks, because aesEnctypt drops a trailing part-block.
  struct {
    const char* name;
    kittest::SKitReply reply;
    const char* result;
  } const cases[] = {
      {"417 without JSON", {417, "gateway says no"}, "网络异常"},
      {"417 with JSON", {417, "{\"status\":417,\"msg\":\"过期\"}"}, "过期，请退出重新登陆"},
      {"error with JSON", {403, "{\"status\":403,\"msg\":\"用户名或密码错误\"}"}, "403"},
      {"error not JSON", {500, "<html>oops</html>"}, "网络异常"},
      {"reset", {200, "", 0, true}, "网络异常"},
      {"undecryptable 200", {200, "bm90IGEgcmVwbHk="}, "网络异常"},
      {"200 without a token",
       {200, UtilityEncryption::aesEnctypt("{\"status\":200,\"id\":\"1\"}         ",
                                            m_server.LastSecretKey(), kAesIv)},
       "网络异常"},
  };
  for (const auto& c : cases) {
    // A 417 can leave "1" in place of the keys. A new handshake gives the next case usable ones,
    // so that it fails for its own reason.
    if (VelnorUtil::getPublicKey() == "1") Handshake();
    m_server.Script("login", c.reply);
    const auto login =
        Await([&] { http().velnorSDK_PhoneLogin("player_01", "Secret_88", &m_delegate); });
    EXPECT_FALSE(login.success) << c.name;
    EXPECT_EQ(login.result, c.result) << c.name;
    EXPECT_EQ(VelnorUtil::getToken(), "old-token") << c.name;
  }
}

// A handshake that fails, at the transport, with an error reply or with a
// reply without usable keys, writes the kit's line on it (debug log on).
TEST_F(VelnorHttpMgrTest, AFailedHandshakeIsLogged) {
  const struct {
    const char* name;
    kittest::SKitReply reply;
  } cases[] = {
      {"reset", {200, "", 0, true}},
      {"error with JSON", {403, "{\"status\":403,\"msg\":\"no\"}"}},
      {"error not JSON", {500, "<html>oops</html>"}},
      {"200 without keys", {200, "bm90IGEgcmVwbHk="}},
  };
  // A failed handshake leaves no usable keys, so the next init sends again. If keys were kept, it
  // would send nothing and Await would time out.
  for (const auto& c : cases) {
    m_server.Script("handshake", c.reply);
    testing::internal::CaptureStdout();
    const auto handshake = Await([&] { http().velnorSDK_PhoneInit(&m_delegate); });
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(handshake.success) << c.name;
    EXPECT_NE(log.find("初始化获取参数失败！"), std::string::npos) << c.name << "\n" << log;
  }
  // The scripted replies are used up, so this handshake succeeds and must not write the failure
  // line.
  testing::internal::CaptureStdout();
  Handshake();
  EXPECT_EQ(testing::internal::GetCapturedStdout().find("初始化获取参数失败！"), std::string::npos);
}

TEST_F(VelnorHttpMgrTest, ErrorReplyIsHandedOnAsInfo) {
  Handshake();
  const auto login = Await([&] { http().velnorSDK_PhoneLogin("player_01", "Wrong_11", &m_delegate); });
  EXPECT_FALSE(login.success);
  // The result carries only the status as text; the service's own message travels in info.
  EXPECT_EQ(login.result, "403");
  EXPECT_EQ(VelnorJson::text(login.info, "msg"), "用户名或密码错误");
}

// The manager sends a registration again once in its life: the first
// registration answered with a retried status is sent again silently and its
// second answer reported; a later one is reported at once.
TEST_F(VelnorHttpMgrTest, ARegistrationIsSentAgainOnceInTheManagersLife) {
  Handshake();
  const kittest::SKitReply taken{301, "{\"status\":301,\"msg\":\"稍后再试\"}"};
  // A scripted reply answers one request. Two are queued so that the silent repeat is turned down
  // as well and its answer is the one reported.
  m_server.Script("phoneregist", taken);
  m_server.Script("phoneregist", taken);
  const auto first = Await([&] { http().velnorSDK_NormalRegister("newbie_1", "Secret_88", &m_delegate); });
  EXPECT_FALSE(first.success);
  EXPECT_EQ(first.result, "301");
  EXPECT_EQ(m_server.CountRequests("phoneregist"), 2u);
  EXPECT_EQ(m_delegate.results.size(), 2u);  // the handshake and this one

  // Only one reply is scripted this time. If the manager wrongly sent again, the server would
  // answer by itself and create the account, which the last two checks would show.
  m_server.Script("phoneregist", taken);
  // A different kind of registration on purpose: the single repeat is shared by them and was spent
  // on the normal one.
  const auto second = Await([&] { http().velnorSDK_EmailRegister("n2@mail.test", "Secret_88", &m_delegate); });
  EXPECT_FALSE(second.success);
  EXPECT_EQ(second.result, "301");
  // Gives an unwanted repeat the time to reach the server before the requests are counted.
  Settle();
  EXPECT_EQ(m_server.CountRequests("phoneregist"), 3u);
  EXPECT_FALSE(m_server.HasAccount("n2@mail.test"));
}

TEST_F(VelnorHttpMgrTest, RegistrationsAndQuickRegistration) {
  Handshake();
  EXPECT_TRUE(Await([&] { http().velnorSDK_PhoneRegister("13900001111", "Secret_88", "123456", &m_delegate); }).success);
  EXPECT_TRUE(Await([&] { http().velnorSDK_EmailRegister("n2@mail.test", "Secret_88", &m_delegate); }).success);
  // The server takes the code "123456" and refuses "000000", so this number gets no account.
  EXPECT_FALSE(Await([&] { http().velnorSDK_PhoneRegister("13900002222", "Secret_88", "000000", &m_delegate); }).success);
  EXPECT_TRUE(Await([&] { http().velnorSDK_QuickRegister("quick_01", "Secret_88", &m_delegate); }).success);
  // A registration by phone uses the number as the account name too, and one by email uses the
  // address.
  EXPECT_EQ(m_server.PhoneOf("13900001111"), "13900001111");
  EXPECT_EQ(m_server.EmailOf("n2@mail.test"), "n2@mail.test");
  EXPECT_TRUE(m_server.HasAccount("quick_01"));
  for (const auto& request : m_server.Requests()) EXPECT_TRUE(request.signatureOk) << request.target;
}

TEST_F(VelnorHttpMgrTest, PhoneCodesBindingsAndPasswords) {
  Handshake();
  ASSERT_TRUE(Await([&] { http().velnorSDK_PhoneLogin("player_01", "Secret_88", &m_delegate); }).success);
  EXPECT_TRUE(Await([&] { http().velnorSDK_PhoneValidateCode("13812345678", &m_delegate); }).success);
  EXPECT_TRUE(Await([&] { http().velnorSDK_PhoneValidateCodeForPass("player_01", "13812345678", &m_delegate); }).success);
  // Taken as a copy, because its info is read again after four more requests have added results.
  const auto validate = Await([&] { http().velnorSDK_PhoneValidate("player_01", "13812345678", "123456", &m_delegate); });
  EXPECT_TRUE(validate.success);
  EXPECT_EQ(VelnorJson::text(validate.info, "phone"), "13812345678");
  EXPECT_TRUE(Await([&] { http().velnorSDK_PhoneBingdingValidate("player_01", "13955556666", &m_delegate); }).success);
  EXPECT_TRUE(Await([&] { http().velnorSDK_PhoneBingdingPhone("player_01", "13955556666", "123456", &m_delegate); }).success);
  EXPECT_TRUE(Await([&] { http().velnorSDK_PhoneBingdingEmail("player_01", "new@mail.test", &m_delegate); }).success);
  EXPECT_EQ(m_server.PhoneOf("player_01"), "13955556666");
  EXPECT_EQ(m_server.EmailOf("player_01"), "new@mail.test");
  EXPECT_TRUE(Await([&] { http().velnorSDK_PhoneRevisePass("player_01", "Secret_88", "Better_99", &m_delegate); }).success);
  // The reset carries the code the service handed back with the accepted text-message code.
  const std::string passCode = VelnorJson::text(validate.info, "passValidateCode");
  EXPECT_FALSE(passCode.empty());
  // The text-message code itself does not reset the password. The refusal leaves passCode usable,
  // as the next call shows.
  EXPECT_FALSE(Await([&] { http().velnorSDK_PhoneNewpassword("player_01", "Third_777", "123456", &m_delegate); }).success);
  EXPECT_TRUE(Await([&] { http().velnorSDK_PhoneNewpassword("player_01", "Third_777", passCode, &m_delegate); }).success);
  // The password has gone from "Secret_88" through "Better_99" to "Third_777"; logging in proves
  // that the server holds the last one.
  EXPECT_TRUE(Await([&] { http().velnorSDK_PhoneLogin("player_01", "Third_777", &m_delegate); }).success);
  for (const auto& request : m_server.Requests()) EXPECT_TRUE(request.signatureOk) << request.target;
}

// Two requests in flight: each reply goes to its own delegate under its own action.
TEST_F(VelnorHttpMgrTest, OverlappingRequestsKeepTheirOwnReplies) {
  Handshake();
  // With the monitor on, the login is followed by an advertising event. The final counts show that
  // this adds no result to either delegate.
  VelnorUtil::saveOpenAdMonitor(true);
  CRecordingHttpDelegate other;
  // The script holds the login back but keeps the server's own answer, so the login still succeeds
  // while the code request overlaps it.
  m_server.Script("login", {0, "", 300});
  http().velnorSDK_PhoneLogin("player_01", "Secret_88", &m_delegate);
  http().velnorSDK_PhoneValidateCode("13812345678", &other);
  // Two results for m_delegate: the handshake at index 0 and the login at index 1.
  ASSERT_TRUE(PumpUntil([&] { return !other.results.empty() && m_delegate.results.size() == 2; }));
  EXPECT_EQ(other.results[0].action, VelnorHttpMgr::kPhoneValidateCode);
  EXPECT_TRUE(other.results[0].success);
  EXPECT_EQ(m_delegate.results[1].action, VelnorHttpMgr::kPhoneLogin);
  EXPECT_TRUE(m_delegate.results[1].success);
  Settle();
  EXPECT_EQ(other.results.size(), 1u);
  EXPECT_EQ(m_delegate.results.size(), 2u);
}

TEST_F(VelnorHttpMgrTest, AdvertisingEventsOnlyWhileTheMonitorIsOn) {
  // The monitor is off at this point, so neither the handshake nor the direct call below sends an
  // event.
  Handshake();
  http().velnorSDK_PhoneAdvert(1, false);
  Settle();
  EXPECT_EQ(m_server.CountRequests("phoneAdvert"), 0u);
  VelnorUtil::saveOpenAdMonitor(true);
  http().velnorSDK_PhoneAdvert(1, false);
  EXPECT_TRUE(m_server.WaitForRequests("phoneAdvert", 1));
  // This call takes no delegate, so its effect can only be seen at the server.
  http().velnorSdK_validateToken("player_01", "tok");
  EXPECT_TRUE(m_server.WaitForRequests("validateToken", 1));
}

TEST_F(VelnorHttpMgrTest, RefusedInputIsReportedAndNothingIsSent) {
  Handshake();
  testing::internal::CaptureStdout();
  // The account name holds characters the manager does not accept. The keys are already there, so
  // the refusal comes from the input alone, and it is reported like any other result.
  const auto refused = Await([&] { http().velnorSDK_PhoneLogin("player_01/../admin", "x", &m_delegate); });
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(refused.success);
  EXPECT_EQ(refused.result, "参数错误");
  EXPECT_EQ(m_server.CountRequests("login"), 0u);
}

// A service address without its scheme (an unconfigured one leaves the bare
// request path) is not sent: libcurl would guess http and a host for it.
TEST_F(VelnorHttpMgrTest, AnAddressWithoutItsSchemeIsNotSent) {
  const std::string base = m_server.BaseUrl();
  ASSERT_EQ(base.rfind("http://", 0), 0u);
  VelnorSdkConfig::defaultSdkConfig().accountServiceUrl = base.substr(7) + "api/";
  testing::internal::CaptureStdout();
  const auto handshake = Await([&] { http().velnorSDK_PhoneInit(&m_delegate); });
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(handshake.success);
  EXPECT_EQ(handshake.result, "网络异常");
  // A request that had gone out after all would have ended by now, so the empty list is
  // conclusive.
  VelnorHttpClient::shared().waitForRequests();
  EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(VelnorHttpMgrTest, VersionCheckOffersOptionalUpdate) {
  CUpdateDelegate game;
  m_server.SetUpdateReply(
      "{\"status\":1,\"url\":\"https://dl.test/orlyx\",\"size\":\"12\",\"version\":\"1.3\","
      "\"content_type\":\"ipa\",\"msg\":\"有新版本\"}");
  http().velnorSDK_PhoneUpdate("1.2.0", &game);
  ASSERT_TRUE(PumpUntil([&] { return !m_presenter.alerts.empty(); }));
  const auto& alert = m_presenter.alerts[0];
  EXPECT_EQ(alert.title, "版本更新");
  EXPECT_EQ(alert.message, "有新版本");
  EXPECT_EQ(alert.buttons, (std::vector<std::string>{"取消", "确定"}));
  // The status stays 1 while the question is open and goes back to 0 once it is answered.
  EXPECT_EQ(http().updateStatus(), 1);
  // Button 0 is the cancel button. For an optional update that lets the game go on: UpdateFinish
  // is called and no address is opened.
  alert.answer(0);
  EXPECT_EQ(game.finished, 1);
  EXPECT_TRUE(m_presenter.opened.empty());
  EXPECT_EQ(http().updateStatus(), 0);
}

TEST_F(VelnorHttpMgrTest, VersionCheckForcedUpdateOpensOnlySafeAddresses) {
  CUpdateDelegate game;
  // Status 2 forces the update, so the alert has a single button and no way to cancel. The empty
  // msg brings in the kit's own text, with the size 12.5 written as "12.5M"; a size is taken as a
  // number or as a text.
  m_server.SetUpdateReply("{\"status\":2,\"url\":\"https://dl.test/orlyx\",\"size\":12.5,\"msg\":\"\"}");
  http().velnorSDK_PhoneUpdate("1.2.0", &game);
  ASSERT_TRUE(PumpUntil([&] { return !m_presenter.alerts.empty(); }));
  EXPECT_EQ(m_presenter.alerts[0].message,
            "游戏当前版本不可用，请下载新版本，大小12.5M，建议在wifi环境中下载");
  EXPECT_EQ(m_presenter.alerts[0].buttons, std::vector<std::string>{"确定"});
  m_presenter.alerts[0].answer(0);
  EXPECT_EQ(m_presenter.opened, std::vector<std::string>{"https://dl.test/orlyx"});

  m_server.SetUpdateReply("{\"status\":2,\"url\":\"http://evil.test/x.sh\",\"size\":\"3\"}");
  http().velnorSDK_PhoneUpdate("1.2.0", &game);
  ASSERT_TRUE(PumpUntil([&] { return m_presenter.alerts.size() == 2; }));
  m_presenter.alerts[1].answer(0);
  // The second address is not opened although the button was pressed, so the list still holds just
  // the first.
  EXPECT_EQ(m_presenter.opened.size(), 1u);
  // A forced update never calls UpdateFinish, whether or not its address was opened.
  EXPECT_EQ(game.finished, 0);
}

TEST_F(VelnorHttpMgrTest, VersionCheckWithNothingToDoOrNoAnswerFinishes) {
  CUpdateDelegate game;
  http().velnorSDK_PhoneUpdate("1.2.0", &game);  // status 0
  ASSERT_TRUE(PumpUntil([&] { return game.finished == 1; }));
  // Port 1 of the local machine normally refuses the connection, so the check gets no answer. It
  // must still finish, or the game would wait for ever.
  VelnorSdkConfig::defaultSdkConfig().accountServiceUrl = "http://127.0.0.1:1/api/";
  http().velnorSDK_PhoneUpdate("1.2.0", &game);
  ASSERT_TRUE(PumpUntil([&] { return game.finished == 2; }));
  EXPECT_TRUE(m_presenter.alerts.empty());
}

// Nothing secret reaches the log, though the kit's debug log is on.
TEST_F(VelnorHttpMgrTest, NoSecretInTheLog) {
  // Brings the advertising events' log lines into the capture as well.
  VelnorUtil::saveOpenAdMonitor(true);
  testing::internal::CaptureStdout();
  Handshake();
  Await([&] { http().velnorSDK_PhoneLogin("player_01", "Secret_88", &m_delegate); });
  Await([&] { http().velnorSDK_QuickRegister("quick_02", "Secret_88", &m_delegate); });
  Await([&] { http().velnorSDK_PhoneRevisePass("player_01", "Secret_88", "Better_99", &m_delegate); });
  // The remaining requests must end before the capture is read, or their lines would escape the
  // check.
  Settle();
  const std::string log = testing::internal::GetCapturedStdout();
  // Proves that the log was being written. Without such a line, the searches for secrets below
  // would also pass on an empty log.
  EXPECT_NE(log.find("actionType=1,statusCode=200"), std::string::npos) << log;
  // The quick registration's lines, without its password, digest or keys.
  EXPECT_NE(log.find("velnorSDK_QuickRegister, acc=quick_02, gameMark=xq, remark=0"), std::string::npos) << log;
  EXPECT_NE(log.find(", palyerIp=192.0.2.7, plantformId=77, sign="), std::string::npos) << log;
  // Besides the plain passwords, the list holds the digests of one of them, the keys, the token
  // and the field name secret_key, so a request body written out whole would be caught too. The
  // values are read from the server after the run, when they are the ones really used.
  for (const std::string& secret :
       {std::string("Secret_88"), std::string("Better_99"), UtilityEncryption::md5("Secret_88"),
        UtilityEncryption::sha1("Secret_88"), m_server.LastSecretKey(), std::string(kAppKey),
        m_server.TokenOf("player_01"), std::string("secret_key"), std::string(kPlatformKey),
        std::string(kSignKey)})
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

// A receiver destroyed while its request is under way hears nothing.
TEST_F(VelnorHttpMgrTest, AReplyNeverReachesAReceiverThatIsGone) {
  Handshake();
  auto gone = std::make_unique<CRecordingHttpDelegate>();
  http().velnorSDK_PhoneLogin("player_01", "Secret_88", gone.get());
  // Nothing has pumped the main queue since the send, so the result cannot have been delivered
  // before the receiver goes.
  gone.reset();
  // Makes sure the request really went out, so that Settle has a reply to process.
  ASSERT_TRUE(m_server.WaitForRequests("login", 1));
  Settle();
  EXPECT_EQ(VelnorUtil::getCurrentAccountName(), "player_01");  // the reply itself was taken in
}

}  // namespace
