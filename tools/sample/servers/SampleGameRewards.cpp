/*
 * Serves login-day rewards, a reward centre, and the sign-in with its chests. Claims on the first
 * two are kept in the character's record, and the tables, lists and counts sent to the client are
 * rebuilt from it each time. A claim is checked and marked, then its items go to the bag's gain
 * function, whose messages are sent ahead of the claim's own answer. The sign-in and chest answers
 * keep no state.
 */
#include "tools/sample/servers/SampleGameRewards.h"

#include <algorithm>
#include <map>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/RewardCentreRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/WelfareRecords.h"
#include "game/protocol/WireFields.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleItemDialogs.h"
#include "tools/sample/tree/SampleRoleDialogs.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr uint8_t kLoginDayTable = 2;
constexpr uint8_t kCountKind = 1;

// The login-day table as the server writes it: reward items in their full form.
struct SServerLoginDays {
  // Writes for each group the required days, the claimed keys as a plain list, the reward rows and
  // the progress, in that order. The number of rows and the number of items in a row go ahead of
  // what they count. Map keys are const, so they are copied into locals before being passed on.
  void Serialize(CSerializer& ar) {
    for (SFuLiRewardInfoNew& table : m_Total.m_Groups) {
      SerializeMap<int>(ar, table.m_Requirements);
      std::vector<uint32_t> claimed;
      for (const auto& entry : table.m_ClaimedKeys) claimed.push_back(entry.first);
      SerializeList<int>(ar, claimed);
      auto rows = static_cast<int>(table.m_Rewards.size());
      SerializeFields(ar, rows);
      for (auto& [key, items] : table.m_Rewards) {
        uint32_t rowKey = key;
        auto count = static_cast<int>(items.size());
        SerializeFields(ar, rowKey, count);
        for (auto& [itemKey, shown] : items) {
          uint32_t shownKey = itemKey;
          SerializeFields(ar, shownKey);
          WriteServerItem(ar, shown.m_Item);
          SerializeFields(ar, shown.m_Count);
        }
      }
      SerializeValue(ar, table.m_Progress);
    }
  }

  SFuliRewardInfoNewTotal m_Total;
};

// The login-day table with the character's claims.
SServerLoginDays LoginDays(const SSampleCharacter& character) {
  SServerLoginDays days;
  SFuLiRewardInfoNew& table = days.m_Total.m_Groups[kLoginDayTable];
  const struct {
    uint32_t key, day;
  } rows[] = {{sample::kSampleFirstDayKey, 1}, {102, 2}, {103, 3}};
  for (const auto& row : rows) {
    table.m_Requirements[row.key] = row.day;
    table.m_Rewards[row.key][1] = ShownItem(4013, "草药", sample::kHerbIcon, 5 * row.day);
    table.m_Rewards[row.key][2] = ShownItem(4012, "灵石", sample::kSpiritStoneIcon, row.day);
  }
  table.m_Rewards[103][3] = ShownItem(4001, "宝剑", sample::kSwordIcon, 1);
  table.m_Progress = sample::kSampleLoginDays;
  // A claim is carried by the key alone; Serialize does not send the 0 stored with it.
  for (uint32_t key : character.m_LoginDaysClaimed) table.m_ClaimedKeys[key] = 0;
  return days;
}

SJiangLiInfo CentreReward(uint32_t id, const char* name, const char* description, bool reached, uint32_t current,
                    uint32_t target) {
  SJiangLiInfo reward;
  reward.m_RewardID = id;
  reward.m_Kind = kCountKind;
  reward.m_Name = UTF8ToGB18030(name);
  reward.m_Description = UTF8ToGB18030(description);
  reward.m_Icon = static_cast<uint32_t>(sample::kSpiritStoneIcon);
  reward.m_Reached = reached ? 1 : 0;
  reward.m_CurrentValue = current;
  reward.m_TargetValue = target;
  return reward;
}

// False when the payload does not read as the record; the callers then answer with no messages.
template <class T>
bool ReadRewardRequest(T& record, const nettest::SClientMsg& msg) {
  return ReadFromSerializeBufferEx(record, msg.payload.data(), msg.payload.size(), "request", __FILE__, __LINE__);
}

