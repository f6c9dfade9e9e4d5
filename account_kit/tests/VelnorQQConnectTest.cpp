// Signing in with QQ and reading the QQ profile, over vendor kits whose
// answers the test sets and over the platform's, which has no QQ.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account_kit/VelnorQQConnect.h"
#include "account_kit/VelnorShareDelegates.h"
#include "account_kit/VelnorVendorKits.h"

namespace {

// Vendor kits that answer inside the call itself, so a test can check the delegate right after
// each request without pumping or waiting. The fields below are either what the kits recorded or
// the answer they will give next.
class CQQKits : public VelnorVendorKits {
 public:
  bool qqCreateOAuth(const std::string& appId) override {
    createdFor = appId;
    return true;
  }
  // The session goes to the callback whatever the login result is, so a test can tell whether the
  // caller drops it after a sign-in that did not succeed.
  bool qqAuthorize(const std::vector<std::string>& asked,
                   std::function<void(EVelnorQQLogin, const SVelnorQQSession&)> done) override {
    permissions = asked;
    done(login, session);
    return true;
  }
  bool qqLogout(std::function<void()> done) override {
    ++logouts;
    done();
    return true;
  }
  // When profileStarts is false the callback is never run. The false return is then the caller's
  // sole sign that no answer will come, and it has to report the failure itself.
  bool qqGetUserInfo(std::function<void(int, const std::string&)> done) override {
    if (!profileStarts) return false;
    done(profileCode, profile);
    return true;
  }

  std::string createdFor;
  std::vector<std::string> permissions;
  EVelnorQQLogin login = EVelnorQQLogin::kDone;
  SVelnorQQSession session{"qq-token", "OPEN42", 1700003600};
  int logouts = 0;
  bool profileStarts = true;
  int profileCode = 0;
  std::string profile;
};

// Turns each callback into a short text in one list, so a single comparison covers which callbacks
// came, in what order and with what values.
class CQQReceiver : public VelnorQQConnectDelegate {
 public:
  void velnorSDK_QQLoginFinish(bool success, int code) override { heard.push_back(Said("login", success, code)); }
  void velnorSDK_QQLogoutFinish() override { heard.push_back("logout"); }
  void velnorSDK_QQDidNotNetWork() override { heard.push_back("no network"); }
  // The number here is not a code from the kits: it is 1 when a profile object came and 0 when the
  // pointer was null.
  void velnorSDK_QQGetUserInfoFinish(bool success, const VelnorInfo& info) override {
    heard.push_back(Said("profile", success, info != nullptr ? 1 : 0));
    userInfo = info;
  }
  static std::string Said(const char* what, bool success, int code) {
    return std::string(what) + (success ? " YES " : " NO ") + std::to_string(code);
  }
  std::vector<std::string> heard;
  VelnorInfo userInfo;
};

class VelnorQQConnectTest : public ::testing::Test {
 protected:
  // The kits must be in place before the init call, because that call is what reaches
  // qqCreateOAuth and fills createdFor.
  void SetUp() override {
    VelnorVendorKits::setShared(&m_kits);
    qq().velnorSDK_Init("100200300");
  }
  // The connect object is shared by all tests, while the kits and the receiver die with the
  // fixture. The kits are taken out first so that the init with an empty id no longer reaches
  // them, and the delegate pointer is cleared before its receiver is gone.
  void TearDown() override {
    VelnorVendorKits::setShared(nullptr);
    qq().velnorSDK_Init("");
    qq().delegate = nullptr;
  }
  static VelnorQQConnect& qq() { return VelnorQQConnect::sharedVelnorQQConnect(); }

