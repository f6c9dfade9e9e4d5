/*
 * Keeps the kit's account state in VelnorDefaults and its password key and random identifier in
 * the keychain. The two switches, remember password and auto-login, decide through keepsPassword()
 * whether passwords are stored at all. Passwords pass through encryptPassword and decryptPassword,
 * which share one key per install; the token and the handshake keys are written as they are. The
 * identifier made by generateUUID4Ad also supplies the device address. Colour parsing and a
 * blocking GET that logs its reply complete the set.
 */
#include "account_kit/VelnorUtil.h"

#include <cctype>
#include <future>
#include <memory>

#include <openssl/rand.h>

#include "account_kit/UtilityEncryption.h"
#include "account_kit/VelnorDefaults.h"
#include "account_kit/VelnorHttpClient.h"
#include "account_kit/VelnorJson.h"
#include "account_kit/VelnorKeychain.h"
#include "account_kit/VelnorSdkConfig.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr char kIsSavePassword[] = "velnorsdk_IsSavePassword";
constexpr char kIsAutoLogin[] = "velnorsdk_saveIsAutoLogin";
constexpr char kOpenAdMonitor[] = "velnorsdk_saveOpenAdMonitor";
constexpr char kLoginTimes[] = "velnorsdk_getLoginTimes";
constexpr char kLoginAccount[] = "velnorsdk_login_account";
constexpr char kLoginPassword[] = "velnorsdk_login_password";
constexpr char kToken[] = "velnorsdk_token";
constexpr char kAccountName[] = "velnorsdk_CurrentAccountName";
constexpr char kAccountId[] = "velnorsdk_CurrentAccountId";
constexpr char kBindingPhone[] = "velnorsdk_AccountBindingPhone";
constexpr char kBindingEmail[] = "velnorsdk_AccountBindingEmail";
constexpr char kPublicKey[] = "velnorsdk_public_key";
constexpr char kSecretKey[] = "velnorsdk_secret_key";
constexpr char kAllAccount[] = "velnorsdk_all_Account";

// Keychain items of this install.
constexpr char kUuidItem[] = "UUID";
constexpr char kPasswordKeyItem[] = "velnorsdk_password_key";
constexpr char kAccessGroup[] = "com.orlyx.velnorsdk";

constexpr long kHttpRequestTimeoutSeconds = 60;

VelnorDefaults& defaults() { return VelnorDefaults::shared(); }

double nowSeconds() {
  return static_cast<double>(VelnorSdkConfig::defaultSdkConfig().environment->now());
}

std::string randomBytes(int count) {
  std::string bytes(static_cast<size_t>(count), '\0');
  // An empty result means the random generator failed. Callers then give up rather than go on with
  // the zero-filled buffer.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1) return {};
  return bytes;
}

// This install's 24-byte password key, made on first use.
std::string passwordKey(bool create) {
  VelnorKeychain item(kPasswordKeyItem, kAccessGroup);
  auto key = UtilityEncryption::decodeBase64Data(item.objectForKey(VelnorKeychain::kValueData));
  // An item that is absent, is not valid Base64 or has another length counts as no key.
  if (key && key->size() == 24) return *key;
  // Decryption asks with create set to false: a newly made key could not open anything stored
  // earlier, so none is created for it.
  if (!create) return {};
  const std::string fresh = randomBytes(24);
  if (fresh.empty()) return {};
  // The key is stored as Base64 text, the form that the lookup above decodes.
  item.setObject(UtilityEncryption::encodeBase64Data(fresh), VelnorKeychain::kValueData);
  return fresh;
}

}  // namespace

void VelnorUtil::saveIsSavePassword(bool save) {
  defaults().setBool(kIsSavePassword, save);
  // Asked after the new value is written, so turning off one switch keeps the password as long as
  // the other is on.
  if (!keepsPassword()) defaults().removeObjectForKey(kLoginPassword);
}
bool VelnorUtil::getIsSavePassword() { return defaults().boolForKey(kIsSavePassword); }
void VelnorUtil::saveIsAutoLogin(bool autoLogin) {
  defaults().setBool(kIsAutoLogin, autoLogin);
  if (!keepsPassword()) defaults().removeObjectForKey(kLoginPassword);
}
bool VelnorUtil::getIsAutoLogin() { return defaults().boolForKey(kIsAutoLogin); }
bool VelnorUtil::keepsPassword() { return getIsSavePassword() || getIsAutoLogin(); }
void VelnorUtil::saveOpenAdMonitor(bool open) { defaults().setBool(kOpenAdMonitor, open); }
bool VelnorUtil::getIsOpenAdMonitor() { return defaults().boolForKey(kOpenAdMonitor); }
void VelnorUtil::loginTimesPlus() { defaults().setInteger(kLoginTimes, getLoginTimes() + 1); }
long long VelnorUtil::getLoginTimes() { return defaults().integerForKey(kLoginTimes); }
void VelnorUtil::saveLoginAccount(const std::string& account) {
  defaults().setString(kLoginAccount, account);
}
std::string VelnorUtil::getLoginAccount() { return defaults().stringForKey(kLoginAccount); }