// A login day reached and not claimed yet: its items into the bag (35303),
// then the claim's answer (37097).
Messages ClaimLoginDay(const nettest::SGameScript& script, SSampleCharacter& character, const SampleBagGain& gain,
                       const nettest::SClientMsg& msg) {
  SCC2GS_FuLiNew claim;
  if (!ReadRewardRequest(claim, msg) || claim.m_Group != kLoginDayTable) return {};
  const SServerLoginDays days = LoginDays(character);
  const SFuLiRewardInfoNew& table = days.m_Total.m_Groups[kLoginDayTable];
  const auto day = table.m_Requirements.find(claim.m_RewardKey);
  // The insert stands last so that short-circuiting marks a claim only for a known day already
  // reached. It fails for a key that is in the set, so a second claim of 101 is refused, and so is
  // 103, whose day 3 exceeds the progress of 2.
  if (day == table.m_Requirements.end() || day->second > table.m_Progress ||
      !character.m_LoginDaysClaimed.insert(claim.m_RewardKey).second) {
    SSimpleComMsg refused;
    refused.AddString(UTF8ToGB18030("还不能领取"));
    return {{NMSG_GS_C_FULI_ClearRewardFlag, ServerPayload(refused)}};
  }
  // The key is present in m_Rewards because LoginDays fills it and m_Requirements from the same
  // rows, so at() does not throw here.
  Messages answer = gain(script, ShownItemsGiven(table.m_Rewards.at(claim.m_RewardKey)));
  SSimpleComMsg claimed;
  // A granted claim names its group and key; the refusal above carries only text.
  claimed.m_ULongList = {kLoginDayTable, claim.m_RewardKey};
  claimed.AddString(UTF8ToGB18030("领取成功"));
  answer.emplace_back(NMSG_GS_C_FULI_ClearRewardFlag, ServerPayload(claimed));
  return answer;
}

// The character's values the rewards count: its level as shown (a new
// character's 0 shows as 1) and the monsters it drove off.
struct SRewardProgress {
  uint32_t m_Level = 1;
  uint32_t m_Beaten = 0;
};

SRewardProgress ProgressOf(const nettest::SGameScript& script, const SSampleCharacter& character) {
  return {std::max<uint32_t>(script.character.level, 1), character.m_MonstersBeaten};
}

// A counted reward at the character's value, which counts up to the target.
SJiangLiInfo CountedReward(uint32_t id, const char* name, const char* description, uint32_t value, uint32_t target) {
  // Against a target of 100, a value of 37 shows as 37 and not reached, while 130 shows as 100 and
  // reached.
  return CentreReward(id, name, description, value >= target, std::min(value, target), target);
}

// The reward that follows the reached one once it is claimed.
SJiangLiInfo NextReward(const SRewardProgress& progress) {
  return CountedReward(sample::kSampleNextReward, "初出茅庐", "角色达到20级", progress.m_Level, 20);
}

// The second row depends on the claim. A character of level 5 sees reward 7001 at 1 of 1 before
// claiming it, and reward 7002 at 5 of 20 afterwards.
Messages RewardList(const SSampleCharacter& character, const SRewardProgress& progress) {
  S_GS_C_JiangLiList list;
  list.m_Rewards = {CountedReward(7003, "百战之王", "累计击败100个怪物", progress.m_Beaten, 100)};
  list.m_Rewards.push_back(character.m_CentreRewardClaimed
                               ? NextReward(progress)
                               : CountedReward(sample::kSampleReachedReward, "小试牛刀", "角色达到1级", progress.m_Level, 1));
  return {{NMSG_GS_C_JiangLiList, ServerPayload(list)}};
}

// The reached reward claimed once: the spirit stone its row shows into the
// bag (35303), then the claim's answer with its successor (37005) and no
// reward left to claim (37003).
Messages ClaimReward(const nettest::SGameScript& script, SSampleCharacter& character, const SampleBagGain& gain,
                     const nettest::SClientMsg& msg) {
  SCC2GS_RequestAward claim;
  if (!ReadRewardRequest(claim, msg) || claim.m_RewardID != sample::kSampleReachedReward) return {};
  // A repeated claim gets no answer at all, unlike a login day's, which is refused with a text.
  // The level needs no test here, because ProgressOf gives at least 1 and that is the reward's
  // target.
  if (character.m_CentreRewardClaimed) return {};
  character.m_CentreRewardClaimed = true;
  const SRewardProgress progress = ProgressOf(script, character);
  Messages answer = gain(script, ShownItemsGiven({{1, ShownItem(4012, "灵石", sample::kSpiritStoneIcon, 1)}}));
  S_GS_C_JiangLiAward award;
  award.m_ClaimedID = claim.m_RewardID;
  award.m_FollowUp = NextReward(progress);
  S_GS_C_JiangLiNumber none;
  none.m_ReadyCount = 0;
  answer.emplace_back(NMSG_GS_C_JiangLiAward, ServerPayload(award));
  answer.emplace_back(NMSG_GS_C_JiangLiNumber, ServerPayload(none));
  return answer;
}

