/*
 * Checks sharing through Weixin, Sina Weibo, Tencent Weibo and text messages, and the Game Center
 * sign-in, with scripted kits in place of the vendors' own. A test sets what the kits will answer,
 * installs them with setShared, taps a button of the sharing sheet or calls the service directly,
 * and compares the results the source recorded with the alerts the presenter showed. The kits
 * belong to the test while the kit code reaches them through one shared pointer, so that pointer
 * has to be reset before they are destroyed.
 */
#include <gtest/gtest.h>

#include "account_kit/VelnorDefaults.h"
#include "account_kit/VelnorGCHelper.h"
#include "account_kit/VelnorQQwb.h"
#include "account_kit/VelnorSdk.h"
#include "account_kit/VelnorShareDelegates.h"
#include "account_kit/VelnorSinawb.h"
#include "account_kit/VelnorVendorKits.h"
#include "account_kit/VelnorWeixin.h"
#include "account_kit/tests/KitFixture.h"
#include "account_kit/tests/ShareFakes.h"

namespace {

class VelnorShareTest : public KitFixture {
 protected:
  void TearDown() override {
    // Null brings back the platform's own kits. Without it the shared pointer would still lead to
    // this test's m_kits after the fixture is gone, and the next test would use it.
    VelnorVendorKits::setShared(nullptr);
    KitFixture::TearDown();
  }
  // Opens the sharing menu and taps a button of its sheet.
  void ShareAndTap(int index, bool showEditPage = false) {
    VelnorSdk::shareVelnorSdk().velnorSDK_Share(&m_source, "来玩奥利克斯", "", true, showEditPage, "");
    // In a helper this ASSERT leaves only the helper: the calling test runs on and fails at its
    // own checks.
    ASSERT_FALSE(m_presenter.sheets.empty());
    // Sheets pile up over several calls in one test, so the newest one is answered.
    const auto& sheet = m_presenter.sheets.back();
    sheet.answer(sheet.tag, index);
  }

