/*
 * Supplies the fallback behaviour for a host that has not installed vendor kits, and the switch
 * between that fallback and the host's own object. Void methods that take a callback run it at
 * once with a failure value. Bool methods that take one return false and drop it uncalled, so
 * their callers must treat false as the final answer.
 */
#include "account_kit/VelnorVendorKits.h"

namespace {

// Not owned: nothing here deletes it, and null selects the built-in default.
VelnorVendorKits* g_installedKits = nullptr;

}  // namespace

VelnorVendorKits& VelnorVendorKits::shared() {
  // Built on the first call and kept until program exit, so the returned reference is valid even
  // when no kits were installed.
  static VelnorVendorKits none;
  return g_installedKits ? *g_installedKits : none;
}

// A reference obtained from shared() earlier keeps pointing at the previous kits; only later calls
// see the change.
void VelnorVendorKits::setShared(VelnorVendorKits* kits) { g_installedKits = kits; }

void VelnorVendorKits::weixinSendText(const std::string&, bool, std::function<void(int)> done) {
  // Any non-zero code means not sent. The test is needed because calling an empty std::function
  // throws.
  if (done) done(-1);
}

void VelnorVendorKits::weixinSendMessage(const SVelnorWeixinMessage&, bool, std::function<void(int)> done) {
  if (done) done(-1);
}

bool VelnorVendorKits::sinaWeiboAuthorize(const std::string&, const std::string&,
                                          std::function<void(const SVelnorSinaAuth&)>) {
  return false;
}

bool VelnorVendorKits::sinaWeiboLogout(const std::string&, std::function<void(bool, const std::string&)>) {
  return false;
}

bool VelnorVendorKits::sinaWeiboInvite(const std::string&, const std::string&, const std::string&,
                                       std::function<void(bool, const std::string&)>) {
  return false;
}

bool VelnorVendorKits::tencentWeiboLogout(std::function<void(bool)>) { return false; }

bool VelnorVendorKits::sinaWeiboPost(const std::string&, const std::string&, std::function<void(int)>) {
  return false;
}

bool VelnorVendorKits::tencentWeiboLogin(std::function<void(int)>) { return false; }

bool VelnorVendorKits::tencentWeiboPost(const std::string&, const std::string&,
                                        std::function<void(bool)>) {
  return false;
}

bool VelnorVendorKits::qqAuthorize(const std::vector<std::string>&,
                                   std::function<void(EVelnorQQLogin, const SVelnorQQSession&)>) {
  return false;
}

bool VelnorVendorKits::qqLogout(std::function<void()>) { return false; }

bool VelnorVendorKits::qqGetUserInfo(std::function<void(int, const std::string&)>) { return false; }

void VelnorVendorKits::presentMessageComposer(const std::string&,
                                              std::function<void(EComposerResult)> done) {
  if (done) done(kComposeFailed);
}

void VelnorVendorKits::presentMailComposer(const std::string&, std::function<void(EMailResult)> done) {
  if (done) done(kMailFailed);
}

void VelnorVendorKits::authenticateGameCenter(
    std::function<void(const std::string&, const SVelnorLocalPlayer&)> done) {
  // The non-empty text marks the failure; the player keeps its field defaults, with authenticated
  // false.
  if (done) done("Game Center is not available on this platform", {});
}
