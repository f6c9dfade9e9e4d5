#include "tools/sample/servers/SampleGameBattle.h"

#include <initializer_list>
#include <span>

#include "game/battle/playback/BattleCourseRecords.h"
#include "game/battle/playback/BattleLineUpRecords.h"
#include "game/battle/playback/BattleResultRecords.h"
#include "game/data/TextConvert.h"
#include "game/net/RecordBytes.h"
#include "tools/sample/tree/SampleBattleEffects.h"
#include "tools/sample/tree/SampleBattleScreen.h"

namespace {

// Rows of the sample tree's skill presentation table: a charging strike, a
// chanted bolt and a big skill blasting the enemy row.
constexpr uint32_t kStrike = sample::kBattleStrikePresent;
constexpr uint32_t kSweep = 202;
constexpr uint32_t kBlast = sample::kBattleBigSkillPresent;

constexpr uint16_t kDodged = SGodBattle_BeHitSyncInfo::kDodged;
constexpr uint16_t kKilled = SGodBattle_BeHitSyncInfo::kKilled;
constexpr uint16_t kCritical = SGodBattle_BeHitSyncInfo::kCritical;

template <class Record>
nettest::Bytes BattleRecordBytes(Record& record) {
  const CMemoryBuffer buffer = WriteRecord(record);
  return nettest::Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
}

std::vector<SActBuddyInfo> Fighters(std::span<const sample::SSampleFighter> side, uint32_t firstId) {
  std::vector<SActBuddyInfo> fighters;
  for (const sample::SSampleFighter& fighter : side) {
    SActBuddyInfo buddy;
    buddy.m_UpdateType = eBuddyInfo_Full;
    buddy.m_ExcelID = firstId++;
    buddy.m_strTexts = {fighter.m_szCardHead, UTF8ToGB18030(fighter.m_szName), ""};
    buddy.m_Level = 20;
    buddy.m_Attr.m_Attr[0] = fighter.m_nHP;
    buddy.m_Byte1 = fighter.m_Element;
    fighters.push_back(buddy);
  }
  return fighters;
}

SGodBattle_BeHitSyncInfo Target(uint8_t slot, int32_t damage, std::initializer_list<uint16_t> bits = {}) {
  SGodBattle_BeHitSyncInfo target;
  target.m_Slot = slot;
  target.m_Damage = damage;
  target.m_Flags.Init(32);
  for (uint16_t bit : bits) target.m_Flags.m_Words[0] |= 1u << bit;
  return target;
}

SGodBattle_HitOnce_New Action(uint8_t side, uint8_t slot, uint32_t present,
                              std::vector<SGodBattle_BeHitSyncInfo> targets) {
  SGodBattle_HitOnce_New action;
  action.m_AttackerSide = side;
  action.m_Attack.m_Slot = slot;
  action.m_Attack.m_PresentID = present;
  action.m_Attack.m_Flags.Init(32);
  action.m_Targets = std::move(targets);
  return action;
}

SGodBattle_RoundData Round(std::vector<SGodBattle_HitOnce_New> actions) {
  SGodBattle_RoundData round;
  round.m_Actions = std::move(actions);
  return round;
}

// Bout 1: the player opens on the ring's master and his swordsman, the
// swordsman is dodged, and falls in the second round. Bout 2: the
// swordsman is gone; the master is hit hard and hits back. A third bout is
// announced between the first fighters of both sides (the others leave
// after bout 2); its versus intro knocks the ring's side away.
SGodBattle_BattleInTotal Course() {
  SGodBattle_BattleInTotal course;
  SGodBattle_BoutData& first = course.m_Bouts[1];
  first.m_Rounds[1] = Round({Action(0, 0, kStrike, {Target(0, 320, {kCritical}), Target(1, 150)}),
                             Action(1, 1, kSweep, {Target(2, 0, {kDodged})}),
                             Action(0, 1, kBlast, {Target(2, 260)})});
  first.m_Rounds[2] = Round({Action(1, 0, kSweep, {Target(0, 180), Target(1, 210)}),
                             Action(0, 2, kStrike, {Target(1, 500, {kKilled})})});
  first.m_Kick.m_Side1Leavers = {1};
  SGodBattle_BoutData& second = course.m_Bouts[2];
  second.m_Rounds[1] = Round({Action(0, 0, kBlast, {Target(0, 410, {kCritical})}),
                              Action(1, 0, kStrike, {Target(1, 240)})});
  second.m_Kick.m_Side0Leavers = {1, 2};
  second.m_Kick.m_Side1Leavers = {1};
  course.m_ThirdBoutFollows = 1;
  course.m_ThirdBoutValue = 0;
  return course;
}

}  // namespace

std::vector<std::pair<uint16_t, nettest::Bytes>> SampleBattleMessages() {
  SGodBattleNew_Begin begin;
  begin.m_Side0 = Fighters(sample::kSampleBattleOwn, 801);
  begin.m_Side1 = Fighters(sample::kSampleBattleRing, 901);
  SGodBattle_BattleInTotal course = Course();
  SGodBattle_Result result;
  result.m_Kind = eGodBattle_Story;
  result.m_Won = 1;
  return {{NMSG_GS_C_GodBattleNew_Begin, BattleRecordBytes(begin)},
          {NMSG_GS_C_GodBattle_BattleInTotal, BattleRecordBytes(course)},
          {NMSG_GS_C_GodBattle_Result, BattleRecordBytes(result)}};
}
