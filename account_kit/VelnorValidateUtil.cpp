/*
 * Checks text typed by users and values bound for request addresses, answering only true or false
 * and keeping no state. Most rules reduce to madeOf, which takes a length range, a letter case and
 * a list of extra characters. The stricter checks combine simpler ones, so loosening isEmail also
 * loosens validateAccountOrEmail and isEmailValue.
 */
#include "account_kit/VelnorValidateUtil.h"

#include <cstring>

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Every character is a letter or digit (lowercase letters only when asked) or
// one of `others`, and the length lies in [least, most].
bool madeOf(const std::string& text, size_t least, size_t most, bool lowercaseOnly,
            const char* others) {
  if (text.size() < least || text.size() > most) return false;
  for (const char c : text) {
    const bool letter = lowercaseOnly ? (c >= 'a' && c <= 'z') : isLetter(c);
    // strchr also matches the terminating zero of `others`, so without the explicit test an
    // embedded '\0' in the text would be accepted.
    if (!letter && !isDigit(c) && (c == '\0' || !std::strchr(others, c))) return false;
  }
  return true;
}

}  // namespace

// [A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4}
bool VelnorValidateUtil::isEmail(const std::string& text) {
  const size_t at = text.find('@');
  const size_t dot = text.rfind('.');
  if (at == std::string::npos || dot == std::string::npos || dot < at + 2) return false;
  // An upper limit of text.size() means no limit. A second '@' fails in the domain part, and the
  // last test is needed because madeOf lets digits into the ending.
  return madeOf(text.substr(0, at), 1, text.size(), false, "._%+-") &&
         madeOf(text.substr(at + 1, dot - at - 1), 1, text.size(), false, ".-") &&
         madeOf(text.substr(dot + 1), 2, 4, false, "") &&
         text.find_first_of("0123456789", dot + 1) == std::string::npos;
}

// The four patterns of the mainland carriers' numbers: every one of them lies
// within 1(3[0-9]|5[0-35-9]|8[025-9]) followed by 8 digits, so that one decides.
bool VelnorValidateUtil::isMobileNumber(const std::string& text) {
  // The length test comes first, so the indexing below stays in range; isDigits alone would accept
  // 1 to 20 digits.
  if (text.size() != 11 || !isDigits(text) || text[0] != '1') return false;
  const char third = text[2];
  switch (text[1]) {
    case '3':
      return true;
    case '5':
      return third != '4';
    case '8':
      // For example, 182 and 189 pass, while 181, 183 and 184 fail.
      return third == '0' || third == '2' || third >= '5';
    default:
      return false;
  }
}

bool VelnorValidateUtil::isAccountRight(const std::string& text) {
  return madeOf(text, 4, 32, true, "_");
}

bool VelnorValidateUtil::validateAccountOrEmail(const std::string& text) {
  return isEmail(text) || isAccountRight(text);
}

bool VelnorValidateUtil::validatePassword(const std::string& text) {
  return madeOf(text, 6, 32, false, "_");
}

bool VelnorValidateUtil::isAddressValue(const std::string& text) {
  return madeOf(text, 1, 128, false, "._~@+-");
}

bool VelnorValidateUtil::isAccountValue(const std::string& text) {
  return madeOf(text, 1, 64, false, "._~@+-");
}

bool VelnorValidateUtil::isDigits(const std::string& text) {
  if (text.empty() || text.size() > 20) return false;
  for (const char c : text)
    if (!isDigit(c)) return false;
  return true;
}

bool VelnorValidateUtil::isEmailValue(const std::string& text) {
  return isEmail(text) && isAddressValue(text);
}
