#include "game/combat/tests/BufferStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace buffertest;

class BufferApplicationTest : public BufferStage {};

TEST_F(BufferApplicationTest, AStackLimitRefusesOneMoreBufferOfTheIdAndNoLimitTakesAny) {
  EXPECT_EQ(Add(m_pTarget, kStackTwo), 1);
  EXPECT_EQ(Add(m_pTarget, kStackTwo), 1);
  EXPECT_EQ(Add(m_pTarget, kStackTwo), -1);
  EXPECT_EQ(m_pTarget->CountBuffer(kStackTwo), 2);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Add(m_pTarget, kStackAny), 1);
  EXPECT_EQ(m_pTarget->CountBuffer(kStackAny), 5);
}

TEST_F(BufferApplicationTest, ADeadUnitTakesOnlyType135UnlessItsRowRefusesTheDead) {
  m_pTarget->SetRoleBigState(BIG_STATE_DEAD);
  EXPECT_EQ(Add(m_pTarget, kStackAny), 1);
  EXPECT_EQ(Add(m_pTarget, kAttackAdd), 1);
  EXPECT_EQ(m_pTarget->GetRole().GetAttack(), 0);
  EXPECT_EQ(Add(m_pTarget, kOnDead), 1);
  EXPECT_EQ(Add(m_pTarget, kOnDeadRefused), -1);
  ASSERT_EQ(m_pTarget->GetBufferList().size(), 1u);
  EXPECT_EQ(m_pTarget->GetBufferList().front().m_BufferID, static_cast<uint32_t>(kOnDead));
}

TEST_F(BufferApplicationTest, Type121AndARecordWithoutRowAreRefused) {
  EXPECT_EQ(Add(m_pTarget, kRefusedType), -1);
  EXPECT_EQ(Engine().AddBuffer(m_pTarget, SBattleUnitBuffer_SwordSoul(), 0), -1);
  EXPECT_EQ(Engine().AddBuffer(nullptr, Buffer(kStackAny), 0), -1);
  EXPECT_TRUE(m_pTarget->GetBufferList().empty());
}

TEST_F(BufferApplicationTest, AnAttributeBufferWithoutDurationChangesTheAttributeForGood) {
  m_pTarget->GetRole().SetAttack(100);
  EXPECT_EQ(Add(m_pTarget, kAttackForGood), 1);
  EXPECT_EQ(m_pTarget->GetRole().GetAttack(), 200);
  EXPECT_TRUE(m_pTarget->GetBufferList().empty());
  m_pTarget->RemoveAllBuffers();
  EXPECT_EQ(m_pTarget->GetRole().GetAttack(), 200);
}

TEST_F(BufferApplicationTest, AttributeBuffersTakeBackExactlyWhatTheyChanged) {
  struct Case {
    int id;
    int applied;  // attack 100 with the buffer
  };
  for (const Case& c : {Case{kAttackAdd, 200}, Case{kAttackMul, 150}, Case{kAttackZero, 0}, Case{kAttackThird, 33}}) {
    SCOPED_TRACE(c.id);
    m_pTarget->GetRole().SetAttack(100);
    ASSERT_EQ(Add(m_pTarget, c.id), 1);
    EXPECT_EQ(m_pTarget->GetRole().GetAttack(), c.applied);
    m_pTarget->RemoveBufferByID(static_cast<uint32_t>(c.id), 0);
    EXPECT_EQ(m_pTarget->GetRole().GetAttack(), 100);
  }
}

// Additive and multiplicative buffers applied and removed in any order, with
// the attribute changed by other means between, leave no drift.
TEST_F(BufferApplicationTest, InterleavedAttributeBuffersReturnTheAttributeToItsBase) {
  // "+id" applies, "-id" removes, "=n" changes the attack by n otherwise.
  const std::vector<std::vector<std::string>> orders = {
      {"+8206", "+8208", "-8206", "-8208"},
      {"+8208", "+8206", "-8208", "-8206"},
      {"+8210", "+8208", "+8206", "-8208", "-8210", "-8206"},
      {"+8209", "+8206", "-8209", "+8210", "-8206", "-8210"},
      {"+8208", "=7", "+8210", "-8208", "=-7", "-8210"},
  };
  for (const auto& order : orders) {
    SCOPED_TRACE(order.front() + " .. " + order.back());
    m_pTarget->GetRole().SetAttack(101);
    for (const std::string& step : order) {
      const int n = std::stoi(step.substr(1));
      if (step[0] == '+') ASSERT_EQ(Add(m_pTarget, n), 1);
      if (step[0] == '-') m_pTarget->RemoveBufferByID(static_cast<uint32_t>(n), 1);
      if (step[0] == '=') m_pTarget->GetRole().SetAttack(m_pTarget->GetRole().GetAttack() + n);
    }
    EXPECT_EQ(m_pTarget->GetRole().GetAttack(), 101);
    EXPECT_TRUE(m_pTarget->GetBufferList().empty());
  }
}

