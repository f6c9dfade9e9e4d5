/*
 * Stands in for the vendor kits and the game screen a share starts from, so share code can run
 * with no vendor app or account. A test sets the answer fields first and then starts the share.
 * CScriptedKits records what it was handed and calls done before it returns, so its answer never
 * has to be waited for. CShareSource collects the outcomes in the order they arrive. Both only
 * append to their lists, so a test that shares twice finds both entries there.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "account_kit/VelnorShareDelegates.h"
#include "account_kit/VelnorVendorKits.h"

// Vendor kits whose answers a test sets.
class CScriptedKits : public VelnorVendorKits {
 public:
  EWeixin weixinState() override { return weixin; }
  std::string weixinInstallUrl() override { return "https://weixin.test/install"; }
  // The text is recorded before done runs, so a callback that looks at sent already finds it.
  // weixinError goes to this form and to weixinSendMessage alike.
  void weixinSendText(const std::string& text, bool toFriendCircle, std::function<void(int)> done) override {
    sent.push_back(text);
    friendCircle = toFriendCircle;
    done(weixinError);
  }
  // Without hasSina the post is refused by the return value alone: nothing is recorded and done is
  // never called, so the caller must report the failure itself.
  bool sinaWeiboPost(const std::string& text, const std::string&, std::function<void(int)> done) override {
    if (!hasSina) return false;
    sent.push_back(text);
    done(sinaStatus);
    return true;
  }
  void tencentWeiboCreateEngine(const std::string& appKey, const std::string& secret,
                                const std::string& redirectUrl) override {
    txEngine = {appKey, secret, redirectUrl};
  }
  SVelnorTXSession tencentWeiboSession() override { return txSession; }
  bool tencentWeiboLoggedIn() override { return txLoggedIn; }
  // A login leaves txLoggedIn as the test set it, even when txLoginError is 0.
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
  // Whole messages go to messages, not to sent, but friendCircle is shared with weixinSendText and
  // holds the choice of the latest send.
  void weixinSendMessage(const SVelnorWeixinMessage& message, bool toFriendCircle,
                         std::function<void(int)> done) override {
    messages.push_back(message);
    friendCircle = toFriendCircle;
    done(weixinError);
  }
  bool sinaWeiboAuthorize(const std::string&, const std::string&,
                          std::function<void(const SVelnorSinaAuth&)> done) override {
    done(sinaAuth);
    return true;
  }
  bool sinaWeiboLogout(const std::string& token, std::function<void(bool, const std::string&)> done) override {
    loggedOutTokens.push_back(token);
    done(true, "{}");
    return true;
  }
  bool sinaWeiboInvite(const std::string& text, const std::string& userId, const std::string& token,
                       std::function<void(bool, const std::string&)> done) override {
    // The order is text, user id, token, all plain strings, so a swapped argument shows only when
    // an entry is compared in this order.
    invites.push_back({text, userId, token});
    done(inviteTransportOk, inviteAnswer);
    return true;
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
  std::vector<std::string> txEngine;
  SVelnorTXSession txSession;
  bool txLoggedIn = true;
  int txLoginError = 0;
  EComposer composer = kComposerReady;
  EComposerResult composeResult = kComposeSent;
  // Shared by the Weixin text, Sina, Tencent and message composer calls, so it shows the order of
  // sends across the kits but not which kit took each one.
  std::vector<std::string> sent;
  std::vector<SVelnorWeixinMessage> messages;
  SVelnorSinaAuth sinaAuth{0, "sina-token-1", "u42", 3600};
  std::vector<std::string> loggedOutTokens;
  std::vector<std::vector<std::string>> invites;
  bool inviteTransportOk = true;
  std::string inviteAnswer = "{}";
};

// The game screen a share starts from.
class CShareSource : public VelnorShareSource {
 public:
  void velnorSDK_weixinShareFinish(bool success, int code) override { results.push_back({"weixin", success, code}); }
  void velnorSDK_SinaShareFinish(bool success, int code) override { results.push_back({"sina", success, code}); }
  void velnorSDK_SinaLoginFinish(bool success, int code) override { results.push_back({"sinalogin", success, code}); }
  void velnorSDK_SinaInviteFriendFinish(bool success, const std::string& msg) override {
    // The pair holds the message first and the success flag second, the reverse of the callback's
    // arguments.
    invites.push_back({msg, success});
  }
  std::vector<std::pair<std::string, bool>> invites;
  void velnorSDK_TXLoginFinish(bool success, int code) override { results.push_back({"txlogin", success, code}); }
  void velnorSDK_TXShareFinish(bool success, int code) override { results.push_back({"txshare", success, code}); }

  struct SResult {
    std::string what;
    bool success;
    int code;
    // Lets a test compare a whole outcome, or the whole results list, in one expectation.
    bool operator==(const SResult&) const = default;
  };
  std::vector<SResult> results;
};

