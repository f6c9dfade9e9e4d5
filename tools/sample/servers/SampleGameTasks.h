#pragma once

#include <cstdint>

#include "game/net/tests/support/GameConversation.h"
#include "tools/sample/servers/SampleCharacters.h"
#include "tools/sample/servers/SampleGameBag.h"
#include "tools/sample/servers/SampleGameNpcs.h"

// The player's tasks on the sample game server, kept with each character
// (SampleCharacters.h). Once a map is built the server sends the task list
// as it stands (35352: the main task, ready to be handed in at the village
// chief, until it is; the hunter's side task once accepted) and the offers
// that can be accepted (35367: the side task at the hunter until accepted),
// so the chief's and the hunter's signs show. It answers the question for
// the current daily task (30369) with the daily task (35371, with its
// rewards: offered until the player accepts it, 30352, then under way), the
// day's count (35372) and its five reward items (35331). An accepted daily
// task is in the task list from then on, its goal counted (of three); its
// go-to walks to the hunter, beyond whom the bandit stands. At three its
// 领取 (30352 again) hands it in: its silver (35153) and reward items (into
// the bag) paid, the task removed from the list (35354), the day's count one
// higher and no daily task left to offer; a second hand-in is refused with a
// message box. Finishing it at once (30370) takes its 10 ingots (35153) and
// makes it to be handed in (35352, 35353), accepted or not; finishing all of
// the day's (30371) takes 50 ingots (35153), hands the current one in with
// its rewards and brings the day's count to its total. Either is refused with
// a message box when the ingots do not pay or nothing is left to finish. Kept
// with the character.
//
// The village chief's talk offers the main task, ready to be handed in, and
// his shop (35358); once the task is handed in (30353, answered with its
// removal, 35354) only the shop. Accepting the side or the daily task
// (30352) is answered with the task in the list (35352) and its update to
// "under way" (35353). The formula parameters price finishing the daily task
// at once and all of the day's.
namespace sample {
inline constexpr uint32_t kMainTaskID = 1001;
inline constexpr uint32_t kSideTaskID = 1002;
inline constexpr uint32_t kDailyTaskID = 2001;
inline constexpr int kDailyTaskExp = 800;
inline constexpr int kDailyTaskSilver = 300;
inline constexpr int kDailyTasksDone = 1;
inline constexpr int kDailyTasksTotal = 5;
// Bandits the daily task asks to drive off; its five rewards go with the
// daily task (35331 of this purpose).
inline constexpr uint8_t kDailyTaskKills = 3;
inline constexpr uint8_t kDailyRewardPurpose = 1;
// Ingots of finishing the daily task at once and all of the day's (35154).
inline constexpr int kFinishDailyTaskIngots = 10;
inline constexpr int kFinishAllDailyTasksIngots = 50;
}  // namespace sample

// After the chief's talk and the bag.
void AddSampleTasks(nettest::SGameScript& script, const SampleCharacters& characters, const SampleBagGain& gain);
// After field combat's hits: the character counts the bandits it drives off,
// and so does the daily task under way (35353, its count of three, kept with
// the character; at three it is to be handed in, 5): the encounter's bandit
// and its chief felled, a camp bandit the client reports killed (32220).
void AddSampleDailyTaskKills(nettest::SGameScript& script, const SampleCharacters& characters);
// The chief's answer to a talk, with the hand-in and accept replies it
// depends on.
SampleTalkAnswer AddSampleChiefTalk(nettest::SGameScript& script, const SampleCharacters& characters);
