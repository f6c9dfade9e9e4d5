/*
 * Three requests of the activity window are answered from fixed data: the list of activities, the
 * elite stages and a single activity's chapter. The list is built from one constant table, and the
 * other two share one builder that wraps chapters in a mission offer. The handlers keep no state,
 * so the same request gets the same answer each time.
 */
#include "tools/sample/servers/SampleGameActivityWindow.h"

#include <string>
#include <utility>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/protocol/ActivityInfoRecords.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleItemForm.h"

using namespace sample;

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

struct SSampleActivity {
  int m_ID;
  const char* m_Name;
  const char* m_Desc;
  const char* m_Reward;
};

// Row order matters: kEliteActivityRow (1) and kFireTrialRow (4) are positions in this table. A
// row left out at the end would still compile but hold null texts, which ActivityList passes on
// for conversion.
const SSampleActivity kActivities[kSampleActivityRows] = {
    {10001, "血战到底", "连闯五关，关关有奖。", "声望、银两"},
    {10002, "精英副本", "挑战精英关卡，掉落珍稀装备。", "装备、经验"},
    {10003, "竞技场", "与其他侠客切磋排名。", "荣誉"},
    {10004, "许愿树", "浇水施肥，收获心愿。", "道具"},
    {kFireTrial, "烈焰试炼", "火焰中的试炼关卡。", "经验、银两"},
    {10008, "寒冰试炼", "冰雪中的试炼关卡。", "经验、银两"},
    {10009, "组队远征", "与好友组队远征。", "装备"},
};

// The request's type and first number are returned as they came; they do not filter the list, so
// all seven rows are sent.
nettest::Bytes ActivityList(uint8_t type, int id) {
  SGetActivityInfoCmd reply;
  reply.m_Command = type;
  reply.m_FirstInt = id;
  reply.m_SecondInt = 0;
  for (const SSampleActivity& activity : kActivities) {
    SGetActivityInfoCmd::SActivityInfo entry;
    entry.m_ActivityID = activity.m_ID;
    entry.m_ConditionKind = 0;
    entry.m_bFlag = true;
    entry.m_Values8To10[2] = 1;  // shown
    entry.m_Title = UTF8ToGB18030(activity.m_Name);
    entry.m_Text = UTF8ToGB18030(activity.m_Desc);
    entry.m_Text5 = "A";
    entry.m_RewardText = UTF8ToGB18030(activity.m_Reward);
    reply.m_Activities.push_back(entry);
  }
  // The count is taken from the finished list, so it has to be set after the loop.
  reply.m_nActivityCount = static_cast<int>(reply.m_Activities.size());
  return ServerPayload(reply);
}

// Each chapter is a pair of chapter id and state, and all of them travel in one offer.
nettest::Bytes MissionOffer(std::vector<SGodMissionZhangInfo> chapters) {
  SGS2CCNpcInfo info;
  SNpcTakeInfo offer;
  offer.m_Kind = SGS2CCNpcInfo::kMissionOffer;
  offer.m_Mission.m_Value = 1;
  offer.m_Mission.m_Chapters = std::move(chapters);
  info.m_Offers.push_back(offer);
  return ServerPayload(info);
}

}  // namespace

void AddSampleActivityWindow(nettest::SGameScript& script) {
  script.replies[NMSG_C_GS_GetActivityInfo] = [](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SGetActivityInfoCmd request;
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "activity", __FILE__, __LINE__)) {
      return Messages();
    }
    return Messages{{NMSG_GS_C_GetActivityInfo, ActivityList(request.m_Command, request.m_FirstInt)}};
  };
  // The request's content is not read, as the elite offer is the same for everyone.
  script.replies[NMSG_C_GS_OpenJingYingMissionDlg] = [](nettest::SGameScript&, const nettest::SClientMsg&) {
    return Messages{{NMSG_GS_C_NpcJingYing, MissionOffer({{kFirstEliteChapter, 2}, {kFirstEliteChapter + 1, 1}})}};
  };
  script.replies[NMSG_C_GS_OpenActivityMissionDlg] = [](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    S_C_GS_OpenActivityMissionDlg request;
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "open", __FILE__, __LINE__)) {
      return Messages();
    }
    // The chapter id is the activity id from the request, not looked up in the table: opening
    // 10006 offers chapter 10006 in state 1.
    return Messages{{NMSG_GS_C_NpcActivity, MissionOffer({{static_cast<uint32_t>(request.m_Activity), 1}})}};
  };
}