// The welfare's answers: the sign-in done on day 1 with its herb, or a chest's
// state after its claim.
struct SServerSignIn {
  void Serialize(CSerializer& ar) {
    WriteServerItem(ar, m_Record.m_Item);
    SerializeFields(ar, m_Record.m_FuLiFlag, m_Record.m_Text);
  }

  SGodQianDaoAtrr m_Record;
};

// Reads nothing from the request and remembers nothing, so each sign-in gets this same record.
Messages SignIn() {
  SServerSignIn signIn;
  signIn.m_Record.m_FuLiFlag.m_SignedToday = 1;
  signIn.m_Record.m_FuLiFlag.m_Days = 1;
  signIn.m_Record.m_Item = ShownItem(4013, "草药", sample::kHerbIcon, 1).m_Item;
  signIn.m_Record.m_Text = UTF8ToGB18030("签到成功，获得草药×1");
  return {{NMSG_GS_C_GodQianDaoAtrr, ServerPayload(signIn)}};
}

Messages OpenChest(const nettest::SClientMsg& msg) {
  SCC2GS_FuLi request;
  // The index is checked before it is used on m_ChestStates.
  if (!ReadRewardRequest(request, msg) || request.m_Index >= SGodFuLiFlag::kChestCount) return {};
  SGodFuLiFlag flag;
  // Every answer starts with all chests at 2 and sets the requested one to 0, whatever was
  // requested before.
  for (uint16_t& state : flag.m_ChestStates) state = 2;
  flag.m_ChestStates[request.m_Index] = 0;
  flag.m_SignedToday = 1;
  flag.m_Days = 1;
  flag.m_Message = UTF8ToGB18030("宝箱已领取");
  return {{NMSG_GS_C_GodFuLiFlag, ServerPayload(flag)}};
}

}  // namespace

// The handlers capture characters and gain by value, so they can run after this call has returned.
// Assigning to replies replaces a handler set earlier for the same request, whereas onSceneBuilt
// is chained to the one before it.
void AddSampleRewards(nettest::SGameScript& script, const SampleCharacters& characters, const SampleBagGain& gain) {
  // Every built map brings the login days and the reward centre's count of
  // rewards to claim as they stand now, claims made.
  script.onSceneBuilt = [previous = script.onSceneBuilt, characters](nettest::SGameScript& built, Messages& messages) {
    // The earlier hook may be empty. When there is one it runs first, so its messages precede the
    // rewards.
    if (previous) previous(built, messages);
    const SSampleCharacter& character = characters->Of(built);
    messages.emplace_back(NMSG_GS_C_FuLiRewardInfoNewTotal, ServerPayload(LoginDays(character)));
    S_GS_C_JiangLiNumber ready;
    // ClaimReward sends the 0 itself at the moment of the claim; this repeats the current count
    // for a newly built map.
    ready.m_ReadyCount = character.m_CentreRewardClaimed ? 0 : 1;
    messages.emplace_back(NMSG_GS_C_JiangLiNumber, ServerPayload(ready));
  };
  script.replies[NMSG_C_GS_FuLiNew] = [characters, gain](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    return ClaimLoginDay(current, characters->Of(current), gain, msg);
  };
  script.replies[NMSG_C_GS_RequestList] = [characters](nettest::SGameScript& current, const nettest::SClientMsg&) {
    const SSampleCharacter& character = characters->Of(current);
    return RewardList(character, ProgressOf(current, character));
  };
  script.replies[NMSG_C_GS_RequestAward] = [characters, gain](nettest::SGameScript& current,
                                                              const nettest::SClientMsg& msg) {
    return ClaimReward(current, characters->Of(current), gain, msg);
  };
  script.replies[NMSG_C_GS_FuLiSignIn] = [](nettest::SGameScript&, const nettest::SClientMsg&) { return SignIn(); };
  script.replies[NMSG_C_GS_FuLiOpenChest] = [](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    return OpenChest(msg);
  };
}
