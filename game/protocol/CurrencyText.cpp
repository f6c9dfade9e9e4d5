#include "game/protocol/CurrencyText.h"

#include "game/data/TextFormat.h"

namespace {

constexpr const char* kWan = "\xCD\xF2";  // 万 in GBK
constexpr const char* kYi = "\xD2\xDA";   // 亿 in GBK

}  // namespace

const char* GetCurrencyText(long long amount) {
  const int tenThousands = static_cast<int>(amount / 10000);
  if (tenThousands < 2) {
    return FormatToBuffer("%d", static_cast<int>(amount));
  }
  const int hundredMillions = tenThousands / 10000;
  if (hundredMillions < 1) {
    return FormatToBuffer("%d%s", tenThousands, kWan);
  }
  return FormatToBuffer("%d%s", hundredMillions, kYi);
}

const char* GetPlayerCurrencyText(int kind, const SActPlayerInfo& player) {
  switch (kind) {
    case eCurrency_Point:
      return GetCurrencyText(player.GetPoint());
    case eCurrency_Money:
      return GetCurrencyText(player.GetMoney());
    default:
      return nullptr;
  }
}
