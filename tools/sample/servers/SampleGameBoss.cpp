#include "tools/sample/servers/SampleGameBoss.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/HyperlinkRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SceneCopyRecords.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/WorldBossRecords.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleGameRole.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

constexpr uint8_t kBossSceneRule = 4;
constexpr uint8_t kNoSceneRule = 0;
// A notice the main screen shows in its middle and in the chat, in red.
constexpr uint8_t kRefusalNotice = 3;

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

// The other players' damage, leading the list before the player hits.
std::vector<PlayerHitBossInfo> OtherHitters() {
  return {Hitter(1, "萧云", 3200000000LL, 0, 45, 1), Hitter(2, "林夕", 1800000000LL, 0, 42, 2),
          Hitter(3, "墨白", 400000000LL, 0, 38, 1)};
}

// The damage list with the player (the character that plays) credited with
// the damage it dealt in the boss's scene, ranked by damage (the player after
// an equal one), each with its share of all; and the player's own line.
struct SBossRanking {
  std::vector<PlayerHitBossInfo> m_List;
  PlayerHitBossInfo m_Own;
};

SBossRanking Ranking(const nettest::SLoginCharacter& self, long long dealt) {
  PlayerHitBossInfo own = Hitter(0, "", dealt, 0, self.level, self.profession);
  own.m_PlayerID = self.globalID;
  own.m_strText1 = self.name;
  SBossRanking ranking{OtherHitters(), {}};
  std::vector<PlayerHitBossInfo>& list = ranking.m_List;
  list.insert(std::find_if(list.begin(), list.end(),
                           [dealt](const PlayerHitBossInfo& hit) { return hit.m_llDamage < dealt; }),
              own);
  long long total = 0;
  for (const PlayerHitBossInfo& hit : list) total += hit.m_llDamage;
  for (size_t i = 0; i < list.size(); ++i) {
    list[i].m_Rank = static_cast<int>(i) + 1;
    list[i].m_Value2 = list[i].m_Rank * 10;
    list[i].m_fDamageShare =
        static_cast<float>(100.0 * static_cast<double>(list[i].m_llDamage) / static_cast<double>(total));
    if (list[i].m_PlayerID == self.globalID) ranking.m_Own = list[i];
  }
  return ranking;
}

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

// The room of a scene (35158), the player standing where it is born on the
// first map.
std::pair<uint16_t, nettest::Bytes> Room(const nettest::SGameScript& script, SCENE_ID scene) {
  SGS2CC_EnterRoom room;
  room.m_RoomKind = 1;
  room.m_SceneID = scene;
  room.m_BirthX = script.birthX;
  room.m_BirthY = script.birthY;
  return {NMSG_GS_C_SCENE_EnterRoom, ServerPayload(room)};
}

// The refusal of a go below the activity's level (35712).
std::pair<uint16_t, nettest::Bytes> LevelRefusal(int level) {
  SGS2CC_SystemMsg notice;
  notice.m_strText = UTF8ToGB18030("等级达到" + std::to_string(level) + "级才能挑战世界首领");
  notice.m_NoticeKind = kRefusalNotice;
  return {NMSG_GS_C_COMMON_SystemMsg, ServerPayload(notice)};
}

// The leading list (37231) and the player's own line (37233) as they stand.
Messages DamageLines(const nettest::SGameScript& script, SSampleBossFight& fight) {
  const SBossRanking ranking = Ranking(script.character, fight.m_Dealt[script.character.globalID]);
  PlayerHitBossFrontList front;
  front.m_List = ranking.m_List;
  return {{NMSG_GS_C_BOSS_HitBossFrontList, ServerPayload(front)},
          {NMSG_GS_C_BOSS_SelfHitBossInfo, ServerPayload(ranking.m_Own)}};
}

template <class T>
bool ReadBossRequest(T& record, const nettest::SClientMsg& msg) {
  return ReadFromSerializeBufferEx(record, msg.payload.data(), msg.payload.size(), "boss", __FILE__, __LINE__);
}

}  // namespace

