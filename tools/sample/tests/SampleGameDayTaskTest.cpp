// The sample game server's daily task: accepting it (30352) is kept, so the
// next question for the daily task (30369) finds it under way; the question
// also brings the day's count and the five rewards.
#include <gtest/gtest.h>

#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/TaskRecords.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameTasks.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tests/SampleReplies.h"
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

}  // namespace
