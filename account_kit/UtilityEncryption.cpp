/*
 * Encrypts, decrypts, hashes and encodes strings for the account kit, with OpenSSL doing the
 * cryptography. The cipher methods prepare key, IV and input, pass them through runCipher, and
 * wrap or unwrap the bytes in Base64 where their format asks for it. Two Base64 readers serve
 * them: TripleDES goes through the strict decodeBase64Data, while aesDecrypt2 calls the lenient
 * VelnorBase64Util::decode directly. textToHex and dataToHex build their result in g_hexText, so
 * both hold g_hexMutex from the first write until the returned copy is made.
 */
#include "account_kit/UtilityEncryption.h"

#include <openssl/evp.h>

#include <cctype>
#include <memory>
#include <mutex>

#include "account_kit/VelnorBase64Util.h"
#include "account_kit/VelnorSdkConfig.h"
#include "gx/platform/GxLog.h"

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs one whole cipher operation; nothing when OpenSSL refuses the input.
std::optional<std::string> runCipher(const EVP_CIPHER* cipher, bool encrypt, bool padding,
                                     const unsigned char* key, const unsigned char* iv,
                                     const std::string& input) {
  CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key, iv, encrypt ? 1 : 0) != 1)
    return std::nullopt;
  // Comes after the init call, which sets up the context this setting belongs to. With padding
  // off, the final step fails unless the input fills whole blocks, so callers trim or check the
  // length first.
  EVP_CIPHER_CTX_set_padding(context.get(), padding ? 1 : 0);
  // Padding can lengthen the output by up to one block, hence the spare room.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int written = 0;
  int finalWritten = 0;
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  if (EVP_CipherUpdate(context.get(), out, &written,
                       reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1)
    return std::nullopt;
  // Cuts the spare room off. With AES and padding, 20 bytes encrypt to 16 from the update and 16
  // from the final step, 32 in all; decrypting those 32 gives 20 again.
  output.resize(static_cast<size_t>(written + finalWritten));
  return output;
}

// Takes the number of continuation bytes from the lead byte, then checks that each of them has the
// bit pattern 10xxxxxx. Empty text passes.
bool isUtf8(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    if (c >= 0xF0 && c <= 0xF4) extra = 3;
    else if (c >= 0xE0) extra = 2;
    else if (c >= 0xC2) extra = 1;
    else if (c >= 0x80) return false;
    // Bytes above 0xF4 were given an extra of 2 above and are refused here. The second test
    // catches a sequence cut off by the end of the text: a lone C3 gives 0 + 1 >= 1 and fails,
    // while C3 A9 gives 0 + 1 >= 2 and goes on.
    if (c > 0xF4 || i + extra >= text.size() + (extra ? 0 : 1)) return false;
    for (size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

// The first 16 bytes of a key or IV text, filled up with zero bytes.
std::string block16(const std::string& text) {
  // "abc" becomes those 3 bytes and 13 zeros; a 24-byte text loses its last 8. The fixed size
  // matters because OpenSSL reads 16 bytes from a bare pointer without knowing the length.
  std::string bytes = text.substr(0, 16);
  bytes.resize(16, '\0');
  return bytes;
}

// The accumulator textToHex and dataToHex write their result into.
std::mutex g_hexMutex;
// Touched only under g_hexMutex. That mutex is not recursive, so transAsciiToHex and transToEn
// rely on the lock textToHex holds and must not take it again.
std::string g_hexText;

std::string digestHex(const EVP_MD* type, const std::string& text, bool upper) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, type, nullptr);
  std::string hex = UtilityEncryption::hexStringfromData(
      std::string(reinterpret_cast<const char*>(digest), size));
  if (upper)
    for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return hex;
}

}  // namespace

