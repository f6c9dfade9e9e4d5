/*
 * Checks what buffers do to HP, bullets, map position and unit state, both while they tick and
 * when they are removed. Most tests put a buffer on a unit, advance that unit with UpdateBuffers
 * and read the result; two call the engine's buffer function directly and check its return value
 * too. Attacker, target and engine belong to the stage, so the tests that loop over cases set HP,
 * flags, buffers or bullets back between one case and the next.
 */
#include "game/combat/tests/BufferStage.h"
#include "game/battle/playback/CSmBattleBloodTip.h"
#include "game/scene/CSmScene.h"

#include <gtest/gtest.h>

#include <vector>

using namespace buffertest;

class BufferTickTest : public BufferStage {
 protected:
  // Frames of 0.6 s until the unit's buffer list is empty: the HP after each.
  std::vector<int> RunOut(CSmBattleUnit* unit) {
    std::vector<int> hp;
    int last = unit->GetHP();
    // Twenty frames are 12 s of buffer time. A buffer that never ends stops the loop there instead
    // of hanging the test.
    for (int frame = 0; frame < 20 && !unit->GetBufferList().empty(); ++frame) {
      unit->UpdateBuffers(0.6f);
      // A frame without a tick adds no entry, so the list holds HP changes, not frames. The HP on
      // entry isn't in it: after the poison's 950 it starts with 900.
      if (unit->GetHP() != last) hp.push_back(last = unit->GetHP());
    }
    return hp;
  }
};

// Applied, the poison takes 50 at once, then at each of its three ticks,
// showing no number for any of them.
TEST_F(BufferTickTest, HpOverTimeTicksThreeTimesOnItsOwnerThenGoes) {
  ASSERT_EQ(Add(m_pTarget, kPoison), 1);
  EXPECT_EQ(m_pTarget->GetHP(), 950);
  EXPECT_EQ(RunOut(m_pTarget), (std::vector<int>{900, 850, 800}));
  EXPECT_FALSE(m_pTarget->HasBuffer(kPoison));
  const CSmBattleBloodTip& tip = *m_pMapScene->GetBattleBloodTip();
  for (auto pool : {CSmBattleBloodTip::kSelfPool, CSmBattleBloodTip::kFirstStylePool,
                    CSmBattleBloodTip::kSecondStylePool}) {
    EXPECT_TRUE(tip.GetLabelPool(pool).empty()) << pool;
  }
  EXPECT_TRUE(tip.GetCritPool().empty());
  EXPECT_TRUE(tip.GetDodgePool().empty());
}

TEST_F(BufferTickTest, ATickIsRefusedByTheOwnersImmunitiesOfItsTime) {
  struct Case {
    int flag;
    int id;
    bool ticks;
  };
  // Each flag meets a heal and a poison: 35 stops both, 41 the heal alone, 42 and 51 the poison
  // alone.
  const Case cases[] = {{35, kHeal, false}, {35, kPoison, false}, {41, kHeal, false}, {41, kPoison, true},
                        {42, kPoison, false}, {42, kHeal, true},  {51, kPoison, false}, {51, kHeal, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.flag) + " " + std::to_string(c.id));
    // At 500 a heal has room to raise HP, so one that works can't pass for a refused one.
    m_pTarget->SetHp(500);
    ASSERT_EQ(Add(m_pTarget, c.id), 1);
    // Applying may change HP already, and the flag is set only after it. What differs from this
    // value is the tick's work alone.
    const int applied = m_pTarget->GetHP();
    m_pTarget->SetAttachStateFlag(c.flag);
    m_pTarget->UpdateBuffers(1.1f);
    EXPECT_EQ(m_pTarget->GetHP() != applied, c.ticks);
    m_pTarget->DelAttachStateFlag(c.flag);
    m_pTarget->RemoveAllBuffers();
  }
}

// A tick of a caster that has left the map still works on its owner.
TEST_F(BufferTickTest, ATickWhoseCasterLeftTheMapStillHurtsItsOwner) {
  ASSERT_EQ(Add(m_pTarget, kPoison), 1);
  m_pAttacker->removeFromParentAndCleanup(true);
  m_pAttacker = nullptr;
  // One tick: 950 after the application, less 50, gives the 900 below.
  m_pTarget->UpdateBuffers(1.1f);
  EXPECT_EQ(m_pTarget->GetHP(), 900);
}

