#include "account_kit/UtilityEncryption.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "account_kit/VelnorBase64Util.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/tests/KitFixture.h"

namespace {

// {"a":"0123456789"} padded with spaces to two blocks.
const std::string kPlainReply = std::string("{\"a\":\"0123456789\"}") + std::string(14, ' ');
constexpr char kCipherReply[] = "oRXld0dVHg+5XsFaMWkfqsrFVUxR6V72Ma++X9zG/vE=";

TEST(UtilityEncryption, DigestsAreThePublishedOnesInTheirCase) {
  EXPECT_EQ(UtilityEncryption::md5("hello"), "5D41402ABC4B2A76B9719D911017C592");
  EXPECT_EQ(UtilityEncryption::sha1("hello"), "aaf4c61ddcc5e8a2dabede0f3b482cd9aea9434d");
  // Every UTF-8 byte of a Chinese text is digested.
  EXPECT_EQ(UtilityEncryption::sha1("密码"), "c839a8ff17885af0b098662ccc3ac5e3111b3b3b");
}

TEST(UtilityEncryption, TripleDesVectorsAndRoundTrip) {
  struct {
    const char* plain;
    const char* cipher;
  } const cases[] = {
      {"12345678", "1izIDTyLfuBUbsgLqNe6Xg=="},  // a whole block gains a block of padding
      {"abc", "B2DONYDvjy0="},
      {"rw_xq", "qhbKR9KcbzY="},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UtilityEncryption::TripleDES(c.plain, UtilityEncryption::kEncrypt, kTripleDesKey), c.cipher);
    EXPECT_EQ(UtilityEncryption::TripleDES(c.cipher, UtilityEncryption::kDecrypt, kTripleDesKey), c.plain);
  }
}

TEST(UtilityEncryption, TripleDesRefusesBadKeysAndInput) {
  EXPECT_EQ(UtilityEncryption::TripleDES("abc", UtilityEncryption::kEncrypt, "short"), "");
  EXPECT_EQ(UtilityEncryption::TripleDES("not base64!", UtilityEncryption::kDecrypt, kTripleDesKey), "");
  // Decrypting with another key fails on the padding (or yields no UTF-8 text).
  EXPECT_EQ(UtilityEncryption::TripleDES("1izIDTyLfuBUbsgLqNe6Xg==", UtilityEncryption::kDecrypt,
                                         "Zx7Pq2Lm9Nz4Rt6Wv8Yb3Dc5"),
            "");
}

TEST(UtilityEncryption, AesUsesTheFirst16KeyCharactersAndKeepsPadding) {
  EXPECT_EQ(UtilityEncryption::aesEnctypt(kPlainReply, kAppKey, kAesIv), kCipherReply);
  // A trailing part-block is dropped.
  EXPECT_EQ(UtilityEncryption::aesEnctypt(kPlainReply + "xyz", kAppKey, kAesIv), kCipherReply);
  EXPECT_EQ(UtilityEncryption::aesDecrypt(kCipherReply, kAppKey, kAesIv), kPlainReply);
}

// Without a key, AES takes the app key and the configured IV.
using AesDefaultKey = KitFixture;

TEST_F(AesDefaultKey, FormsWithoutAKeyUseTheAppKeyAndTheConfiguredIv) {
  EXPECT_EQ(UtilityEncryption::aesEnctypt(kPlainReply), kCipherReply);
  EXPECT_EQ(UtilityEncryption::aesEnctypt2(kPlainReply), kCipherReply);
  EXPECT_EQ(UtilityEncryption::aesDecrypt(kCipherReply), kPlainReply);
  EXPECT_EQ(UtilityEncryption::aesDecrypt2(kCipherReply), kPlainReply);
  VelnorSdkConfig::defaultSdkConfig().aesIv = "Another_IV_12345";
  EXPECT_NE(UtilityEncryption::aesEnctypt(kPlainReply), kCipherReply);
  VelnorSdkConfig::defaultSdkConfig().aesIv = kAesIv;
  VelnorSdkConfig::defaultSdkConfig().appKey = "Wrong_key_123456";
  EXPECT_NE(UtilityEncryption::aesDecrypt(kCipherReply), kPlainReply);
}

TEST(UtilityEncryption, AesDecryptRefusesWhatIsNotWholeBlocksOfText) {
  EXPECT_FALSE(UtilityEncryption::aesDecrypt("", kAppKey, kAesIv));
  EXPECT_FALSE(UtilityEncryption::aesDecrypt("QUJD", kAppKey, kAesIv));  // 3 bytes
  EXPECT_FALSE(UtilityEncryption::aesDecrypt("abcde", kAppKey, kAesIv));  // not Base64
  // The right length under the wrong key: no UTF-8 text comes out.
  EXPECT_FALSE(UtilityEncryption::aesDecrypt(kCipherReply, "Wrong_key_123456", kAesIv));
}