  CScriptedKits m_kits;
  CShareSource m_source;
};

TEST_F(VelnorShareTest, SheetOffersFiveServices) {
  VelnorSdk::shareVelnorSdk().velnorSDK_Share(&m_source, "t", "", false, false, "");
  ASSERT_EQ(m_presenter.sheets.size(), 1u);
  const auto& sheet = m_presenter.sheets[0];
  EXPECT_EQ(sheet.title, "选择分享方式");
  EXPECT_EQ(sheet.cancel, "取消");
  EXPECT_EQ(sheet.tag, 112);
  // Taps are numbered in this order from 0, so 2 is Sina Weibo and 4 the text message; 5, one past
  // the last, is the cancel button.
  EXPECT_EQ(sheet.buttons, (std::vector<std::string>{"分享给微信好友", "分享到微信朋友圈", "通过新浪微博分享",
                                                     "通过腾讯微博分享", "通过短信分享"}));
  // The cancel button and another sheet's taps do nothing.
  sheet.answer(112, 5);
  VelnorSdk::shareVelnorSdk().actionSheetClicked(111, 0);
  EXPECT_TRUE(m_source.results.empty());
  EXPECT_TRUE(m_presenter.alerts.empty());
}

TEST_F(VelnorShareTest, EachServiceReportsItsResult) {
  using R = CShareSource::SResult;
  // Each row bends a new set of kits, which succeed unless scripted otherwise, and taps one
  // button. The services report differently: Weixin turns -2 into 1, and -3 or a missing or
  // outdated app into 2; a Tencent sign-in turns 101 into 1 and 7 into 2; Sina passes its status
  // on unchanged, as with 21332. Text messages answer with an alert alone, so their expected list
  // is empty.
  struct SCase {
    const char* name;
    std::function<void(CScriptedKits&)> script;
    int index;
    bool editPage;
    std::vector<R> expected;
    const char* alert;  // empty: none
  } cases[] = {
      {"wechat friend", [](CScriptedKits&) {}, 0, false, {{"weixin", true, 0}}, ""},
      {"wechat cancelled", [](CScriptedKits& k) { k.weixinError = -2; }, 1, false, {{"weixin", false, 1}}, ""},
      {"wechat error", [](CScriptedKits& k) { k.weixinError = -3; }, 0, false, {{"weixin", false, 2}}, ""},
      {"wechat missing", [](CScriptedKits& k) { k.weixin = VelnorVendorKits::kWeixinMissing; }, 0, false,
       {{"weixin", false, 2}}, "请您先安装微信"},
      {"wechat too old", [](CScriptedKits& k) { k.weixin = VelnorVendorKits::kWeixinTooOld; }, 0, false,
       {{"weixin", false, 2}}, "您当前微信版本不支持分享功能，请先升级微信"},
      {"sina", [](CScriptedKits&) {}, 2, false, {{"sina", true, 0}}, ""},
      {"sina refused", [](CScriptedKits& k) { k.sinaStatus = 21332; }, 2, false, {{"sina", false, 21332}}, ""},
      {"sina missing", [](CScriptedKits& k) { k.hasSina = false; }, 2, false,
       {{"sina", false, VelnorSinawb::kKitMissing}}, ""},
      {"tencent post", [](CScriptedKits&) {}, 3, false, {{"txshare", true, 0}}, ""},
      {"tencent login 101", [](CScriptedKits& k) { k.txLoggedIn = false; k.txLoginError = 101; }, 3, false,
       {{"txlogin", false, 1}}, ""},
      {"tencent login other", [](CScriptedKits& k) { k.txLoggedIn = false; k.txLoginError = 7; }, 3, false,
       {{"txlogin", false, 2}}, ""},
      {"tencent edit page", [](CScriptedKits&) {}, 3, true, {}, ""},  // the page reports later
      {"sms sent", [](CScriptedKits&) {}, 4, false, {}, "短信发送成功"},
      {"sms cancelled", [](CScriptedKits& k) { k.composeResult = VelnorVendorKits::kComposeCancelled; }, 4,
       false, {}, "短信发送取消"},
      {"sms failed", [](CScriptedKits& k) { k.composeResult = VelnorVendorKits::kComposeFailed; }, 4, false,
       {}, "短信发送失败"},
      {"no composer", [](CScriptedKits& k) { k.composer = VelnorVendorKits::kNoComposer; }, 4, false, {},
       "iOS版本过低，iOS4.0以上才支持程序内发送短信"},
      {"cannot text", [](CScriptedKits& k) { k.composer = VelnorVendorKits::kCannotSendText; }, 4, false, {},
       "设备没有短信功能"},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.name);
    // New kits for every row keep one row's script from reaching the next.
    CScriptedKits kits;
    c.script(kits);
    VelnorVendorKits::setShared(&kits);
    m_source.results.clear();
    m_presenter.alerts.clear();
    ShareAndTap(c.index, c.editPage);
    EXPECT_EQ(m_source.results, c.expected);
    // Only the edit page leaves a screen open; the other ways finish without one.
    EXPECT_EQ(VelnorNavigationController::presented().size(), c.editPage ? 1u : 0u);
    // Each dismissal takes the top screen off the list, which ends the loop. A page left open
    // would be counted in the next row.
    while (!VelnorNavigationController::presented().empty())
      VelnorNavigationController::presented().back()->dismissViewControllerAnimated(false);
    if (*c.alert) {
      ASSERT_EQ(m_presenter.alerts.size(), 1u);
      EXPECT_EQ(m_presenter.alerts[0].message, c.alert);
    } else {
      EXPECT_TRUE(m_presenter.alerts.empty());
    }
    // The kits die at the end of this pass, so the pointer to them goes first. Should the ASSERT
    // above leave the test early, TearDown resets it.
    VelnorVendorKits::setShared(nullptr);
  }
}

TEST_F(VelnorShareTest, WechatGoesToTheFriendCircleAndOffersItsInstallation) {
  VelnorVendorKits::setShared(&m_kits);
  ShareAndTap(1);
  // Button 1 is the friend circle, button 0 a single friend; both send the same text.
  EXPECT_TRUE(m_kits.friendCircle);
  EXPECT_EQ(m_kits.sent, std::vector<std::string>{"来玩奥利克斯"});

  m_kits.weixin = VelnorVendorKits::kWeixinMissing;
  ShareAndTap(0);
  // One alert after two shares: the successful first one showed none.
  ASSERT_EQ(m_presenter.alerts.size(), 1u);
  EXPECT_EQ(m_presenter.alerts[0].buttons, (std::vector<std::string>{"取消", "安装"}));
  // The recorded alert can be answered repeatedly, so one alert serves both buttons: cancel opens
  // nothing, install opens the kits' installation address.
  m_presenter.alerts[0].answer(0);
  EXPECT_TRUE(m_presenter.opened.empty());
  m_presenter.alerts[0].answer(1);
  EXPECT_EQ(m_presenter.opened, std::vector<std::string>{"https://weixin.test/install"});
}

