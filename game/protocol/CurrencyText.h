#pragma once

// Currency kinds of the short currency text.
enum ECurrencyKind { eCurrency_Point = 0, eCurrency_Money = 1 };

// The short GBK text of an amount: the plain number below 20000, whole units
// of ten thousand ("万") below 10^8, else whole units of a hundred million
// ("亿"). The text lies in the shared formatting buffer.
const char* GetCurrencyText(long long amount);
