/*
 * Holds the process-wide settings object, fetches the centre configuration and keeps its page
 * addresses, service e-mail and update key in VelnorDefaults. A reply is checked and stored first,
 * and only then is the result posted to the main queue, so a receiver told true can read the new
 * values through the getters.
 */
#include "account_kit/VelnorSdkConfig.h"

#include "account_kit/VelnorDefaults.h"
#include "account_kit/VelnorHttpClient.h"
#include "account_kit/VelnorJson.h"
#include "account_kit/VelnorLoger.h"
#include "account_kit/VelnorMainQueue.h"
#include "account_kit/VelnorSdkConfigDelegate.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/VelnorValidateUtil.h"

namespace {

// The platform's default request time-out, for a request without one of its own.
constexpr long kDefaultTimeoutSeconds = 60;

// Stores the configuration of a reply with "isupdate" 1; false otherwise.
bool storeConfiguration(VelnorSdkConfig& config, const SVelnorHttpResult& reply) {
  if (!reply.transportOk || reply.status != 200) return false;
  const VelnorInfo json = VelnorJson::parseObject(reply.body);
  // A missing "isupdate" counts as 0, so such a reply stores nothing and the receiver hears false.
  if (!json || VelnorJson::integer(*json, "isupdate", 0) != 1) return false;
  const std::string key = VelnorJson::text(json, "key");
  std::string center, bbs, question, kf;
  auto data = json->FindMember("data");
  // Without a "data" object the four values stay empty; the key may still be saved and the
  // function returns true.
  if (data != json->MemberEnd() && data->value.IsObject()) {
    center = VelnorJson::text(data->value, "gamecenterurl");
    bbs = VelnorJson::text(data->value, "gamebbs");
    question = VelnorJson::text(data->value, "gamequestion");
    kf = VelnorJson::text(data->value, "gamekfemail");
  }
  // The key goes back in the next request's address: only an address value.
  if (VelnorValidateUtil::isAddressValue(key)) config.saveGameCenterUpdateKey(key);
  // An empty value must not wipe a stored one: a reply with only "gamebbs" filled in replaces the
  // forum page and leaves the other three as they were.
  if (!center.empty()) config.saveGameCenterUrl(center);
  if (!bbs.empty()) config.saveGameBBSUrl(bbs);
  if (!question.empty()) config.saveGameQuestionUrl(question);
  if (!kf.empty()) config.saveGameKFEmail(kf);
  VelnorLoger::log("------status=%s, update=%s, center=%s, bbs=%s, question=%s, kf=%s",
                   VelnorJson::text(json, "status").c_str(), key.c_str(), center.c_str(),
                   bbs.c_str(), question.c_str(), kf.c_str());
  VelnorLoger::log("Http Response=%s", reply.body.c_str());
  return true;
}

}  // namespace

VelnorSdkConfig& VelnorSdkConfig::defaultSdkConfig() {
  static VelnorSdkConfig* config = new VelnorSdkConfig;
  return *config;
}

void VelnorSdkConfig::requestGameCenterInfo(VelnorSdkConfigDelegate* receiver) {
  // The reply below goes to the captured receiver and not to this field, so a second request does
  // not redirect the first one's answer.
  delegate = receiver;
  const std::string url = VelnorUtil::buildGameCenterInfoUrl();
  std::weak_ptr<const void> alive;
  // Taken now because the token may be read on the main thread only. A weak pointer lets the
  // receiver be destroyed while the request is under way.
  if (receiver) alive = receiver->configLifeToken();
  VelnorHttpClient::shared().get(url, kDefaultTimeoutSeconds, [this, receiver, alive](SVelnorHttpResult reply) {
    if (!reply.transportOk) VelnorLoger::log("error:\n%s", reply.error.c_str());
    VelnorLoger::log("statusCode=%ld, 服务器返回:%s", reply.status, reply.body.c_str());
    // Runs whether or not the receiver still exists, so the new values are kept even when nobody
    // is told.
    const bool updated = storeConfiguration(*this, reply);
    VelnorMainQueue::shared().post([receiver, alive, updated] {
      // Expiry is tested inside the posted block, on the main thread, so a receiver destroyed on
      // that thread cannot vanish between the test and the call.
      if (receiver && !alive.expired()) receiver->velnorSDK_RequestConfigFinish(updated);
    });
  });
}

void VelnorSdkConfig::saveGameCenterUrl(const std::string& url) {
  // The getter reads the same literal, as in the pairs below. Renaming one means changing both,
  // and a value saved under the old name would no longer be found.
  VelnorDefaults::shared().setString("gameCenterUrl", url);
}
std::string VelnorSdkConfig::getGameCenterUrl() {
  return VelnorDefaults::shared().stringForKey("gameCenterUrl");
}
void VelnorSdkConfig::saveGameBBSUrl(const std::string& url) {
  VelnorDefaults::shared().setString("gameBBSUrl", url);
}
std::string VelnorSdkConfig::getGameBBSUrl() {
  return VelnorDefaults::shared().stringForKey("gameBBSUrl");
}
void VelnorSdkConfig::saveGameQuestionUrl(const std::string& url) {
  VelnorDefaults::shared().setString("gameQuestionUrl", url);
}
std::string VelnorSdkConfig::getGameQuestionUrl() {
  return VelnorDefaults::shared().stringForKey("gameQuestionUrl");
}
void VelnorSdkConfig::saveGameKFEmail(const std::string& email) {
  VelnorDefaults::shared().setString("gameKFEmail", email);
}
std::string VelnorSdkConfig::getGameKFEmail() {
  return VelnorDefaults::shared().stringForKey("gameKFEmail");
}
// Nothing is checked here: storeConfiguration tests the key before saving it, and a new caller has
// to do the same.
void VelnorSdkConfig::saveGameCenterUpdateKey(const std::string& key) {
  VelnorDefaults::shared().setString("gameCenterUpdateKey", key);
}
std::string VelnorSdkConfig::getGameCenterUpdateKey() {
  return VelnorDefaults::shared().stringForKey("gameCenterUpdateKey");
}
