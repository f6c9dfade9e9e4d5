/*
 * Makes up an account name and a password for a registration screen to propose. The name comes
 * from a plain random number, the password from the device's random bytes, which are filtered so
 * that each character is equally likely. Nothing is registered or stored here.
 */
#include "account_kit/screens/VelnorRandomAccount.h"

#include <cstdio>

#include "account_kit/VelnorEnvironment.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/VelnorUtil.h"

namespace {

constexpr char kAccountNameAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// The terminating zero is not part of the alphabet: 63 bytes less 1 gives 62, which makes
// kFairLimit 256 - 8 = 248, or four full rounds of the alphabet.
constexpr int kAlphabetSize = sizeof kAccountNameAlphabet - 1;
// Bytes at or above this would favour the alphabet's first characters.
constexpr int kFairLimit = 256 - 256 % kAlphabetSize;

std::string randomPassword() {
  VelnorEnvironment& device = *VelnorSdkConfig::defaultSdkConfig().environment;
  std::string password;
  // Each try draws enough bytes that a shortfall is all but impossible.
  for (int tries = 0; tries < 8 && password.size() < SVelnorRandomAccount::kPasswordLength; ++tries) {
    const std::string bytes = device.randomBytes(32);
    if (bytes.empty()) return {};
    for (unsigned char byte : bytes) {
      // Byte 247 gives 247 % 62 = 61, the last character '9'; 248 would start a fifth, incomplete
      // round at 'a' and is dropped.
      if (byte >= kFairLimit) continue;
      password.push_back(kAccountNameAlphabet[byte % kAlphabetSize]);
      if (password.size() == SVelnorRandomAccount::kPasswordLength) break;
    }
  }
  // A short password is not handed out: the result has the full length or is empty.
  if (password.size() < SVelnorRandomAccount::kPasswordLength) return {};
  return password;
}

}  // namespace

SVelnorRandomAccount SVelnorRandomAccount::make() {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%08d", VelnorUtil::getRandomNumber(0, 100000000));
  return {std::string("vn") + digits, randomPassword()};
}
