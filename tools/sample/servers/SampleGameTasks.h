#pragma once

#include <cstdint>

#include "game/net/tests/support/GameConversation.h"
#include "tools/sample/servers/SampleGameNpcs.h"

// The player's tasks on the sample game server. Once a map is built the
// server sends the task list (35352: the main task, ready to be handed in at
// the village chief) and the offers that can be accepted (35367: a side task
// at the hunter), so the chief's and the hunter's signs show. It answers the
// question for the current daily task (30369) with the daily task (35371,
// with its rewards: offered until the player accepts it, 30352, then under
// way) and the day's count (35372). The chief's talk comes first: its accept
// reply is the one the daily task's acceptance goes on to.
//
// The village chief's talk offers the main task, ready to be handed in, and
// his shop (35358); once the task is handed in (30353, answered with its
// removal, 35354) only the shop. Accepting a task (30352) is answered with
// its update to "under way" (35353).
namespace sample {
inline constexpr uint32_t kMainTaskID = 1001;
inline constexpr uint32_t kSideTaskID = 1002;
inline constexpr uint32_t kDailyTaskID = 2001;
inline constexpr int kDailyTaskExp = 800;
inline constexpr int kDailyTaskSilver = 300;
inline constexpr int kDailyTasksDone = 1;
inline constexpr int kDailyTasksTotal = 5;
}  // namespace sample

void AddSampleTasks(nettest::SGameScript& script);
// The chief's answer to a talk, with the hand-in and accept replies it
// depends on.
SampleTalkAnswer AddSampleChiefTalk(nettest::SGameScript& script);
