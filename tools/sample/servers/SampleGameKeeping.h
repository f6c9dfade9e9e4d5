#pragma once

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/KeepingRecords.h"

// The monthly card on the sample game server: the request to open the day
// list (31917) is answered with the card's twelfth day (37029), today's
// ingots taken with the open and two earlier days missed.
SGS2CC_Keeping_Open SampleKeepingOpen();
void AddSampleKeeping(nettest::SGameScript& script);
