/*
 * Turns account operations into GETs and their replies into answers on the main queue. A public
 * method has VelnorUtil build the address, httpRequest packs it with the delegate and the reply
 * key, and send passes it to VelnorHttpClient. process then runs on the request's thread: it
 * splits off version checks, handles errors and resends, decrypts accepted replies, and stores
 * keys or account data before deliver posts the result. Version checks end in showUpdate and its
 * alert instead, whose state belongs to the main thread.
 */
#include "account_kit/VelnorHttpMgr.h"

#include <algorithm>
#include <cstdio>

#include "account_kit/UtilityEncryption.h"
#include "account_kit/VelnorHttpClient.h"
#include "account_kit/VelnorHttpMgrDelegate.h"
#include "account_kit/VelnorLoger.h"
#include "account_kit/VelnorMainQueue.h"
#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorSdkDelegate.h"
#include "account_kit/VelnorUtil.h"

namespace {

// Limits the whole transfer, not just the connection, so a caller may wait three minutes for its
// answer.
constexpr long kTimeoutSeconds = 180;
constexpr char kNetworkError[] = "网络异常";
constexpr char kRefused[] = "参数错误";
// Registration statuses that are sent again, once in the manager's life.
constexpr const char* kRetriedStatuses[] = {"201", "403", "404", "301", "302", "401", "402"};

// Borrowed, not owned: replacing or clearing it deletes nothing.
VelnorHttpMgr* g_installedHttpMgr = nullptr;

// Relies on the four registration actions being numbered 2 to 5 without a gap. Renumbering EAction
// would change both which requests are sent again and which report advert event 2.
bool isRegistration(int action) { return action >= 2 && action <= 5; }

// The pattern must hold exactly one %s. Text beyond 511 bytes is cut off.
std::string format(const char* pattern, const std::string& value) {
  char text[512];
  std::snprintf(text, sizeof text, pattern, value.c_str());
  return text;
}

}  // namespace

// One request and everything its completion needs.
struct VelnorHttpMgr::SRequest {
  int action = 0;
  std::string url;
  // Raw pointer, to be called only after delegateLife has been checked on the main thread.
  VelnorHttpMgrDelegate* delegate = nullptr;
  std::weak_ptr<const void> delegateLife;  // expired: the delegate is gone
  // Used by the version check alone. It has no life token, so it must outlive the check and the
  // alert that may follow.
  VelnorSdkDelegate* sdkDelegate = nullptr;
  std::string replyKey;  // AES key of the encrypted reply
  std::string replyIv;
};

VelnorHttpMgr& VelnorHttpMgr::sharedVelnorHttpMgr() {
  // Never deleted, so requests still running at process exit keep a valid manager behind the
  // pointer they captured.
  static VelnorHttpMgr* manager = new VelnorHttpMgr;
  return g_installedHttpMgr ? *g_installedHttpMgr : *manager;
}

void VelnorHttpMgr::setShared(VelnorHttpMgr* manager) { g_installedHttpMgr = manager; }

bool VelnorHttpMgr::velnorSDK_PhoneInit(VelnorHttpMgrDelegate* delegate) {
  // The keys are stored only when a reply arrives, so two calls made before that both send a
  // handshake and both return true.
  if (VelnorUtil::hasHandshakeKeys()) return false;
  httpRequest(VelnorUtil::buildPhoneInitUrl(), kPhoneInit, delegate);
  return true;
}

void VelnorHttpMgr::velnorSDK_PhoneLogin(const std::string& account, const std::string& password,
                                         VelnorHttpMgrDelegate* delegate) {
  httpRequest(VelnorUtil::buildPhoneLoginUrl(account, password), kPhoneLogin, delegate);
}

