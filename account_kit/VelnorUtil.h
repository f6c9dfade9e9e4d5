#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "account_kit/SVelnorAccount.h"
#include "account_kit/SVelnorColor.h"

// Class operations of the kit: every stored value of the kit (VelnorDefaults)
// and the builders of every request address.
//
// Builders check each value that goes into an address (account names, digits
// of codes and phone numbers, e-mail addresses, tokens, the game's identity)
// and return an empty text, with one log line naming the refused field, when a
// value could add a path segment or a parameter. Values are written without
// percent-encoding. Builders run on the main thread.
class VelnorUtil {
 public:
  // ---- stored values ----
  // A password is kept only while the remember-password or the auto-login
  // switch is on: turning the last of them off forgets it (a logout turns
  // both off and keeps it).
  static void saveIsSavePassword(bool save);
  static bool getIsSavePassword();
  static void saveIsAutoLogin(bool autoLogin);
  static bool getIsAutoLogin();
  // True while a password is kept (either switch on).
  static bool keepsPassword();
  static void saveOpenAdMonitor(bool open);
  static bool getIsOpenAdMonitor();
  static void loginTimesPlus();
  static long long getLoginTimes();
  static void saveLoginAccount(const std::string& account);
  static std::string getLoginAccount();
  // Kept only while a switch keeps passwords, encrypted under this install's
  // own key; otherwise the stored password is removed.
  static void savePassword(const std::string& password);
  // Empty when none is remembered or it cannot be decrypted.
  static std::string getPassword();
  static void saveToken(const std::string& token);
  static std::string getToken();
  static void saveCurrentAccountName(const std::string& name);
  static std::string getCurrentAccountName();
  static void saveCurrentAccountId(const std::string& id);
  static std::string getCurrentAccountId();
  static void saveAccountBindingPhone(const std::string& phone);
  static std::string getAccountBindingPhone();
  static void saveAccountBindingEmail(const std::string& email);
  static std::string getAccountBindingEmail();
  static void setPublicKey(const std::string& key);
  static std::string getPublicKey();
  static void setSecretKey(const std::string& key);
  static std::string getSecretKey();
  // True when both handshake keys are at least 2 characters long.
  static bool hasHandshakeKeys();
  // Replaces the entry of the same name in place (fresh list time) or appends
  // the new one. Its password stays only while a switch keeps passwords.
  static void saveCurrentAccount(const SVelnorAccount& entry);
  static std::vector<SVelnorAccount> getAllAccount();
  // Auto-login and remember-password off; token, bound phone and e-mail,
  // current account id and name emptied. The last account name, its
  // remembered password, the saved list (with its passwords), the login
  // counter and the handshake keys stay.
  static void logout();
  // A password in its stored form: Triple-DES under this install's key, Base64.
  static std::string encryptPassword(const std::string& password);
  static std::string decryptPassword(const std::string& stored);
  // The advertising identifier kept in the keychain (empty when none yet) /
  // created on first use.
  static std::string getUUID4Ad();
  static std::string generateUUID4Ad();
  // The advertising event's device address: six upper-case two-digit hex
  // bytes joined by ":", the first six bytes of this install's random
  // identifier (the host's hardware address is never sent); empty without one.
  static std::string getMacAddress();

  // ---- request addresses of the signed protocol (actions 0 to 17) ----
  static std::string buildPhoneInitUrl();
  static std::string buildPhoneLoginUrl(const std::string& account, const std::string& password);
  static std::string buildRegisterUrl(int type, const std::string& account,
                                      const std::string& password, const std::string& phoneValidate);
  static std::string buildPhoneValidateCodeUrl(const std::string& phone);
  static std::string buildPhoneValidateCodeForPassUrl(const std::string& account,
                                                      const std::string& phone);
  static std::string buildPhoneValidateUrl(const std::string& account, const std::string& phone,
                                           const std::string& validateCode);
  static std::string buildPhoneNewpasswordUrl(const std::string& account,
                                              const std::string& password,
                                              const std::string& passValidateCode);
  static std::string buildPhoneBingdingValidateUrl(const std::string& account,
                                                   const std::string& phone);
  static std::string buildPhoneBingdingPhoneUrl(const std::string& account,
                                                const std::string& phone,
                                                const std::string& validateCode);
  static std::string buildPhoneBingdingEmailUrl(const std::string& account,
                                                const std::string& email);
  static std::string buildPhoneRevisePassUrl(const std::string& account, const std::string& oldPass,
                                             const std::string& newPass);
  static std::string buildPhoneAdvertUrl(int eventType, bool isFirst);
  static std::string buildPhoneUpdateUrl(const std::string& appVersion);
  static std::string buildValidateTokenUrl(const std::string& account, const std::string& token);

  // ---- the other services ----
  static std::string buildQuickRegisterUrl(const std::string& account, const std::string& password,
                                           const std::string& gameMark, const std::string& remark);
  static std::string buildPayUrl(const std::string& gameId, const std::string& account,
                                 const std::string& areaId, const std::string& remark);
  static std::string buildGameCenterInfoUrl();

  // Percent-encodes every byte but letters, digits and "-._~".
  static std::string urlEncode(const std::string& text);
  // Milliseconds since 1970: whole seconds times 1000.
  static std::uint64_t getTimestamp();
  static int getRandomNumber(int from, int to);
  static std::string deviceIPAdress();
  // A result code's text: always empty.
  static std::string getErrorInfoByCode(int code);
  // The first six characters as three two-digit hexadecimal values (red,
  // green, blue, each divided by 255), alpha 1. A pair is read up to its first
  // character that is not a hexadecimal digit; characters the text lacks read
  // as none (a short text gives 0 for what is missing).
  static SVelnorColor getColor(const std::string& text);
  // A GET that waits for its reply and only logs it: "Response Code: …",
  // then, for a status of 200 or more, the reply's size and its JSON
  // "status", "accountname" and "remark" (never the whole reply, which may
  // carry a token or keys).
  static void httpRequest(const std::string& url);
  // True for an https address, or an http address to one of the configured
  // service hosts: the only server-given addresses the kit opens.
  static bool isOpenableUrl(const std::string& url);
};
