/*
 * Recovers a password by a code sent to a phone, and lists the accounts saved on the device on a
 * second tab. The list is loaded and sorted once when the view loads, and the row texts are read
 * from it by index. The flag tableHidden alone decides which tab is selected.
 */
#include "account_kit/screens/VelnorFindController.h"

#include <time.h>

#include <algorithm>

#include "account_kit/VelnorUtil.h"
#include "account_kit/screens/VelnorNavigationController.h"

namespace {

// A list time as the platform writes a date: "2023-11-14 22:13:20 +0000".
std::string dateText(double seconds) {
  // The cast drops fractions of a second: 1700000000.9 gives "2023-11-14 22:13:20 +0000".
  const time_t when = static_cast<time_t>(seconds);
  tm utc{};
  gmtime_r(&when, &utc);
  char text[40];
  strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S +0000", &utc);
  return text;
}

}  // namespace

VelnorFindController::VelnorFindController() : VelnorRecoveryController("VelnorFindController") {}

void VelnorFindController::viewDidLoad() {
  list = VelnorUtil::getAllAccount();
  std::stable_sort(list.begin(), list.end(),
                   [](const SVelnorAccount& a, const SVelnorAccount& b) { return a.listTime > b.listTime; });
  // The opener must set tempName before the view loads; when it is empty the account field is left
  // alone.
  if (!tempName.empty()) accountTF.text = tempName;
}

void VelnorFindController::viewWillAppear() {
  VelnorRecoveryController::viewWillAppear();
  if (navigationController()) navigationController()->navigationBarHidden = true;
}

// The same flag answers resetDismisses(), so leaving by the back button and leaving after a reset
// follow one setting.
void VelnorFindController::backAction() { popOrDismiss(fromAlertLogin); }

void VelnorFindController::phoneAction() { tableHidden = true; }

void VelnorFindController::accountAction() { tableHidden = false; }

std::string VelnorFindController::phoneTabImage() const {
  return bundle(accountTabSelected() ? "velnorSDK_find_phone_no" : "velnorSDK_find_phone_yes");
}

std::string VelnorFindController::accountTabImage() const {
  return bundle(accountTabSelected() ? "velnorSDK_find_account_yes" : "velnorSDK_find_account_no");
}

std::string VelnorFindController::rowTitle(int row) const {
  // at() throws std::out_of_range for a bad row, so callers must stay below numberOfRows().
  return "账号：" + list.at(static_cast<size_t>(row)).name;
}

std::string VelnorFindController::rowSubtitle(int row) const {
  return "最近登录时间：" + dateText(list.at(static_cast<size_t>(row)).listTime);
}

void VelnorFindController::valicodeAction() { requestCode({&phoneTF, &valicodeTF}); }

void VelnorFindController::commitAction() {
  valicodeTF.resignFirstResponder();
  phoneTF.resignFirstResponder();
  checkCode(valicodeTF.text);
}
