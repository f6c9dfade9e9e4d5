#pragma once

#include <string>

// The account a registration screen proposes: "vn" and a number from 0 to
// 100000000 padded with zeros to 8 digits, with a password of 10 letters and
// digits drawn from the device's cryptographic generator (empty when the
// generator fails: the player then types one).
struct SVelnorRandomAccount {
  static constexpr int kPasswordLength = 10;

  std::string account;
  std::string password;

  static SVelnorRandomAccount make();
};
