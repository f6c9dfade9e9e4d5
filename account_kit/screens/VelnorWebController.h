#pragma once

#include <string>

#include "account_kit/screens/VelnorBaseController.h"
#include "account_kit/screens/VelnorWebView.h"

// A plain web page titled "Kerrowan" with a back button ("返回"): it loads
// `url`, set before it is shown; back pops it and tells the game
// velnorSDK_OpenUrlFinish.
class VelnorWebController : public VelnorBaseController {
 public:
  static constexpr char kTitle[] = "Kerrowan";

  VelnorWebController() : VelnorBaseController("VelnorWebController") {}

  // The service's user agreement ("protocol.html" of the mobile site),
  // pushed on the screen's stack for the screen's delegate.
  static void pushAgreement(VelnorBaseController& over);

  void backAction() override;
  void goBack() override { webView.goBack(); }
  void refresh() override { webView.refresh(); }

  std::string url;
  VelnorWebView webView;

 protected:
  void viewDidLoad() override { webView.load(url); }
  void viewWillAppear() override;
};
