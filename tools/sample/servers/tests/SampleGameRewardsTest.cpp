// The sample world's rewards as the character stands: a claimed login day
// stays claimed on every later map, and the reward centre counts the
// character's own level and the monsters it drove off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/protocol/RewardCentreRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/WelfareRecords.h"
#include "gx/testing/TempFolder.h"
#include "game/protocol/ItemRequestRecords.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameRewards.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

// The sample world's game server, asked as the first character's client
// asks it; given a data folder, kept there.
struct SRewardsWorld {
  explicit SRewardsWorld(const std::string& data = "") : script(SampleGameScript(login, {}, data)) {
    script.onEnter(script);
  }
  // One request's answer, what it changed kept.
  Messages Answer(uint16_t id, const nettest::SClientMsg& msg) {
    Messages answer = script.replies.at(id)(script, msg);
    script.onAnswered(script);
    return answer;
  }
  // The last record of that id the next built map brings.
  template <class T>
  T Built(uint16_t id) {
    T record;
    for (const auto& [messageId, payload] : nettest::BuiltMapMessages(script)) {
      if (messageId == id) record = ReadPayload<T>(payload);
    }
    return record;
  }
  Messages ClaimDay(uint32_t key) {
    SCC2GS_FuLiNew claim;
    claim.m_Group = 2;
    claim.m_RewardKey = key;
    return Answer(NMSG_C_GS_FuLiNew, ClientRequest(NMSG_C_GS_FuLiNew, claim));
  }
  // The reward centre's list: each reward's progress by id.
  std::vector<std::vector<uint32_t>> Centre() {
    std::vector<std::vector<uint32_t>> rewards;
    for (const auto& [id, payload] : Answer(NMSG_C_GS_RequestList, ClientRequest(NMSG_C_GS_RequestList, SCC2GS_RequestList()))) {
      if (id != NMSG_GS_C_JiangLiList) continue;
      for (const SJiangLiInfo& reward : ReadPayload<S_GS_C_JiangLiList>(payload).m_Rewards)
        rewards.push_back({reward.m_RewardID, reward.m_CurrentValue, reward.m_TargetValue, reward.m_Reached});
    }
    std::sort(rewards.begin(), rewards.end());
    return rewards;
  }

  Messages ClaimCentreReward() {
    SCC2GS_RequestAward claim;
    claim.m_RewardID = sample::kSampleReachedReward;
    return Answer(NMSG_C_GS_RequestAward, ClientRequest(NMSG_C_GS_RequestAward, claim));
  }
  // The bag as the next built map brings it: "name×count" of each item, sorted.
  std::vector<std::string> Bag() {
    std::vector<std::string> bag;
    for (const auto& [id, payload] : nettest::BuiltMapMessages(script)) {
      if (id != NMSG_GS_C_ITEM_ApplyPanelItemReturn) continue;
      const auto panel = ReadPayload<SGS2CC_ApplyPanelItemReturn>(payload);
      if (panel.m_PanelInfo.m_Panel != 0) continue;
      bag.clear();
      for (const SGLItemInfo& item : panel.m_Items) bag.push_back(Counted(item));
    }
    std::sort(bag.begin(), bag.end());
    return bag;
  }
  static std::string Counted(const SGLItemInfo& item) {
    return GB18030ToUTF8(item.m_strName) + "×" + std::to_string(item.m_StackCount);
  }

  nettest::SLoginScript login = SampleLoginScript(0);
  nettest::SGameScript script;
};

// The items an answer adds to the bag (35303), "name×count" each, and the
// ids of its other messages, in order.
std::pair<std::vector<std::string>, std::vector<uint16_t>> Added(const Messages& answer) {
  std::pair<std::vector<std::string>, std::vector<uint16_t>> added;
  for (const auto& [id, payload] : answer) {
    if (id != NMSG_GS_C_ITEM_UpdatePanelItem) {
      added.second.push_back(id);
      continue;
    }
    const auto update = ReadPayload<SGS2CC_UpdatePanelItem>(payload);
    EXPECT_EQ(update.m_Change, kItemChange_Add);
    EXPECT_EQ(update.m_PanelInfo.m_Panel, 0);
    added.first.push_back(SRewardsWorld::Counted(update.m_Item));
  }
  return added;
}

// The answer's text (37097).
std::string Said(const Messages& answer) {
  std::string text;
  for (const auto& [id, payload] : answer) {
    std::string said;
    if (id == NMSG_GS_C_FULI_ClearRewardFlag && ReadPayload<SSimpleComMsg>(payload).GetString(1, said))
      text = GB18030ToUTF8(said);
  }
  return text;
}