  CQQKits m_kits;
  CQQReceiver m_receiver;
};

TEST_F(VelnorQQConnectTest, InitAsksForTheProfilePermissionsWithTheAppId) {
  EXPECT_EQ(m_kits.createdFor, "100200300");
  EXPECT_EQ(qq().appid, "100200300");
  qq().velnorSDK_QQLogin(&m_receiver);
  EXPECT_EQ(m_kits.permissions, (std::vector<std::string>{"get_user_info", "get_simple_userinfo"}));
}

// The fake offers "qq-token" in all four rows, so the empty token expected in the last three shows
// that a session is not taken from a sign-in that was cancelled, failed or had no network. The
// lack of a network has its own callback and does not also report a failed login.
TEST_F(VelnorQQConnectTest, EachSignInEndingReachesTheDelegate) {
  const struct {
    EVelnorQQLogin login;
    const char* heard;
    const char* token;  // kept only from a sign-in that succeeded
  } cases[] = {
      {EVelnorQQLogin::kDone, "login YES 0", "qq-token"},
      {EVelnorQQLogin::kCancelled, "login NO 1", ""},
      {EVelnorQQLogin::kFailed, "login NO 2", ""},
      {EVelnorQQLogin::kNoNetwork, "no network", ""},
  };
  for (const auto& c : cases) {
    // Starts each row afresh, so the token checked below belongs to this row and not to the
    // successful first one.
    qq().velnorSDK_Init("100200300");
    m_receiver.heard.clear();
    m_kits.login = c.login;
    qq().velnorSDK_QQLogin(&m_receiver);
    EXPECT_EQ(m_receiver.heard, std::vector<std::string>{c.heard}) << c.heard;
    EXPECT_EQ(qq().velnorSDK_GetAccessToken(), c.token) << c.heard;
  }
  EXPECT_EQ(qq().velnorSDK_GetOpenId(), "");
}

// The setters are checked through tencentOAuth, the getters through the session a sign-in left
// there, so both sides are shown to work on the same stored object.
TEST_F(VelnorQQConnectTest, TheSessionIsReadAndSetAndALogOutForgetsIt) {
  qq().velnorSDK_QQLogin(&m_receiver);
  EXPECT_EQ(qq().velnorSDK_GetOpenId(), "OPEN42");
  EXPECT_EQ(qq().velnorSDK_GetExpirationDate(), 1700003600);
  qq().velnorSDK_SetAccessToken("t2");
  qq().velnorSDK_SetOpenId("O2");
  qq().velnorSDK_SetExpirationDate(5);
  EXPECT_EQ(qq().tencentOAuth.accessToken, "t2");
  EXPECT_EQ(qq().tencentOAuth.openId, "O2");
  EXPECT_EQ(qq().tencentOAuth.expirationDate, 5);
  qq().velnorSDK_QQLogout(&m_receiver);
  EXPECT_EQ(m_kits.logouts, 1);
  EXPECT_EQ(m_receiver.heard.back(), "logout");
  EXPECT_EQ(qq().velnorSDK_GetAccessToken(), "");
}

TEST_F(VelnorQQConnectTest, TheProfileLeavesOutPicturesVipAndLevel) {
  m_kits.profile = R"({"ret":0,"msg":"","nickname":"云中鹤","gender":"男","figureurl":"http://q/1",)"
                   R"("figureurl_1":"a","figureurl_2":"b","is_yellow_vip":"0","is_yellow_year_vip":"0",)"
                   R"("level":"3","vip":"0","yellow_vip_level":"0","city":"成都"})";
  qq().velnorSDK_QQGetUserInfo(&m_receiver);
  ASSERT_EQ(m_receiver.heard, std::vector<std::string>{"profile YES 1"});
  // Reading through the pointer relies on the ASSERT above: the 1 in "profile YES 1" means that
  // the object is not null.
  const rapidjson::Document& info = *m_receiver.userInfo;
  std::vector<std::string> keys;
  for (auto it = info.MemberBegin(); it != info.MemberEnd(); ++it) keys.emplace_back(it->name.GetString());
  EXPECT_EQ(keys, (std::vector<std::string>{"nickname", "gender", "city"}));
  EXPECT_EQ(VelnorJson::text(info, "nickname"), "云中鹤");
}

// The three rows fail at different points: a non-zero code with a well-formed object, a zero code
// with an array in place of an object, and a request that never starts. All end in the same
// report, with a null profile.
TEST_F(VelnorQQConnectTest, AProfileThatFailsOrCannotStartReportsNoWithNothing) {
  const struct {
    const char* name;
    bool starts;
    int code;
    const char* json;
  } cases[] = {
      {"refused", true, 100030, R"({"ret":100030,"msg":"no right"})"},
      {"not an object", true, 0, "[1]"},
      {"cannot start", false, 0, "{}"},
  };
  for (const auto& c : cases) {
    m_receiver.heard.clear();
    m_kits.profileStarts = c.starts;
    m_kits.profileCode = c.code;
    m_kits.profile = c.json;
    qq().velnorSDK_QQGetUserInfo(&m_receiver);
    EXPECT_EQ(m_receiver.heard, std::vector<std::string>{"profile NO 0"}) << c.name;
  }
}

// The platform's kits have no QQ: every call ends at once, as a failure.
TEST_F(VelnorQQConnectTest, WithoutQQEveryCallEndsAtOnce) {
  // A null here selects the platform's kits. The init is repeated because the one in SetUp went to
  // the fake.
  VelnorVendorKits::setShared(nullptr);
  qq().velnorSDK_Init("100200300");
  qq().velnorSDK_QQLogin(&m_receiver);
  qq().velnorSDK_QQGetUserInfo(&m_receiver);
  qq().velnorSDK_QQLogout(&m_receiver);
  // Signing out has no failure form, so it still ends with the plain logout callback.
  EXPECT_EQ(m_receiver.heard, (std::vector<std::string>{"login NO 2", "profile NO 0", "logout"}));
  EXPECT_TRUE(qq().velnorSDK_HandleOpenURL("tencent100200300://qzapp"));
}

}  // namespace
