/*
 * Builds five fresh pages, wraps each in its own navigation stack and puts them into the one
 * shared tab controller. The bar outlives each opening, so its selected index carries over to the
 * next.
 */
#include "account_kit/screens/VelnorUserCentre.h"

#include "account_kit/screens/VelnorCentrePages.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "account_kit/screens/VelnorPayController.h"
#include "account_kit/screens/VelnorPersonalController.h"
#include "account_kit/screens/VelnorTabBarController.h"

VelnorTabBarController& VelnorUserCentre::tabBar() {
  static auto* tabs = new VelnorTabBarController;
  return *tabs;
}

bool VelnorUserCentre::present(VelnorSdkDelegate* delegate, int tab, const std::string& payUrl) {
  std::shared_ptr<VelnorBaseController> fourth;
  if (payUrl.empty()) {
    fourth = std::make_shared<VelnorAboutController>();
  } else {
    auto pay = std::make_shared<VelnorPayController>();
    pay->fromMenu = true;
    pay->url = payUrl;
    fourth = pay;
  }
  std::array<std::shared_ptr<VelnorBaseController>, VelnorTabBarController::kTabs> roots = {
      std::make_shared<VelnorGameCenterController>(), std::make_shared<VelnorBBSController>(),
      std::make_shared<VelnorPersonalController>(), fourth, std::make_shared<VelnorServiceController>()};
  std::array<std::shared_ptr<VelnorNavigationController>, VelnorTabBarController::kTabs> pages;
  for (size_t i = 0; i < roots.size(); ++i) {
    // Each root gets the delegate here, so the page types need no constructor argument for it.
    roots[i]->delegate = delegate;
    pages[i] = std::make_shared<VelnorNavigationController>(roots[i]);
  }
  VelnorTabBarController& tabs = tabBar();
  // Must come before setViewControllers: dismiss looks up the selected stack in the bar, and after
  // the swap it would find the new one and leave the old on view.
  tabs.dismiss();
  tabs.setViewControllers(std::move(pages));
  tabs.when_tabbar_is_selected(tab);
  return tabs.page(tabs.selectedIndex()) && tabs.page(tabs.selectedIndex())->isPresented();
}