TEST_F(VelnorShareTest, WithoutVendorKitsEveryServiceFailsOpenly) {
  // This platform's own kits: nothing installed, no composer.
  for (int index = 0; index < 5; ++index) ShareAndTap(index);
  using R = CShareSource::SResult;
  // Five taps give four results, because the text message never reports to the source. Tencent
  // Weibo fails under "txlogin": without a session the sign-in comes before any post.
  EXPECT_EQ(m_source.results, (std::vector<R>{{"weixin", false, 2},
                                              {"weixin", false, 2},
                                              {"sina", false, VelnorSinawb::kKitMissing},
                                              {"txlogin", false, 2}}));
  // Two alerts come from Weixin and the third from the text message; Sina and Tencent Weibo fail
  // without one.
  ASSERT_EQ(m_presenter.alerts.size(), 3u);
  EXPECT_EQ(m_presenter.alerts[2].message, "iOS版本过低，iOS4.0以上才支持程序内发送短信");
}

// Tencent Weibo's engine is made with the app's key, secret and redirect
// address; its sign-in values are the engine's.
TEST_F(VelnorShareTest, TencentWeiboHandsOnTheEnginesValues) {
  VelnorQQwb& qqwb = VelnorQQwb::sharedVelnorQQwb();
  EXPECT_EQ(qqwb.velnorSDK_TXAccessToken(), "");  // no engine on this platform
  VelnorVendorKits::setShared(&m_kits);
  // Init hands the three values to the kits that are installed at that moment, so setShared has to
  // come before it.
  qqwb.velnorSDK_Init("tx-key", "tx-secret", "https://app.test/tx");
  EXPECT_EQ(m_kits.txEngine, (std::vector<std::string>{"tx-key", "tx-secret", "https://app.test/tx"}));
  // The session is set after Init and still seen below, so the getters do not rely on a copy taken
  // at Init.
  m_kits.txSession = {"tx-token", 1700003600, "open-7"};
  EXPECT_EQ(qqwb.velnorSDK_TXAccessToken(), "tx-token");
  EXPECT_EQ(qqwb.velnorSDK_TXExpireTime(), 1700003600);
  EXPECT_EQ(qqwb.velnorSDK_TXOpenID(), "open-7");
}

class CGameCenterReceiver : public VelnorGCHelperDelegate {
 public:
  // Results are collected in order, so that a failure followed by a success shows as both; the
  // alias is that of the last call.
  void velnorSDK_GameCenterLoginBack(bool success, const SVelnorLocalPlayer& player) override {
    results.push_back(success);
    alias = player.alias;
  }
  std::vector<bool> results;
  std::string alias;
};

TEST_F(VelnorShareTest, GameCenterSignInReportsAndLogsBothWays) {
  CGameCenterReceiver receiver;
  VelnorGCHelper& helper = VelnorGCHelper::sharedVelnorGCHelper();
  EXPECT_FALSE(helper.velnorSDK_IsGameCenterAvailable());
  testing::internal::CaptureStdout();
  // The first sign-in runs on the platform's own kits and fails, the second on the scripted ones.
  // Both answer inside the call, which is why nothing is waited for.
  helper.velnorSDK_GCLogin(&receiver);
  VelnorVendorKits::setShared(&m_kits);
  EXPECT_TRUE(helper.velnorSDK_IsGameCenterAvailable());
  helper.velnorSDK_GCLogin(&receiver);
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_EQ(receiver.results, (std::vector<bool>{false, true}));
  EXPECT_EQ(receiver.alias, "Ayla");
  EXPECT_NE(log.find("登录失败：Game Center is not available on this platform"), std::string::npos);
  EXPECT_NE(log.find("登录成功：alias=Ayla, authenticated=1,isFriend=0, playerId=G:42, underage=0"),
            std::string::npos);
}

}  // namespace