TEST(UtilityEncryption, PaddedAesVectorsAndRoundTrip) {
  const struct {
    const char* plain;
    const char* key;
    const char* cipherHex;
  } cases[] = {
      {"hello", "short", "3f3698837253748c195fbdb35ee0b4b6"},  // key and IV filled with zero bytes
      {"hello", "0123456789abcdefXYZ", "81a9efbb4c59e3198693aca89cc0d77d"},  // the first 16 key bytes
      {"0123456789abcdef", "short",  // a whole block gains a block of padding
       "8d4a30e4aaa019812013ed9af4baa1e1c47932828562d0e1319c809a184e2d4d"},
  };
  testing::internal::CaptureStdout();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const auto cipher = UtilityEncryption::AES128EncryptWithKey(c.plain, c.key, "iv");
    ASSERT_TRUE(cipher);
    EXPECT_EQ(UtilityEncryption::hexStringfromData(*cipher), c.cipherHex);
    EXPECT_EQ(UtilityEncryption::AES128DecryptWithKey(*cipher, c.key, "iv"), c.plain);
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // no cipher bytes in the log
}

TEST(UtilityEncryption, PaddedAesDecryptRefusesBadInput) {
  const auto cipher = UtilityEncryption::AES128EncryptWithKey("hello", "short", "iv");
  ASSERT_TRUE(cipher);
  EXPECT_FALSE(UtilityEncryption::AES128DecryptWithKey("", "short", "iv"));
  EXPECT_FALSE(UtilityEncryption::AES128DecryptWithKey(cipher->substr(0, 15), "short", "iv"));
  // Under another key the padding does not come out right.
  EXPECT_NE(UtilityEncryption::AES128DecryptWithKey(*cipher, "other", "iv"), "hello");
}

TEST(UtilityEncryption, HexTexts) {
  EXPECT_EQ(UtilityEncryption::textToHex("A+"), "412b");
  EXPECT_EQ(UtilityEncryption::textToHex("qhbKR9KcbzY="), "7168624b52394b63627a593d");
  EXPECT_EQ(UtilityEncryption::hexStringfromData(std::string("\x00\x0f\xff", 3)), "000fff");
}

TEST(UtilityEncryption, BytesInHexadecimal) {
  const struct {
    unsigned char byte;
    const char* hex;
  } cases[] = {{0x00, "00"}, {0x0f, "0f"}, {0xa5, "a5"}, {0xff, "ff"}};
  for (const auto& c : cases) EXPECT_EQ(UtilityEncryption::stringFromByte(c.byte), c.hex);
  testing::internal::CaptureStdout();
  EXPECT_EQ(UtilityEncryption::dataToHex(std::string("\x00\x0f\xff", 3)), "000fff");
  EXPECT_NE(testing::internal::GetCapturedStdout().find("---------dataToHex=000fff\n"), std::string::npos);
}

// The hexadecimal texts share one accumulator: callers on several threads
// each get their own text whole.
TEST(UtilityEncryption, HexTextsOfSeveralThreadsStayWhole) {
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &wrong] {
      const std::string text(static_cast<size_t>(t + 1), static_cast<char>('A' + t));
      std::string expected;
      for (size_t i = 0; i < text.size(); ++i) expected += UtilityEncryption::stringFromByte(static_cast<unsigned char>('A' + t));
      for (int i = 0; i < 300; ++i) wrong += UtilityEncryption::textToHex(text) != expected;
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, 0);
}

// The text forms carry a text's UTF-8 bytes, and decoding gives only text.
TEST(UtilityEncryption, TextBase64RefusesWhatDoesNotDecodeToText) {
  EXPECT_EQ(UtilityEncryption::encodeBase64("密码"), "5a+G56CB");
  EXPECT_EQ(UtilityEncryption::decodeBase64("5a+G56CB"), "密码");
  EXPECT_FALSE(UtilityEncryption::decodeBase64("/w=="));  // the byte 0xff
  EXPECT_EQ(UtilityEncryption::decodeBase64Data("/w=="), "\xff");
  EXPECT_FALSE(UtilityEncryption::decodeBase64("5a!G"));
}

TEST(UtilityEncryption, StrictBase64RefusesForeignCharacters) {
  EXPECT_EQ(UtilityEncryption::decodeBase64Data("QUJD"), "ABC");
  EXPECT_FALSE(UtilityEncryption::decodeBase64Data("QU!D"));
  EXPECT_FALSE(UtilityEncryption::decodeBase64Data("Q=JD"));
}

TEST(VelnorBase64Util, EncodesEveryStartedGroup) {
  EXPECT_EQ(VelnorBase64Util::encode("A"), "QQ==");
  EXPECT_EQ(VelnorBase64Util::encode("AB"), "QUI=");
  EXPECT_EQ(VelnorBase64Util::encode("ABC"), "QUJD");
  EXPECT_EQ(VelnorBase64Util::encode(""), "");
}

TEST(VelnorBase64Util, DecodesLeniently) {
  EXPECT_EQ(VelnorBase64Util::decode("QQ=="), "A");
  EXPECT_FALSE(VelnorBase64Util::decode("QUJDR"));  // 5 characters
  EXPECT_FALSE(VelnorBase64Util::decode(nullptr, 4));
  // A character outside the alphabet counts as zero bits.
  EXPECT_EQ(VelnorBase64Util::decode("Q!=="), "\x40");
  EXPECT_EQ(VelnorBase64Util::decode(""), "");
}

}  // namespace
