#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/PayRecords.h"
#include "tools/sample/servers/SampleCharacters.h"
#include "tools/sample/servers/SampleGameKeeping.h"

// The payment site's page addresses visited so far, in order; each visit is a
// payment made, its remark "<global id>_<product id>". Called on the game
// server's thread.
using SamplePaySite = std::function<std::vector<std::string>()>;

// The price list's prices in yuan (product ids 1, 2, …), ten ingots a yuan,
// the price again as bonus ingots from 68 yuan on.
inline constexpr uint32_t kSamplePrices[] = {6, 30, 68, 128, 328, 648};
inline constexpr uint32_t kSampleIngotsPerYuan = 10;
inline constexpr uint32_t kSampleBonusFrom = 68;
// The status of a query that finds nothing credited since the last one.
inline constexpr uint8_t kSampleNothingCredited = 1;
// The VIP level a credited recharge gives.
inline constexpr uint8_t kSampleVipAfterRecharge = 1;
// Recharge on the sample game server: a request for the price list (31915)
// is answered with those rows (37025). A query of credited recharges (40330)
// is answered, as the centre server does, with status 1 while nothing was
// credited since the player's last query, else with status 0 and the
// payments made on the site since then for the player who entered (whatever
// id the query carries): each player's payments wait for that player's own
// query, however many other players query before it, and across restarts
// (the character keeps how far its queries took the site's payments). Each of
// a product of the price list is one credit of its price and its ingots with
// the bonus (37027), after the payment's order number (45030); the ingots
// bought (the bonus aside) add to the player's accumulated recharge, which
// the player's whole record brings (35153, and every entry's), followed by
// the ingots added (35153), the standing (`standing`) and the VIP level
// (37013): at least 1, else the highest whose recharge the total reaches
// (kVipRechargeStep a level). The VIP level is kept with the character (SampleCharacters.h) and
// every built map of a VIP brings it (37013). The first built map of a
// session brings the monthly card's product (37024); a card paid on the site
// is credited by the same query, a recharge like the others: its ingots with the player's record (35153)
// and the card bought then, held and today's ingots claimable, with the
// monthly-card record (37028); its credit in the result is no recharge the
// client counts.
std::vector<SExcelPayTable> SamplePriceList();
SExcelPayTable SampleMonthCard();
// The player's record updates that follow a whole record of the player
// (35153): the standing and stamina the built maps bring.
using SampleStanding = std::function<std::vector<std::pair<uint16_t, nettest::Bytes>>(const nettest::SGameScript& script)>;
void AddSamplePay(nettest::SGameScript& script, SamplePaySite paid, const SampleCharacters& characters,
                  SampleClock clock, SampleStanding standing = {});
