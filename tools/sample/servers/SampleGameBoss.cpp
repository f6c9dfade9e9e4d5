#include "tools/sample/servers/SampleGameBoss.h"

#include <string>

#include "game/data/TextConvert.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/WorldBossRecords.h"
#include "tools/sample/servers/SampleItemForm.h"

namespace {

constexpr uint8_t kBossSceneRule = 4;

PlayerHitBossInfo Hitter(int rank, const char* name, long long damage, float share, int level, uint8_t profession) {
  PlayerHitBossInfo hit;
  hit.m_PlayerID = 9000 + static_cast<uint32_t>(rank);
  hit.m_Rank = rank;
  hit.m_strText1 = UTF8ToGB18030(name);
  hit.m_llDamage = damage;
  hit.m_fDamageShare = share;
  hit.m_Value1 = level;
  hit.m_Byte = profession;
  hit.m_Value2 = rank * 10;
  hit.m_strText2 = UTF8ToGB18030("青龙殿");
  return hit;
}

// The four leading hitters, the player (the character that plays) third.
std::vector<PlayerHitBossInfo> Leaders(const nettest::SLoginCharacter& self) {
  PlayerHitBossInfo own = Hitter(3, "", 950000000LL, 12.26f, self.level, self.profession);
  own.m_PlayerID = self.globalID;
  own.m_strText1 = self.name;
  return {Hitter(1, "萧云", 3200000000LL, 41.5f, 45, 1), Hitter(2, "林夕", 1800000000LL, 23.2f, 42, 2), own,
          Hitter(4, "墨白", 400000000LL, 5.16f, 38, 1)};
}

}  // namespace

void AddSampleBoss(nettest::SGameScript& script) {
  script.bossWait = sample::kSampleBossWait;
  SRefreshNewActivitySync running;
  running.m_Activities[sample::kSampleBossActivity] = 0;
  script.sceneMessages.emplace_back(NMSG_GS_C_ACTIVITY_NewActivitySync, ServerPayload(running));
  script.replies[NMSG_C_GS_BOSS_Enter] = [](nettest::SGameScript& current, const nettest::SClientMsg&) {
    S_GS_C_DynamicSceneShowRule rule;
    rule.m_RuleKind = kBossSceneRule;
    PlayerHitBossFrontList front;
    front.m_List = Leaders(current.character);
    return std::vector<std::pair<uint16_t, nettest::Bytes>>{
        {NMSG_GS_C_SCENE_DynamicSceneShowRule, ServerPayload(rule)},
        {NMSG_GS_C_BOSS_HitBossFrontList, ServerPayload(front)},
        {NMSG_GS_C_BOSS_SelfHitBossInfo, ServerPayload(front.m_List[2])}};
  };
  script.replies[NMSG_C_GS_BOSS_AskRanking] = [](nettest::SGameScript& current, const nettest::SClientMsg&) {
    SHitBossSortInfo sort;
    sort.m_Sort.m_List = Leaders(current.character);
    sort.m_Self = sort.m_Sort.m_List[2];
    return std::vector<std::pair<uint16_t, nettest::Bytes>>{{NMSG_GS_C_BOSS_HitBossSortInfo, ServerPayload(sort)}};
  };
}
