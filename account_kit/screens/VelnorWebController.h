#pragma once

#include <string>

#include "account_kit/screens/VelnorBaseController.h"
#include "account_kit/screens/VelnorWebView.h"

// A plain web page titled "Kerrowan" with a back button ("返回"): it loads
// `url`, set before it is shown, and a load that fails shows an alert with
// the error's description and "确定"; back pops it (closes its stack when it
// is the stack's only screen, as the kit's open-URL page is) and tells the
// game velnorSDK_OpenUrlFinish.
class VelnorWebController : public VelnorBaseController {
 public:
  static constexpr char kTitle[] = "Kerrowan";

  VelnorWebController() : VelnorBaseController("VelnorWebController") {}

  // The service's user agreement ("protocol.html" of the mobile site),
  // pushed on the screen's stack with no delegate.
  static void pushAgreement(VelnorBaseController& over);
  // The page of the kit's open-URL entry, in a stack of its own; false when
  // no kit screens show here.
  static bool present(VelnorSdkDelegate* delegate, const std::string& url);

  void backAction() override;
  void goBack() override { webView.goBack(); }
  void refresh() override;
  // A failed load: an alert with no title, the description and "确定".
  void webViewDidFailLoad(const std::string& error);

  std::string url;
  VelnorWebView webView;

 protected:
  void viewDidLoad() override { load(url); }
  void viewWillAppear() override;
  // A plain page: its bar keeps "返回", and rotating adds no back button.
  void willRotate() override {}
  void willAnimateRotation() override {}
  void didRotate() override {}

 private:
  void load(const std::string& address);
};