std::string UtilityEncryption::TripleDES(const std::string& text, int encryptOrDecrypt,
                                         const std::string& key) {
  // OpenSSL reads 24 bytes from the key pointer without a length, so a shorter key would be read
  // past its end.
  if (key.size() != 24) return {};
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  if (encryptOrDecrypt == kEncrypt) {
    // "hello" is padded to one 8-byte block, which gives 12 Base64 characters.
    auto cipher = runCipher(EVP_des_ede3_ecb(), true, true, keyBytes, nullptr, text);
    return cipher ? encodeBase64Data(*cipher) : std::string();
  }
  auto bytes = decodeBase64Data(text);
  // Encryption pads even an empty text to 8 bytes, so zero bytes cannot be its output.
  if (!bytes || bytes->empty()) return {};
  auto plain = runCipher(EVP_des_ede3_ecb(), false, true, keyBytes, nullptr, *bytes);
  return plain && isUtf8(*plain) ? *plain : std::string();
}

std::string UtilityEncryption::aesEnctypt(const std::string& text) { return aesEnctypt2(text); }

std::string UtilityEncryption::aesEnctypt2(const std::string& text) {
  const VelnorSdkConfig& config = VelnorSdkConfig::defaultSdkConfig();
  return aesEnctypt2(text, config.appKey, config.aesIv);
}

std::optional<std::string> UtilityEncryption::aesDecrypt(const std::string& base64) {
  return aesDecrypt2(base64);
}

std::optional<std::string> UtilityEncryption::aesDecrypt2(const std::string& base64) {
  const VelnorSdkConfig& config = VelnorSdkConfig::defaultSdkConfig();
  return aesDecrypt2(base64, config.appKey, config.aesIv);
}

std::string UtilityEncryption::aesEnctypt(const std::string& text, const std::string& key,
                                          const std::string& iv) {
  return aesEnctypt2(text, key, iv);
}

std::string UtilityEncryption::aesEnctypt2(const std::string& text, const std::string& key,
                                           const std::string& iv) {
  const std::string keyBytes = block16(key);
  const std::string ivBytes = block16(iv);
  // 35 bytes are cut to 35 / 16 * 16 = 32, which give 44 Base64 characters; a text under 16 bytes
  // gives an empty string. Without the cut, the unpadded final step would fail on the 3 bytes left
  // over.
  auto cipher = runCipher(EVP_aes_128_cbc(), true, false,
                          reinterpret_cast<const unsigned char*>(keyBytes.data()),
                          reinterpret_cast<const unsigned char*>(ivBytes.data()),
                          text.substr(0, text.size() / 16 * 16));
  return cipher ? encodeBase64Data(*cipher) : std::string();
}

std::optional<std::string> UtilityEncryption::aesDecrypt(const std::string& base64,
                                                         const std::string& key,
                                                         const std::string& iv) {
  return aesDecrypt2(base64, key, iv);
}

std::optional<std::string> UtilityEncryption::aesDecrypt2(const std::string& base64,
                                                          const std::string& key,
                                                          const std::string& iv) {
  auto bytes = VelnorBase64Util::decode(base64);
  // Unpadded CBC data consists of whole 16-byte blocks, so other lengths are refused before the
  // cipher runs.
  if (!bytes || bytes->empty() || bytes->size() % 16 != 0) return std::nullopt;
  const std::string keyBytes = block16(key);
  const std::string ivBytes = block16(iv);
  auto plain = runCipher(EVP_aes_128_cbc(), false, false,
                         reinterpret_cast<const unsigned char*>(keyBytes.data()),
                         reinterpret_cast<const unsigned char*>(ivBytes.data()), *bytes);
  // With no padding to check, this test is what can reveal a wrong key. Filler bytes below 0x80
  // count as valid UTF-8 and stay in the result for the caller to strip.
  if (!plain || !isUtf8(*plain)) return std::nullopt;
  return plain;
}

std::optional<std::string> UtilityEncryption::AES128EncryptWithKey(const std::string& data, const std::string& key,
                                                                     const std::string& iv) {
  return AES128Operation(kEncrypt, data, key, iv);
}

std::optional<std::string> UtilityEncryption::AES128DecryptWithKey(const std::string& data, const std::string& key,
                                                                     const std::string& iv) {
  return AES128Operation(kDecrypt, data, key, iv);
}

