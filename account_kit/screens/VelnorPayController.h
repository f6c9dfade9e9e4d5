#pragma once

#include <memory>
#include <string>

#include "account_kit/screens/VelnorBaseController.h"
#include "account_kit/screens/VelnorWebView.h"

// The publisher's payment site for the game, account, area and remark. The
// host opens it alone (its "返回" tells the game velnorSDK_PayFinish); the user
// centre opens it as a tab (fromMenu: its back button tells the game
// velnorSDK_BackGame(NO)). The kit never sees the payment itself.
class VelnorPayController : public VelnorBaseController {
 public:
  static constexpr char kTitle[] = "游戏充值";
  static constexpr char kNotOpen[] = "此功能暂未开放";
  static constexpr char kNetworkError[] = "网络异常";

  VelnorPayController() : VelnorBaseController("VelnorPayController") {}

  // The host's page shows it in a stack of its own; false when no kit screens show here.
  static bool present(VelnorSdkDelegate* delegate, const std::string& url);

  // The host's "返回": closes the page, velnorSDK_PayFinish, the floating menu.
  void leftBackAction();
  void goBack() override { webView.goBack(); }
  void refresh() override;

  // The web view's reports.
  void webViewDidStartLoad() { showLoading(); }
  void webViewDidFinishLoad() { hiddenLoading(); }
  void webViewDidFailLoad();

  // The bar's left button of the host's page ("返回"; empty from the user centre).
  const std::string& leftButtonTitle() const { return m_leftButtonTitle; }

  bool fromMenu = false;
  std::string url;
  VelnorWebView webView;

 protected:
  void viewDidLoad() override;
  // Appearing and the rotation steps are the base screen's only in the user
  // centre: the host's page keeps its "返回" and gets no back button.
  void viewWillAppear() override;
  void willRotate() override;
  void willAnimateRotation() override;
  void didRotate() override;

 private:
  void load();

  std::string m_leftButtonTitle;
};
