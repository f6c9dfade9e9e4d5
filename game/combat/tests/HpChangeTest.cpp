#include "game/battle/playback/CSmBattleShowTip.h"
#include "game/combat/tests/HitStage.h"
#include "game/net/GameConnection.h"
#include "game/net/tests/support/GameTestServer.h"
#include "game/net/tests/support/TaggedWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace hittest;

namespace {

constexpr uint16_t kDamageReport = 32133;
constexpr uint16_t kKillReport = 32220;

nettest::Bytes Damage(uint32_t source, uint32_t target, int32_t delta) {
  return nettest::CTagged().ULong(source).ULong(target).Int(delta).Get();
}

}  // namespace

// The reports reach a scripted game server; `Sent` waits for that many and
// then a moment more, so that a report too many shows.
class HpChangeTest : public HitStage {
 protected:
  void SetUp() override {
    HitStage::SetUp();
    ASSERT_TRUE(m_Connection.GetNet().Connect("127.0.0.1", m_Server.Port()));
    m_pTarget->SetMonsterType(4);
  }
  std::vector<std::pair<uint16_t, nettest::Bytes>> Sent(size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (m_Server.Requests().size() < count && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::vector<std::pair<uint16_t, nettest::Bytes>> sent;
    for (const nettest::SClientMsg& msg : m_Server.Requests()) sent.emplace_back(msg.id, msg.payload);
    return sent;
  }
  int Hurt(int delta, CSmBattleUnit* target, CSmBattleUnit* attacker) {
    return Engine().ChangeHP(delta, &target->GetRole(), 0, attacker ? &attacker->GetRole() : nullptr);
  }
  void BeOwnPlayer(CSmBattleUnit* unit) {
    const gx::GxPoint at = unit->GetMapPos();
    m_pMapScene->AttachSelfPlayer(unit, 0);
    unit->SetMapPos(at, false);
  }

  nettest::CGameTestServer m_Server{nettest::SGameScript{}};
  CGameConnection m_Connection;
};

// 500 damage on 120 HP: the change and the report carry -120, the result
// the 500 asked for.
TEST_F(HpChangeTest, DamageIsLimitedToTheHpInTheChangeAndTheReport) {
  BeOwnPlayer(m_pAttacker);
  m_pMapScene->EnterSyncBattleMode();
  m_pTarget->SetHp(120);
  EXPECT_EQ(Hurt(-500, m_pTarget, m_pAttacker), -500);
  EXPECT_EQ(m_pTarget->GetHP(), 0);
  EXPECT_FALSE(m_pTarget->IsInDeathState());  // the server decides deaths
  EXPECT_EQ(Sent(1), (std::vector<std::pair<uint16_t, nettest::Bytes>>{{kDamageReport, Damage(1, 2, -120)}}));
  EXPECT_EQ(m_SceneHooks.m_Hud, std::vector<std::string>{"2<1"});
}

// Out of new-sync mode the client decides the death and reports a
// monster's kill {id, monster type; x, y} outside mission 100 and dead wars.
TEST_F(HpChangeTest, ADeathOnTheClientIsReportedOutsideTheSpecialMissions) {
  const nettest::Bytes kill =
      nettest::CTagged().UChar(18).UChar(2).Float(3).Float(2).UChar(2).ULong(2).ULong(4).Get();
  struct Case {
    int mission;
    bool deadWar;
    bool reported;
  };
  const Case cases[] = {{100, false, false}, {7, true, false}, {7, false, true}};
  size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mission);
    m_SceneHooks.m_nMission = c.mission;
    m_Units.m_nMissionType = c.deadWar ? 3 : 0;
    m_pTarget->SetRoleBigState(BIG_STATE_NORMAL);
    m_pTarget->SetHp(120);
    EXPECT_EQ(Hurt(-500, m_pTarget, m_pAttacker), -500);
    EXPECT_TRUE(m_pTarget->IsInDeathState());
    sent += c.reported ? 1 : 0;
    const auto messages = Sent(sent);
    ASSERT_EQ(messages.size(), sent);
    if (c.reported) EXPECT_EQ(messages.back(), std::make_pair(kKillReport, kill));
  }
  EXPECT_EQ(m_Units.m_Mission, std::vector<std::string>(3, "wave 4294967295"));
}