SampleBossFight AddSampleBoss(nettest::SGameScript& script) {
  script.bossWait = sample::kSampleBossWait;
  SRefreshNewActivitySync running;
  running.m_Activities[sample::kSampleBossActivity] = 0;
  script.sceneMessages.emplace_back(NMSG_GS_C_ACTIVITY_NewActivitySync, ServerPayload(running));
  auto fight = std::make_shared<SSampleBossFight>();
  script.replies[NMSG_C_GS_BOSS_Enter] = [fight](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    SSimpleComMsg go;
    if (!ReadBossRequest(go, msg) || go.m_ULongList.size() != 1 || go.m_ULongList[0] != sample::kSampleBossActivity) {
      return Messages();
    }
    // The character below the activity's level stays, told why.
    const int level = sample::kBossLevels[sample::kSampleBossActivity - 1];
    if (SampleShownLevel(current) < level) return Messages{LevelRefusal(level)};
    fight->m_Inside.insert(current.character.globalID);
    return Messages{Room(current, sample::kSampleBossScene)};
  };
  // The boss's scene built: its rule and the damage so far.
  script.replies[NMSG_C_GS_SCENE_EnterRoomReturn] = [fight](nettest::SGameScript& current,
                                                             const nettest::SClientMsg& msg) {
    SCC2GS_EnterRoomReturn entered;
    if (fight->m_Inside.count(current.character.globalID) == 0 || !ReadBossRequest(entered, msg) ||
        !(entered.m_SceneID == sample::kSampleBossScene)) {
      return Messages();
    }
    S_GS_C_DynamicSceneShowRule rule;
    rule.m_RuleKind = kBossSceneRule;
    Messages answer{{NMSG_GS_C_SCENE_DynamicSceneShowRule, ServerPayload(rule)}};
    for (auto& line : DamageLines(current, *fight)) answer.push_back(std::move(line));
    return answer;
  };
  // Out of the boss's scene: back to the first map.
  script.replies[NMSG_C_GS_SCENE_LeaveCopy] = [fight](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    // Only a player in it reads its leave: a given-up mission sends 30935 too.
    SSceneCopyRequest leave;
    if (fight->m_Inside.count(current.character.globalID) == 0 || !ReadBossRequest(leave, msg) ||
        leave.m_MapID != sample::kSampleBossScene.m_MapID) {
      return Messages();
    }
    fight->m_Inside.erase(current.character.globalID);
    // The boss's rule ends with its scene.
    S_GS_C_DynamicSceneShowRule none;
    none.m_RuleKind = kNoSceneRule;
    return Messages{{NMSG_GS_C_SCENE_DynamicSceneShowRule, ServerPayload(none)},
                    Room(current, SCENE_ID(static_cast<uint16_t>(current.firstMap), 0))};
  };
  script.replies[NMSG_C_GS_BOSS_AskRanking] = [fight](nettest::SGameScript& current, const nettest::SClientMsg&) {
    const SBossRanking ranking = Ranking(current.character, fight->m_Dealt[current.character.globalID]);
    SHitBossSortInfo sort;
    sort.m_Sort.m_List = ranking.m_List;
    sort.m_Self = ranking.m_Own;
    return Messages{{NMSG_GS_C_BOSS_HitBossSortInfo, ServerPayload(sort)}};
  };
  return fight;
}

void AddSampleBossDamage(nettest::SGameScript& script, const SampleBossFight& fight) {
  const auto damage = script.replies.find(NMSG_C_GS_SYNC_Damage);
  if (damage == script.replies.end()) return;
  damage->second = [answer = damage->second, fight](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    Messages replies = answer(current, msg);
    SNewSync_Damage report;
    if (fight->m_Inside.count(current.character.globalID) == 0 || !ReadBossRequest(report, msg) ||
        report.m_TargetID == kSampleSelfObject || report.m_HPChange >= 0) {
      return replies;
    }
    fight->m_Dealt[current.character.globalID] -= report.m_HPChange;
    for (auto& line : DamageLines(current, *fight)) replies.push_back(std::move(line));
    return replies;
  };
}
