#include "tools/sample/servers/SampleGameTasks.h"

#include <memory>

#include "game/data/CommonFunctions.h"
#include "game/data/TextConvert.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/TaskRecords.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleGameShop.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTables.h"

using namespace sample;

namespace {

// A task's table row: its name, offer text and rewards at the task NPC.
SExeclBaseTaskInfo_ToC Row(const char* name, const char* offer, int exp, int silver, int npc, uint8_t goal) {
  SExeclBaseTaskInfo_ToC row;
  row.m_Form = 1;
  row.m_TaskName = UTF8ToGB18030(name);
  row.m_Description = UTF8ToGB18030(offer);
  row.m_ExpReward = exp;
  row.m_SilverReward = silver;
  row.m_TargetNpc = MakeMapNPCUnionID(kFirstMap, static_cast<uint32_t>(npc));
  row.m_PlaceForm = goal;
  row.m_ClosingByte = 1;
  return row;
}

SNpcTakeInfo Offer(uint32_t id, uint8_t state, const SExeclBaseTaskInfo_ToC& row) {
  SNpcTakeInfo offer;
  offer.m_Kind = 2;
  offer.m_Values[0] = id;
  offer.m_Values[1] = state;
  offer.m_TaskInfo = row;
  return offer;
}

// The chief's shop as an offer: its id and name.
SNpcTakeInfo ShopOffer() {
  SNpcTakeInfo offer;
  offer.m_Kind = 3;
  offer.m_Values[0] = kChiefShopID;
  offer.m_Text = UTF8ToGB18030("杂货铺");
  return offer;
}

// The main task as the chief offers it for handing in: its name and the
// hand-in lines.
SNpcTakeInfo HandInOffer() {
  SExeclBaseTaskInfo_ToC lines;
  lines.m_Form = 2;
  lines.m_TaskName = UTF8ToGB18030("拜见村长");
  lines.m_ShortText1 = UTF8ToGB18030("你来得正好，村子最近不太平。");
  lines.m_ShortText2 = UTF8ToGB18030("我会帮忙的。");
  return Offer(kMainTaskID, 5, lines);
}

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

}  // namespace

SampleTalkAnswer AddSampleChiefTalk(nettest::SGameScript& script) {
  auto handedIn = std::make_shared<bool>(false);
  script.replies[NMSG_C_GS_HandInTask] = [handedIn](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SCC2GS_BaseTaskInfo request;
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "hand in", __FILE__, __LINE__) ||
        request.m_TaskID != kMainTaskID) {
      return Messages();
    }
    *handedIn = true;
    SGS2CC_BaseTaskInfo removed;
    removed.m_Form = 1;
    removed.m_Task.m_TaskID = kMainTaskID;
    return Messages{{NMSG_GS_C_RemoveTask, ServerPayload(removed)}};
  };
  script.replies[NMSG_C_GS_AcceptTask] = [](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SCC2GS_BaseTaskInfo request;
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "accept", __FILE__, __LINE__)) {
      return Messages();
    }
    SGS2CC_UpdateTaskInfo update;
    update.m_TaskID = request.m_TaskID;
    update.m_State = 2;
    update.m_GoalKind = 1;
    return Messages{{NMSG_GS_C_UpdateTaskInfo, ServerPayload(update)}};
  };
  constexpr uint32_t chief = kMapFigureObject + static_cast<uint32_t>(kVillageChiefFigure.m_nRefreshID);
  return [handedIn](const nettest::SGameScript&) {
    SGS2CCNpcInfo info;
    info.m_NpcObjectID = chief;
    if (!*handedIn) info.m_Offers.push_back(HandInOffer());
    info.m_Offers.push_back(ShopOffer());
    return Messages{{NMSG_GS_C_NpcInfo, ServerPayload(info)}};
  };
}

void AddSampleTasks(nettest::SGameScript& script) {
  // The main task: the player has met the chief's errand and hands it in to him.
  SGS2CC_BaseTaskInfo main;
  main.m_Form = 0;
  main.m_Task.m_TaskID = kMainTaskID;
  main.m_Task.m_State = 5;
  main.m_Task.m_GoalKind = 1;
  main.m_Task.m_Desc = Row("拜见村长", "去见见村长吧。", 200, 100, kVillageChief, 1);
  SGS2CCBaseTaskInfoList list;
  list.m_Tasks = {main};
  script.sceneMessages.emplace_back(NMSG_GS_C_BaseTaskInfoList, ServerPayload(list));
  SGS2CCanAcceptTask offers;
  offers.m_Offers = {Offer(kSideTaskID, 1, Row("猎户的请求", "帮猎户赶走山贼。", 300, 150, kHunter, 1))};
  script.sceneMessages.emplace_back(NMSG_GS_C_CanAcceptTask, ServerPayload(offers));

  // The daily task's state as the server keeps it: offered (1) until the
  // player accepts it (30352), under way (2) from then on.
  auto dailyState = std::make_shared<uint8_t>(1);
  script.replies[NMSG_C_GS_AcceptTask] = [accept = script.replies[NMSG_C_GS_AcceptTask], dailyState](
                                             nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    SCC2GS_BaseTaskInfo request;
    if (ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "accept", __FILE__, __LINE__) &&
        request.m_TaskID == kDailyTaskID) {
      *dailyState = 2;
    }
    return accept ? accept(current, msg) : Messages();
  };
  script.replies[NMSG_C_GS_DayTaskList] = [dailyState](nettest::SGameScript&, const nettest::SClientMsg&) {
    SGS2CCanAcceptTask daily;
    daily.m_Offers = {Offer(kDailyTaskID, *dailyState,
                            Row("日常：清剿山贼", "[color=ffd040ff]击退山贼[/color]三次，保护村庄的安宁。", kDailyTaskExp,
                                kDailyTaskSilver, kVillageChief, 21))};
    SGS2CCDayTaskCount count;
    count.m_DoneToday = kDailyTasksDone;
    count.m_DailyTotal = kDailyTasksTotal;
    return std::vector<std::pair<uint16_t, nettest::Bytes>>{{NMSG_GS_C_DayTasks, ServerPayload(daily)},
                                                            {NMSG_GS_C_DayTaskCount, ServerPayload(count)}};
  };
}