void VelnorHttpMgr::velnorSDK_QuickRegister(const std::string& account, const std::string& password,
                                            VelnorHttpMgrDelegate* delegate) {
  const VelnorSdkConfig& config = VelnorSdkConfig::defaultSdkConfig();
  // The password stays out of the log.
  VelnorLoger::log("%s, acc=%s, gameMark=%s, remark=%s", __func__, account.c_str(),
                   config.gameMark.c_str(), config.remark.c_str());
  httpRequest(VelnorUtil::buildQuickRegisterUrl(account, password, config.gameMark, config.remark),
              kQuickRegister, delegate);
}

void VelnorHttpMgr::velnorSDK_PhoneRegister(const std::string& account, const std::string& password,
                                            const std::string& phoneValidate,
                                            VelnorHttpMgrDelegate* delegate) {
  // The first argument is the service's register type (1 phone, 2 email, 3 normal), which is not
  // the EAction value. Only the phone type passes a validation code.
  httpRequest(VelnorUtil::buildRegisterUrl(1, account, password, phoneValidate), kPhoneRegister,
              delegate);
}

void VelnorHttpMgr::velnorSDK_EmailRegister(const std::string& account, const std::string& password,
                                            VelnorHttpMgrDelegate* delegate) {
  httpRequest(VelnorUtil::buildRegisterUrl(2, account, password, ""), kEmailRegister, delegate);
}

void VelnorHttpMgr::velnorSDK_NormalRegister(const std::string& account,
                                             const std::string& password,
                                             VelnorHttpMgrDelegate* delegate) {
  httpRequest(VelnorUtil::buildRegisterUrl(3, account, password, ""), kNormalRegister, delegate);
}

void VelnorHttpMgr::velnorSDK_PhoneValidateCode(const std::string& phone,
                                                VelnorHttpMgrDelegate* delegate) {
  httpRequest(VelnorUtil::buildPhoneValidateCodeUrl(phone), kPhoneValidateCode, delegate);
}

void VelnorHttpMgr::velnorSDK_PhoneValidateCodeForPass(const std::string& account,
                                                       const std::string& phone,
                                                       VelnorHttpMgrDelegate* delegate) {
  httpRequest(VelnorUtil::buildPhoneValidateCodeForPassUrl(account, phone),
              kPhoneValidateCodeForPass, delegate);
}

void VelnorHttpMgr::velnorSDK_PhoneValidate(const std::string& account, const std::string& phone,
                                            const std::string& phoneValidete,
                                            VelnorHttpMgrDelegate* delegate) {
  httpRequest(VelnorUtil::buildPhoneValidateUrl(account, phone, phoneValidete), kPhoneValidate,
              delegate);
}

void VelnorHttpMgr::velnorSDK_PhoneNewpassword(const std::string& account,
                                               const std::string& password,
                                               const std::string& passValidateCode,
                                               VelnorHttpMgrDelegate* delegate) {
  httpRequest(VelnorUtil::buildPhoneNewpasswordUrl(account, password, passValidateCode),
              kPhoneNewpassword, delegate);
}

void VelnorHttpMgr::velnorSDK_PhoneBingdingValidate(const std::string& account,
                                                    const std::string& phone,
                                                    VelnorHttpMgrDelegate* delegate) {
  httpRequest(VelnorUtil::buildPhoneBingdingValidateUrl(account, phone), kPhoneBingdingValidate,
              delegate);
}

void VelnorHttpMgr::velnorSDK_PhoneBingdingPhone(const std::string& account,
                                                 const std::string& phone,
                                                 const std::string& validateCode,
                                                 VelnorHttpMgrDelegate* delegate) {
  httpRequest(VelnorUtil::buildPhoneBingdingPhoneUrl(account, phone, validateCode),
              kPhoneBingdingPhone, delegate);
}

void VelnorHttpMgr::velnorSDK_PhoneBingdingEmail(const std::string& account,
                                                 const std::string& email,
                                                 VelnorHttpMgrDelegate* delegate) {
  httpRequest(VelnorUtil::buildPhoneBingdingEmailUrl(account, email), kPhoneBingdingEmail,
              delegate);
}

