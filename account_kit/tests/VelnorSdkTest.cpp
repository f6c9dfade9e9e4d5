#include "account_kit/VelnorSdk.h"

#include <gtest/gtest.h>

#include "account_kit/UtilityEncryption.h"
#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/screens/VelnorRegistController.h"
#include "account_kit/screens/VelnorWebController.h"
#include "account_kit/tests/KitServerFixture.h"

namespace {

// A stand-in of the game's sign-in bridge: it stops the frame loop while the
// kit has the player, restarts it at every callback, and hands the account and
// token of a successful login on to the login server.
class CBridgeStandIn : public VelnorSdkDelegate {
 public:
  // Pauses before the call, because the kit may answer inside it: where no login screen can be
  // shown the callback comes before velnorSDK_Login returns, and a flag set afterwards would stay
  // true. The last argument, false, leaves the silent login allowed.
  void Login() {
    directorPaused = true;
    VelnorSdk::shareVelnorSdk().velnorSDK_Login(this, false, "", "", false, true, true, false);
  }
  // Account, pass id and token are taken over on success only. A failure leaves the values of an
  // earlier login standing, so look at lastSuccess before trusting them.
  void velnorSDK_LoginBack(bool success, const std::string& passId, const std::string& accountName,
                           const std::string& token, void*) override {
    directorPaused = false;
    ++callbacks;
    lastSuccess = success;
    if (!success) return;
    // The parameter hides the member of the same name, hence the explicit this.
    this->passId = passId;
    sentAccount = accountName;
    sentToken = token;
  }
  // Counts into the same counter as the login callback, so AwaitCallback and the exact counts
  // notice either of them; lastSuccess stays as it was.
  void velnorSDK_BackGame(bool) override {
    directorPaused = false;
    ++callbacks;
  }
  void velnorSDK_PayFinish() override { ++payFinished; }
  void velnorSDK_OpenUrlFinish() override { ++openUrlFinished; }

  bool directorPaused = false;
  int callbacks = 0;
  bool lastSuccess = false;
  std::string passId, sentAccount, sentToken;
  int payFinished = 0;
  int openUrlFinished = 0;
};

class VelnorSdkTest : public KitServerFixture {
 protected:
  void SetUp() override {
    KitServerFixture::SetUp();
    // Init has to come before the switches. The first test shows a further Init turning the ad
    // monitor off and hiding the status bar again, so switches set earlier would be lost.
    VelnorSdk::shareVelnorSdk().velnorSDK_Init("964", kAppKey, "rw", "xq", "0");
    VelnorSdk::shareVelnorSdk().velnorSDK_SetDebugMode(true);
    VelnorSdk::shareVelnorSdk().velnorSDK_AdMonitor(true);
    VelnorSdk::shareVelnorSdk().velnorSDK_SetScreenStatus(2, true);
  }

  // What the login screen leaves behind after a successful login with the
  // remember and auto-login switches on.
  void SaveLogin(const std::string& password) {
    // The two switches go first: savePassword keeps nothing while both remembering and auto-login
    // are off, and without a password no silent login starts.
    VelnorUtil::saveIsSavePassword(true);
    VelnorUtil::saveIsAutoLogin(true);
    VelnorUtil::saveLoginAccount("player_01");
    VelnorUtil::savePassword(password);
    VelnorUtil::saveToken("tok-from-last-time");
  }

  bool AwaitCallback(int count = 1) {
    return PumpUntil([&] { return m_bridge.callbacks >= count; });
  }