void VelnorUtil::savePassword(const std::string& password) {
  const std::string stored = keepsPassword() ? encryptPassword(password) : std::string();
  // An empty password, both switches off and a missing key all end here. The old entry is removed,
  // so getPassword cannot return an outdated password.
  if (stored.empty())
    defaults().removeObjectForKey(kLoginPassword);
  else
    defaults().setString(kLoginPassword, stored);
}

std::string VelnorUtil::getPassword() {
  return decryptPassword(defaults().stringForKey(kLoginPassword));
}

void VelnorUtil::saveToken(const std::string& token) { defaults().setString(kToken, token); }
std::string VelnorUtil::getToken() { return defaults().stringForKey(kToken); }
void VelnorUtil::saveCurrentAccountName(const std::string& name) {
  defaults().setString(kAccountName, name);
}
std::string VelnorUtil::getCurrentAccountName() { return defaults().stringForKey(kAccountName); }
void VelnorUtil::saveCurrentAccountId(const std::string& id) { defaults().setString(kAccountId, id); }
std::string VelnorUtil::getCurrentAccountId() { return defaults().stringForKey(kAccountId); }
void VelnorUtil::saveAccountBindingPhone(const std::string& phone) {
  defaults().setString(kBindingPhone, phone);
}
std::string VelnorUtil::getAccountBindingPhone() { return defaults().stringForKey(kBindingPhone); }
void VelnorUtil::saveAccountBindingEmail(const std::string& email) {
  defaults().setString(kBindingEmail, email);
}
std::string VelnorUtil::getAccountBindingEmail() { return defaults().stringForKey(kBindingEmail); }
void VelnorUtil::setPublicKey(const std::string& key) { defaults().setString(kPublicKey, key); }
std::string VelnorUtil::getPublicKey() { return defaults().stringForKey(kPublicKey); }
void VelnorUtil::setSecretKey(const std::string& key) { defaults().setString(kSecretKey, key); }
std::string VelnorUtil::getSecretKey() { return defaults().stringForKey(kSecretKey); }

bool VelnorUtil::hasHandshakeKeys() {
  // Reads both keys from the defaults on each call, so it reflects the latest setPublicKey and
  // setSecretKey.
  return getPublicKey().size() >= 2 && getSecretKey().size() >= 2;
}

void VelnorUtil::saveCurrentAccount(const SVelnorAccount& entry) {
  SVelnorAccount fresh = entry;
  // Works on a copy, so the caller's entry keeps its password even when the stored one must not.
  if (!keepsPassword()) fresh.password.clear();
  std::vector<SVelnorAccount> accounts = getAllAccount();
  bool replaced = false;
  for (SVelnorAccount& stored : accounts) {
    if (stored.name != fresh.name) continue;
    // Built from scratch: name, password and auto-login flag come from the new entry, the time is
    // now, and the last member is reset to its default.
    stored = SVelnorAccount{fresh.name, fresh.password, nowSeconds(), fresh.isAutoLogin, {}};
    replaced = true;
  }
  // An appended entry keeps the time and the other members the caller gave it; only a replaced one
  // gets the current time.
  if (!replaced) accounts.push_back(fresh);
  defaults().setAccounts(kAllAccount, accounts);
}

std::vector<SVelnorAccount> VelnorUtil::getAllAccount() { return defaults().accountsForKey(kAllAccount); }

void VelnorUtil::logout() {
  // Both switches off without forgetting the remembered password.
  defaults().setBool(kIsAutoLogin, false);
  // Written directly to the defaults, because saveIsSavePassword and saveIsAutoLogin remove the
  // password once both switches are off.
  defaults().setBool(kIsSavePassword, false);
  saveToken("");
  saveAccountBindingEmail("");
  saveAccountBindingPhone("");
  saveCurrentAccountId("");
  saveCurrentAccountName("");
}