// 60 at level 1: (int)(100 × 50 %) + 10; 90 at level 3: (int)(100 × 70 %) + 20.
TEST_F(BufferTickTest, AnAuraHurtsTheEnemiesAroundItsOwnerByItsLevel) {
  for (const auto& [level, loss] : {std::pair{1, 60}, std::pair{3, 90}}) {
    SCOPED_TRACE(level);
    m_pTarget->SetHp(1000);
    SBattleUnitBuffer_SwordSoul aura = Buffer(kAura, static_cast<uint8_t>(level));
    // This is the 100 that the level's percentage is taken of.
    aura.m_StoredValue = 100;
    ASSERT_EQ(Engine().AddBuffer(m_pAttacker, aura, 0), 1);
    m_pAttacker->UpdateBuffers(1.1f);
    EXPECT_EQ(m_pTarget->GetHP(), 1000 - loss);
    EXPECT_EQ(m_pAttacker->GetHP(), 1000);
    m_pAttacker->RemoveAllBuffers();
  }
}

TEST_F(BufferTickTest, AreaBulletsFlyOnceOrHitEachTargetAroundTheOwner) {
  // With a second monster there are two targets, which tells a bullet for each target (2) from a
  // single flying one (1).
  Fighter(3, PERSON_TYPE_MONSTER, 3.5f, 2);
  for (const auto& [id, bullets] : {std::pair{kGroundBullets, 2u}, std::pair{kFlyingBullets, 1u}}) {
    SCOPED_TRACE(id);
    ASSERT_EQ(Add(m_pAttacker, id), 1);
    m_pAttacker->UpdateBuffers(1.1f);
    EXPECT_EQ(Bullets().size(), bullets);
    m_pAttacker->RemoveAllBuffers();
    GetSkillBulletMng().ClearSkillBullets(Scene());
  }
}

TEST_F(BufferTickTest, AreaBulletsAreNotMadeByAFallenStunnedOrDeadOwner) {
  const auto fallen = [](CSmBattleUnit* u) { u->SetRoleBigState(BIG_STATE_KNOCKED); };
  const auto stunned = [](CSmBattleUnit* u) { u->SetAttachStateFlag(3); };
  const auto dead = [](CSmBattleUnit* u) { u->SetRoleBigState(BIG_STATE_DEAD); };
  // The unary plus turns each lambda into a plain function pointer; without it the three have
  // different types and can't share one list.
  for (void (*state)(CSmBattleUnit*) : {+fallen, +stunned, +dead}) {
    // Undoes the case before, so the -1 can come only from the state set next.
    m_pAttacker->SetRoleBigState(BIG_STATE_NORMAL);
    m_pAttacker->DelAttachStateFlag(3);
    state(m_pAttacker);
    EXPECT_EQ(Engine().BufferFunc_AreaBullets(m_pAttacker, Buffer(kGroundBullets)), -1);
    EXPECT_TRUE(Bullets().empty());
  }
}

// The pull drags its targets by the owner's last position-control step and
// stands them; it makes no bullet.
TEST_F(BufferTickTest, APullDragsItsTargetsByTheOwnersLastStep) {
  m_pAttacker->SetPosControlStep(gx::GxPoint(0.5f, 0.25f));
  // Starts from another state than the expected one, so the check for normal proves that the pull
  // stands its target.
  m_pTarget->SetRoleBigState(BIG_STATE_FIGHT);
  EXPECT_EQ(Engine().BufferFunc_Pull(m_pAttacker, Buffer(kPull)), 1);
  EXPECT_FLOAT_EQ(m_pTarget->GetMapPos().x, 3.5f);
  EXPECT_FLOAT_EQ(m_pTarget->GetMapPos().y, 2);
  EXPECT_EQ(m_pTarget->GetRoleBigState(), BIG_STATE_NORMAL);
  EXPECT_TRUE(Bullets().empty());
}

// A burst at removal: a bullet at each target; a dead owner makes none and
// stays dead.
TEST_F(BufferTickTest, ABurstAtRemovalMakesBulletsUnlessItsOwnerIsDead) {
  ASSERT_EQ(Add(m_pAttacker, kPull), 1);
  m_pAttacker->SetRoleBigState(BIG_STATE_FIGHT);
  m_pAttacker->RemoveBufferByID(kPull, 0);
  ASSERT_EQ(Bullets().size(), 1u);
  EXPECT_EQ(Bullets().front().m_TargetID, 2u);
  EXPECT_EQ(m_pAttacker->GetRoleBigState(), BIG_STATE_NORMAL);
  GetSkillBulletMng().ClearSkillBullets(Scene());
  ASSERT_EQ(Add(m_pAttacker, kPull), 1);
  // The owner dies with the buffer still on it, so the removal itself meets a dead unit and must
  // not set it back to normal as it did above.
  m_pAttacker->SetRoleBigState(BIG_STATE_DEAD);
  m_pAttacker->RemoveBufferByID(kPull, 0);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_TRUE(m_pAttacker->IsInDeathState());
}
