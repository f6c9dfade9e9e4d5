#include "account_kit/screens/VelnorLoginInput.h"

#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorSdkDelegate.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/VelnorValidateUtil.h"

std::string VelnorLoginInput::check(const std::string& account, const std::string& password) {
  if (account.empty() || password.empty()) return kEmpty;
  if (!VelnorValidateUtil::validateAccountOrEmail(account)) return kBadAccount;
  if (!VelnorValidateUtil::validatePassword(password)) return kBadPassword;
  return {};
}

void VelnorLoginInput::store(const SVelnorLoginRecord& record) {
  VelnorUtil::saveLoginAccount(record.account);
  if (record.isSavePassword) VelnorUtil::saveIsSavePassword(*record.isSavePassword);
  VelnorUtil::saveIsAutoLogin(record.isAutoLogin);
  VelnorUtil::savePassword(record.password);
  SVelnorAccount entry = savedEntry(record.account, record.password);
  if (record.isSavePassword)
    entry.isSavePassword = *record.isSavePassword;
  else
    entry.isAutoLogin = record.isAutoLogin;
  VelnorUtil::saveCurrentAccount(entry);
  VelnorUtil::loginTimesPlus();
}

SVelnorAccount VelnorLoginInput::savedEntry(const std::string& account, const std::string& password) {
  SVelnorAccount entry;
  entry.name = account;
  if (VelnorUtil::keepsPassword()) entry.password = VelnorUtil::encryptPassword(password);
  entry.listTime = static_cast<double>(VelnorSdkConfig::defaultSdkConfig().environment->now());
  return entry;
}

bool VelnorLoginRequest::send(const std::string& account, const std::string& password,
                              VelnorHttpMgrDelegate* receiver) {
  const std::string error = VelnorLoginInput::check(account, password);
  if (!error.empty()) {
    VelnorPresenter::shared().showAlert("", error, {"确定"}, nullptr);
    return false;
  }
  m_account = account;
  m_password = password;
  VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneLogin(account, password, receiver);
  return true;
}

void VelnorLoginRequest::store(bool isAutoLogin, std::optional<bool> isSavePassword) {
  VelnorLoginInput::store({m_account, m_password, isAutoLogin, isSavePassword});
  m_password.clear();
}

void VelnorLoginRequest::report(VelnorSdkDelegate* game, const VelnorInfo& reply, void* from) {
  if (!game) return;
  game->velnorSDK_LoginBack(true, VelnorJson::text(reply, "id"), VelnorJson::text(reply, "name"),
                            VelnorJson::text(reply, "token"), from);
}
