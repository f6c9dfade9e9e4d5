#pragma once

#include <memory>
#include <mutex>

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/KeepingRecords.h"

// The monthly-card record (37028) the sample game server keeps: the card and
// the claimed VIP package marks. A package claim and a credited card purchase
// change it and send it whole.
struct SSampleKeeping {
  std::mutex m_Mutex;
  SGS2CC_Keeping_Init m_Record;
};
using SampleKeeping = std::shared_ptr<SSampleKeeping>;

// The monthly card on the sample game server: the request to open the day
// list (31917) is answered with the card's twelfth day (37029), today's
// ingots taken with the open and two earlier days missed.
SGS2CC_Keeping_Open SampleKeepingOpen();
void AddSampleKeeping(nettest::SGameScript& script);