void VelnorHttpMgr::velnorSDK_PhoneRevisePass(const std::string& account,
                                              const std::string& oldPass,
                                              const std::string& newPass,
                                              VelnorHttpMgrDelegate* delegate) {
  httpRequest(VelnorUtil::buildPhoneRevisePassUrl(account, oldPass, newPass), kPhoneRevisePass,
              delegate);
}

void VelnorHttpMgr::velnorSDK_PhoneAdvert(int eventType, bool isFirst) {
  // deliver calls this after a successful handshake, login or registration. The advert's own reply
  // carries event 0, so one advert does not set off another.
  if (!VelnorUtil::getIsOpenAdMonitor()) return;
  httpRequest(VelnorUtil::buildPhoneAdvertUrl(eventType, isFirst), kPhoneAdvert, nullptr);
}

void VelnorHttpMgr::velnorSDK_PhoneUpdate(const std::string& appVersion,
                                          VelnorSdkDelegate* sdkDelegate) {
  httpRequest(VelnorUtil::buildPhoneUpdateUrl(appVersion), kPhoneUpdate, nullptr, sdkDelegate);
}

void VelnorHttpMgr::velnorSdK_validateToken(const std::string& account, const std::string& token) {
  // With no delegate the outcome is reported to nobody, yet the reply still goes through process,
  // where an expired-key answer resets the stored keys.
  httpRequest(VelnorUtil::buildValidateTokenUrl(account, token), kValidateToken, nullptr);
}

void VelnorHttpMgr::httpRequest(const std::string& url, int actionType,
                                VelnorHttpMgrDelegate* delegate, VelnorSdkDelegate* sdkDelegate) {
  auto request = std::make_shared<SRequest>();
  request->action = actionType;
  request->url = url;
  request->delegate = delegate;
  // lifeToken belongs to the main thread, so a request with a delegate must be started there.
  if (delegate) request->delegateLife = delegate->lifeToken();
  request->sdkDelegate = sdkDelegate;
  const VelnorSdkConfig& config = VelnorSdkConfig::defaultSdkConfig();
  // The handshake reply is read with the configured app key, since the secret key is what it
  // brings. The key is copied now, so a reply still decrypts with the key current at sending even
  // if another request changes the stored one meanwhile.
  request->replyKey = actionType == kPhoneInit ? config.appKey : VelnorUtil::getSecretKey();
  request->replyIv = config.aesIv;
  // The two refusals differ in timing. deliver posts to the main queue, so the delegate hears
  // after this call has returned; showUpdate runs at once, so velnorSDK_UpdateFinish can come
  // before velnorSDK_PhoneUpdate returns.
  if (url.empty()) {
    // A refused value: nothing is sent, the caller hears why.
    if (actionType == kPhoneUpdate)
      showUpdate(sdkDelegate, false, nullptr);
    else
      deliver(request, false, kRefused, nullptr, 0);
    return;
  }
  send(std::move(request));
}

void VelnorHttpMgr::send(std::shared_ptr<SRequest> request) {
  const std::string url = request->url;
  // The callback shares ownership of the request, which therefore lives through a resend. The
  // manager is captured as a plain pointer and must outlive its requests.
  VelnorHttpClient::shared().get(url, kTimeoutSeconds, [this, request](SVelnorHttpResult reply) {
    process(request, reply);
  });
}

