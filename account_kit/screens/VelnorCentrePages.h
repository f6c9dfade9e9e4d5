#pragma once

#include <string>

#include "account_kit/screens/VelnorBaseController.h"
#include "account_kit/screens/VelnorWebView.h"

// A web page of the user centre whose address comes from the centre
// configuration: it loads the stored address at once, asks for the
// configuration again, and loads the address the answer stored. Without an
// address the spinner runs until the answer. Each load writes the address to
// the kit's log, and a failed one the reason. Its back button closes the user
// centre (velnorSDK_BackGame(NO)).
class VelnorCentreWebController : public VelnorBaseController {
 public:
  void goBack() override { webView.goBack(); }
  void refresh() override { webView.refresh(); }
  void velnorSDK_RequestConfigFinish(bool updated) override;

  bool spinnerRunning() const { return m_spinner; }
  const std::string& title() const { return m_title; }

  std::string url;
  VelnorWebView webView;

 protected:
  VelnorCentreWebController(std::string className, std::string title, std::string logName);
  void viewDidLoad() override;
  // The page's address from the stored configuration.
  virtual std::string storedUrl() const = 0;
  // Loads url under the spinner: the address to the kit's log, and the
  // reason when the load fails.
  void load();

 private:
  std::string m_title;
  std::string m_logName;
  bool m_spinner = false;
};

class VelnorGameCenterController : public VelnorCentreWebController {
 public:
  VelnorGameCenterController() : VelnorCentreWebController("VelnorGameCenterController", "Kerrowan游戏中心", "GameCenter") {}

 protected:
  std::string storedUrl() const override;
};

// The forum: the publisher's forum page when the configuration names none.
class VelnorBBSController : public VelnorCentreWebController {
 public:
  VelnorBBSController() : VelnorCentreWebController("VelnorBBSController", "Kerrowan论坛", "bbs") {}
  void velnorSDK_RequestConfigFinish(bool updated) override;

 protected:
  std::string storedUrl() const override;
};

// Customer service: the question page and the service mailbox.
class VelnorServiceController : public VelnorCentreWebController {
 public:
  static constexpr char kNoMail[] = "邮件没有发送";

  VelnorServiceController() : VelnorCentreWebController("VelnorServiceController", "Kerrowan在线客服", "GameProblem") {}

  // The mail composer to the service address, or the mail program
  // ("mailto:") where there is no composer.
  void kefuAction();
  void problemAction() {}
  // The service address: the configured one, else the publisher's.
  static std::string serviceEmail();

  static std::string noteImage() { return bundle("velnorSDK_kefu_bar"); }
  static std::string problemImage() { return bundle("velnorSDK_kefu_problem"); }
  static std::string kefuImage() { return bundle("velnorSDK_kefu_online"); }

 protected:
  std::string storedUrl() const override;
};

// The about page, the user centre's fourth tab when no payment is configured.
class VelnorAboutController : public VelnorBaseController {
 public:
  static constexpr char kTitle[] = "关于我们";
  VelnorAboutController() : VelnorBaseController("VelnorAboutController") {}
  static std::string logoImage() { return bundle("velnorSDK_login_logo"); }

 protected:
  void viewDidLoad() override { showBackButton(true); }
};
