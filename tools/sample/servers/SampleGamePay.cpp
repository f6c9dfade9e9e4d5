/*
 * Turns visited payment pages into credits for the player who asks. A query walks the site's
 * addresses from where the character's last query stopped, parses each remark, looks up the
 * product and adds its ingots to the session's character. The answer then brings the order
 * numbers, the player's record with the updates that follow it, the VIP level, a bought card and,
 * last, the query's result. The position in the site's list and the VIP level stay with the
 * character, from which the scene hook reads the level again.
 */
#include "tools/sample/servers/SampleGamePay.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <utility>

#include "game/protocol/PayOrderRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/VipRecords.h"
#include "tools/sample/servers/SampleGameBag.h"
#include "tools/sample/servers/SampleGameStrengthen.h"
#include "tools/sample/servers/SampleItemForm.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

struct SPayment {
  uint32_t m_GID = 0;
  uint32_t m_Product = 0;
};

// The remark "<global id>_<product id>" of a page address; none when it has
// no such remark.
std::optional<SPayment> PaymentOf(const std::string& address) {
  const std::string key = "remark=";
  const size_t at = address.find(key);
  if (at == std::string::npos) return std::nullopt;
  const char* first = address.data() + at + key.size();
  const char* last = address.data() + address.size();
  SPayment payment;
  // Stops at the first character that is no digit and fails on an empty or too large number.
  // "remark=7_3&a=1" gives id 7 and product 3; "7-3" fails at the separator, "7_3x" at the end
  // check below.
  auto [gidEnd, gidError] = std::from_chars(first, last, payment.m_GID);
  if (gidError != std::errc() || gidEnd == last || *gidEnd != '_') return std::nullopt;
  auto [end, error] = std::from_chars(gidEnd + 1, last, payment.m_Product);
  if (error != std::errc() || (end != last && *end != '&')) return std::nullopt;
  return payment;
}

std::optional<SExcelPayTable> ProductOf(uint32_t id) {
  // The card is not a row of the price list, so it is looked up on its own.
  if (id == kSampleCardID) return SampleMonthCard();
  for (const SExcelPayTable& row : SamplePriceList()) {
    if (row.m_ID == id) return row;
  }
  return std::nullopt;
}

}  // namespace

std::vector<SExcelPayTable> SamplePriceList() {
  std::vector<SExcelPayTable> rows;
  uint32_t id = 1;
  for (uint32_t price : kSamplePrices) {
    SExcelPayTable row;
    // Ids follow the order of kSamplePrices from 1: 6 yuan is product 1, 648 yuan product 6.
    // Reordering the prices changes what a remark's product id buys.
    row.m_ID = id++;
    row.m_Price = price;
    row.m_Ingots = price * kSampleIngotsPerYuan;
    // 68 yuan brings 680 ingots and 68 more as bonus; 30 yuan brings 300 and no bonus.
    row.m_BonusIngots = price >= kSampleBonusFrom ? price : 0;
    rows.push_back(row);
  }
  return rows;
}

SExcelPayTable SampleMonthCard() {
  SExcelPayTable card;
  card.m_ID = kSampleCardID;
  card.m_Price = kSampleCardPrice;
  card.m_Ingots = kSampleCardIngots;
  return card;
}

