#pragma once

#include <optional>
#include <string>

// The kit's ciphers, digests and text encodings. Every operation takes and
// returns values and keeps no state, so any thread may call them. Texts are
// UTF-8; keys are texts used as their bytes.
class UtilityEncryption {
 public:
  enum { kEncrypt = 0, kDecrypt = 1 };

  // Triple-DES, ECB, PKCS#7 padding, with a 24-byte key. Encrypting turns the
  // text into the Base64 text of the cipher bytes; decrypting turns Base64 text
  // back into the plain text. Empty on any failure (wrong key size, bad Base64,
  // bad padding, or a plain text that is not UTF-8).
  static std::string TripleDES(const std::string& text, int encryptOrDecrypt,
                               const std::string& key);

  // AES-128, CBC, no padding. The key is the first 16 bytes of the key text,
  // the IV the first 16 bytes of the IV text (shorter texts are filled with zero
  // bytes). Encryption drops a trailing part-block and returns Base64;
  // decryption reads the kit's lenient Base64 and returns every decrypted byte,
  // padding included. Nothing when the input does not decrypt to UTF-8 text.
  static std::string aesEnctypt(const std::string& text, const std::string& key,
                                const std::string& iv);
  static std::optional<std::string> aesDecrypt(const std::string& base64, const std::string& key,
                                               const std::string& iv);

  // AES-128, CBC, PKCS#7 padding, on bytes. The key and the IV are the first
  // 16 bytes of their texts, filled up with zero bytes. Nothing when the
  // cipher refuses the input (a decryption of bad length or bad padding).
  // The results are never written to the log.
  static std::optional<std::string> AES128EncryptWithKey(const std::string& data, const std::string& key,
                                                         const std::string& iv);
  static std::optional<std::string> AES128DecryptWithKey(const std::string& data, const std::string& key,
                                                         const std::string& iv);
  static std::optional<std::string> AES128Operation(int encryptOrDecrypt, const std::string& data,
                                                    const std::string& key, const std::string& iv);

  // MD5 as 32 uppercase hexadecimal digits; SHA-1 as 40 lowercase ones.
  static std::string md5(const std::string& text);
  static std::string sha1(const std::string& text);

  static std::string encodeBase64Data(const std::string& bytes);
  // Strict: nothing for text with characters outside the alphabet.
  static std::optional<std::string> decodeBase64Data(const std::string& text);

  // Each byte as two lowercase hexadecimal digits.
  static std::string hexStringfromData(const std::string& bytes);
  // Each character's code in lowercase hexadecimal without leading zeros
  // ("A+" gives "412b").
  static std::string textToHex(const std::string& text);
};
