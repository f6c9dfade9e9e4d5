// Decoding of the account service's replies: the AES-encrypted bodies of
// successful replies (lenient Base64, decryption, JSON from the first "{")
// and the plain-JSON error, version and configuration bodies.
#include <cstddef>
#include <cstdint>
#include <string>

#include "account_kit/UtilityEncryption.h"
#include "account_kit/VelnorJson.h"

namespace {

constexpr char kKey[] = "Mg6Tb2Ws9Qk4Yh7Nc3Lp8Rv5Xd1Fz6Jw";
constexpr char kIv[] = "Vq3Hs8Jd2Kf6Lp1Z";

void readFields(const VelnorInfo& info) {
  if (!info) return;
  for (const char* key : {"status", "msg", "id", "name", "token", "public_key", "secret_key",
                          "url", "size", "isupdate"}) {
    VelnorJson::text(info, key);
    VelnorJson::integer(*info, key, 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  // The body as the service sent it: an encrypted reply or a plain one.
  if (auto plain = UtilityEncryption::aesDecrypt(body, kKey, kIv))
    readFields(VelnorJson::objectFromFirstBrace(*plain));
  readFields(VelnorJson::parseObject(body));
  // The body as decrypted text: encrypted and decrypted again, then read.
  std::string padded = body;
  padded.resize((padded.size() + 15) / 16 * 16, ' ');
  if (auto plain = UtilityEncryption::aesDecrypt(UtilityEncryption::aesEnctypt(padded, kKey, kIv),
                                                 kKey, kIv))
    readFields(VelnorJson::objectFromFirstBrace(*plain));
  return 0;
}