  CBridgeStandIn m_bridge;
};

TEST_F(VelnorSdkTest, InitialisationStoresTheGameAndItsSwitches) {
  VelnorSdkConfig& c = VelnorSdkConfig::defaultSdkConfig();
  EXPECT_TRUE(c.initOk);
  EXPECT_EQ(c.screenStatus, 2);
  EXPECT_FALSE(m_presenter.statusBarHidden);
  EXPECT_TRUE(VelnorUtil::getIsOpenAdMonitor());
  // The empty advert info of this second Init does not overwrite the stored "rw", while the ad
  // monitor and the status bar fall back to their state after a plain Init.
  VelnorSdk::shareVelnorSdk().velnorSDK_Init("964", kAppKey, "", "xq", "0");
  EXPECT_EQ(c.adverInfo, "rw");
  EXPECT_FALSE(VelnorUtil::getIsOpenAdMonitor());
  EXPECT_TRUE(m_presenter.statusBarHidden);
}

TEST_F(VelnorSdkTest, LoginBeforeInitialisationOnlyAlerts) {
  VelnorSdkConfig::defaultSdkConfig().initOk = false;
  m_bridge.Login();
  Settle();
  ASSERT_EQ(m_presenter.alerts.size(), 1u);
  EXPECT_EQ(m_presenter.alerts[0].message, "未初始化游戏参数，无法登陆");
  EXPECT_EQ(m_presenter.alerts[0].buttons, std::vector<std::string>{"确定"});
  EXPECT_EQ(m_bridge.callbacks, 0);
  EXPECT_EQ(m_server.Requests().size(), 0u);
}

// With keys missing the silent login handshakes first, then signs in; the
// bridge gets the account and the token on the pumped main queue.
TEST_F(VelnorSdkTest, SilentAutoLoginHandshakesFirstAndHandsOverTheToken) {
  SaveLogin("Secret_88");
  m_bridge.Login();
  ASSERT_TRUE(AwaitCallback());
  EXPECT_TRUE(m_bridge.lastSuccess);
  EXPECT_FALSE(m_bridge.directorPaused);
  EXPECT_EQ(m_bridge.sentAccount, "player_01");
  // The expected token is the server's, not the "tok-from-last-time" that SaveLogin stored, so
  // handing back the stored token without signing in would fail here.
  EXPECT_EQ(m_bridge.sentToken, m_server.TokenOf("player_01"));
  EXPECT_FALSE(m_bridge.passId.empty());
  EXPECT_EQ(m_server.CountRequests("handshake"), 1u);
  EXPECT_EQ(m_server.CountRequests("login"), 1u);
  EXPECT_TRUE(m_presenter.logins.empty());
}

// Every failure of the silent login shows its reason and takes the login
// screen's road; where no login screen can be shown the game hears a failure.
TEST_F(VelnorSdkTest, FailedSilentLoginAlwaysEndsInACallback) {
  // The rows run in order against one store and one server, and each finds the keys as the row
  // before left them. The reason is the text the loading box must show.
  struct {
    const char* name;
    std::function<void()> arrange;
    const char* reason;
  } const cases[] = {
      {"stale password", [this] { SaveLogin("Old_pass_1"); }, "403"},
      {"keys expired",
       [this] {
         SaveLogin("Secret_88");
         VelnorUtil::setPublicKey("PK-gone");
         VelnorUtil::setSecretKey("SK-gone");
       },
       "密钥已过期，请退出重新登陆"},
      {"handshake fails",
       [this] {
         // The expired keys of the row before make the next login handshake again, so this login
         // begins with a handshake and meets the scripted 500.
         SaveLogin("Secret_88");
         m_server.Script("handshake", {500, "busy"});
       },
       "网络异常"},
      {"connection reset",
       [this] {
         SaveLogin("Secret_88");
         VelnorUtil::setPublicKey("1");
         m_server.Script("login", {0, "", 0, true});
       },
       "网络异常"},
  };
  for (const auto& c : cases) {
    m_bridge = CBridgeStandIn();
    m_presenter.loadings.clear();
    m_presenter.logins.clear();
    c.arrange();
    m_bridge.Login();
    ASSERT_TRUE(AwaitCallback()) << c.name;
    EXPECT_FALSE(m_bridge.lastSuccess) << c.name;
    EXPECT_FALSE(m_bridge.directorPaused) << c.name;
    // Comparing the whole list also fails when a second reason is shown.
    EXPECT_EQ(m_presenter.loadings, std::vector<std::string>{c.reason}) << c.name;
    ASSERT_EQ(m_presenter.logins.size(), 1u) << c.name;
    EXPECT_EQ(m_presenter.logins[0].delegate, &m_bridge) << c.name;
    Settle();
    // Still 1 after Settle: the login screen's road reports the failure once, and no late reply
    // adds another.
    EXPECT_EQ(m_bridge.callbacks, 1) << c.name;
  }
}

TEST_F(VelnorSdkTest, AfterExpiredKeysTheNextLoginHandshakesAgain) {
  SaveLogin("Secret_88");
  VelnorUtil::setPublicKey("PK-gone");
  VelnorUtil::setSecretKey("SK-gone");
  m_bridge.Login();
  ASSERT_TRUE(AwaitCallback());
  EXPECT_FALSE(m_bridge.lastSuccess);
  m_bridge.Login();
  ASSERT_TRUE(AwaitCallback(2));
  EXPECT_TRUE(m_bridge.lastSuccess);
  // One handshake for both logins: the first had keys, though dead ones, and went straight to the
  // login request; only the second had to fetch new ones.
  EXPECT_EQ(m_server.CountRequests("handshake"), 1u);
}

// While the silent login waits for the service, another login does nothing;
// once it has answered, the next login signs in again.
TEST_F(VelnorSdkTest, ASecondLoginWhileTheSilentOneWaitsDoesNothing) {
  SaveLogin("Secret_88");
  m_bridge.Login();
  // Nothing has been pumped since the first call, so its reply cannot have been delivered yet and
  // it is surely still waiting.
  m_bridge.Login();
  ASSERT_TRUE(AwaitCallback());
  EXPECT_TRUE(m_bridge.lastSuccess);
  m_bridge.Login();
  ASSERT_TRUE(AwaitCallback(2));
  Settle();
  EXPECT_EQ(m_bridge.callbacks, 2);
  EXPECT_EQ(m_server.CountRequests("handshake"), 1u);
  // Two requests from three calls: the first and the third. The handshake count stays at 1 because
  // the third call finds the keys of the first.
  EXPECT_EQ(m_server.CountRequests("login"), 2u);
}

// A logout drops the pending silent login: whatever the service answers
// afterwards reaches neither the game's delegate, which the game may release
// at its logout, nor the kit's login screen or text box.
TEST_F(VelnorSdkTest, ALogoutDropsThePendingSilentLogin) {
  // With a login screen available, a late refusal that got through would open it, so the checks on
  // logins and loadings below can catch it.
  m_presenter.hasLoginScreen = true;
  const struct {
    const char* name;
    const char* password;
    bool keys;  // the keys are there: the login itself goes out, else the handshake
  } cases[] = {{"handshake first", "Secret_88", false},
               {"accepted", "Secret_88", true},
               {"refused", "Old_pass_1", true}};
  for (const auto& c : cases) {
    m_bridge = CBridgeStandIn();
    m_presenter.loadings.clear();
    m_presenter.logins.clear();
    if (!c.keys) VelnorUtil::setPublicKey("");
    // Fetches keys with a separate handshake and waits for its result before the counts are taken,
    // so that it is not mistaken for one made by the login.
    if (c.keys && !VelnorUtil::hasHandshakeKeys()) {
      CRecordingHttpDelegate keys;
      VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneInit(&keys);
      ASSERT_TRUE(PumpUntil([&] { return !keys.results.empty(); })) << c.name;
    }
    const size_t handshakes = m_server.CountRequests("handshake");
    const size_t logins = m_server.CountRequests("login");
    SaveLogin(c.password);
    m_bridge.Login();
    // The logout follows without a pump in between, so the request is under way but its reply has
    // not been handed over.
    VelnorSdk::shareVelnorSdk().velnorSDK_Logout();
    EXPECT_EQ(VelnorSdk::shareVelnorSdk().delegate(), nullptr) << c.name;
    Settle();
    // The request itself is not called back, only its reply is dropped. Without keys the handshake
    // count rises by 1 and the login count stays, as the dropped handshake must not go on to a
    // login; with keys it is the other way round.
    EXPECT_EQ(m_server.CountRequests("handshake"), handshakes + (c.keys ? 0 : 1)) << c.name;
    EXPECT_EQ(m_server.CountRequests("login"), logins + (c.keys ? 1 : 0)) << c.name;
    EXPECT_EQ(m_bridge.callbacks, 0) << c.name;
    EXPECT_TRUE(m_presenter.logins.empty()) << c.name;
    EXPECT_TRUE(m_presenter.loadings.empty()) << c.name;
  }
}

// A login after a logout is answered alone, though the dropped one's reply
// comes in meanwhile.
TEST_F(VelnorSdkTest, ALoginAfterALogoutHearsOnlyItsOwnReply) {
  SaveLogin("Secret_88");
  m_bridge.Login();
  VelnorSdk::shareVelnorSdk().velnorSDK_Logout();
  // The logout switched auto-login off, so the login has to be stored again; otherwise the second
  // login would take the login screen's road and send no request.
  SaveLogin("Secret_88");
  CBridgeStandIn next;
  next.Login();
  ASSERT_TRUE(PumpUntil([&] { return next.callbacks == 1; }));
  Settle();
  EXPECT_EQ(m_bridge.callbacks, 0);
  EXPECT_EQ(next.callbacks, 1);
  EXPECT_TRUE(next.lastSuccess);
}

TEST_F(VelnorSdkTest, LoginScreenTakesOverWhenOneCanBeShown) {
  m_presenter.hasLoginScreen = true;
  SaveLogin("Old_pass_1");
  m_bridge.Login();
  // Waits for the screen instead of a callback, since none comes while a login screen is up.
  ASSERT_TRUE(PumpUntil([&] { return !m_presenter.logins.empty(); }));
  const SVelnorLoginScreen& screen = m_presenter.logins[0];
  EXPECT_EQ(screen.delegate, &m_bridge);
  EXPECT_FALSE(screen.isAlertLogin);
  EXPECT_TRUE(screen.isShowBack);
  EXPECT_TRUE(screen.isAutoClose);
  Settle();
  EXPECT_EQ(m_bridge.callbacks, 0);  // the screen reports when the player is done
}

TEST_F(VelnorSdkTest, WaysToTheLoginScreenWithoutARequest) {
  // The order matters: the first row relies on a store where auto-login was never switched on, and
  // the second leaves it on. The third is kept from a silent login by the argument alone, the last
  // by the logout.
  struct {
    const char* name;
    std::function<void()> arrange;
    bool ignoreAutoLogin;
  } const cases[] = {
      {"auto-login off", [] {}, false},
      {"no remembered password",
       [] {
         VelnorUtil::saveIsAutoLogin(true);
         VelnorUtil::saveLoginAccount("player_01");
         VelnorUtil::saveToken("tok");
       },
       false},
      {"ignore auto-login", [this] { SaveLogin("Secret_88"); }, true},
      {"after logout",
       [this] {
         SaveLogin("Secret_88");
         VelnorSdk::shareVelnorSdk().velnorSDK_Logout();
       },
       false},
  };
  for (const auto& c : cases) {
    m_bridge = CBridgeStandIn();
    c.arrange();
    VelnorSdk::shareVelnorSdk().velnorSDK_Login(&m_bridge, false, "", "", false, true, true,
                                                c.ignoreAutoLogin);
    // Checked without pumping: on these ways the failure is reported inside the call.
    EXPECT_EQ(m_bridge.callbacks, 1) << c.name;
    EXPECT_FALSE(m_bridge.lastSuccess) << c.name;
  }
  Settle();
  EXPECT_EQ(m_server.Requests().size(), 0u);
}

TEST_F(VelnorSdkTest, LogoAnimationRunsOnlyWithoutAutoLogin) {
  m_presenter.hasAnimation = true;
  VelnorSdk& sdk = VelnorSdk::shareVelnorSdk();
  sdk.velnorSDK_Login(&m_bridge, true, "", "", false, true, true, false);
  EXPECT_EQ(m_presenter.animations, 1);
  EXPECT_EQ(m_bridge.callbacks, 0);
  // The presenter only counts the animation, so its end is reported by hand. That resumes the
  // waiting login, which here has neither auto-login nor a screen and ends in a failure.
  sdk.velnorSDK_PlayLogoAnimationFinish();
  EXPECT_EQ(m_bridge.callbacks, 1);  // then the login screen's road
  // The waiting login was used up by the first call, so a repeated end of the animation does
  // nothing.
  sdk.velnorSDK_PlayLogoAnimationFinish();
  EXPECT_EQ(m_bridge.callbacks, 1);

  SaveLogin("Secret_88");
  m_bridge.directorPaused = true;
  sdk.velnorSDK_Login(&m_bridge, true, "", "", false, true, true, false);
  // Still 1 although this login asked for the animation too: a silent login skips it.
  EXPECT_EQ(m_presenter.animations, 1);
  ASSERT_TRUE(AwaitCallback(2));
  EXPECT_TRUE(m_bridge.lastSuccess);
}

// The user centre signs in again without a delegate: the kit keeps none, and
// what follows reaches nobody until the game logs in with its own.
TEST_F(VelnorSdkTest, ALoginWithoutADelegateIsHeardByNobody) {
  SaveLogin("Secret_88");
  m_bridge.Login();
  ASSERT_TRUE(AwaitCallback());
  VelnorSdk::shareVelnorSdk().velnorSDK_Login(nullptr, false, "", "", false, true, true, false);
  // The null replaces the delegate of the earlier login instead of leaving it in place.
  EXPECT_EQ(VelnorSdk::shareVelnorSdk().delegate(), nullptr);
  // With no delegate there is no callback to wait for, so the server's count is watched: 2 is the
  // first login plus this one.
  ASSERT_TRUE(m_server.WaitForRequests("login", 2));
  Settle();
  EXPECT_EQ(m_bridge.callbacks, 1);
  m_bridge.Login();
  ASSERT_TRUE(AwaitCallback(2));
  EXPECT_EQ(VelnorSdk::shareVelnorSdk().delegate(), &m_bridge);
}

TEST_F(VelnorSdkTest, PaymentAndRegistrationEntries) {
  VelnorSdk& sdk = VelnorSdk::shareVelnorSdk();
  m_presenter.hasScreens = false;
  sdk.velnorSDK_Pay("player_01", "3", "r1", &m_bridge);
  EXPECT_EQ(m_bridge.payFinished, 1);  // no kit screens here: the page is closed at once
  // Game id "0" counts as unusable: the alert comes in place of the payment page.
  VelnorSdkConfig::defaultSdkConfig().gameId = "0";
  sdk.velnorSDK_Pay("player_01", "3", "r1", &m_bridge);
  ASSERT_EQ(m_presenter.alerts.size(), 1u);
  EXPECT_EQ(m_presenter.alerts[0].message, "参数错误，无法充值");
  VelnorSdkConfig::defaultSdkConfig().initOk = false;
  sdk.velnorSDK_Regist(&m_bridge, "", true);
  ASSERT_EQ(m_presenter.alerts.size(), 2u);
  EXPECT_EQ(m_presenter.alerts[1].message, "未初始化游戏参数，无法注册");
}

TEST_F(VelnorSdkTest, OpenUrlShowsTheWebPageUntilThePlayerLeavesIt) {
  VelnorSdk::shareVelnorSdk().velnorSDK_OpenUrl("https://m.test/news.html", &m_bridge);
  EXPECT_EQ(m_presenter.events, std::vector<std::string>{"present VelnorWebController"});
  ASSERT_NE(m_presenter.lastPresented, nullptr);
  // The presented controller is a navigation controller with the page on top, though the
  // presenter's events name the page.
  auto* page = dynamic_cast<VelnorWebController*>(m_presenter.lastPresented->topViewController());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->url, "https://m.test/news.html");
  EXPECT_EQ(m_bridge.openUrlFinished, 0);
  // Leaving the page dismisses it and only then is the delegate told. The page pointer is not used
  // after this.
  page->backAction();
  EXPECT_EQ(m_presenter.events,
            (std::vector<std::string>{"present VelnorWebController", "dismiss VelnorWebController"}));
  EXPECT_EQ(m_bridge.openUrlFinished, 1);
}