TEST(SampleGameRewards, AClaimedLoginDayStaysClaimedOnEveryLaterMap) {
  SRewardsWorld world;
  const auto claimed = [&world] {
    const auto days = world.Built<SFuliRewardInfoNewTotal>(NMSG_GS_C_FuLiRewardInfoNewTotal);
    return days.m_Groups[2].m_ClaimedKeys.count(sample::kSampleFirstDayKey) != 0;
  };
  EXPECT_FALSE(claimed());
  EXPECT_EQ(Said(world.ClaimDay(sample::kSampleFirstDayKey)), "领取成功");
  for (int map = 0; map < 2; ++map) EXPECT_TRUE(claimed()) << "map " << map;
  EXPECT_EQ(Said(world.ClaimDay(sample::kSampleFirstDayKey)), "还不能领取");
}

TEST(SampleGameRewards, AClaimedRewardIsNoLongerCountedOnLaterMaps) {
  SRewardsWorld world;
  EXPECT_EQ(world.Built<S_GS_C_JiangLiNumber>(NMSG_GS_C_JiangLiNumber).m_ReadyCount, 1);
  SCC2GS_RequestAward claim;
  claim.m_RewardID = sample::kSampleReachedReward;
  EXPECT_FALSE(world.Answer(NMSG_C_GS_RequestAward, ClientRequest(NMSG_C_GS_RequestAward, claim)).empty());
  EXPECT_EQ(world.Built<S_GS_C_JiangLiNumber>(NMSG_GS_C_JiangLiNumber).m_ReadyCount, 0);
}

// Each reward's progress is the character's value, up to the target: its
// level as shown (0 shows as 1) and the bandits it drove off.
TEST(SampleGameRewards, TheRewardCentreCountsTheCharactersOwnValues) {
  const struct {
    uint16_t level;
    int beaten;
    std::vector<uint32_t> firstLevel;  // id, progress, target, reached
    std::vector<uint32_t> beatenReward;
  } cases[] = {
      {0, 0, {sample::kSampleReachedReward, 1, 1, 1}, {7003, 0, 100, 0}},
      {12, 2, {sample::kSampleReachedReward, 1, 1, 1}, {7003, 2, 100, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    SRewardsWorld world;
    world.script.character.level = c.level;
    SSimpleComMsg kill;
    kill.AddULong(0);
    kill.AddULong(static_cast<uint32_t>(sample::kMonsters[0]));
    for (int i = 0; i < c.beaten; ++i)
      world.Answer(NMSG_C_GS_SYNC_KillReport, ClientRequest(NMSG_C_GS_SYNC_KillReport, kill));
    EXPECT_EQ(world.Centre(), (std::vector<std::vector<uint32_t>>{c.firstLevel, c.beatenReward}));
  }
  // Once the first is claimed, its successor counts the level up to 20.
  for (const auto& [level, shown] : {std::pair<uint16_t, uint32_t>{12, 12}, {25, 20}}) {
    SRewardsWorld world;
    world.script.character.level = level;
    SCC2GS_RequestAward claim;
    claim.m_RewardID = sample::kSampleReachedReward;
    world.Answer(NMSG_C_GS_RequestAward, ClientRequest(NMSG_C_GS_RequestAward, claim));
    const auto rewards = world.Centre();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0], (std::vector<uint32_t>{sample::kSampleNextReward, shown, 20, level >= 20 ? 1u : 0u}));
  }
}

// A claim gives what it shows: the login day's herbs and spirit stone, the
// reward centre's spirit stone, each into the bag (35303) before the claim's
// answer, kept with the bag across a restart; a claim made is not made again.
TEST(SampleGameRewards, AClaimPutsTheItemsItShowsIntoTheBagKeptAcrossARestart) {
  TempFolder data;
  std::vector<std::string> bag;
  {
    SRewardsWorld world(data.path());
    bag = world.Bag();
    const auto day = Added(world.ClaimDay(sample::kSampleFirstDayKey));
    EXPECT_EQ(day.first, (std::vector<std::string>{"草药×5", "灵石×1"}));
    EXPECT_EQ(day.second, std::vector<uint16_t>{NMSG_GS_C_FULI_ClearRewardFlag});
    const auto reward = Added(world.ClaimCentreReward());
    EXPECT_EQ(reward.first, std::vector<std::string>{"灵石×1"});
    EXPECT_EQ(reward.second, (std::vector<uint16_t>{NMSG_GS_C_JiangLiAward, NMSG_GS_C_JiangLiNumber}));
  }
  bag.insert(bag.end(), {"草药×5", "灵石×1", "灵石×1"});
  std::sort(bag.begin(), bag.end());
  SRewardsWorld world(data.path());
  EXPECT_EQ(world.Bag(), bag);
  EXPECT_EQ(Said(world.ClaimDay(sample::kSampleFirstDayKey)), "还不能领取");
  EXPECT_TRUE(Added(world.ClaimCentreReward()).first.empty());
  EXPECT_EQ(world.Built<S_GS_C_JiangLiNumber>(NMSG_GS_C_JiangLiNumber).m_ReadyCount, 0);
  EXPECT_EQ(world.Bag(), bag);
}

}  // namespace
