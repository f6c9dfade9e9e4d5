// The sample game server's world boss: the go takes the player into the
// boss's scene, whose build brings its rule and damage lists; its leave
// takes the player back to the first map.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/TextConvert.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/HyperlinkRecords.h"
#include "game/protocol/SceneCopyRecords.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/protocol/WorldBossRecords.h"
#include "tools/sample/servers/SampleGameBoss.h"
#include "tools/sample/tree/SampleTables.h"
#include "tools/sample/tests/SampleReplies.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

// Calls the boss's reply handlers directly on a script, with no connection. The script and its
// handlers last for one test, so where the player stands carries over from one request to the next
// within it.
class SampleGameBoss : public testing::Test {
 protected:
  void SetUp() override {
    m_Script.firstMap = sample::kFirstMap;
    // The tests that do not set a level go to the boss with this one.
    m_Script.character.level = sample::kBossLevels[0];
    AddSampleBoss(m_Script);
  }
  template <class T>
  Messages Ask(uint16_t id, T record) {
    // An id without a registered handler makes at() throw, which fails the test; a handler that
    // refuses the request returns an empty list instead.
    return m_Script.replies.at(id)(m_Script, ClientRequest(id, record));
  }
  Messages Go(uint32_t activity) {
    SSimpleComMsg go;
    go.m_ULongList.push_back(activity);
    return Ask(NMSG_C_GS_BOSS_Enter, go);
  }
  // Plays the client's report that it has built the scene; the handler answers according to where
  // the last go or leave put the player.
  Messages Built(SCENE_ID scene) {
    SCC2GS_EnterRoomReturn entered;
    entered.m_SceneID = scene;
    return Ask(NMSG_C_GS_SCENE_EnterRoomReturn, entered);
  }
  Messages Leave(uint16_t map) {
    SSceneCopyRequest leave;
    leave.m_MapID = map;
    return Ask(NMSG_C_GS_SCENE_LeaveCopy, leave);
  }
  // Expects the answer to be a single room entry and gives its scene. Anything else gives a
  // default SCENE_ID, so that no payload is read as the wrong record.
  static SCENE_ID RoomOf(const Messages& answer) {
    EXPECT_EQ(answer.size(), 1u);
    if (answer.size() != 1 || answer[0].first != NMSG_GS_C_SCENE_EnterRoom) return SCENE_ID();
    return ReadPayload<SGS2CC_EnterRoom>(answer[0].second).m_SceneID;
  }

  nettest::SGameScript m_Script;
};

// A character below the level the boss list marks stays where it is, told
// why in a notice; one of that level goes in.
TEST_F(SampleGameBoss, TheGoRefusesACharacterBelowTheActivitysLevelWithItsReason) {
  // Activities are numbered from 1 and the levels are indexed from 0, hence the minus one.
  const int level = sample::kBossLevels[sample::kSampleBossActivity - 1];
  // Set after the handlers were added: they take the script with each request, so the new level
  // counts at once. One level below the mark and the mark itself test both sides of the limit.
  m_Script.character.level = static_cast<uint16_t>(level - 1);
  const Messages refused = Go(sample::kSampleBossActivity);
  ASSERT_EQ(refused.size(), 1u);
  ASSERT_EQ(refused[0].first, NMSG_GS_C_COMMON_SystemMsg);
  const auto notice = ReadPayload<SGS2CC_SystemMsg>(refused[0].second);
  EXPECT_EQ(GB18030ToUTF8(notice.m_strText), "等级达到" + std::to_string(level) + "级才能挑战世界首领");
  EXPECT_NE(notice.m_NoticeKind, 0) << "a kind the main screen shows in its middle";
  EXPECT_TRUE(Built(sample::kSampleBossScene).empty()) << "not gone to the boss";
  m_Script.character.level = static_cast<uint16_t>(level);
  EXPECT_EQ(RoomOf(Go(sample::kSampleBossActivity)), sample::kSampleBossScene);
}

// Follows the order a client goes through: a build report means nothing until a go was accepted,
// and then only the report for the boss's scene is answered.
TEST_F(SampleGameBoss, TheGoEntersTheBossSceneWhoseBuildBringsItsRuleAndLists) {
  EXPECT_TRUE(Go(7).empty()) << "no such activity runs";
  EXPECT_TRUE(Built(sample::kSampleBossScene).empty()) << "not gone to the boss";
  const SCENE_ID scene = RoomOf(Go(sample::kSampleBossActivity));
  EXPECT_EQ(scene, sample::kSampleBossScene);
  EXPECT_TRUE(scene.IsEctype()) << "an instance of its own";
  EXPECT_NE(scene.m_MapID, sample::kFirstMap);
  // A report for another scene brings nothing and does not use up the go, as the next report
  // shows.
  EXPECT_TRUE(Built(SCENE_ID(sample::kFirstMap, 0)).empty());
  const Messages built = Built(sample::kSampleBossScene);
  // The rule comes first, then the front list with its four entries, then the character's own
  // damage.
  ASSERT_EQ(built.size(), 3u);
  EXPECT_EQ(built[0].first, NMSG_GS_C_SCENE_DynamicSceneShowRule);
  EXPECT_EQ(ReadPayload<S_GS_C_DynamicSceneShowRule>(built[0].second).m_RuleKind, 4);
  EXPECT_EQ(built[1].first, NMSG_GS_C_BOSS_HitBossFrontList);
  EXPECT_EQ(ReadPayload<PlayerHitBossFrontList>(built[1].second).m_List.size(), 4u);
  EXPECT_EQ(built[2].first, NMSG_GS_C_BOSS_SelfHitBossInfo);
  EXPECT_EQ(ReadPayload<PlayerHitBossInfo>(built[2].second).m_PlayerID, m_Script.character.globalID);
}

// The leave ends the boss's rule (kind 0) before the first map's room.
TEST_F(SampleGameBoss, TheLeaveEndsTheRuleAndTakesThePlayerToTheFirstMap) {
  EXPECT_TRUE(Leave(sample::kSampleBossScene.m_MapID).empty()) << "not in the boss's scene";
  Go(sample::kSampleBossActivity);
  // A leave must name the map the player is in. This one leaves the player with the boss, so the
  // next one still works.
  EXPECT_TRUE(Leave(sample::kFirstMap).empty()) << "another map's leave";
  Messages left = Leave(sample::kSampleBossScene.m_MapID);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].first, NMSG_GS_C_SCENE_DynamicSceneShowRule);
  EXPECT_EQ(ReadPayload<S_GS_C_DynamicSceneShowRule>(left[0].second).m_RuleKind, 0);
  // The rule's end was checked above; removing it leaves the single room entry that RoomOf
  // expects.
  left.erase(left.begin());
  EXPECT_EQ(RoomOf(left), SCENE_ID(sample::kFirstMap, 0));
  // The leave cleared the player's place, so both a late build report and a second leave go
  // unanswered.
  EXPECT_TRUE(Built(sample::kSampleBossScene).empty()) << "out of it, no rule comes";
  EXPECT_TRUE(Leave(sample::kSampleBossScene.m_MapID).empty()) << "left once";
}

}  // namespace