TEST_F(VelnorSdkTest, TheRegistrationTakesTheHostsBackground) {
  VelnorSdk::shareVelnorSdk().velnorSDK_Regist(&m_bridge, "host_bg.png", true);
  EXPECT_EQ(m_presenter.events, std::vector<std::string>{"present VelnorRegistController"});
  ASSERT_NE(m_presenter.lastPresented, nullptr);
  auto* screen = dynamic_cast<VelnorRegistController*>(m_presenter.lastPresented->topViewController());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->backgroundPattern, "host_bg.png");
  // The game mark was not passed to velnorSDK_Regist; it is the one given to Init in SetUp.
  EXPECT_EQ(screen->args.gameMark, "xq");
  EXPECT_TRUE(screen->args.isAutoClose);
}

TEST_F(VelnorSdkTest, NoSecretInTheLogOfASilentLogin) {
  SaveLogin("Secret_88");
  testing::internal::CaptureStdout();
  m_bridge.Login();
  // The result is kept and asserted only after the capture has ended. An ASSERT in between would
  // leave the test with standard output still captured.
  const bool called = AwaitCallback();
  Settle();
  const std::string log = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(called);
  // The password's digests are looked for as well as the password, and the quoted "token" catches
  // a reply body logged whole. An empty value would be found at position 0, so a secret that was
  // never set fails the test instead of passing unnoticed.
  for (const std::string& secret :
       {std::string("Secret_88"), UtilityEncryption::md5("Secret_88"),
        UtilityEncryption::sha1("Secret_88"), m_server.LastSecretKey(), std::string(kAppKey),
        m_server.TokenOf("player_01"), std::string("\"token\"")})
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

}  // namespace
