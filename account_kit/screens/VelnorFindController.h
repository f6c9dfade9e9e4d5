#pragma once

#include <string>
#include <vector>

#include "account_kit/SVelnorAccount.h"
#include "account_kit/SVelnorColor.h"
#include "account_kit/screens/VelnorRecoveryController.h"

// Password recovery reached from the alert login (presented in a stack of its
// own) and from the full-screen login (pushed): a phone tab (account, phone,
// text-message code) and an account tab listing the accounts used on this
// device, newest first. Its code button stays usable.
class VelnorFindController : public VelnorRecoveryController {
 public:
  static constexpr char kAccountsHeader[] = "曾在本机登录过的账号：";
  static constexpr float kHeaderHeight = 44;
  static constexpr float kRowHeight = 60;

  VelnorFindController();

  void backAction() override;
  void phoneAction();
  void accountAction();
  void forgetAction() { accountAction(); }
  void valicodeAction();
  void commitAction();

  // The tabs: the selected one shows its "_yes" image and a white title.
  bool accountTabSelected() const { return !tableHidden; }
  std::string phoneTabImage() const;
  std::string accountTabImage() const;
  // The tabs' titles: white on the selected tab, black on the other.
  SVelnorColor phoneTabTitleColor() const { return tabTitleColor(!accountTabSelected()); }
  SVelnorColor accountTabTitleColor() const { return tabTitleColor(accountTabSelected()); }
  // The screen's other images.
  static std::string backImage() { return bundle("velnorSDK_login_back"); }
  static std::string barImage() { return bundle("velnorSDK_find_bar"); }
  static std::string lineImage() { return bundle("velnorSDK_regist_line"); }
  static std::string valicodeButtonImage() { return bundle("velnorSDK_find_code_tfbg"); }
  // Under the account and phone fields.
  static std::string textFieldImage() { return bundle("velnorSDK_find_tfbg"); }
  static std::string valicodeImage() { return bundle("velnorSDK_find_code_button"); }
  static std::string commitImage() { return bundle("velnorSDK_find_commit"); }
  // The account table's rows: "账号：<name>" and "最近登录时间：<time>".
  // The header and both texts of each row are grey.
  static SVelnorColor tableTextColor() { return {0.5f, 0.5f, 0.5f, 1}; }
  int numberOfRows() const { return static_cast<int>(list.size()); }
  std::string rowTitle(int row) const;
  std::string rowSubtitle(int row) const;

  bool fromAlertLogin = false;
  std::string tempName;
  std::vector<SVelnorAccount> list;
  VelnorTextField valicodeTF;
  bool tableHidden = true;

 protected:
  void viewDidLoad() override;
  void viewWillAppear() override;
  bool resetDismisses() const override { return fromAlertLogin; }

 private:
  static SVelnorColor tabTitleColor(bool selected) {
    return selected ? SVelnorColor{1, 1, 1, 1} : SVelnorColor{0, 0, 0, 1};
  }
};
