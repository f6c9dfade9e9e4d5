#include "game/combat/tests/BufferStage.h"
#include "game/battle/playback/CSmBattleShowTip.h"
#include "game/scene/figures/CSmNpcSummon.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace buffertest;

class EffectDamageTest : public BufferStage {
 protected:
  void SetUp() override {
    BufferStage::SetUp();
    m_pAttacker->GetRole().SetAttack(300);
    m_pTarget->GetRole().SetDefence(100);
    m_pSkill = HitSkill(hittest::kHurtSkill);
    m_Para.m_pAttacker = m_pAttacker;
    m_Para.m_pTarget = m_pTarget;
    m_Para.m_pSkill = m_pSkill.get();
    m_Para.m_pLgcData = m_pSkill->GetLgcData();
    m_Para.m_pEffect = FindSkillEffectInfo(hittest::kHurt);
  }
  // The results of one application, cleared.
  SSkillLgcEffect_Out Out() {
    for (SDamageDataInfo* record : {&m_Physical, &m_Element, &m_Extra}) record->Clear();
    return SSkillLgcEffect_Out{&m_Physical, &m_Element, &m_Extra, &m_Attack};
  }

  std::unique_ptr<CGLSkillData_SwardSoul> m_pSkill;
  SSkillLgcPara m_Para;
  SDamageDataInfo m_Physical, m_Element, m_Extra;
  SAttackDataInfo m_Attack;
};

// A target hit once already in the cast takes 0: kind 1, and the hit shown
// ends with its number.
TEST_F(EffectDamageTest, NoDamageGivesKindOneAndTheHitEndsThere) {
  m_pTarget->SetAttachStateFlag(50);
  Engine().MarkHitOnce(2);
  SSkillLgcEffect_Out out = Out();
  EXPECT_EQ(Engine().EffectFunc_Damage(m_Para, out), 1);
  EXPECT_EQ(m_Physical.m_nKind, 1);
  EXPECT_EQ(m_Physical.m_nValue, 0);
  EXPECT_EQ(m_Element.m_nKind, -1);
  EXPECT_EQ(Engine().ShowSkillHit(m_Para, out, false), -1);
  EXPECT_EQ(m_pTarget->GetRoleBigState(), BIG_STATE_NORMAL);
  EXPECT_EQ(m_pTarget->GetHP(), 1000);
}

TEST_F(EffectDamageTest, PhysicalDamageIsDealtAndRecorded) {
  SSkillLgcEffect_Out out = Out();
  EXPECT_EQ(Engine().EffectFunc_Damage(m_Para, out), 1);
  EXPECT_EQ(m_Physical.m_nKind, 3);
  EXPECT_GT(m_Physical.m_nValue, 0);
  EXPECT_EQ(m_Physical.m_AttackerID, 1u);
  EXPECT_EQ(m_pTarget->GetHP(), 1000 - m_Physical.m_nValue);
}

