/*
 * Checks a typed login, sends it and writes what the device keeps of it. A request first runs the
 * static check; send then holds the account and password until saveEntry or accepted turns them
 * into a saved entry. The stores go through VelnorUtil, whose keepsPassword decides whether an
 * entry gets its password, encrypted.
 */
#include "account_kit/screens/VelnorLoginInput.h"

#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorSdkDelegate.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/VelnorValidateUtil.h"

// The first failing test decides the text, so a bad account with a bad password names only the
// account.
std::string VelnorLoginInput::check(const std::string& account, const std::string& password) {
  if (account.empty() || password.empty()) return kEmpty;
  if (!VelnorValidateUtil::validateAccountOrEmail(account)) return kBadAccount;
  if (!VelnorValidateUtil::validatePassword(password)) return kBadPassword;
  return {};
}

// The switches are written before the password, because whether a password is kept depends on
// them.
void VelnorLoginInput::storeTyped(const SVelnorLoginRecord& record) {
  VelnorUtil::saveLoginAccount(record.account);
  if (record.isSavePassword) VelnorUtil::saveIsSavePassword(*record.isSavePassword);
  VelnorUtil::saveIsAutoLogin(record.isAutoLogin);
  VelnorUtil::savePassword(record.password);
}

void VelnorLoginInput::storeEntry(const SVelnorLoginRecord& record) {
  // An entry without a name would show as an empty row of the saved accounts.
  if (record.account.empty()) return;
  SVelnorAccount entry = savedEntry(record.account, record.password);
  // Only one flag is copied: a record with isSavePassword set, even to false, leaves the entry's
  // isAutoLogin at its default.
  if (record.isSavePassword)
    entry.isSavePassword = *record.isSavePassword;
  else
    entry.isAutoLogin = record.isAutoLogin;
  VelnorUtil::saveCurrentAccount(entry);
}

SVelnorAccount VelnorLoginInput::savedEntry(const std::string& account, const std::string& password) {
  SVelnorAccount entry;
  entry.name = account;
  if (VelnorUtil::keepsPassword()) entry.password = VelnorUtil::encryptPassword(password);
  entry.listTime = static_cast<double>(VelnorSdkConfig::defaultSdkConfig().environment->now());
  return entry;
}

bool VelnorLoginRequest::check(const std::string& account, const std::string& password) {
  const std::string error = VelnorLoginInput::check(account, password);
  if (error.empty()) return true;
  VelnorPresenter::shared().showAlert("", error, {"确定"}, nullptr);
  return false;
}

void VelnorLoginRequest::send(const std::string& account, const std::string& password,
                              VelnorHttpMgrDelegate* receiver) {
  m_account = account;
  m_password = password;
  VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneLogin(account, password, receiver);
}

void VelnorLoginRequest::saveEntry(bool isAutoLogin, std::optional<bool> isSavePassword) {
  VelnorLoginInput::storeEntry({m_account, m_password, isAutoLogin, isSavePassword});
  // The password is dropped once the entry is written, so each saveEntry needs its own send before
  // it.
  m_password.clear();
}

void VelnorLoginRequest::accepted(bool isAutoLogin, std::optional<bool> isSavePassword) {
  saveEntry(isAutoLogin, isSavePassword);
  VelnorUtil::loginTimesPlus();
}

void VelnorLoginRequest::report(VelnorSdkDelegate* game, const VelnorInfo& reply, void* from) {
  // Without a game delegate the login still stands; only the report is skipped.
  if (!game) return;
  game->velnorSDK_LoginBack(true, VelnorJson::text(reply, "id"), VelnorJson::text(reply, "name"),
                            VelnorJson::text(reply, "token"), from);
}
