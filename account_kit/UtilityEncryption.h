#pragma once

#include <optional>
#include <string>

// The kit's ciphers, digests and text encodings. Every operation takes and
// returns values; only the hexadecimal texts (textToHex, dataToHex) share one
// accumulator, which a lock guards, so any thread may call them. Texts are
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
  // aesEnctypt and aesDecrypt hand their work to aesEnctypt2 and aesDecrypt2.
  //
  // Without a key: the default key, the app key, and the configured IV
  // (VelnorSdkConfig), read on the thread that calls.
  static std::string aesEnctypt(const std::string& text);
  static std::string aesEnctypt2(const std::string& text);
  static std::optional<std::string> aesDecrypt(const std::string& base64);
  static std::optional<std::string> aesDecrypt2(const std::string& base64);
  // With a key and the IV: a request copies both from the configuration when
  // it starts, since its reply is decrypted on its own thread.
  static std::string aesEnctypt(const std::string& text, const std::string& key,
                                const std::string& iv);
  static std::string aesEnctypt2(const std::string& text, const std::string& key,
                                 const std::string& iv);
  static std::optional<std::string> aesDecrypt(const std::string& base64, const std::string& key,
                                               const std::string& iv);
  static std::optional<std::string> aesDecrypt2(const std::string& base64, const std::string& key,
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

  // Base64 of the text's bytes / the text of decoded Base64: strict, nothing
  // for text with characters outside the alphabet or, decoded, not UTF-8.
  static std::string encodeBase64(const std::string& text);
  static std::optional<std::string> decodeBase64(const std::string& text);
  // Base64 of bytes / the decoded bytes, whatever they are (the keychain's key
  // and the game's saved password are not text). Strict: nothing for text
  // with characters outside the alphabet.
  static std::string encodeBase64Data(const std::string& bytes);
  static std::optional<std::string> decodeBase64Data(const std::string& text);

  // Each character's code in lowercase hexadecimal without leading zeros
  // ("A+" gives "412b"), written into the shared accumulator.
  static std::string textToHex(const std::string& text);
  // hexStringfromData of the bytes, kept in the shared accumulator and
  // written to the log as "---------dataToHex=…".
  static std::string dataToHex(const std::string& bytes);
  // Each byte as two lowercase hexadecimal digits (stringFromByte).
  static std::string hexStringfromData(const std::string& bytes);
  // The byte's high nibble, then its low nibble, each one lowercase digit.
  static std::string stringFromByte(unsigned char byte);

 private:
  // The steps of textToHex, under its lock: transAsciiToHex appends the
  // value's digits above the last one, then the last; transToEn appends a
  // digit from 10 to 15 as "a" to "f".
  static void transAsciiToHex(int value);
  static void transToEn(int digit);
};
