/*
 * Dated definitions of the sample's activities are sent to the player beside the progress a
 * character has made in them, and claims on them are settled. Definitions builds the table for a
 * given time; Rows reuses it with time zero wherever only goals, prices and rewards matter.
 * Progress works out reached goals from the character's counters and copies its claims, and Claim
 * checks a request against that same Progress before changing silver, bag or claim counts. No
 * progress is stored in this code: the character and the script hold all that lasts between calls.
 */
#include "tools/sample/servers/SampleGameActivities.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iterator>
#include <map>

#include "game/data/TextConvert.h"
#include "game/protocol/DynamicActivityRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/WireFields.h"
#include "tools/sample/servers/SampleGameRewards.h"
#include "tools/sample/servers/SampleGameStrengthen.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleItemDialogs.h"
#include "tools/sample/tree/SampleItemTips.h"
#include "tools/sample/tree/SampleRoleDialogs.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;
using sample::kSampleClaimActivity;
using sample::kSampleClaimGoal;

// The kind decides how Claim judges a sub-entry: a goal by its reached flag, an exchange by the
// silver at hand.
constexpr uint32_t kGoalKind = 0;
constexpr uint32_t kExchangeKind = 20;
constexpr uint32_t kSilver = 1;
constexpr uint32_t kLoginActivity = 501;
constexpr uint32_t kLoginGoal = 1;
// Sub-entry ids need only differ within one activity: the monster activity uses 1 and 2 for its
// goals and 3 for the exchange.
constexpr uint32_t kSecondGoal = 2;

// The definitions as the server writes them: reward items in their full form.
struct SServerActivities {
  // This works for writing only, since the counts and loops come from the maps as they stand. Each
  // count precedes its rows and is cut to 16 bits, and the reward rows follow the sub-entries of
  // the same activity, so the order of these steps is the wire layout.
  void Serialize(CSerializer& ar) {
    auto count = static_cast<uint16_t>(m_Activities.size());
    SerializeFields(ar, count);
    for (auto& [id, activity] : m_Activities) {
      // Map keys are const, so the id goes through a local copy, as do the reward keys below.
      uint32_t key = id;
      SerializeFields(ar, key, activity.m_Texts, activity.m_Numbers);
      SerializeList<uint16_t>(ar, activity.m_SubEntries);
      auto rewardRows = static_cast<uint16_t>(activity.m_Rewards.size());
      SerializeFields(ar, rewardRows);
      for (auto& [sub, items] : activity.m_Rewards) {
        uint32_t subKey = sub;
        auto itemCount = static_cast<uint16_t>(items.size());
        SerializeFields(ar, subKey, itemCount);
        for (auto& [itemKey, reward] : items) {
          uint32_t rewardKey = itemKey;
          SerializeFields(ar, rewardKey);
          WriteServerItem(ar, reward.m_Item);
          SerializeFields(ar, reward.m_Count);
        }
      }
    }
  }

  std::map<uint32_t, SDynamicActivityToClientData> m_Activities;
};

// Slot 0 is the id that claims and reward rows are matched by, slot 2 the kind and slot 24 the
// claim limit. Slots 3 and 4 depend on the kind: a goal keeps its target count in slot 3, the
// exchange its currency in slot 3 and its price in slot 4.
SExcelDynamicActivitySubInfo Sub(uint32_t id, uint32_t kind, uint32_t three, uint32_t four, uint32_t limit,
                                 const char* text) {
  SExcelDynamicActivitySubInfo sub;
  sub.m_Values[0] = id;
  sub.m_Values[2] = kind;
  sub.m_Values[3] = three;
  sub.m_Values[4] = four;
  sub.m_Values[13] = 0;
  sub.m_Values[24] = limit;
  sub.m_Description = UTF8ToGB18030(text);
  return sub;
}

// A civil date (year, month, day) some days from the one given: the sample's
// activities run around the day the servers answer.
struct SDay {
  int m_Year, m_Month, m_Day;
};

// The time is cut to a whole UTC day before the days are added, so months and years roll over by
// the calendar: time 0 with -5 days gives 27 December 1969.
SDay DayAfter(long long now, int days) {
  const std::chrono::sys_days day =
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::from_time_t(static_cast<std::time_t>(now))) + std::chrono::days(days);
  const std::chrono::year_month_day date(day);
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

// An activity from `start` to `end`, 10:30 to 22:00.
SDynamicActivityToClientData Activity(uint32_t id, const char* name, const char* description, uint32_t link,
                                      SDay start, SDay end, std::vector<SExcelDynamicActivitySubInfo> subs) {
  SDynamicActivityToClientData activity;
  activity.m_Texts[0] = UTF8ToGB18030(name);
  activity.m_Texts[1] = UTF8ToGB18030(description);
  activity.m_Texts[2] = UTF8ToGB18030("活动奖励以服务器发放为准。");
  // The order is the layout of m_Numbers: id, link, then year, month, day, hour and minute of the
  // start and the same five of the end. These twelve values fill slots 0 to 11.
  const int numbers[] = {static_cast<int>(id), static_cast<int>(link), start.m_Year, start.m_Month, start.m_Day, 10, 30,
                         end.m_Year, end.m_Month, end.m_Day, 22, 0};
  for (size_t i = 0; i < std::size(numbers); ++i) activity.m_Numbers[i] = static_cast<uint32_t>(numbers[i]);
  activity.m_SubEntries = std::move(subs);
  return activity;
}

