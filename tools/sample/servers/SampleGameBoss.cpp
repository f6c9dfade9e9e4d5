#include "tools/sample/servers/SampleGameBoss.h"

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

// The four leading hitters, the player (the character that plays) third.
std::vector<PlayerHitBossInfo> Leaders(const nettest::SLoginCharacter& self) {
  PlayerHitBossInfo own = Hitter(3, "", 950000000LL, 12.26f, self.level, self.profession);
  own.m_PlayerID = self.globalID;
  own.m_strText1 = self.name;
  return {Hitter(1, "萧云", 3200000000LL, 41.5f, 45, 1), Hitter(2, "林夕", 1800000000LL, 23.2f, 42, 2), own,
          Hitter(4, "墨白", 400000000LL, 5.16f, 38, 1)};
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

template <class T>
bool ReadBossRequest(T& record, const nettest::SClientMsg& msg) {
  return ReadFromSerializeBufferEx(record, msg.payload.data(), msg.payload.size(), "boss", __FILE__, __LINE__);
}

}  // namespace

void AddSampleBoss(nettest::SGameScript& script) {
  script.bossWait = sample::kSampleBossWait;
  SRefreshNewActivitySync running;
  running.m_Activities[sample::kSampleBossActivity] = 0;
  script.sceneMessages.emplace_back(NMSG_GS_C_ACTIVITY_NewActivitySync, ServerPayload(running));
  // The characters (global ids) in the boss's scene.
  auto inside = std::make_shared<std::set<uint32_t>>();
  script.replies[NMSG_C_GS_BOSS_Enter] = [inside](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    SSimpleComMsg go;
    if (!ReadBossRequest(go, msg) || go.m_ULongList.size() != 1 || go.m_ULongList[0] != sample::kSampleBossActivity) {
      return Messages();
    }
    // The character below the activity's level stays, told why.
    const int level = sample::kBossLevels[sample::kSampleBossActivity - 1];
    if (SampleShownLevel(current) < level) return Messages{LevelRefusal(level)};
    inside->insert(current.character.globalID);
    return Messages{Room(current, sample::kSampleBossScene)};
  };
  // The boss's scene built: its rule and the damage so far.
  script.replies[NMSG_C_GS_SCENE_EnterRoomReturn] = [inside](nettest::SGameScript& current,
                                                             const nettest::SClientMsg& msg) {
    SCC2GS_EnterRoomReturn entered;
    if (inside->count(current.character.globalID) == 0 || !ReadBossRequest(entered, msg) ||
        !(entered.m_SceneID == sample::kSampleBossScene)) {
      return Messages();
    }
    S_GS_C_DynamicSceneShowRule rule;
    rule.m_RuleKind = kBossSceneRule;
    PlayerHitBossFrontList front;
    front.m_List = Leaders(current.character);
    return Messages{{NMSG_GS_C_SCENE_DynamicSceneShowRule, ServerPayload(rule)},
                    {NMSG_GS_C_BOSS_HitBossFrontList, ServerPayload(front)},
                    {NMSG_GS_C_BOSS_SelfHitBossInfo, ServerPayload(front.m_List[2])}};
  };
  // Out of the boss's scene: back to the first map.
  script.replies[NMSG_C_GS_SCENE_LeaveCopy] = [inside](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    // Only a player in it reads its leave: a given-up mission sends 30935 too.
    SSceneCopyRequest leave;
    if (inside->count(current.character.globalID) == 0 || !ReadBossRequest(leave, msg) ||
        leave.m_MapID != sample::kSampleBossScene.m_MapID) {
      return Messages();
    }
    inside->erase(current.character.globalID);
    // The boss's rule ends with its scene.
    S_GS_C_DynamicSceneShowRule none;
    none.m_RuleKind = kNoSceneRule;
    return Messages{{NMSG_GS_C_SCENE_DynamicSceneShowRule, ServerPayload(none)},
                    Room(current, SCENE_ID(static_cast<uint16_t>(current.firstMap), 0))};
  };
  script.replies[NMSG_C_GS_BOSS_AskRanking] = [](nettest::SGameScript& current, const nettest::SClientMsg&) {
    SHitBossSortInfo sort;
    sort.m_Sort.m_List = Leaders(current.character);
    sort.m_Self = sort.m_Sort.m_List[2];
    return Messages{{NMSG_GS_C_BOSS_HitBossSortInfo, ServerPayload(sort)}};
  };
}
