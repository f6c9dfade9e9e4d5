#pragma once

#include <optional>
#include <string>

#include "account_kit/SVelnorAccount.h"
#include "account_kit/VelnorJson.h"

class VelnorHttpMgrDelegate;
class VelnorSdkDelegate;

// What a login screen typed and chose.
struct SVelnorLoginRecord {
  std::string account;
  std::string password;
  bool isAutoLogin = false;
  // The remember-password tick, on the screens that have one (their saved
  // entry carries it instead of the auto-login flag).
  std::optional<bool> isSavePassword;
};

// The input checks and the stored login shared by every login screen.
class VelnorLoginInput {
 public:
  static constexpr char kEmpty[] = "账号或密码不能为空";
  static constexpr char kBadAccount[] =
      "账号由4-32位字母，数字，下划线组成，首位为字母或数字，也支持邮箱格式";
  static constexpr char kBadPassword[] = "密码由6-32位字母，数字，下划线组成，字母区分大小写";

  // The alert text for what was typed; empty when it may be sent.
  static std::string check(const std::string& account, const std::string& password);
  // The account as the last one, the switches and the password (kept only
  // while a switch keeps passwords): what the login screens store as the
  // login goes out.
  static void storeTyped(const SVelnorLoginRecord& record);
  // The account's saved entry: name, time, the record's flag and, while a
  // switch keeps passwords, the password. None for an empty account.
  static void storeEntry(const SVelnorLoginRecord& record);
  // The saved entry of an account, its flags unset: this moment as its list
  // time and, while a switch keeps passwords, the password encrypted.
  static SVelnorAccount savedEntry(const std::string& account, const std::string& password);
};

// A login a screen sends: what was typed is kept for the saved entry written
// once the service accepted it.
class VelnorLoginRequest {
 public:
  // Checks what was typed: a plain alert names what is wrong. False: nothing
  // may be sent.
  static bool check(const std::string& account, const std::string& password);
  // Sends the login to the receiver.
  void send(const std::string& account, const std::string& password, VelnorHttpMgrDelegate* receiver);
  // The login was accepted: the saved entry with the screen's flags.
  void saveEntry(bool isAutoLogin, std::optional<bool> isSavePassword);
  // The saved entry, then one more login on this device.
  void accepted(bool isAutoLogin, std::optional<bool> isSavePassword);
  // Tells the game: velnorSDK_LoginBack(YES, the reply's id, name and token, from).
  static void report(VelnorSdkDelegate* game, const VelnorInfo& reply, void* from);

 private:
  std::string m_account;
  std::string m_password;
};
