#pragma once

#include <string>

// Input rules of the kit's screens, each matched against the whole text, and
// the checks on every value that goes into a request address: no value may add
// a path segment, a parameter or an escape to an address.
class VelnorValidateUtil {
 public:
  static bool isEmail(const std::string& text);
  static bool isMobileNumber(const std::string& text);
  // 4 to 32 lowercase letters, digits or underscores.
  static bool isAccountRight(const std::string& text);
  static bool validateAccountOrEmail(const std::string& text);
  // 6 to 32 letters, digits or underscores.
  static bool validatePassword(const std::string& text);

  // A value of an address field: 1 to 128 characters of letters, digits and
  // "._~@+-" (no "/", "?", "&", "=", "#", "%", spaces or control characters).
  static bool isAddressValue(const std::string& text);
  // An account name as the service knows it: an address value of at most 64
  // characters.
  static bool isAccountValue(const std::string& text);
  // A code or phone number: 1 to 20 decimal digits.
  static bool isDigits(const std::string& text);
  // An e-mail address fit for an address field.
  static bool isEmailValue(const std::string& text);
};
