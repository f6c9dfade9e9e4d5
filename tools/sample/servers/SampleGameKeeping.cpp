/*
 * Runs the monthly card from two stored facts, the time of purchase and the set of days taken;
 * everything else is worked out from them and the clock at each call. SampleCardDay turns the time
 * into a day number, Held decides whether the card counts on that day, and both records are built
 * on these two. The handlers look up the character at each call, and the clock is passed in, so
 * time can be set from outside.
 */
#include "tools/sample/servers/SampleGameKeeping.h"

#include <chrono>
#include <utility>
#include <vector>

#include "tools/sample/servers/SampleGameStrengthen.h"
#include "tools/sample/servers/SampleItemForm.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

// Both ends of SampleCardDay fall outside: 0 for no card and kSampleCardDays + 1 for one run out.
bool Held(int day) { return day >= 1 && day <= kSampleCardDays; }

}  // namespace

SampleClock SampleSystemClock() {
  return [] {
    return static_cast<long long>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  };
}

int SampleCardDay(const SSampleCharacter& character, long long now) {
  if (character.m_CardBought < 0) return 0;
  // A clock set back before the purchase still counts its first day.
  const long long elapsed = now > character.m_CardBought ? now - character.m_CardBought : 0;
  // Days are counted from the moment of purchase, not from midnight: 86399 seconds after it is
  // still day 1, 86400 is day 2, and 2592000 (30 days) gives 31, no longer held.
  const long long day = elapsed / kSampleDaySeconds + 1;
  // Capped before the cast, so a very old purchase cannot overflow the int.
  return day > kSampleCardDays ? kSampleCardDays + 1 : static_cast<int>(day);
}

void BuySampleCard(SSampleCharacter& character, long long now) {
  character.m_CardBought = now;
  character.m_CardDaysTaken.clear();
}

SGS2CC_Keeping_Init SampleCardRecord(const SSampleCharacter& character, long long now) {
  SGS2CC_Keeping_Init record;
  const int day = SampleCardDay(character, now);
  record.m_HasCard = Held(day) ? 1 : 0;
  // Taken days are stored from 0, so day 1 is entry 0; SampleKeepingOpen reads the same numbering.
  record.m_CanCollectToday = Held(day) && character.m_CardDaysTaken.count(static_cast<uint8_t>(day - 1)) == 0 ? 1 : 0;
  record.m_Price = kSampleCardPrice;
  record.m_Multiple = kSampleCardMultiple;
  record.m_IngotsAtOnce = kSampleCardIngots;
  record.m_YuanBao = kSampleCardDailyIngots;
  for (uint8_t index : character.m_PackagesClaimed) {
    // Claimed packages beyond the record's marks are skipped, as writing them would run past the
    // array.
    if (index < SGS2CC_Keeping_Init::kMarkCount) record.m_Marks[index] = 1;
  }
  return record;
}

SGS2CC_Keeping_Open SampleKeepingOpen(const SSampleCharacter& character, long long now) {
  SGS2CC_Keeping_Open open;
  SGodKeeping& card = open.m_Keeping;
  const int day = SampleCardDay(character, now);
  if (!Held(day)) return open;
  card.m_bOpen = 1;
  card.m_Days = static_cast<uint8_t>(day);
  for (int i = 0; i < SGodKeeping::kDayCount; ++i) {
    card.m_DayState[i] = character.m_CardDaysTaken.count(static_cast<uint8_t>(i)) != 0 ? 1 : 0;
  }
  return open;
}

void AddSampleKeeping(nettest::SGameScript& script, const SampleCharacters& characters, SampleClock clock) {
  script.onFirstSceneBuilt = [previous = script.onFirstSceneBuilt, characters, clock](nettest::SGameScript& built,
                                                                                       Messages& messages) {
    if (previous) previous(built, messages);
    messages.emplace_back(NMSG_GS_C_KeepingInit, ServerPayload(SampleCardRecord(characters->Of(built), clock())));
  };
  script.replies[NMSG_C_GS_KeepingRequestOpen] = [characters, clock](nettest::SGameScript& current,
                                                                     const nettest::SClientMsg&) {
    SSampleCharacter& character = characters->Of(current);
    // The clock is read once, so the day paid and the day listed cannot differ when a day ends in
    // between.
    const long long now = clock();
    const int day = SampleCardDay(character, now);
    Messages answer;
    // Held comes first, so day - 1 lies in 0 to 29. The insert succeeds once for each day, which
    // keeps a repeated request from paying again.
    if (Held(day) && character.m_CardDaysTaken.insert(static_cast<uint8_t>(day - 1)).second) {
      current.character.ingots += kSampleCardDailyIngots;
      answer.push_back(sample::SampleSilverUpdate(current, current.silver));
    }
    // Built after the insert, so today already shows as taken.
    answer.emplace_back(NMSG_GS_C_KeepingOpen, ServerPayload(SampleKeepingOpen(character, now)));
    return answer;
  };
}
