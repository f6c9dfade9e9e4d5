/*
 * Fills the user centre's web pages from the stored configuration and offers mail to customer
 * service. A page shows its stored address first, then requests the configuration; the answer
 * arrives in velnorSDK_RequestConfigFinish, which reads storedUrl again. Subclasses differ mainly
 * in which address storedUrl returns, and the forum page adds a fallback.
 */
#include "account_kit/screens/VelnorCentrePages.h"

#include "account_kit/VelnorLoger.h"
#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorVendorKits.h"

namespace {

VelnorSdkConfig& config() { return VelnorSdkConfig::defaultSdkConfig(); }

const char* mailResultText(VelnorVendorKits::EMailResult result) {
  switch (result) {
    case VelnorVendorKits::kMailCancelled:
      return "邮件发送取消";
    case VelnorVendorKits::kMailSaved:
      return "邮件保存成功";
    case VelnorVendorKits::kMailSent:
      return "邮件发送成功";
    case VelnorVendorKits::kMailFailed:
      return "邮件发送失败";
  }
  // Reached only by a value outside the four cases.
  return VelnorServiceController::kNoMail;
}

}  // namespace

VelnorCentreWebController::VelnorCentreWebController(std::string className, std::string title,
                                                     std::string logName)
    : VelnorBaseController(std::move(className)), m_title(std::move(title)), m_logName(std::move(logName)) {}

void VelnorCentreWebController::viewDidLoad() {
  showNavgationBarBg();
  showBackButton(true);
  url = storedUrl();
  if (!url.empty()) load();
  // Set after load, which leaves the spinner off: it keeps turning only when there was no address
  // to load.
  m_spinner = url.empty();
  config().requestGameCenterInfo(this);
}

// The spinner covers just the call to webView.load, and a failure is logged without an alert.
void VelnorCentreWebController::load() {
  VelnorLoger::log("----------%s-url=%s", m_logName.c_str(), url.c_str());
  m_spinner = true;
  const bool loaded = webView.load(url);
  m_spinner = false;
  if (!loaded) VelnorLoger::log("%s", webView.errorDescription().c_str());
}

void VelnorCentreWebController::velnorSDK_RequestConfigFinish(bool updated) {
  m_spinner = false;
  // Without an update the current page stays as it is, and nothing is loaded again.
  if (!updated) return;
  url = storedUrl();
  if (!url.empty()) load();
}

std::string VelnorGameCenterController::storedUrl() const { return config().getGameCenterUrl(); }

std::string VelnorBBSController::storedUrl() const { return config().getGameBBSUrl(); }

// The base runs first, so url already holds the new stored address. The publisher's forum is
// loaded only if that address is empty and the update succeeded.
void VelnorBBSController::velnorSDK_RequestConfigFinish(bool updated) {
  VelnorCentreWebController::velnorSDK_RequestConfigFinish(updated);
  if (updated && url.empty() && !config().forumUrl.empty()) {
    url = config().forumUrl;
    load();
  }
}

std::string VelnorServiceController::storedUrl() const { return config().getGameQuestionUrl(); }

std::string VelnorServiceController::serviceEmail() {
  const std::string configured = config().getGameKFEmail();
  return configured.empty() ? config().serviceEmail : configured;
}

void VelnorServiceController::kefuAction() {
  const std::string address = serviceEmail();
  VelnorVendorKits& kits = VelnorVendorKits::shared();
  if (kits.canSendMail()) {
    // The callback captures nothing from the screen, so it does not depend on the screen still
    // existing when the composer reports.
    kits.presentMailComposer(address, [](VelnorVendorKits::EMailResult result) {
      VelnorPresenter::shared().showAlert("", mailResultText(result), {"确定"}, nullptr);
    });
    // Returning here keeps the mail link for devices that cannot use the composer.
    return;
  }
  // The system's opener takes a mail link to one plain address only.
  if (!VelnorPresenter::shared().openUrl("mailto:" + address))
    VelnorLoger::log("no mail link opened to the service address");
}