// Runs on the request's background thread.
void VelnorHttpMgr::process(std::shared_ptr<SRequest> request, const SVelnorHttpResult& reply) {
  const int action = request->action;
  if (!reply.transportOk) VelnorLoger::log("error:\n%s", reply.error.c_str());
  // Replies carry keys, account data and what the player typed: only their
  // size is logged.
  VelnorLoger::log("actionType=%d,statusCode=%ld, 服务器返回:(%zu bytes)", action, reply.status,
                   reply.body.size());

  // A version reply is plain JSON, so it is taken out before the decryption below. The parsed
  // object is posted because showUpdate writes fields of the main thread; a failed transfer,
  // another status or an unreadable body all arrive there as null.
  if (action == kPhoneUpdate) {
    const bool ok = reply.transportOk && reply.status == 200;
    VelnorInfo json = ok ? VelnorJson::parseObject(reply.body) : nullptr;
    VelnorSdkDelegate* sdkDelegate = request->sdkDelegate;
    VelnorMainQueue::shared().post(
        [this, sdkDelegate, json] { showUpdate(sdkDelegate, json != nullptr, json); });
    return;
  }

  if (!reply.transportOk || reply.status != 200) {
    if (action == kPhoneInit) VelnorLoger::log("初始化获取参数失败！");
    // Error bodies are parsed as they come, without decryption. A body that is not a JSON object,
    // or no reply at all, becomes the general network error.
    const VelnorInfo error = reply.transportOk ? VelnorJson::parseObject(reply.body) : nullptr;
    if (!error) {
      deliver(request, false, kNetworkError, nullptr, 0);
      return;
    }
    // This is the status text inside the body, which may differ from the HTTP code: an HTTP 500
    // whose body says "403" counts as "403" in the retry test below.
    std::string result = VelnorJson::text(error, "status");
    if (result == "417" || reply.status == 417) {
      // The keys expired: the next handshake fetches new ones.
      VelnorUtil::setPublicKey("1");
      VelnorUtil::setSecretKey("1");
      // From here result is a message for the player rather than a status, so it cannot match a
      // retried status and the request is not sent again.
      result = VelnorJson::text(error, "msg") + "，请退出重新登陆";
    }
    // The counter comes last so that only registrations with a listed status raise it. The first
    // such failure makes it 1 and is resent; the next makes it 2 and is delivered, even if it is
    // the resent request failing again. Being atomic, it lets only one of two overlapping failures
    // through.
    if (isRegistration(action) &&
        std::find(std::begin(kRetriedStatuses), std::end(kRetriedStatuses), result) !=
            std::end(kRetriedStatuses) &&
        ++m_failTimes < 2) {
      send(request);
      return;
    }
    deliver(request, false, result, error, 0);
    return;
  }

  // A reply that does not decrypt leaves json null. The handshake and login cases count on missing
  // fields reading as empty, so that their checks turn this into a network error.
  const std::optional<std::string> plain =
      UtilityEncryption::aesDecrypt(reply.body, request->replyKey, request->replyIv);
  const VelnorInfo json = plain ? VelnorJson::objectFromFirstBrace(*plain) : nullptr;
  switch (action) {
    case kPhoneInit: {
      const std::string publicKey = VelnorJson::text(json, "public_key");
      const std::string secretKey = VelnorJson::text(json, "secret_key");
      // Two characters is the minimum, so the one-character "1" stored when keys expire can never
      // be accepted as a new key.
      if (publicKey.size() < 2 || secretKey.size() < 2) {
        VelnorLoger::log("初始化获取参数失败！");
        deliver(request, false, kNetworkError, nullptr, 0);
        return;
      }
      // Both keys are stored before the result is posted, so a delegate that logs in on hearing
      // success already finds them.
      VelnorUtil::setPublicKey(publicKey);
      VelnorUtil::setSecretKey(secretKey);
      deliver(request, true, "200", json, 3);
      return;
    }
    case kPhoneLogin: {
      const std::string id = VelnorJson::text(json, "id");
      const std::string token = VelnorJson::text(json, "token");
      if (id.empty() || token.empty()) {
        // No usable login: the stored token stays as it was.
        deliver(request, false, kNetworkError, nullptr, 0);
        return;
      }
      // Saving starts only once id and token are both present. Name, phone and email are stored as
      // they come, and all of it is in place before the delegate hears.
      VelnorUtil::saveCurrentAccountName(VelnorJson::text(json, "name"));
      VelnorUtil::saveCurrentAccountId(id);
      VelnorUtil::saveToken(token);
      VelnorUtil::saveAccountBindingPhone(VelnorJson::text(json, "phone"));
      VelnorUtil::saveAccountBindingEmail(VelnorJson::text(json, "email"));
      deliver(request, true, "200", json, 1);
      return;
    }
    case kPhoneValidate:
      // Unlike the default case, this hands the decrypted object on to the delegate.
      deliver(request, true, "200", json, 0);
      return;
    default:
      // For the remaining actions HTTP 200 alone means success; the body is not passed on. Event 2
      // marks a registration, as 1 marks a login and 3 a handshake, while 0 sends no advert.
      deliver(request, true, "200", nullptr, isRegistration(action) ? 2 : 0);
      return;
  }
}

