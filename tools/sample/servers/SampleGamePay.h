#pragma once

#include <vector>

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/PayRecords.h"

// Recharge on the sample game server: a request for the price list (31915)
// is answered with six rows (37025); a query of credited recharges (40330)
// with status 0 and none credited (37027).
std::vector<SExcelPayTable> SamplePriceList();
void AddSamplePay(nettest::SGameScript& script);
