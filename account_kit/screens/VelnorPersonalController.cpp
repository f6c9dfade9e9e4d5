/*
 * Builds the texts of the account table and acts on its rows. No login state is kept here: each
 * text asks loggedIn() again, which looks at the stored token, so a login or log-out shows as soon
 * as the texts are read anew. Without a token the page starts a one-shot timer that leads to
 * goLogin(), and a tap on the account cell leads to the same place.
 */
#include "account_kit/screens/VelnorPersonalController.h"

#include "account_kit/VelnorSdk.h"
#include "account_kit/VelnorTimer.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/screens/VelnorChangePasswordController.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "account_kit/screens/VelnorPhoneController.h"

namespace {

bool loggedIn() { return !VelnorUtil::getToken().empty(); }

std::string orUnbound(const std::string& value) { return value.empty() ? "未绑定" : value; }

}  // namespace

VelnorPersonalController::~VelnorPersonalController() {
  // The timer's lambda holds a bare this, so the timer has to stop before the page is destroyed.
  if (m_loginTimer) m_loginTimer->invalidate();
}

void VelnorPersonalController::viewDidLoad() {
  showNavgationBarBg();
  showBackButton(true);
  if (loggedIn()) return;
  showLoading();
  m_loginTimer = VelnorTimer::scheduledTimer(kLoginDelay, false, [this] { goLogin(); });
}

void VelnorPersonalController::goLogin() {
  hiddenLoading();
  // No delegate: the login made here is heard by nobody.
  VelnorSdk::shareVelnorSdk().velnorSDK_Login(nullptr, false, "", "", false, true, true, true);
}

std::string VelnorPersonalController::buttonTitle() const { return loggedIn() ? "已登录" : "未登录"; }

std::string VelnorPersonalController::greeting() const {
  return loggedIn() ? "您好，" + VelnorUtil::getCurrentAccountName() : "您好，请先登录";
}

std::string VelnorPersonalController::accountLine() const {
  return "账号：" + (loggedIn() ? VelnorUtil::getCurrentAccountId() : std::string());
}

std::string VelnorPersonalController::rowTitle(int section, int row) const {
  if (section == 2) return "注 销";
  if (section != 1) return {};
  // The order must match the row numbers in rowValue() and didSelectRow(): row 2 is the password
  // change, which has no value to show.
  static const char* const titles[] = {"绑定手机号", "绑定邮箱", "修改密码"};
  return row >= 0 && row < 3 ? titles[row] : "";
}

std::string VelnorPersonalController::rowValue(int section, int row) const {
  if (section != 1) return {};
  if (row == 0) return orUnbound(VelnorUtil::getAccountBindingPhone());
  if (row == 1) return orUnbound(VelnorUtil::getAccountBindingEmail());
  return {};
}

void VelnorPersonalController::didSelectRow(int section, int row) {
  if (section == 1) {
    std::shared_ptr<VelnorBaseController> page;
    if (row == 0) page = std::make_shared<VelnorPhoneController>();
    if (row == 1) page = std::make_shared<VelnorEmailController>();
    if (row == 2) page = std::make_shared<VelnorChangePasswordController>();
    // A row outside 0 to 2 leaves page null, and a page without a navigation stack has nowhere to
    // push to.
    if (!page || !navigationController()) return;
    page->delegate = delegate;
    navigationController()->pushViewController(page, true);
  } else if (section == 2) {
    // The log-out comes before the page leaves, so what follows backAction() already finds the
    // account logged out.
    VelnorUtil::logout();
    backAction(true);
  } else if (section == 0 && !loggedIn()) {
    goLogin();
  }
}
