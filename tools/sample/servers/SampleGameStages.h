#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/MissionChapterRecords.h"
#include "tools/sample/servers/SampleGameNpcs.h"

// The stage map on the sample game server. Every built map and the trial
// envoy's talk give the player's stamina (35153: kSampleStamina of as many)
// and the stamina table (37110, whole: each kind's cost and kDailyRuns runs a
// day, none taken); the talk also the envoy's stage offer (35358 of kind 4: chapters 1 to 3 in states 2, 1 and 0). A
// chapter request (30214) is answered with its five stages (35217, chapter
// 1's numbered 101 to 105, chapter 2's 201 to 205, elite chapter 10's 1001 to
// 1005, activity 10006's 10061 to 10065): the first won with three stars, the
// second with two, the third without a free run left, the last two locked,
// each with drops. A challenge (30215) takes a run's stamina (kStageCost, the
// cost the stage dialog shows) and orders the camp's mission (35153 with the
// stamina left, 35218 kind 0); one the stamina does not reach is refused with
// its reason (37106). A bought run (31909) is answered with
// the stage's purchase count (37017), the tip (37018) and its next price
// (37019).
namespace sample {
inline constexpr uint32_t kFirstStage = 101;
inline constexpr int kSampleStamina = 30;
inline constexpr uint16_t kStageCost = 5;
inline constexpr uint16_t kDailyRuns = 5;
inline constexpr uint32_t kExtraRunPrice = 20;
inline constexpr int kArenaVigorKind = 2;
}  // namespace sample

// A character's stamina and the day's arena challenges, which the stamina
// table counts (kind kArenaVigorKind's fourth column).
struct SSampleVigor {
  int m_Stamina = sample::kSampleStamina;
  uint16_t m_ArenaChallenges = 0;
};
// Each character's as the server keeps it while it runs, by global id; a
// character not in it holds kSampleStamina and has challenged no one.
using SampleStamina = std::shared_ptr<std::map<uint32_t, SSampleVigor>>;

SampleTalkAnswer AddSampleStages(nettest::SGameScript& script, const SampleStamina& stamina);
// Every built map brings the character's stamina, as the main screen shows
// it, and the stamina table with the runs a day the activities show.
void AddSampleStamina(nettest::SGameScript& script, const SampleStamina& stamina);
// Takes one action's stamina (kStageCost) from the playing character;
// nothing, or the refusal (37106) of a stamina that does not reach it, when
// nothing is taken.
std::optional<std::pair<uint16_t, nettest::Bytes>> TakeSampleStamina(const nettest::SGameScript& script,
                                                                      const SampleStamina& stamina);
// The character's stamina (35153) and the stamina table as it stands for it
// (37110, whole).
std::pair<uint16_t, nettest::Bytes> SampleStaminaLeft(const nettest::SGameScript& script, const SampleStamina& stamina);
std::pair<uint16_t, nettest::Bytes> SampleStaminaTable(const nettest::SGameScript& script, const SampleStamina& stamina);

// A chapter's mission list (35217) as the server sends it, its rewards in the
// full item form.
nettest::Bytes SampleMissionListPayload(const SGodMissionListStruct& list);
// One mission (the team room's dungeon, 35073) in the same form.
nettest::Bytes SampleMissionInfoPayload(const SGodMissionInfo& mission);