namespace {

TEST_F(VelnorShareTest, WeixinsOtherContentsAreCheckedLikeText) {
  VelnorVendorKits::setShared(&m_kits);
  VelnorWeixin& weixin = VelnorWeixin::sharedVelnorWeixin();
  m_kits.weixin = VelnorVendorKits::kWeixinMissing;
  weixin.velnorSDK_SendNewsContent("t", "d", "thumb.png", "https://news.test/", true, &m_source);
  weixin.velnorSDK_SendGifContent("thumb.png", "GIF89a", false, &m_source);
  // The missing app is noticed before a message is handed over, yet the source still hears a
  // failure for each call.
  EXPECT_TRUE(m_kits.messages.empty());
  EXPECT_EQ(m_source.results, (std::vector<CShareSource::SResult>{{"weixin", false, 2}, {"weixin", false, 2}}));

  m_source.results.clear();
  m_kits.weixin = VelnorVendorKits::kWeixinReady;
  m_kits.weixinError = -2;  // the player cancelled
  weixin.velnorSDK_SendAppContent("t", "d", "icon.png", "https://app.test/", false, &m_source);
  ASSERT_EQ(m_kits.messages.size(), 1u);
  EXPECT_EQ(m_kits.messages[0].kind, SVelnorWeixinMessage::kApp);
  // The app message is expected to carry exactly kAppFileBytes zero bytes; the comparison covers
  // length and content, as std::string keeps embedded zeros.
  EXPECT_EQ(m_kits.messages[0].data, std::string(VelnorWeixin::kAppFileBytes, '\0'));
  EXPECT_EQ(m_kits.messages[0].url, "https://app.test/");
  EXPECT_EQ(m_source.results, (std::vector<CShareSource::SResult>{{"weixin", false, 1}}));
  m_kits.weixinError = 0;
  weixin.velnorSDK_SendMusicContent("t", "d", "th", "https://m.test/p", "https://m.test/d", true, &m_source);
  EXPECT_EQ(m_kits.messages.back().dataUrl, "https://m.test/d");
  // The flag follows the current call: the app message before it was sent with false.
  EXPECT_TRUE(m_kits.friendCircle);
  EXPECT_EQ(m_source.results.back(), (CShareSource::SResult{"weixin", true, 0}));
}

TEST_F(VelnorShareTest, SinaInvitationNeedsASignInAndCanBeCancelled) {
  VelnorVendorKits::setShared(&m_kits);
  VelnorSinawb& sina = VelnorSinawb::sharedVelnorSinawb();
  sina.velnorSDK_Init("key", "secret", "https://redirect.test/");
  // The Sina object is a singleton, so a sign-in left in it is cleared first. The invitation that
  // follows is then refused without an input box.
  sina.velnorSDK_Logout(nullptr);
  sina.velnorSDK_SinaInviteFriend("来玩", "u7", &m_source);
  EXPECT_TRUE(m_presenter.inputAlerts.empty());

  sina.velnorSDK_Login(&m_source);
  EXPECT_EQ(sina.velnorSDK_SinaAccessToken(), "sina-token-1");
  // The fixture's clock stands at 1700000000, so a sign-in valid for 3600 seconds ends at
  // 1700003600.
  EXPECT_EQ(sina.velnorSDK_SinaExpirationDate(), 1700000000 + 3600);
  // Stored encrypted only, and read back at the next start.
  EXPECT_EQ(VelnorDefaults::shared().stringForKey("velnorsdk_sinaweibo_accessToken").find("sina-token"),
            std::string::npos);
  // Emptying the token in memory plays a restart: the second Init can only get it back from the
  // store.
  sina.accessToken.clear();
  sina.velnorSDK_Init("key", "secret", "https://redirect.test/");
  EXPECT_EQ(sina.velnorSDK_SinaAccessToken(), "sina-token-1");

  sina.velnorSDK_SinaInviteFriend("来玩", "u7", &m_source);
  ASSERT_EQ(m_presenter.inputAlerts.size(), 1u);
  EXPECT_EQ(m_presenter.inputAlerts[0].title, VelnorSinawb::kInviteTitle);
  EXPECT_EQ(m_presenter.inputAlerts[0].text, "u7");
  // Button 0 cancels and button 1 sends. The boxes are never cleared, so the later invitations are
  // answered at index 1 and 2.
  m_presenter.inputAlerts[0].answer(0, "u7");
  sina.velnorSDK_SinaInviteFriend("来玩", "u7", &m_source);
  // An errmsg in the answer makes the invitation fail with that text; the empty object set later
  // counts as success with an empty text.
  m_kits.inviteAnswer = "{\"errmsg\":\"用户不存在\"}";
  m_presenter.inputAlerts[1].answer(1, "u8");
  m_kits.inviteAnswer = "{}";
  sina.velnorSDK_SinaInviteFriend("来玩", "u7", &m_source);
  m_presenter.inputAlerts[2].answer(1, "u9");
  // Four results for four invitations: refused for lack of a sign-in, cancelled, turned down by
  // the service, sent.
  EXPECT_EQ(m_source.invites, (std::vector<std::pair<std::string, bool>>{{VelnorSinawb::kInviteNeedsLogin, false},
                                                                        {VelnorSinawb::kInviteCancelled, false},
                                                                        {"用户不存在", false},
                                                                        {"", true}}));
  // The name that goes out is the one typed into the box, "u9", not the "u7" it was opened with.
  EXPECT_EQ(m_kits.invites.back(), (std::vector<std::string>{"来玩", "u9", "sina-token-1"}));
  EXPECT_EQ(sina.step, VelnorSinawb::kStepNone);

  sina.velnorSDK_Logout(nullptr);
  // The kit is given the old token at the logout, so it must be read before memory and store are
  // emptied.
  EXPECT_EQ(m_kits.loggedOutTokens.back(), "sina-token-1");
  EXPECT_EQ(sina.velnorSDK_SinaAccessToken(), "");
  EXPECT_EQ(VelnorDefaults::shared().stringForKey("velnorsdk_sinaweibo_accessToken"), "");
}

}  // namespace