SShowItemInfo ExchangedGem() {
  SShowItemInfo gem = ShownItem(4021, "红宝石", sample::kRedGemIcon, 1);
  gem.m_Item.m_Kind = kItemKind_Gem;
  return gem;
}

// The activities running around today: the login one and the monster one
// from five days ago to a week on, the lasting discount from today for 85
// years (shown as lasting).
SServerActivities Definitions(long long now) {
  const SDay started = DayAfter(now, -5);
  const SDay ends = DayAfter(now, 7);
  SServerActivities all;
  all.m_Activities[kLoginActivity] = Activity(kLoginActivity, "登录有礼", "活动期间每天登录即可领取奖励。", 0, started,
                                              ends, {Sub(kLoginGoal, kGoalKind, 3, 0, 1, "累计登录3天")});
  all.m_Activities[kLoginActivity].m_Rewards[kLoginGoal][1] = ShownItem(4013, "草药", sample::kHerbIcon, 3);
  // Here slot 3 holds the currency (1), not a target, and slot 4 the 500 silver that Claim
  // compares and takes.
  SExcelDynamicActivitySubInfo exchange =
      Sub(sample::kSampleGemExchangeSub, kExchangeKind, kSilver, sample::kSampleGemExchangeSilver, 5, "兑换：500银两换一颗宝石");
  SDynamicActivityToClientData beat =
      Activity(kSampleClaimActivity, "击败怪物", "活动期间击败怪物，达成目标即可领取奖励。", 1, started, ends,
               {Sub(kSampleClaimGoal, kGoalKind, sample::kSampleClaimGoalMonsters, 0, 1, "累计击败10个怪物"), exchange,
                Sub(kSecondGoal, kGoalKind, 30, 0, 1, "累计击败30个怪物")});
  beat.m_Rewards[kSampleClaimGoal][1] = ShownItem(4001, "宝剑", sample::kSwordIcon, 1);
  beat.m_Rewards[kSampleClaimGoal][2] = ShownItem(4013, "草药", sample::kHerbIcon, 5);
  beat.m_Rewards[kSecondGoal][1] = ShownItem(4011, "龙刃", sample::kDragonBladeIcon, 1);
  // Rewards are keyed by sub-entry id, not by position: the exchange stands second in the list but
  // has id 3.
  beat.m_Rewards[sample::kSampleGemExchangeSub][1] = ExchangedGem();
  all.m_Activities[kSampleClaimActivity] = std::move(beat);
  const SDay today = DayAfter(now, 0);
  // The end falls on day 1 because that exists in every month: from 29 February 2024, keeping the
  // day would give 29 February 2109, which is no date.
  all.m_Activities[503] =
      Activity(503, "永久折扣", "商城道具长期打折。", 0, today, {today.m_Year + 85, today.m_Month, 1}, {});
  return all;
}

// The activities' sub-entries and rewards, which do not depend on the day.
SServerActivities Rows() { return Definitions(0); }

// The character's progress: the login days and the monsters it drove off
// counted, each goal reached flagged, its claims as it made them.
SDynamicActivityClientMng Progress(const SSampleCharacter& character) {
  SDynamicActivityClientMng held;
  // Only these two activities are counted. The discount has no sub-entries, so it has no progress
  // to report.
  const std::pair<uint32_t, int> counted[] = {{kLoginActivity, static_cast<int>(sample::kSampleLoginDays)},
                                              {kSampleClaimActivity, static_cast<int>(character.m_MonstersBeaten)}};
  const SServerActivities all = Rows();
  for (const auto& [id, count] : counted) {
    // The entry is made even at a count of zero, so both activities are in the answer for a
    // character that has done nothing yet.
    SDynamicActivityData& data = held.m_Activities[id];
    data.m_ActivityID = id;
    data.m_Progress = count;
    for (const SExcelDynamicActivitySubInfo& sub : all.m_Activities.at(id).m_SubEntries) {
      // The kind must be tested first: the exchange's slot 3 is the currency 1, which a single
      // beaten monster would otherwise pass as a target. With 12 monsters goal 1 (10) is flagged
      // and goal 2 (30) is not.
      if (sub.m_Values[2] == kGoalKind && count >= static_cast<int>(sub.m_Values[3])) data.m_SubStates[sub.m_Values[0]] = 1;
    }
    const auto claims = character.m_ActivityClaims.find(id);
    if (claims == character.m_ActivityClaims.end()) continue;
    for (const auto& [sub, times] : claims->second) data.m_ClaimCounts[sub] = times;
  }
  return held;
}