void AddSamplePay(nettest::SGameScript& script, SamplePaySite paid, const SampleCharacters& characters,
                  SampleClock clock, SampleStanding standing) {
  SGS2CC_Pay_RequestRt offer;
  offer.m_Rows = {SampleMonthCard()};
  script.firstSceneMessages.emplace_back(NMSG_GS_C_PayOffer, ServerPayload(offer));
  // A VIP stays one: every built map brings the character's VIP level.
  script.onSceneBuilt = [previous = script.onSceneBuilt, characters](nettest::SGameScript& built, Messages& messages) {
    // Runs the hook installed before first, so that what others add to a built map is kept.
    if (previous) previous(built, messages);
    SPlayerVIPInfo vip;
    vip.m_VipLevel = characters->Of(built).m_Vip;
    // Level 0 is no VIP, and such a character gets no message.
    if (vip.m_VipLevel != 0) messages.emplace_back(NMSG_GS_C_PlayerVIPInfo, ServerPayload(vip));
  };
  script.replies[NMSG_C_GS_PayRequest] = [](nettest::SGameScript&, const nettest::SClientMsg&) {
    SGS2CC_Pay_RequestRt list;
    list.m_Rows = SamplePriceList();
    return Messages{{NMSG_GS_C_PayList, ServerPayload(list)}};
  };
  const auto query = static_cast<uint16_t>(NMSG_C_CS_QueryGetPoint);
  // The script inside the reply is that of the session asking, not the one being set up here.
  script.replies[query] = [paid = std::move(paid), characters, clock, standing = std::move(standing)](
                              nettest::SGameScript& script, const nettest::SClientMsg&) {
    SCS2GS_QueryGetPointRT result;
    Messages answer;
    bool card = false;
    // Without a site function there are no visits, and the query finds nothing credited.
    const std::vector<std::string> visits = paid ? paid() : std::vector<std::string>();
    SSampleCharacter& character = characters->Of(script);
    // A site that lost its payments starts a new list: its first is new too.
    if (character.m_PaymentsSeen > visits.size()) character.m_PaymentsSeen = 0;
    for (size_t i = character.m_PaymentsSeen; i < visits.size(); ++i) {
      const std::optional<SPayment> payment = PaymentOf(visits[i]);
      // A payment of another player is passed over here; that player's own query still finds it,
      // as each character keeps its own position.
      if (!payment || payment->m_GID != script.character.globalID) continue;
      const std::optional<SExcelPayTable> product = ProductOf(payment->m_Product);
      if (!product) continue;
      // The centre server names the payment's order first.
      SCS2C_PayWo_Request_OrderNumRt order;
      order.m_Value1 = payment->m_GID;
      order.m_Value2 = payment->m_Product;
      // The number is the visit's place in the site's list, counted from 1, so it does not depend
      // on which query credits it.
      order.m_strText1 = "orlyx-" + std::to_string(i + 1);
      answer.push_back({NMSG_CS_C_PAY_OrderNumRt, ServerPayload(order)});
      SChargeRMBInfo credit;
      credit.m_Amount = static_cast<float>(product->m_Price);
      credit.m_ChargeID = product->m_ID;
      credit.m_Ingots = static_cast<int32_t>(product->m_Ingots + product->m_BonusIngots);
      script.character.ingots += credit.m_Ingots;
      // Leaves the bonus out: a payment of 68 yuan adds 748 to the ingots but 680 to the
      // accumulated recharge.
      script.character.rechargeTotal += static_cast<int>(product->m_Ingots);
      result.m_Charges.push_back(credit);
      card = card || product->m_ID == kSampleCardID;
    }
    // Moves past skipped and unreadable visits too: with 3 visits and 1 seen, this query looks at
    // the second and third, and the next starts after them.
    character.m_PaymentsSeen = visits.size();
    // Nothing credited since the last query is no result yet: the dialog
    // waiting for a payment asks again.
    result.m_Result = result.m_Charges.empty() ? kSampleNothingCredited : 0;
    if (!result.m_Charges.empty()) {
      // The accumulated recharge comes with the whole record only, which
      // the purse, the standing and the stamina then follow again.
      answer.push_back({NMSG_GS_C_PlayerInfo, nettest::CharacterRecord(script.character)});
      answer.push_back(sample::SampleSilverUpdate(script, script.silver));
      if (standing) {
        for (auto& update : standing(script)) answer.push_back(std::move(update));
      }
      // A credited recharge makes the player a VIP of the first level at
      // least, of the highest its accumulated recharge reaches.
      SPlayerVIPInfo vip;
      // A reference, so the level set below is stored with the character and the next built map
      // brings it.
      uint8_t& level = character.m_Vip;
      // Capped at the last index of kVipBagSizes before the cast, so that a large total cannot
      // wrap in the byte.
      const auto reached = static_cast<uint8_t>(std::min<uint32_t>(
          static_cast<uint32_t>(script.character.rechargeTotal) / sample::kVipRechargeStep,
          std::size(sample::kVipBagSizes) - 1));
      // Taking the old level into the maximum means that a recharge never lowers it.
      level = std::max({level, kSampleVipAfterRecharge, reached});
      vip.m_VipLevel = level;
      answer.push_back({NMSG_GS_C_PlayerVIPInfo, ServerPayload(vip)});
    }
    if (card) {
      // Read once, so that the purchase and the record sent for it use the same moment.
      const long long now = clock();
      BuySampleCard(character, now);
      answer.push_back({NMSG_GS_C_KeepingInit, ServerPayload(SampleCardRecord(character, now))});
    }
    answer.push_back({NMSG_GS_C_QueryGetPoint, ServerPayload(result)});
    return answer;
  };
}
