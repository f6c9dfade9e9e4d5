#pragma once

#include <cstdint>
#include <functional>

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/KeepingRecords.h"
#include "tools/sample/servers/SampleCharacters.h"

// The sample game server's clock: seconds since 1970.
using SampleClock = std::function<long long()>;
SampleClock SampleSystemClock();

// The monthly card (product 8888): its price in yuan, the ingots its purchase
// credits at once and those of each of its 30 days, ten times its price over
// the days.
inline constexpr uint32_t kSampleCardID = 8888;
inline constexpr uint16_t kSampleCardPrice = 30;
inline constexpr uint32_t kSampleCardIngots = 300;
inline constexpr uint32_t kSampleCardDailyIngots = 90;
inline constexpr uint16_t kSampleCardMultiple = 10;
inline constexpr int kSampleCardDays = 30;
inline constexpr long long kSampleDaySeconds = 24 * 60 * 60;

// The card's day at `now`: 1 from its purchase on, 2 from a day after it, and
// so on; 0 for a character that never bought one.
int SampleCardDay(const SSampleCharacter& character, long long now);
// The card bought now: its days counted from now, none taken.
void BuySampleCard(SSampleCharacter& character, long long now);
// The monthly-card record (37028) as the character stands at `now`: the
// card's offer (price, multiple, ingots at once and a day) always, the card
// held within its 30 days, today's ingots claimable until taken, and the VIP
// packages claimed.
SGS2CC_Keeping_Init SampleCardRecord(const SSampleCharacter& character, long long now);
// The card's day list (37029) at `now`: open while the card is held, its day
// and the days whose ingots were taken.
SGS2CC_Keeping_Open SampleKeepingOpen(const SSampleCharacter& character, long long now);

// The monthly card on the sample game server, each character's own and kept
// with it: the session's first built map brings the character's record
// (37028); the request to open the day list (31917) takes today's ingots
// while the card is held and they are not taken yet (the ingots left, 35153)
// and is answered with the day list (37029).
void AddSampleKeeping(nettest::SGameScript& script, const SampleCharacters& characters, SampleClock clock);