void VelnorHttpMgr::deliver(std::shared_ptr<SRequest> request, bool success, std::string result,
                            VelnorInfo info, int advertEvent) {
  // The check and the call share one main-queue task. Receivers are destroyed on that thread too,
  // so one cannot disappear between them. The advert follows the callback and is sent even when
  // the receiver is gone.
  VelnorMainQueue::shared().post([this, request, success, result = std::move(result),
                                  info = std::move(info), advertEvent] {
    if (request->delegate && !request->delegateLife.expired())
      request->delegate->velnorSDK_HttpRequestFinish(request->action, success, result, info);
    if (success && advertEvent) velnorSDK_PhoneAdvert(advertEvent, false);
  });
}

// Main thread: the version reply's alert, or the end of the check.
void VelnorHttpMgr::showUpdate(VelnorSdkDelegate* sdkDelegate, bool success,
                               const VelnorInfo& reply) {
  // reply may be null when success is false, so it is dereferenced only after that test.
  m_updateStatus = success ? static_cast<int>(VelnorJson::integer(*reply, "status", 0)) : 0;
  m_updateUrl = success ? VelnorJson::text(reply, "url") : std::string();
  m_updateDelegate = sdkDelegate;
  // Any status other than 1 or 2, including the 0 set for a failed check, ends the check without
  // an alert, so a network failure does not hold the player up.
  if (m_updateStatus != 1 && m_updateStatus != 2) {
    m_updateStatus = 0;
    if (sdkDelegate) sdkDelegate->velnorSDK_UpdateFinish();
    return;
  }
  // The service's own text wins. Without it the message is built from the size: "35" gives
  // "大小35M".
  std::string message = VelnorJson::text(reply, "msg");
  if (message.empty())
    message = format(m_updateStatus == 2
                         ? "游戏当前版本不可用，请下载新版本，大小%sM，建议在wifi环境中下载"
                         : "游戏有新版本，请下载新版本，大小%sM，建议在wifi环境中下载",
                     VelnorJson::text(reply, "size"));
  // Button indexes depend on this: "确定" is 1 in the optional alert but 0 in the forced one, which
  // is why the answer is read together with m_updateStatus.
  const bool optional = m_updateStatus == 1;
  VelnorPresenter::shared().showAlert(
      "版本更新", message,
      optional ? std::vector<std::string>{"取消", "确定"} : std::vector<std::string>{"确定"},
      [this](int index) { alertView_clickedButtonAtIndex(index); });
}

void VelnorHttpMgr::alertView_clickedButtonAtIndex(int buttonIndex) {
  // The optional alert's buttons are "取消" and "确定"; the forced one has "确定" only.
  if (m_updateStatus == 1 && buttonIndex == 0) {
    if (m_updateDelegate) m_updateDelegate->velnorSDK_UpdateFinish();
  } else if (VelnorUtil::isOpenableUrl(m_updateUrl)) {
    // Opening the address does not finish the check: the delegate hears velnorSDK_UpdateFinish
    // only on "取消".
    VelnorPresenter::shared().openUrl(m_updateUrl);
  } else {
    VelnorLoger::log("refused to open the update address: not https or a service host");
  }
  // Cleared only after the branches above have read it. The address and the delegate stay until
  // the next version reply replaces them.
  m_updateStatus = 0;
}
