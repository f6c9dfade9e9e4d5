#include "tools/sample/servers/SampleGameActivities.h"

#include <memory>
#include <mutex>

#include "game/data/TextConvert.h"
#include "game/protocol/DynamicActivityRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/WireFields.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleItemDialogs.h"
#include "tools/sample/tree/SampleRoleDialogs.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;
using sample::kSampleClaimActivity;
using sample::kSampleClaimGoal;

constexpr uint32_t kGoalKind = 0;
constexpr uint32_t kExchangeKind = 20;
constexpr uint32_t kSilver = 1;
constexpr uint32_t kNone = 0xFFFFFFFF;
constexpr int kMonstersBeaten = 12;

// The definitions as the server writes them: reward items in their full form.
struct SServerActivities {
  void Serialize(CSerializer& ar) {
    auto count = static_cast<uint16_t>(m_Activities.size());
    SerializeFields(ar, count);
    for (auto& [id, activity] : m_Activities) {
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

SDynamicActivityToClientData Activity(uint32_t id, const char* name, const char* description, uint32_t link,
                                      uint32_t endYear, std::vector<SExcelDynamicActivitySubInfo> subs) {
  SDynamicActivityToClientData activity;
  activity.m_Texts[0] = UTF8ToGB18030(name);
  activity.m_Texts[1] = UTF8ToGB18030(description);
  activity.m_Texts[2] = UTF8ToGB18030("活动奖励以服务器发放为准。");
  const uint32_t numbers[] = {id, link, 2014, 5, 1, 10, 30, endYear, 5, 7, 22, 0};
  std::copy(std::begin(numbers), std::end(numbers), activity.m_Numbers);
  activity.m_SubEntries = std::move(subs);
  return activity;
}

SServerActivities Definitions() {
  SServerActivities all;
  all.m_Activities[501] = Activity(501, "登录有礼", "活动期间每天登录即可领取奖励。", 0, 2014,
                                   {Sub(1, kGoalKind, 3, 0, 1, "累计登录3天")});
  SExcelDynamicActivitySubInfo exchange = Sub(3, kExchangeKind, kSilver, 500, 5, "兑换：500银两换一颗宝石");
  SDynamicActivityToClientData beat =
      Activity(kSampleClaimActivity, "击败怪物", "活动期间击败怪物，达成目标即可领取奖励。", 1, 2014,
               {Sub(kSampleClaimGoal, kGoalKind, 10, 0, 3, "累计击败10个怪物"), exchange,
                Sub(2, kGoalKind, 30, 0, 1, "累计击败30个怪物")});
  beat.m_Rewards[kSampleClaimGoal][1] = ShownItem(4001, "宝剑", sample::kSwordIcon, 1);
  beat.m_Rewards[kSampleClaimGoal][2] = ShownItem(4013, "草药", sample::kHerbIcon, 5);
  beat.m_Rewards[2][1] = ShownItem(4011, "龙刃", sample::kDragonBladeIcon, 1);
  beat.m_Rewards[3][1] = ShownItem(4012, "灵石", sample::kSpiritStoneIcon, 1);
  all.m_Activities[kSampleClaimActivity] = std::move(beat);
  all.m_Activities[503] = Activity(503, "永久折扣", "商城道具长期打折。", 0, 2099, {});
  return all;
}

struct SProgress {
  std::mutex m_Mutex;
  SDynamicActivityClientMng m_Held;
};

std::shared_ptr<SProgress> NewProgress() {
  auto progress = std::make_shared<SProgress>();
  SDynamicActivityData& beat = progress->m_Held.m_Activities[kSampleClaimActivity];
  beat.m_ActivityID = kSampleClaimActivity;
  beat.m_Progress = kMonstersBeaten;
  beat.m_SubStates[kSampleClaimGoal] = 1;
  beat.m_ClaimCounts[kSampleClaimGoal] = 0;
  SDynamicActivityData& login = progress->m_Held.m_Activities[501];
  login.m_ActivityID = 501;
  login.m_Progress = 1;
  return progress;
}

// A claim of a flagged sub-entry below its limit: counted, the flag kept.
Messages Claim(SProgress& progress, const SDynamicActivitySyncSubDone& claim) {
  auto held = progress.m_Held.m_Activities.find(claim.m_ActivityID);
  if (held == progress.m_Held.m_Activities.end() || claim.m_ActivityID != kSampleClaimActivity ||
      claim.m_SubID != kSampleClaimGoal || held->second.m_SubStates[claim.m_SubID] == 0) {
    return {};
  }
  SDynamicActivitySyncGetRewardNum claims;
  claims.m_ActivityID = claim.m_ActivityID;
  claims.m_SubID = claim.m_SubID;
  claims.m_ClaimCount = ++held->second.m_ClaimCounts[claim.m_SubID];
  return {{NMSG_GS_C_DynamicActivityGetRewardNum, ServerPayload(claims)},
          {NMSG_GS_C_DynamicActivitySubDone, ServerPayload(claim)}};
}

}  // namespace

void AddSampleActivities(nettest::SGameScript& script) {
  std::shared_ptr<SProgress> progress = NewProgress();
  script.sceneMessages.emplace_back(NMSG_GS_C_DynamicActivityRefresh, ServerPayload(Definitions()));
  {
    std::lock_guard<std::mutex> lock(progress->m_Mutex);
    script.sceneMessages.emplace_back(NMSG_GS_C_DynamicActivityClientMng, ServerPayload(progress->m_Held));
  }
  script.replies[NMSG_C_GS_ACTIVITY_AskDynamicActivity] = [progress](nettest::SGameScript&, const nettest::SClientMsg&) {
    std::lock_guard<std::mutex> lock(progress->m_Mutex);
    return Messages{{NMSG_GS_C_DynamicActivityClientMng, ServerPayload(progress->m_Held)}};
  };
  script.replies[NMSG_C_GS_DynamicActivitySubDone] = [progress](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SDynamicActivitySyncSubDone claim;
    if (!ReadFromSerializeBufferEx(claim, msg.payload.data(), msg.payload.size(), "claim", __FILE__, __LINE__)) {
      return Messages{};
    }
    std::lock_guard<std::mutex> lock(progress->m_Mutex);
    return Claim(*progress, claim);
  };
}
