// The sample game server's daily task: accepting it (30352) is kept, so the
// next question for the daily task (30369) finds it under way; the question
// also brings the day's count and the five rewards.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "game/data/CommonFunctions.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/HelperRecords.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/TaskRecords.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameHud.h"
#include "tools/sample/servers/SampleGameTasks.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTables.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

TEST(SampleGameDayTask, AnAcceptedDailyTaskIsUnderWayWhenAskedAgain) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  const auto dailyState = [&script] {
    const auto answer = script.replies.at(NMSG_C_GS_DayTaskList)(
        script, ClientRequest(NMSG_C_GS_DayTaskList, SCC2GS_BaseTaskInfo()));
    EXPECT_EQ(answer.size(), 3u);
    const auto daily = ReadPayload<SGS2CCanAcceptTask>(answer.at(0).second);
    EXPECT_EQ(daily.m_Offers.size(), 1u);
    return daily.m_Offers.empty() ? -1 : static_cast<int>(daily.m_Offers[0].m_Values[1] & 0xFF);  // a byte in its low bits
  };
  const auto accept = [&script](uint32_t task) {
    SCC2GS_BaseTaskInfo request;
    request.m_TaskID = task;
    return script.replies.at(NMSG_C_GS_AcceptTask)(script, ClientRequest(NMSG_C_GS_AcceptTask, request));
  };
  EXPECT_EQ(dailyState(), 1);
  // Another task's acceptance leaves the daily task offered.
  EXPECT_EQ(accept(sample::kSideTaskID).size(), 2u);
  EXPECT_EQ(dailyState(), 1);
  // The accepted task joins the task list and is under way.
  const auto accepted = accept(sample::kDailyTaskID);
  ASSERT_EQ(accepted.size(), 2u);
  EXPECT_EQ(accepted[0].first, NMSG_GS_C_BaseTaskInfoList);
  EXPECT_EQ(accepted[1].first, NMSG_GS_C_UpdateTaskInfo);
  EXPECT_EQ(dailyState(), 2);
  EXPECT_EQ(dailyState(), 2);
}

// The daily task counts the bandits driven off once accepted: the
// encounter's bandit and chief felled, a camp bandit reported killed; at
// three it is to be handed in. Its go-to walks to the hunter, by the bandit.
TEST(SampleGameDayTask, TheDailyTaskCountsTheBanditsDrivenOffAndGoesToTheHunter) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  const auto question = script.replies.at(NMSG_C_GS_DayTaskList)(
      script, ClientRequest(NMSG_C_GS_DayTaskList, SCC2GS_BaseTaskInfo()));
  const SExeclBaseTaskInfo_ToC row = ReadPayload<SGS2CCanAcceptTask>(question.at(0).second).m_Offers.at(0).m_TaskInfo;
  EXPECT_EQ(row.m_PlaceForm, 2) << "a go-to that walks to an NPC";
  EXPECT_EQ(row.m_SceneNpc, MakeMapNPCUnionID(sample::kFirstMap, sample::kHunter));

  // (state, count) of the daily task's updates an answer brings.
  const auto counted = [](const std::vector<std::pair<uint16_t, nettest::Bytes>>& answer) {
    std::vector<std::vector<int>> updates;
    for (const auto& [id, payload] : answer) {
      if (id != NMSG_GS_C_UpdateTaskInfo) continue;
      const auto update = ReadPayload<SGS2CC_UpdateTaskInfo>(payload);
      EXPECT_EQ(update.m_TaskID, sample::kDailyTaskID);
      EXPECT_EQ(update.m_RequiredCount, sample::kDailyTaskKills);
      updates.push_back({update.m_State, update.m_CurrentCount});
    }
    return updates;
  };
  const auto fell = [&script](uint32_t object) {
    SNewSync_Damage blow;
    blow.m_SourceID = kSampleSelfObject;
    blow.m_TargetID = object;
    blow.m_HPChange = -sample::kBanditHp;
    return script.replies.at(NMSG_C_GS_SYNC_Damage)(script, ClientRequest(NMSG_C_GS_SYNC_Damage, blow));
  };
  const auto report = [&script](int monster) {
    SSimpleComMsg kill;
    kill.AddULong(9001);
    kill.AddULong(static_cast<uint32_t>(monster));
    kill.AddFloat(1);
    kill.AddFloat(1);
    return script.replies.at(NMSG_C_GS_SYNC_KillReport)(script, ClientRequest(NMSG_C_GS_SYNC_KillReport, kill));
  };
  // Not yet accepted: nothing is counted.
  EXPECT_TRUE(counted(report(sample::kMonsters[0])).empty());
  SCC2GS_BaseTaskInfo accept;
  accept.m_TaskID = sample::kDailyTaskID;
  EXPECT_EQ(counted(script.replies.at(NMSG_C_GS_AcceptTask)(script, ClientRequest(NMSG_C_GS_AcceptTask, accept))),
            (std::vector<std::vector<int>>{{2, 0}}));
  const struct {
    const char* what;
    std::function<std::vector<std::pair<uint16_t, nettest::Bytes>>()> kill;
    std::vector<std::vector<int>> updates;
  } kills[] = {{"the bandit", [&] { return fell(sample::kEncounterObject); }, {{2, 1}}},
               {"the bandit again", [&] { return fell(sample::kEncounterObject); }, {}},
               {"another monster", [&] { return report(sample::kCampGate); }, {}},
               {"its chief", [&] { return fell(sample::kEncounterObject + 1); }, {{2, 2}}},
               {"a camp bandit", [&] { return report(sample::kMonsters[0]); }, {{5, 3}}},
               {"a fourth", [&] { return report(sample::kMonsters[1]); }, {}}};
  for (const auto& kill : kills) EXPECT_EQ(counted(kill.kill()), kill.updates) << kill.what;

  // The task list of the next map holds it counted, to be handed in.
  for (const auto& [id, payload] : nettest::BuiltMapMessages(script)) {
    if (id != NMSG_GS_C_BaseTaskInfoList) continue;
    for (const SGS2CC_BaseTaskInfo& task : ReadPayload<SGS2CCBaseTaskInfoList>(payload).m_Tasks) {
      if (task.m_Task.m_TaskID != sample::kDailyTaskID) continue;
      EXPECT_EQ(task.m_Task.m_State, 5);
      EXPECT_EQ(task.m_Task.m_Goal.m_CurrentCount, sample::kDailyTaskKills);
    }
  }
}

