#pragma once

// The short GBK text of the own player's ingots (kind 0, eCurrency_Point) or
// silver (kind 1, eCurrency_Money), read from the main game layer's player
// record (GetCurrencyText's units of 万 and 亿); null for any other kind, and
// while there is no player record. The text lies in the shared formatting
// buffer.
const char* GetPlayerCurrencyText(int kind);