// A claim (32072) of a goal reached, or of an exchange the silver pays for,
// below its limit: the exchange's silver taken (35153), the row's items into
// the bag (35303), the claim counted (37139) and the goal's flag kept (37137).
// Anything else changes nothing.
Messages Claim(nettest::SGameScript& script, SSampleCharacter& character, const SampleBagGain& gain,
               const SDynamicActivitySyncSubDone& claim) {
  const SServerActivities all = Rows();
  const auto activity = all.m_Activities.find(claim.m_ActivityID);
  if (activity == all.m_Activities.end()) return {};
  const auto& subs = activity->second.m_SubEntries;
  const auto sub = std::find_if(subs.begin(), subs.end(), [&claim](const SExcelDynamicActivitySubInfo& entry) {
    return entry.m_Values[0] == claim.m_SubID;
  });
  // An unknown sub-entry ends here, as does any claim on the discount, whose list is empty.
  if (sub == subs.end()) return {};
  SDynamicActivityData held = Progress(character).m_Activities[claim.m_ActivityID];
  // A sub-entry never claimed has no count yet; the lookup adds a zero to this local copy, not to
  // the character.
  const int claimed = held.m_ClaimCounts[claim.m_SubID];
  const bool exchange = sub->m_Values[2] == kExchangeKind;
  const bool allowed = exchange ? script.silver >= sub->m_Values[4] : held.m_SubStates.count(claim.m_SubID) != 0;
  // With a limit of 1, a goal's first claim finds 0 and passes, and the second finds 1 and is
  // refused. With 1200 silver the exchange passes twice, leaving 200, and then fails on price
  // before its limit of 5. Nothing has been changed up to this point.
  if (claimed >= static_cast<int>(sub->m_Values[24]) || !allowed) return {};
  character.m_ActivityClaims[claim.m_ActivityID][claim.m_SubID] = claimed + 1;
  Messages answer;
  if (exchange) {
    // The check above ensures that the silver covers the price, so this cannot go below zero.
    script.silver -= sub->m_Values[4];
    answer.push_back(sample::SampleSilverUpdate(script, script.silver));
  }
  const auto row = activity->second.m_Rewards.find(claim.m_SubID);
  if (row != activity->second.m_Rewards.end()) {
    for (auto& given : gain(script, ShownItemsGiven(row->second))) answer.push_back(std::move(given));
  }
  SDynamicActivitySyncGetRewardNum claims;
  claims.m_ActivityID = claim.m_ActivityID;
  claims.m_SubID = claim.m_SubID;
  claims.m_ClaimCount = claimed + 1;
  answer.emplace_back(NMSG_GS_C_DynamicActivityGetRewardNum, ServerPayload(claims));
  // A goal's claim is echoed back as its done message; an exchange has no reached flag and gets
  // only the new count.
  if (!exchange) answer.emplace_back(NMSG_GS_C_DynamicActivitySubDone, ServerPayload(claim));
  return answer;
}

}  // namespace

// The clock is called without a check, so it must be set. The scene hook wraps the one already
// installed and runs it first, so hooks added earlier put their messages ahead of these.
void AddSampleActivities(nettest::SGameScript& script, const SampleCharacters& characters, const SampleBagGain& gain,
                         SampleClock clock) {
  // Every built map brings the definitions dated around today and the
  // character's progress as it stands.
  script.onSceneBuilt = [previous = script.onSceneBuilt, characters, clock](nettest::SGameScript& built,
                                                                            Messages& messages) {
    if (previous) previous(built, messages);
    // The clock is read at each map build, so the dates move on while the server runs.
    messages.emplace_back(NMSG_GS_C_DynamicActivityRefresh, ServerPayload(Definitions(clock())));
    messages.emplace_back(NMSG_GS_C_DynamicActivityClientMng, ServerPayload(Progress(characters->Of(built))));
  };
  script.replies[NMSG_C_GS_ACTIVITY_AskDynamicActivity] = [characters](nettest::SGameScript& current,
                                                                       const nettest::SClientMsg&) {
    return Messages{{NMSG_GS_C_DynamicActivityClientMng, ServerPayload(Progress(characters->Of(current)))}};
  };
  script.replies[NMSG_C_GS_DynamicActivitySubDone] = [characters, gain](nettest::SGameScript& current,
                                                                        const nettest::SClientMsg& msg) {
    SDynamicActivitySyncSubDone claim;
    // A payload that cannot be read gets no messages and leaves the character untouched.
    if (!ReadFromSerializeBufferEx(claim, msg.payload.data(), msg.payload.size(), "claim", __FILE__, __LINE__)) {
      return Messages{};
    }
    return Claim(current, characters->Of(current), gain, claim);
  };
}
