#include <gtest/gtest.h>

#include "account_kit/VelnorGCHelper.h"
#include "account_kit/VelnorSdk.h"
#include "account_kit/VelnorShareDelegates.h"
#include "account_kit/VelnorSinawb.h"
#include "account_kit/VelnorVendorKits.h"
#include "account_kit/tests/KitFixture.h"

namespace {

// Vendor kits whose answers a test sets.
class CScriptedKits : public VelnorVendorKits {
 public:
  EWeixin weixinState() override { return weixin; }
  std::string weixinInstallUrl() override { return "https://weixin.test/install"; }
  void weixinSendText(const std::string& text, bool toFriendCircle, std::function<void(int)> done) override {
    sent.push_back(text);
    friendCircle = toFriendCircle;
    done(weixinError);
  }
  bool sinaWeiboPost(const std::string& text, const std::string&, std::function<void(int)> done) override {
    if (!hasSina) return false;
    sent.push_back(text);
    done(sinaStatus);
    return true;
  }
  bool tencentWeiboLoggedIn() override { return txLoggedIn; }
  bool tencentWeiboLogin(std::function<void(int)> done) override {
    done(txLoginError);
    return true;
  }
  bool tencentWeiboPost(const std::string& text, const std::string&, std::function<void(bool)> done) override {
    sent.push_back(text);
    done(true);
    return true;
  }
  EComposer messageComposer() override { return composer; }
  void presentMessageComposer(const std::string& body, std::function<void(EComposerResult)> done) override {
    sent.push_back(body);
    done(composeResult);
  }
  bool gameCenterAvailable() override { return true; }
  void authenticateGameCenter(
      std::function<void(const std::string&, const SVelnorLocalPlayer&)> done) override {
    done("", SVelnorLocalPlayer{"Ayla", "G:42", true, false, false});
  }

  EWeixin weixin = kWeixinReady;
  int weixinError = 0;
  bool friendCircle = false;
  bool hasSina = true;
  int sinaStatus = 0;
  bool txLoggedIn = true;
  int txLoginError = 0;
  EComposer composer = kComposerReady;
  EComposerResult composeResult = kComposeSent;
  std::vector<std::string> sent;
};

// The game screen a share starts from.
class CShareSource : public VelnorShareSource {
 public:
  void velnorSDK_weixinShareFinish(bool success, int code) override { results.push_back({"weixin", success, code}); }
  void velnorSDK_SinaShareFinish(bool success, int code) override { results.push_back({"sina", success, code}); }
  void velnorSDK_TXLoginFinish(bool success, int code) override { results.push_back({"txlogin", success, code}); }
  void velnorSDK_TXShareFinish(bool success, int code) override { results.push_back({"txshare", success, code}); }

  struct SResult {
    std::string what;
    bool success;
    int code;
    bool operator==(const SResult&) const = default;
  };
  std::vector<SResult> results;
};

class VelnorShareTest : public KitFixture {
 protected:
  void TearDown() override {
    VelnorVendorKits::setShared(nullptr);
    KitFixture::TearDown();
  }
  // Opens the sharing menu and taps a button of its sheet.
  void ShareAndTap(int index, bool showEditPage = false) {
    VelnorSdk::shareVelnorSdk().velnorSDK_Share(&m_source, "来玩奥利克斯", "", true, showEditPage, "");
    ASSERT_FALSE(m_presenter.sheets.empty());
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
      {"tencent without edit page", [](CScriptedKits&) {}, 3, true, {{"txshare", false, 2}}, ""},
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
    CScriptedKits kits;
    c.script(kits);
    VelnorVendorKits::setShared(&kits);
    m_source.results.clear();
    m_presenter.alerts.clear();
    ShareAndTap(c.index, c.editPage);
    EXPECT_EQ(m_source.results, c.expected);
    if (*c.alert) {
      ASSERT_EQ(m_presenter.alerts.size(), 1u);
      EXPECT_EQ(m_presenter.alerts[0].message, c.alert);
    } else {
      EXPECT_TRUE(m_presenter.alerts.empty());
    }
    VelnorVendorKits::setShared(nullptr);
  }
}

TEST_F(VelnorShareTest, WechatGoesToTheFriendCircleAndOffersItsInstallation) {
  VelnorVendorKits::setShared(&m_kits);
  ShareAndTap(1);
  EXPECT_TRUE(m_kits.friendCircle);
  EXPECT_EQ(m_kits.sent, std::vector<std::string>{"来玩奥利克斯"});

  m_kits.weixin = VelnorVendorKits::kWeixinMissing;
  ShareAndTap(0);
  ASSERT_EQ(m_presenter.alerts.size(), 1u);
  EXPECT_EQ(m_presenter.alerts[0].buttons, (std::vector<std::string>{"取消", "安装"}));
  m_presenter.alerts[0].answer(0);
  EXPECT_TRUE(m_presenter.opened.empty());
  m_presenter.alerts[0].answer(1);
  EXPECT_EQ(m_presenter.opened, std::vector<std::string>{"https://weixin.test/install"});
}

TEST_F(VelnorShareTest, WithoutVendorKitsEveryServiceFailsOpenly) {
  // This platform's own kits: nothing installed, no composer.
  for (int index = 0; index < 5; ++index) ShareAndTap(index);
  using R = CShareSource::SResult;
  EXPECT_EQ(m_source.results, (std::vector<R>{{"weixin", false, 2},
                                              {"weixin", false, 2},
                                              {"sina", false, VelnorSinawb::kKitMissing},
                                              {"txlogin", false, 2}}));
  ASSERT_EQ(m_presenter.alerts.size(), 3u);
  EXPECT_EQ(m_presenter.alerts[2].message, "iOS版本过低，iOS4.0以上才支持程序内发送短信");
}

class CGameCenterReceiver : public VelnorGCHelperDelegate {
 public:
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
