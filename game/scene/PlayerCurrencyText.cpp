/*
 * Turns the own player's point or money balance into short text, reading the record on each call;
 * use or copy the result before the next formatting call overwrites it.
 */
#include "game/scene/PlayerCurrencyText.h"

#include "game/protocol/CurrencyText.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"

const char* GetPlayerCurrencyText(int kind) {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  if (player == nullptr) return nullptr;
  switch (kind) {
    case eCurrency_Point:
      return GetCurrencyText(player->GetPoint());
    case eCurrency_Money:
      return GetCurrencyText(player->GetMoney());
    default:
      return nullptr;
  }
}