// Works on raw bytes, with no Base64 and no UTF-8 test. A mode other than kEncrypt decrypts. Since
// padding is on, 16 input bytes encrypt to 32.
std::optional<std::string> UtilityEncryption::AES128Operation(int encryptOrDecrypt, const std::string& data,
                                                                const std::string& key, const std::string& iv) {
  const std::string keyBytes = block16(key);
  const std::string ivBytes = block16(iv);
  return runCipher(EVP_aes_128_cbc(), encryptOrDecrypt == kEncrypt, true,
                   reinterpret_cast<const unsigned char*>(keyBytes.data()),
                   reinterpret_cast<const unsigned char*>(ivBytes.data()), data);
}

std::string UtilityEncryption::md5(const std::string& text) {
  return digestHex(EVP_md5(), text, true);
}

std::string UtilityEncryption::sha1(const std::string& text) {
  return digestHex(EVP_sha1(), text, false);
}

std::string UtilityEncryption::encodeBase64(const std::string& text) { return encodeBase64Data(text); }

std::optional<std::string> UtilityEncryption::decodeBase64(const std::string& text) {
  auto bytes = decodeBase64Data(text);
  if (!bytes || !isUtf8(*bytes)) return std::nullopt;
  return bytes;
}

std::string UtilityEncryption::encodeBase64Data(const std::string& bytes) {
  return VelnorBase64Util::encode(bytes);
}

// Checks the characters first because VelnorBase64Util::decode reads foreign ones as zero bits.
// "QQ==" gives "A"; "QQ=Q" fails because a character follows "="; "QQ" passes the loop but decode
// refuses its length.
std::optional<std::string> UtilityEncryption::decodeBase64Data(const std::string& text) {
  size_t padding = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '=') {
      ++padding;
      continue;
    }
    if (padding > 0 || !(std::isalnum(c) || c == '+' || c == '/')) return std::nullopt;
  }
  if (padding > 2) return std::nullopt;
  return VelnorBase64Util::decode(text);
}

std::string UtilityEncryption::dataToHex(const std::string& bytes) {
  std::lock_guard<std::mutex> lock(g_hexMutex);
  g_hexText = hexStringfromData(bytes);
  gx::GxLog("---------dataToHex=%s", g_hexText.c_str());
  // The copy is made before the lock is released, so another thread cannot change it midway.
  return g_hexText;
}

std::string UtilityEncryption::hexStringfromData(const std::string& bytes) {
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char byte : bytes) hex += stringFromByte(static_cast<unsigned char>(byte));
  return hex;
}

std::string UtilityEncryption::stringFromByte(unsigned char byte) {
  static constexpr char kDigits[] = "0123456789abcdef";
  // 0xB7 gives 11 and 7, so "b7".
  return {kDigits[byte >> 4], kDigits[byte & 15]};
}

std::string UtilityEncryption::textToHex(const std::string& text) {
  std::lock_guard<std::mutex> lock(g_hexMutex);
  g_hexText.clear();
  size_t i = 0;
  while (i < text.size()) {
    // One character: its code point, read from the UTF-8 sequence.
    auto c = static_cast<unsigned char>(text[i]);
    int code = c;
    // The lead byte tells how many continuation bytes follow, and the mask keeps its payload bits.
    // For C3 A9, extra is 1 and the mask 0x1F: 3 << 6 | 0x29 is 0xE9, appended as "e9".
    size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra) code = c & (0x3F >> extra);
    // The bound keeps a sequence cut off at the end of the text from being read past it.
    for (size_t k = 1; k <= extra && i + k < text.size(); ++k)
      code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += extra + 1;
    transAsciiToHex(code);
  }
  return g_hexText;
}

// Recursion puts the high digits first: 43 calls itself with 2, which appends "2", then appends 43
// % 16 = 11 as "b". Zero gives a single "0".
void UtilityEncryption::transAsciiToHex(int value) {
  if (value >= 16) transAsciiToHex(value / 16);
  const int digit = value % 16;
  if (digit < 10)
    g_hexText += static_cast<char>('0' + digit);
  else
    transToEn(digit);
}

void UtilityEncryption::transToEn(int digit) { g_hexText += static_cast<char>('a' + digit - 10); }
