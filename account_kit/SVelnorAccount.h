#pragma once

#include <optional>
#include <string>

// One saved account of the kit's list (kept under "velnorsdk_all_Account").
struct SVelnorAccount {
  std::string name;      // kVelnorAccountName: the identity of the entry
  std::string password;  // kVelnorAccountPassword: encrypted, Base64; empty when not remembered
  double listTime = 0;   // kVelnorAccountListTime: seconds since 1970 of the last login
  std::optional<bool> isAutoLogin;     // kVelnorAccountIsAutoLogin
  std::optional<bool> isSavePassword;  // kVelnorAccountIsSavePassword
};