std::string VelnorUtil::encryptPassword(const std::string& password) {
  if (password.empty()) return {};
  // The first password to be encrypted creates the install's key. If no key can be made the result
  // is empty, which savePassword treats as nothing to store.
  const std::string key = passwordKey(true);
  return key.empty() ? std::string()
                     : UtilityEncryption::TripleDES(password, UtilityEncryption::kEncrypt, key);
}

std::string VelnorUtil::decryptPassword(const std::string& stored) {
  if (stored.empty()) return {};
  // Never creates a key: without the one used for encryption there is nothing to decrypt with, and
  // the result is empty.
  const std::string key = passwordKey(false);
  return key.empty() ? std::string()
                     : UtilityEncryption::TripleDES(stored, UtilityEncryption::kDecrypt, key);
}

std::string VelnorUtil::getUUID4Ad() {
  // Only reads the item; unlike generateUUID4Ad it does not create an identifier.
  return VelnorKeychain(kUuidItem, kAccessGroup).objectForKey(VelnorKeychain::kValueData);
}

std::string VelnorUtil::getMacAddress() {
  std::string digits;
  // Creates the identifier if there is none yet. The hyphens are dropped and the digits
  // upper-cased, so 3f2a9c01-5b7e-... becomes 3F2A9C015B7E...
  for (const char c : generateUUID4Ad())
    if (std::isxdigit(static_cast<unsigned char>(c))) digits += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (digits.size() < 12) return {};
  std::string mac;
  // Takes the first twelve digits in pairs: 3F2A9C015B7E gives 3F:2A:9C:01:5B:7E. The size check
  // above guarantees that all six pairs exist.
  for (size_t i = 0; i < 12; i += 2) mac += (i ? ":" : "") + digits.substr(i, 2);
  return mac;
}

std::string VelnorUtil::generateUUID4Ad() {
  VelnorKeychain item(kUuidItem, kAccessGroup);
  std::string uuid = item.objectForKey(VelnorKeychain::kValueData);
  // An existing identifier is returned unchanged, so it stays the same from call to call.
  if (!uuid.empty()) return uuid;
  std::string bytes = randomBytes(16);
  if (bytes.empty()) return {};
  // Keeps the low four bits and fixes the high ones: 0x3A becomes 0x4A.
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4
  // Keeps the low six bits and sets the top two to binary 10: 0xD7 becomes 0x97.
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  const std::string hex = UtilityEncryption::hexStringfromData(bytes);
  // Cuts the 32 digits of the 16 bytes into groups of 8, 4, 4, 4 and 12.
  uuid = hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
         hex.substr(16, 4) + "-" + hex.substr(20);
  item.setObject(uuid, VelnorKeychain::kValueData);
  return uuid;
}

std::string VelnorUtil::getErrorInfoByCode(int /*code*/) { return {}; }

SVelnorColor VelnorUtil::getColor(const std::string& text) {
  // Reads one pair starting at the given position. For "FF8000" the three calls give 255, 128 and
  // 0, so the colour is 1.0, about 0.502, and 0.
  const auto component = [&text](size_t at) {
    int value = 0;
    for (size_t i = at; i < at + 2 && i < text.size(); ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      if (!std::isxdigit(c)) break;
      // Shifts the earlier digit up by one hexadecimal place: "1f" gives 1, then 1 * 16 + 15 = 31.
      value = value * 16 + (std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    return static_cast<float>(value) / 255.0f;
  };
  return {component(0), component(2), component(4), 1.0f};
}

void VelnorUtil::httpRequest(const std::string& url) {
  // Held by a shared_ptr because a std::function must be copyable and a promise is not. The
  // callback's copy also keeps the promise alive until the reply is set.
  auto done = std::make_shared<std::promise<SVelnorHttpResult>>();
  std::future<SVelnorHttpResult> answer = done->get_future();
  VelnorHttpClient::shared().get(url, kHttpRequestTimeoutSeconds,
                                 [done](SVelnorHttpResult reply) { done->set_value(std::move(reply)); });
  // Blocks the calling thread until the callback has run, so the callback must not depend on this
  // thread to be delivered.
  const SVelnorHttpResult reply = answer.get();
  gx::GxLog("Response Code: %ld", reply.status);
  // Below 200 only the status line is logged and the body is not parsed.
  if (reply.status < 200) return;
  const VelnorInfo json = VelnorJson::parseObject(reply.body);
  gx::GxLog("Http Response:(%zu bytes)\nstatus=%s, accountname=%s, remark=%s", reply.body.size(),
            VelnorJson::text(json, "status").c_str(), VelnorJson::text(json, "accountname").c_str(),
            VelnorJson::text(json, "remark").c_str());
}