// A server's record enters the list without the application's work, so its
// removal has nothing to take back.
TEST_F(BufferApplicationTest, AnAttributeBufferFromTheServerTakesNothingBackAtRemoval) {
  m_pTarget->GetRole().SetAttack(100);
  SBattleUnitBuffer_SwordSoul record;
  record.m_BufferID = kAttackMul;
  m_pTarget->AddBufferToList(record, 0);
  ASSERT_TRUE(m_pTarget->HasBuffer(kAttackMul));
  m_pTarget->RemoveBufferByID(kAttackMul, 0);
  EXPECT_EQ(m_pTarget->GetRole().GetAttack(), 100);
}

// The table's buffers by id, cast by nobody: an id it lacks applies nothing.
TEST_F(BufferApplicationTest, ATableBufferByIdAppliesOnlyAKnownRow) {
  m_pTarget->GetRole().SetAttack(100);
  AddTableBuffer(m_pTarget, 99999, 1);
  AddTableBuffer(m_pTarget, -1, 1);
  EXPECT_TRUE(m_pTarget->GetBufferList().empty());
  AddTableBuffer(m_pTarget, kAttackAdd, 1);
  EXPECT_EQ(m_pTarget->GetRole().GetAttack(), 200);
  ASSERT_EQ(m_pTarget->GetBufferList().size(), 1u);
  EXPECT_EQ(m_pTarget->GetBufferList().front().m_CasterID, UINT32_MAX);
}

// Types whose values no work reads: 107 keeps the place it was applied at,
// 114 and 162 change nothing when applied or removed.
TEST_F(BufferApplicationTest, TypesWithoutWorkChangeNothing) {
  m_pTarget->GetRole().SetAttack(100);
  for (int id : {kPlace, kType114, kType162}) {
    SCOPED_TRACE(id);
    ASSERT_EQ(Add(m_pTarget, id), 1);
    m_pTarget->RemoveBufferByID(static_cast<uint32_t>(id), 0);
    EXPECT_EQ(m_pTarget->GetHP(), 1000);
    EXPECT_EQ(m_pTarget->GetRole().GetAttack(), 100);
  }
  ASSERT_EQ(Add(m_pTarget, kPlace), 1);
  EXPECT_EQ(m_pTarget->GetBufferList().front().m_FloatList, (std::vector<float>{3, 2}));
}

// A buffer of an effect row takes the row's id and the flag byte as its
// level, under the stacking rules; the value carrier (row 902110) keeps its
// two values. Neither adds anything without its unit or row.
TEST_F(BufferApplicationTest, EffectAndValueBuffersGoOnUnderTheBufferRules) {
  const SSkillEffectInfo* stackTwo = FindSkillEffectInfo(kStackTwo);
  ASSERT_NE(stackTwo, nullptr);
  EXPECT_EQ(Engine().AddEffectBuffer(m_pTarget, stackTwo, 3), 1);
  EXPECT_EQ(Engine().AddEffectBuffer(m_pTarget, stackTwo, 3), 1);
  EXPECT_EQ(Engine().AddEffectBuffer(m_pTarget, stackTwo, 3), 1);  // refused by the stack limit
  EXPECT_EQ(Engine().AddEffectBuffer(m_pTarget, nullptr, 3), -1);
  EXPECT_EQ(Engine().AddEffectBuffer(nullptr, stackTwo, 3), -1);
  ASSERT_EQ(m_pTarget->CountBuffer(kStackTwo), 2);
  const SBattleUnitBuffer_SwordSoul& first = m_pTarget->GetBufferList().front();
  EXPECT_EQ(first.m_Level, 3);
  EXPECT_EQ(first.m_CasterID, UINT32_MAX);

  EXPECT_EQ(Engine().AddValueBuffer(m_pTarget, 7, 2.5f), 1);
  const SBattleUnitBuffer_SwordSoul& carrier = m_pTarget->GetBufferList().back();
  EXPECT_EQ(carrier.m_BufferID, static_cast<uint32_t>(kValueCarrier));
  EXPECT_EQ(carrier.m_Level, 1);
  EXPECT_EQ(carrier.m_IntList, std::vector<int>{7});
  EXPECT_EQ(carrier.m_FloatList, std::vector<float>{2.5f});
  EXPECT_EQ(carrier.m_fElapsed, 2.5f);
  EXPECT_EQ(Engine().AddValueBuffer(nullptr, 7, 2.5f), 1);  // the row is there; no unit takes it
}
