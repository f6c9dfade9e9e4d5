#pragma once

#include <string>

// The saved game-account password is kept in the settings only sealed:
// AES-256-GCM with a key of this installation, which lives in a file of its
// own (mode 0600) beside the settings, never inside them. The sealed text is
// "gcm:" and the base64 of nonce, cipher text and tag.
class CSavedPassword {
 public:
  // keyPath: the key file, made with 32 random bytes when missing.
  explicit CSavedPassword(std::string keyPath);

  // The sealed text of a password; empty for an empty password or when no
  // key can be had.
  std::string Seal(const std::string& password);
  // The password back; empty when the text is not a sealed text of this
  // installation's key (a clear text left by an older build included).
  std::string Open(const std::string& sealed);

 private:
  bool LoadKey(std::string& key);
  std::string m_strKeyPath;
};

// With the key file of the running client: "login.key" in the writable folder.
CSavedPassword GetSavedPassword();
