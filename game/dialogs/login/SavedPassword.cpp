/*
 * Seals and opens a password with one key that both directions get from LoadKey. The first call
 * that needs the key also creates its file, so a text sealed under an earlier key no longer opens
 * once the file is gone. Every failure, from file access to the tag check, reaches the caller as
 * an empty string.
 */
#include "game/dialogs/login/SavedPassword.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>

#include "account_kit/UtilityEncryption.h"
#include "gx/platform/GxFileUtils.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
constexpr const char* kPrefix = "gcm:";

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::string> ReadKeyFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    return std::nullopt;
  }
  // One byte more than a key is asked for, so a longer file reads as 33 bytes and is refused just
  // like a short one.
  std::string key(kKeySize + 1, '\0');
  const ssize_t got = read(fd, key.data(), key.size());
  close(fd);
  if (got != static_cast<ssize_t>(kKeySize)) {
    return std::nullopt;
  }
  key.resize(kKeySize);
  return key;
}

bool WriteKeyFile(const std::string& path, const std::string& key) {
  // O_EXCL makes creation fail when the file exists, so a key already in use is never overwritten.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    return false;
  }
  // The umask can take bits away from the mode given to open, so fchmod sets it exactly. fsync
  // comes before success is reported, because a text sealed with a lost key could not be opened.
  const bool ok = fchmod(fd, 0600) == 0 && write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
                  fsync(fd) == 0;
  close(fd);
  if (!ok) {
    // A partial file would be refused by ReadKeyFile and would also block every later O_EXCL
    // creation.
    unlink(path.c_str());
  }
  return ok;
}

}  // namespace

CSavedPassword::CSavedPassword(std::string keyPath) : m_strKeyPath(std::move(keyPath)) {}

bool CSavedPassword::LoadKey(std::string& key) {
  if (auto stored = ReadKeyFile(m_strKeyPath)) {
    key = *stored;
    return true;
  }
  key.assign(kKeySize, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), kKeySize) != 1 ||
      !WriteKeyFile(m_strKeyPath, key)) {
    // Another writer may have made it in between; its key is the one.
    if (auto stored = ReadKeyFile(m_strKeyPath)) {
      key = *stored;
      return true;
    }
    gx::GxLog("login key file cannot be written: %s", m_strKeyPath.c_str());
    return false;
  }
  return true;
}

std::string CSavedPassword::Seal(const std::string& password) {
  std::string key;
  if (password.empty() || !LoadKey(key)) {
    return {};
  }
  // GCM adds no padding, so the cipher text is as long as the password: 8 bytes give 12 + 8 + 16 =
  // 36.
  std::string out(kNonceSize + password.size() + kTagSize, '\0');
  auto* bytes = reinterpret_cast<unsigned char*>(out.data());
  CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int length = 0;
  // Each call draws a new nonce, because GCM loses its protection when a nonce repeats under one
  // key. The tag can be fetched only after the final step.
  const bool ok =
      ctx && RAND_bytes(bytes, kNonceSize) == 1 &&
      EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                         bytes) == 1 &&
      EVP_EncryptUpdate(ctx.get(), bytes + kNonceSize, &length,
                        reinterpret_cast<const unsigned char*>(password.data()), static_cast<int>(password.size())) == 1 &&
      EVP_EncryptFinal_ex(ctx.get(), bytes + kNonceSize + length, &length) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, bytes + kNonceSize + password.size()) == 1;
  return ok ? kPrefix + UtilityEncryption::encodeBase64Data(out) : std::string();
}

std::string CSavedPassword::Open(const std::string& sealed) {
  if (sealed.rfind(kPrefix, 0) != 0) {
    return {};
  }
  // Skips the 4 characters of kPrefix; the two must change together.
  const std::optional<std::string> data = UtilityEncryption::decodeBase64Data(sealed.substr(4));
  std::string key;
  // 28 bytes or fewer leave no room for cipher text, and the check keeps the subtraction below
  // from wrapping.
  if (!data || data->size() <= kNonceSize + kTagSize || !LoadKey(key)) {
    return {};
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(data->data());
  const size_t textSize = data->size() - kNonceSize - kTagSize;
  std::string password(textSize, '\0');
  std::string tag = data->substr(kNonceSize + textSize);
  CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int length = 0;
  // The update step writes text that is not yet verified. Only the final step compares the tag, so
  // the password is returned only when the whole chain succeeds.
  const bool ok =
      ctx &&
      EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                         bytes) == 1 &&
      EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(password.data()), &length, bytes + kNonceSize,
                        static_cast<int>(textSize)) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
      EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(password.data()) + length, &length) == 1;
  return ok ? password : std::string();
}

CSavedPassword GetSavedPassword() {
  return CSavedPassword(gx::GxFileUtils::sharedFileUtils()->getWriteablePath() + "login.key");
}