// Every type-0 hit changes HP for its physical part and for its element
// part, 0 without a proc: the own player's normal hit counts two combo
// hits, a double strike three.
TEST_F(EffectDamageTest, EachHitChangesHpForItsPhysicalAndItsElementPart) {
  const gx::GxPoint at = m_pAttacker->GetMapPos();
  m_pMapScene->AttachSelfPlayer(m_pAttacker, 0);
  m_pAttacker->SetMapPos(at, false);
  const struct {
    const char* name;
    int proc;  // a buffer on the attacker, or -1
    size_t changes;
  } cases[] = {{"no proc", -1, 2}, {"fire proc", kFireProc, 2}, {"double strike", kDoubleProc, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_pAttacker->RemoveAllBuffers();
    if (c.proc != -1) ASSERT_EQ(Add(m_pAttacker, c.proc), 1);
    m_pTarget->SetHp(1000);
    m_SceneHooks.m_Hud.clear();
    const int combo = m_pMapScene->GetBattleShowTip()->GetComboCount();
    SSkillLgcEffect_Out out = Out();
    EXPECT_EQ(Engine().EffectFunc_Damage(m_Para, out), 1);
    EXPECT_EQ(m_SceneHooks.m_Hud, std::vector<std::string>(c.changes, "2<1"));
    EXPECT_EQ(m_pMapScene->GetBattleShowTip()->GetComboCount() - combo, static_cast<int>(c.changes));
  }
}

// A proc of kind 6 strikes twice: the number shows both.
TEST_F(EffectDamageTest, AnElementProcOfKindSixDealsThePhysicalDamageTwice) {
  ASSERT_EQ(Add(m_pAttacker, kDoubleProc), 1);
  SSkillLgcEffect_Out out = Out();
  EXPECT_EQ(Engine().EffectFunc_Damage(m_Para, out), 1);
  EXPECT_GT(m_Physical.m_nValue, 0);
  EXPECT_EQ(m_Physical.m_nValue % 2, 0);
  EXPECT_EQ(m_pTarget->GetHP(), 1000 - m_Physical.m_nValue);
  EXPECT_EQ(m_Element.m_nKind, -1);
}

// Kind 9 is fire with base 0: only its flat part, 40 + 10 × (3 - 1).
TEST_F(EffectDamageTest, AnElementProcOfKindNineDealsItsFlatFireDamage) {
  ASSERT_EQ(Add(m_pAttacker, kFireProc, 3), 1);
  SSkillLgcEffect_Out out = Out();
  EXPECT_EQ(Engine().EffectFunc_Damage(m_Para, out), 1);
  EXPECT_EQ(m_Element.m_nKind, 4);
  EXPECT_EQ(m_Element.m_nValue, 60);
  EXPECT_EQ(m_pTarget->GetHP(), 1000 - m_Physical.m_nValue - 60);
}

// Area damage by its kind, the attacker at the centre of its own area:
// the enemies around take it, the attacker only its element damage.
TEST_F(EffectDamageTest, AreaDamageByKindHurtsTheUnitsAroundAndTheAttackerOnlyByElements) {
  enginetest::CUnit* other = Fighter(3, PERSON_TYPE_MONSTER, 3.5f, 2);
  CSmRoleAttackData& role = m_pAttacker->GetRole();
  role.m_nAttackJueJi = 200;
  for (int& attack : role.m_nElemAttack) attack = 80;
  role.m_nElemAttack[CSmRoleAttackData::eFireSlot] = 90;
  role.RefreshElementAttack();
  struct Case {
    int kind;
    const char* record;  // the record it fills last
    bool selfHurt;
  };
  std::vector<Case> cases = {{6, "physical", false}, {14, "physical", false}, {15, "extra", false},
                             {16, "extra", false},   {13, "element", true}};
  for (int k = 0; k <= 5; ++k) cases.push_back({k, "element", true});
  for (int k = 7; k <= 12; ++k) cases.push_back({k, "element", true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    for (CSmBattleUnit* unit : {static_cast<CSmBattleUnit*>(m_pAttacker), static_cast<CSmBattleUnit*>(m_pTarget),
                                static_cast<CSmBattleUnit*>(other)}) {
      unit->SetHp(1000);
    }
    m_Para.m_pTarget = m_pAttacker;
    m_Para.m_pEffect = FindSkillEffectInfo(static_cast<uint32_t>(kAreaDamage + c.kind));
    SSkillLgcEffect_Out out = Out();
    EXPECT_EQ(Engine().EffectFunc_AreaDamage(m_Para, out), 1);
    EXPECT_EQ(m_Para.m_pTarget, m_pAttacker);
    EXPECT_LT(m_pTarget->GetHP(), 1000);
    EXPECT_LT(other->GetHP(), 1000);
    EXPECT_EQ(m_pAttacker->GetHP() < 1000, c.selfHurt);
    const SDamageDataInfo& record = std::string(c.record) == "physical" ? m_Physical
                                    : std::string(c.record) == "extra"  ? m_Extra
                                                                        : m_Element;
    EXPECT_TRUE(record.IsDamageDataValid());
    EXPECT_EQ(record.m_AttackerID, 1u);
  }
}

// An area of kind 7 to 12 deals the element damage of element k - 7 from the
// attacker's attack of that element, as kind k - 7 does (whose magic part
// comes on top): with fire at 90 and the others at 80, each kind's base
// shows in its amount.
TEST_F(EffectDamageTest, AreaDamageOfKindsSevenToTwelveTakesTheElementsAttack) {
  CSmRoleAttackData& role = m_pAttacker->GetRole();
  for (int& attack : role.m_nElemAttack) attack = 80;
  role.m_nElemAttack[CSmRoleAttackData::eFireSlot] = 90;
  role.RefreshElementAttack();
  const auto elementDamage = [this](int kind) {
    m_pTarget->SetHp(1000);
    m_Para.m_pEffect = FindSkillEffectInfo(static_cast<uint32_t>(kAreaDamage + kind));
    SSkillLgcEffect_Out out = Out();
    EXPECT_EQ(Engine().EffectFunc_AreaDamage(m_Para, out), 1);
    EXPECT_EQ(m_Element.m_nKind, 4) << kind;
    return m_Element.m_nValue;
  };
  for (int k = 7; k <= 12; ++k) {
    SCOPED_TRACE(k);
    const int dealt = elementDamage(k);
    EXPECT_EQ(m_Element.m_nElement, k - 7);
    EXPECT_EQ(m_pTarget->GetHP(), 1000 - dealt);
    EXPECT_EQ(dealt, elementDamage(k - 7));
  }
  EXPECT_GT(elementDamage(9), elementDamage(7));  // fire's 90 over light's 80
}

// Immune units of the area are skipped without a hit reaction.
TEST_F(EffectDamageTest, AreaUnitsImmuneByTheirFlagsAreSkipped) {
  const std::unique_ptr<CGLSkillData_SwardSoul> harmless = HitSkill(hittest::kAlternate);
  struct Case {
    int flag;
    bool harmful;
  };
  for (const Case& c : {Case{35, true}, Case{35, false}, Case{41, false}, Case{42, true}}) {
    SCOPED_TRACE(c.flag);
    m_pTarget->SetAttachStateFlag(c.flag);
    m_Para.m_pSkill = c.harmful ? m_pSkill.get() : harmless.get();
    m_Para.m_pLgcData = m_Para.m_pSkill->GetLgcData();
    m_Para.m_pEffect = FindSkillEffectInfo(static_cast<uint32_t>(kAreaDamage + 6));
    SSkillLgcEffect_Out out = Out();
    EXPECT_EQ(Engine().EffectFunc_AreaDamage(m_Para, out), 1);
    EXPECT_EQ(m_pTarget->GetHP(), 1000);
    EXPECT_EQ(m_pTarget->GetRoleBigState(), BIG_STATE_NORMAL);
    m_pTarget->DelAttachStateFlag(c.flag);
  }
}

// A summon's physical area damage uses its summoner's attack.
TEST_F(EffectDamageTest, ASummonHitsWithItsSummonersAttack) {
  CSmNpcSummon* summon = CSmNpcSummon::create();
  summon->SetPersonType(PERSON_TYPE_NPC_SUMMON);
  Placed(summon, 5, 2.5f, 2);
  summon->GetRole().SetAttack(120);
  m_pAttacker->GetRole().SetAttack(5000);
  m_Para.m_pAttacker = summon;
  m_Para.m_pEffect = FindSkillEffectInfo(static_cast<uint32_t>(kAreaDamage + 6));
  int losses[2] = {0, 0};
  for (int owner : {99, 1}) {
    summon->setOwnerPlayerID(owner);
    m_pTarget->SetHp(1000);
    SSkillLgcEffect_Out out = Out();
    ASSERT_EQ(Engine().EffectFunc_AreaDamage(m_Para, out), 1);
    losses[owner == 1] = 1000 - m_pTarget->GetHP();
  }
  EXPECT_GT(losses[0], 0);
  EXPECT_GT(losses[1], 5 * losses[0]);
}

class CounterTest : public EffectDamageTest {
 protected:
  // The attacker's hit of 100 physical (or fire) damage answered by the
  // target's counter buffer.
  int Counter(int id, bool fire = false, int fireKind = 2) {
    m_pAttacker->SetHp(1000);
    SSkillLgcEffect_Out out = Out();
    SDamageDataInfo& record = fire ? m_Element : m_Physical;
    record.m_nKind = fire ? 4 : 3;
    record.m_nValue = 100;
    record.m_nElement = fire ? fireKind : -1;
    EXPECT_EQ(Engine().EffectFunc_Counter(m_pAttacker, m_pTarget, Buffer(id, 1, 2), out), 1);
    return 1000 - m_pAttacker->GetHP();
  }
};

TEST_F(CounterTest, TheCounterAnswersByItsChanceKindAndElement) {
  EXPECT_EQ(Counter(kCounterNever), 0);
  EXPECT_EQ(Counter(kCounterAlways), 110);
  EXPECT_EQ(m_Physical.m_AttackerID, 2u);
  EXPECT_EQ(m_Physical.m_nValue, 110);
  EXPECT_EQ(m_Physical.m_SkillID, 1u);
  EXPECT_EQ(Counter(kCounterAlways, true), 0);
  EXPECT_EQ(Counter(kCounterFire, true), 100);
  EXPECT_EQ(Counter(kCounterFire, true, 3), 0);
  EXPECT_EQ(Counter(kCounterFire), 0);
}

TEST_F(CounterTest, TheCounterStopsAtAGroupBelowZeroAndOnADeadOwner) {
  EXPECT_EQ(Counter(kCounterStops), 0);
  m_pTarget->SetRoleBigState(BIG_STATE_DEAD);
  EXPECT_EQ(Counter(kCounterAlways), 0);
}
