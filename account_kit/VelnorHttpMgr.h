#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "account_kit/VelnorJson.h"

class VelnorHttpMgrDelegate;
class VelnorSdkDelegate;
struct SVelnorHttpResult;

// The kit's client of the publisher's account service. Each operation builds
// its signed address, sends one GET on a background thread and decodes the
// reply there (keeping the handshake keys and the logged-in account up to date);
// the result reaches the request's own delegate on the kit's main queue. Every
// request carries its own action, delegate and reply key, so overlapping
// requests never take over each other's replies. A registration answered with
// a retried status is sent again once in the manager's life.
class VelnorHttpMgr {
 public:
  enum EAction {
    kPhoneInit = 0,
    kPhoneLogin = 1,
    kQuickRegister = 2,
    kPhoneRegister = 3,
    kEmailRegister = 4,
    kNormalRegister = 5,
    kPhoneValidateCode = 6,
    kPhoneValidateCodeForPass = 7,
    kPhoneValidate = 8,
    kPhoneNewpassword = 9,
    kPhoneBingdingValidate = 10,
    kPhoneBingdingPhone = 11,
    kPhoneBingdingEmail = 12,
    kPhoneRevisePass = 13,
    kPhoneAdvert = 14,
    kPhoneUpdate = 16,
    kValidateToken = 17,
  };

  static VelnorHttpMgr& sharedVelnorHttpMgr();
  // Installs the manager sharedVelnorHttpMgr gives (null: the process's own);
  // it must outlive its requests.
  static void setShared(VelnorHttpMgr* manager);

  // Sends only when a handshake key is missing; otherwise nothing happens and
  // no reply comes. True when a reply is to come. The keys are written on
  // request threads at any moment, so a caller goes by this answer rather
  // than by a look of its own at the keys.
  bool velnorSDK_PhoneInit(VelnorHttpMgrDelegate* delegate);
  void velnorSDK_PhoneLogin(const std::string& account, const std::string& password,
                            VelnorHttpMgrDelegate* delegate);
  void velnorSDK_QuickRegister(const std::string& account, const std::string& password,
                               VelnorHttpMgrDelegate* delegate);
  void velnorSDK_PhoneRegister(const std::string& account, const std::string& password,
                               const std::string& phoneValidate, VelnorHttpMgrDelegate* delegate);
  void velnorSDK_EmailRegister(const std::string& account, const std::string& password,
                               VelnorHttpMgrDelegate* delegate);
  void velnorSDK_NormalRegister(const std::string& account, const std::string& password,
                                VelnorHttpMgrDelegate* delegate);
  void velnorSDK_PhoneValidateCode(const std::string& phone, VelnorHttpMgrDelegate* delegate);
  void velnorSDK_PhoneValidateCodeForPass(const std::string& account, const std::string& phone,
                                          VelnorHttpMgrDelegate* delegate);
  void velnorSDK_PhoneValidate(const std::string& account, const std::string& phone,
                               const std::string& phoneValidete, VelnorHttpMgrDelegate* delegate);
  void velnorSDK_PhoneNewpassword(const std::string& account, const std::string& password,
                                  const std::string& passValidateCode,
                                  VelnorHttpMgrDelegate* delegate);
  void velnorSDK_PhoneBingdingValidate(const std::string& account, const std::string& phone,
                                       VelnorHttpMgrDelegate* delegate);
  void velnorSDK_PhoneBingdingPhone(const std::string& account, const std::string& phone,
                                    const std::string& validateCode,
                                    VelnorHttpMgrDelegate* delegate);
  void velnorSDK_PhoneBingdingEmail(const std::string& account, const std::string& email,
                                    VelnorHttpMgrDelegate* delegate);
  void velnorSDK_PhoneRevisePass(const std::string& account, const std::string& oldPass,
                                 const std::string& newPass, VelnorHttpMgrDelegate* delegate);
  // Sent only while the ad monitor is on; no delegate.
  void velnorSDK_PhoneAdvert(int eventType, bool isFirst);
  // The version check: offers an update in an alert, or tells the delegate
  // velnorSDK_UpdateFinish.
  void velnorSDK_PhoneUpdate(const std::string& appVersion, VelnorSdkDelegate* sdkDelegate);
  void velnorSdK_validateToken(const std::string& account, const std::string& token);

  // The version-update alert's answer (index of the button pressed): "取消" of
  // the optional update finishes the check, "确定" opens the download address when it is safe to open. Main thread.
  void alertView_clickedButtonAtIndex(int buttonIndex);

  // The last version-check reply (1 optional, 2 forced, else none) until answered.
  int updateStatus() const { return m_updateStatus; }
  const std::string& updateUrl() const { return m_updateUrl; }

 private:
  struct SRequest;

  void httpRequest(const std::string& url, int actionType, VelnorHttpMgrDelegate* delegate,
                   VelnorSdkDelegate* sdkDelegate = nullptr);
  void send(std::shared_ptr<SRequest> request);
  void process(std::shared_ptr<SRequest> request, const SVelnorHttpResult& reply);
  void deliver(std::shared_ptr<SRequest> request, bool success, std::string result,
               VelnorInfo info, int advertEvent);
  void showUpdate(VelnorSdkDelegate* sdkDelegate, bool success, const VelnorInfo& reply);

  // Registrations sent again; only grows (request threads).
  std::atomic<int> m_failTimes{0};
  // Main thread only.
  std::string m_updateUrl;
  int m_updateStatus = 0;
  VelnorSdkDelegate* m_updateDelegate = nullptr;
};