// The kill counter counts the own player's kills: a monster felled, not the
// own player's fall or another player's of its side.
TEST_F(HpChangeTest, TheKillCounterCountsTheOwnPlayersFoesOnly) {
  BeOwnPlayer(m_pAttacker);
  enginetest::CUnit* monster = Fighter(4, PERSON_TYPE_MONSTER, 4, 2);
  enginetest::CUnit* friendPlayer = Fighter(5, PERSON_TYPE_PLAYER, 4, 2);
  const struct {
    const char* what;
    CSmBattleUnit* target;
    CSmBattleUnit* attacker;
    int counted;
  } cases[] = {{"a monster felled", m_pTarget, m_pAttacker, 1},
               {"the own player felled", m_pAttacker, monster, 0},
               {"a player of its side felled", friendPlayer, monster, 0}};
  CSmBattleShowTip* tip = m_pMapScene->GetBattleShowTip();
  for (const auto& c : cases) {
    const int before = tip->GetKillCount();
    c.target->SetRoleBigState(BIG_STATE_NORMAL);
    c.target->SetHp(50);
    Hurt(-500, c.target, c.attacker);
    EXPECT_EQ(tip->GetKillCount() - before, c.counted) << c.what;
  }
}

TEST_F(HpChangeTest, TheOwnPlayerHurtIsReportedOnlyByAKnownMonster) {
  BeOwnPlayer(m_pTarget);
  m_pMapScene->EnterSyncBattleMode();
  enginetest::CUnit* player = Fighter(3, PERSON_TYPE_PLAYER, 4, 2);
  Hurt(-100, m_pTarget, player);        // another player: its own client reports
  Hurt(-100, m_pTarget, nullptr);       // nobody known
  enginetest::CUnit* monster = Fighter(4, PERSON_TYPE_MONSTER, 4, 2);
  Hurt(-100, m_pTarget, monster);
  Hurt(-100, m_pAttacker, monster);     // not the own player
  EXPECT_EQ(Sent(1), (std::vector<std::pair<uint16_t, nettest::Bytes>>{{kDamageReport, Damage(4, 2, -100)}}));
  EXPECT_EQ(m_pTarget->GetHP(), 700);
}

TEST_F(HpChangeTest, AnImmuneUnitTakesNoChange) {
  m_pTarget->SetAttachStateFlag(35);
  EXPECT_EQ(Hurt(-500, m_pTarget, m_pAttacker), 0);
  EXPECT_EQ(m_pTarget->GetHP(), 1000);
  EXPECT_EQ(Engine().ChangeHP(-5, nullptr, 0, nullptr), 0);
}

// Life steal of 20 % on 300 damage heals 60; the own player's heal is
// reported as a change of its own.
TEST_F(HpChangeTest, LifeStealHealsTheAttacker) {
  BeOwnPlayer(m_pAttacker);
  m_pMapScene->EnterSyncBattleMode();
  Carry(m_pAttacker, kLifeSteal);
  m_pAttacker->SetHp(500);
  Hurt(-300, m_pTarget, m_pAttacker);
  EXPECT_EQ(m_pAttacker->GetHP(), 560);
  EXPECT_EQ(m_pTarget->GetHP(), 700);
  EXPECT_EQ(Sent(2), (std::vector<std::pair<uint16_t, nettest::Bytes>>{{kDamageReport, Damage(1, 2, -300)},
                                                                        {kDamageReport, Damage(1, 1, 60)}}));
}

// Reflection of 50 % sends half the change back, as much as it is, however
// little HP the attacker has left, and reports it also when it is 0;
// without attacker data nothing is reflected.
TEST_F(HpChangeTest, ReflectionHurtsTheAttacker) {
  BeOwnPlayer(m_pTarget);
  m_pMapScene->EnterSyncBattleMode();
  Carry(m_pTarget, kReflect);
  enginetest::CUnit* monster = Fighter(4, PERSON_TYPE_MONSTER, 4, 2);
  monster->SetHp(30);
  Hurt(-100, m_pTarget, monster);
  EXPECT_EQ(monster->GetHP(), 0);
  Hurt(0, m_pTarget, monster);
  Hurt(-100, m_pTarget, nullptr);
  EXPECT_EQ(m_pTarget->GetHP(), 800);
  EXPECT_EQ(Sent(3), (std::vector<std::pair<uint16_t, nettest::Bytes>>{{kDamageReport, Damage(4, 2, -100)},
                                                                        {kDamageReport, Damage(2, 4, -50)},
                                                                        {kDamageReport, Damage(2, 4, 0)}}));
}

// A bullet of the own player in new-sync mode: the damage goes out once.
TEST_F(HpChangeTest, ALandingBulletReportsItsDamage) {
  BeOwnPlayer(m_pAttacker);
  m_pMapScene->EnterSyncBattleMode();
  Land(kHurtSkill, m_pAttacker, m_pTarget);
  EXPECT_EQ(m_pTarget->GetHP(), 900);
  EXPECT_EQ(Sent(1), (std::vector<std::pair<uint16_t, nettest::Bytes>>{{kDamageReport, Damage(1, 2, -100)}}));
}
