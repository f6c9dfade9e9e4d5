#include "game/protocol/CurrencyText.h"

#include "game/data/TextFormat.h"

namespace {

constexpr const char* kWan = "\xCD\xF2";  // 万 in GBK
constexpr const char* kYi = "\xD2\xDA";   // 亿 in GBK

}  // namespace

const char* GetCurrencyText(long long amount) {
  // Amounts are 64-bit: no part of them is cut to 32 bits.
  const long long tenThousands = amount / 10000;
  if (tenThousands < 2) {
    return FormatToBuffer("%lld", amount);
  }
  const long long hundredMillions = tenThousands / 10000;
  if (hundredMillions < 1) {
    return FormatToBuffer("%lld%s", tenThousands, kWan);
  }
  return FormatToBuffer("%lld%s", hundredMillions, kYi);
}