// At three bandits the daily task's 领取 (30352 again) hands it in: its
// silver and five reward items paid, the task gone from the list; the next
// question finds the day's count one higher and no daily task; a second
// hand-in is refused and pays nothing.
TEST(SampleGameDayTask, TheFinishedDailyTaskIsHandedInOnceForItsReward) {
  nettest::SLoginScript login = SampleLoginScript(SSamplePorts().m_nGame);
  nettest::SGameScript script = SampleGameScript(login);
  const auto ids = [](const std::vector<std::pair<uint16_t, nettest::Bytes>>& answer) {
    std::vector<uint16_t> list;
    for (const auto& message : answer) list.push_back(message.first);
    return list;
  };
  SCC2GS_BaseTaskInfo lingqu;
  lingqu.m_TaskID = sample::kDailyTaskID;
  const auto press = [&script, &lingqu] {
    return script.replies.at(NMSG_C_GS_AcceptTask)(script, ClientRequest(NMSG_C_GS_AcceptTask, lingqu));
  };
  ASSERT_EQ(press().size(), 2u) << "accepted";
  for (int i = 0; i < sample::kDailyTaskKills; ++i) {
    SSimpleComMsg kill;
    kill.AddULong(9001);
    kill.AddULong(static_cast<uint32_t>(sample::kMonsters[0]));
    kill.AddFloat(1);
    kill.AddFloat(1);
    ASSERT_EQ(script.replies.at(NMSG_C_GS_SYNC_KillReport)(script, ClientRequest(NMSG_C_GS_SYNC_KillReport, kill)).size(),
              1u);
  }
  const long long silver = script.silver;
  const auto handedIn = press();
  const std::vector<uint16_t> paid = {NMSG_GS_C_PlayerInfo,           NMSG_GS_C_ITEM_UpdatePanelItem,
                                      NMSG_GS_C_ITEM_UpdatePanelItem, NMSG_GS_C_ITEM_UpdatePanelItem,
                                      NMSG_GS_C_ITEM_UpdatePanelItem, NMSG_GS_C_ITEM_UpdatePanelItem,
                                      NMSG_GS_C_RemoveTask};
  EXPECT_EQ(ids(handedIn), paid);
  EXPECT_EQ(script.silver, silver + sample::kDailyTaskSilver);
  if (!handedIn.empty()) {
    const auto purse = ReadPayload<SActPlayerInfo>(handedIn[0].second);
    EXPECT_EQ(purse.m_CharInfo.m_Currency.m_llMoney, silver + sample::kDailyTaskSilver);
  }

  const auto question = script.replies.at(NMSG_C_GS_DayTaskList)(
      script, ClientRequest(NMSG_C_GS_DayTaskList, SCC2GS_BaseTaskInfo()));
  ASSERT_EQ(question.size(), 3u);
  EXPECT_TRUE(ReadPayload<SGS2CCanAcceptTask>(question[0].second).m_Offers.empty());
  const auto count = ReadPayload<SGS2CCDayTaskCount>(question[1].second);
  EXPECT_EQ(count.m_DoneToday, sample::kDailyTasksDone + 1);
  EXPECT_EQ(count.m_DailyTotal, sample::kDailyTasksTotal);

  EXPECT_EQ(ids(press()), (std::vector<uint16_t>{NMSG_GS_C_OpenBox})) << "a second hand-in";
  EXPECT_EQ(script.silver, silver + sample::kDailyTaskSilver);
  // The next map's task list no longer holds it.
  for (const auto& [id, payload] : nettest::BuiltMapMessages(script)) {
    if (id != NMSG_GS_C_BaseTaskInfoList) continue;
    for (const SGS2CC_BaseTaskInfo& task : ReadPayload<SGS2CCBaseTaskInfoList>(payload).m_Tasks) {
      EXPECT_NE(task.m_Task.m_TaskID, sample::kDailyTaskID);
    }
  }
}

}  // namespace
