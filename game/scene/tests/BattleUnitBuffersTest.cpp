/*
 * Checks how a battle unit keeps its buffers: adding by id, ticking and expiring in UpdateBuffers,
 * and removal by id, category, event or all at once. The tests compare the buffer list with what a
 * buffer brings along, namely attach-state flags, looping effects and the action played. Calls
 * returns the recorded calls that match a word, which is how ticks, bursts and removals are
 * counted and their order checked.
 */
#include "game/data/CSkillEffectShapeTable.h"
#include "game/data/CSkillEffectTable.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/tests/BufferStage.h"

#include <algorithm>

namespace {

using BattleUnitBuffersTest = BufferStage;

}  // namespace

// Expiry is decided at the start of a frame, before time is added. The seventh frame therefore
// starts at 3.0, still ticks and ends at 3.5 with the buffer held; the eighth starts at 3.5 and
// removes it. Steps of 0.5 add up exactly in floating point, so the boundaries are not blurred.
TEST_F(BattleUnitBuffersTest, ABufferTicksEachIntervalAndExpiresAfterItsDuration) {
  CTestUnit* unit = Unit();
  unit->AddBufferByID(kTicking);
  ASSERT_EQ(unit->CountBuffer(kTicking), 1);
  // Added by id alone, a buffer counts as cast by the unit itself, at level 1.
  EXPECT_EQ(unit->GetBufferList().front().m_CasterID, unit->GetCRID());
  EXPECT_EQ(unit->GetBufferList().front().m_Level, 1);
  // Elapsed after each half-second frame: 0.5 … 3.5; ticks just above 1, 2
  // and 3 s; the frame that starts above 3 s removes it.
  std::vector<int> countAfter;
  for (int frame = 0; frame < 8; ++frame) {
    unit->UpdateBuffers(0.5f);
    countAfter.push_back(unit->CountBuffer(kTicking));
  }
  // The last number of a tick call counts the ticks from 0.
  EXPECT_EQ(Calls("tick"), (std::vector<std::string>{"tick 7001 0", "tick 7001 1", "tick 7001 2"}));
  EXPECT_EQ(countAfter, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(Calls("removed"), std::vector<std::string>{"removed 7001"});
  EXPECT_FALSE(unit->IsHaveAttachStateFlag(20));
}

// One frame of 2.5 s passes both the 1 s and the 2 s mark yet gives a single tick: missed
// intervals are not made up.
TEST_F(BattleUnitBuffersTest, ALongFrameTicksOnceAndALastingBufferStays) {
  CTestUnit* unit = Unit();
  unit->AddBufferByID(kTicking);
  unit->AddBufferByID(kLasting);
  unit->UpdateBuffers(2.5f);
  // Counted before the loop below, whose frames may tick again.
  EXPECT_EQ(Calls("tick").size(), 1u);
  for (int frame = 0; frame < 10; ++frame) unit->UpdateBuffers(1.0f);
  EXPECT_EQ(unit->CountBuffer(kLasting), 1);
  EXPECT_FALSE(unit->HasBuffer(kTicking));
}

TEST_F(BattleUnitBuffersTest, TwoBuffersOfOneTypeShareTheirFlagAndTheirEffectUntilEitherGoes) {
  // Either of the two going takes the shared flag and effect with it.
  for (const uint32_t first : {static_cast<uint32_t>(kTicking), static_cast<uint32_t>(kLasting)}) {
    SCOPED_TRACE(first);
    // A fresh unit for each pass, so that flags and effects left by the first order of removal
    // cannot colour the second.
    CTestUnit* unit = Unit();
    unit->AddBufferByID(kTicking);
    unit->AddBufferByID(kLasting);
    EXPECT_TRUE(unit->IsHaveAttachStateFlag(20));
    ASSERT_EQ(unit->GetBufferEffects().size(), 1u);  // effect 801 shown once
    CAtEffectPlayer* aura = unit->GetBufferEffects().at(801);
    EXPECT_EQ(Effects(unit).size(), 1u);
    // The effect hangs at the head height the attack player reports, not at the figure's origin.
    EXPECT_FLOAT_EQ(aura->getPositionY(), unit->GetAtAttackPlayer()->GetHeadPosition().y);
    EXPECT_EQ(unit->GetCurActType(), OBJ_ACTION_WIN);  // the second display's action
    // A stopped looping effect is started again by the frame step.
    aura->Stop();
    unit->UpdateBuffers(0.1f);
    EXPECT_TRUE(aura->IsPlay());

    unit->RemoveBufferByID(first, 1);
    EXPECT_EQ(unit->GetBufferList().size(), 1u);
    EXPECT_FALSE(unit->IsHaveAttachStateFlag(20));
    EXPECT_TRUE(unit->GetBufferEffects().empty());
    EXPECT_TRUE(Effects(unit).empty());
    // The other goes without anything left to take off.
    unit->RemoveAllBuffers();
    EXPECT_TRUE(unit->GetBufferList().empty());
    EXPECT_FALSE(unit->IsHaveAttachStateFlag(20));
  }
}

// A count of zero or less removes all buffers of the id, and a count above the number held removes
// what there is. With three held, 2 leaves one and 1 leaves two.
TEST_F(BattleUnitBuffersTest, RemovalByIdTakesFromTheFront) {
  const struct {
    int count, left;
  } cases[] = {{0, 0}, {-3, 0}, {2, 1}, {5, 0}, {1, 2}};
  for (const auto& c : cases) {
    CTestUnit* unit = Unit();
    for (int i = 0; i < 3; ++i) unit->AddBufferByID(kLasting);
    // New buffers join at the back, so this marks the youngest. After a removal of two, finding 42
    // on the survivor proves that the older ones went first.
    unit->GetBufferList().back().m_SkillID = 42;  // marks the last
    unit->RemoveBufferByID(kLasting, c.count);
    EXPECT_EQ(unit->CountBuffer(kLasting), c.left) << c.count;
    if (c.left == 1) EXPECT_EQ(unit->GetBufferList().front().m_SkillID, 42u);
    unit->RemoveBufferByID(9999, 0);  // no such buffer: nothing
    EXPECT_EQ(unit->CountBuffer(kLasting), c.left);
  }
}

TEST_F(BattleUnitBuffersTest, RecordsThatCannotBeAddedChangeNothing) {
  CTestUnit* unit = Unit();
  for (uint32_t id : {UINT32_MAX, 7999u, static_cast<uint32_t>(kNoDisplay)}) unit->AddBufferByID(id);
  EXPECT_TRUE(unit->GetBufferList().empty());
  // A second rooting buffer is refused while the first holds.
  unit->ChangeAction(OBJ_ACTION_RUN, true);
  // The unit runs and has a skill queued beforehand, so that the idle action and the empty queue
  // below can be put down to the rooting buffer.
  unit->GetQueuedSkills()[5] = 0;
  unit->AddBufferByID(kRoot);
  EXPECT_TRUE(unit->IsHaveAttachStateFlag(3));
  EXPECT_EQ(unit->GetCurActType(), OBJ_ACTION_IDLE);
  EXPECT_TRUE(unit->GetQueuedSkills().empty());
  unit->AddBufferByID(kRoot);
  EXPECT_EQ(unit->CountBuffer(kRoot), 1);
  // Count 0 takes every copy, so the flag could not outlive a second one added by mistake.
  unit->RemoveBufferByID(kRoot, 0);
  EXPECT_FALSE(unit->IsHaveAttachStateFlag(3));
}

TEST_F(BattleUnitBuffersTest, EventsCategoriesAndTheBurst) {
  CTestUnit* unit = Unit();
  unit->AddBufferByID(kOnEvent);
  unit->AddBufferByID(kLasting);
  unit->AddBufferByID(kBurst);
  SBattleUnitBuffer_SwordSoul bare;  // without an effect row
  bare.m_BufferID = 12;
  // Pushed straight into the list, bypassing AddBufferByID. The event removal takes this buffer
  // too, though it has no effect row.
  unit->GetBufferList().push_back(bare);
  EXPECT_TRUE(unit->IsHaveAttachStateFlag(28));
  EXPECT_TRUE(unit->IsHaveAttachStateFlag(48));
  unit->RemoveBuffersOnEvent();
  EXPECT_FALSE(unit->HasBuffer(12));
  EXPECT_FALSE(unit->HasBuffer(kOnEvent));
  EXPECT_FALSE(unit->IsHaveAttachStateFlag(28));
  // The lasting and the burst buffer do not react to the event and remain.
  EXPECT_EQ(unit->GetBufferList().size(), 2u);
  unit->RemoveBufferByType(5, 0);  // the burst buffer's category
  EXPECT_EQ(Calls("burst"), std::vector<std::string>{"burst 7006"});
  EXPECT_FALSE(unit->IsHaveAttachStateFlag(48));
  unit->RemoveAllBuffers();
  EXPECT_TRUE(unit->GetBufferList().empty());
  EXPECT_FALSE(unit->IsHaveAttachStateFlag(20));
  // Order of removal: 7005 by the event, 7006 by its category, 7002 with the rest. The bare buffer
  // 12 went without a removal call.
  EXPECT_EQ(Calls("removed"), (std::vector<std::string>{"removed 7005", "removed 7006", "removed 7002"}));
}

// -1 stands for no flag, because 0 is a real one (type 108). The mapping is no fixed offset: 125
// gives 17 and 127 gives 28, while 126 between them has none. SRoleAttachStateFlagInfo ignores -1,
// and the largest flag here, 57, fits its 64.
TEST_F(BattleUnitBuffersTest, EffectTypesSetTheirFlags) {
  const struct {
    int type, flag;
  } cases[] = {{103, 24}, {106, 27}, {108, 0},   {110, 2},   {111, 3},   {112, 4},   {125, 17},  {126, -1},
               {127, 28}, {130, 29}, {131, 23},  {132, 18},  {133, -1},  {134, 30},  {136, 31},  {137, 33},
               {139, 19}, {142, 22}, {143, 34},  {146, 37},  {151, 43},  {152, 39},  {155, 42},  {156, 44},
               {157, 45}, {159, 46}, {160, 47},  {165, 48},  {168, 51},  {172, 52},  {175, 55},  {176, 56},
               {177, 57}, {200, -1}, {0, -1},    {-1, -1},   {107, -1},  {158, -1},  {178, -1}};
  for (const auto& c : cases) EXPECT_EQ(CSmBattleUnit::AttachFlagOfBufferType(c.type), c.flag) << c.type;
}

TEST_F(BattleUnitBuffersTest, CleanupTakesTheBufferEffectsOff) {
  CTestUnit* unit = Unit();
  unit->AddBufferByID(kLasting);
  ASSERT_EQ(Effects(unit).size(), 1u);
  // The extra reference keeps the unit alive once its parent lets go, so its effect map can still
  // be read.
  unit->retain();
  unit->removeFromParentAndCleanup(true);
  EXPECT_TRUE(unit->GetBufferEffects().empty());
  unit->release();
}

// The unit holds a buffer from the start, which separates the two outcomes: a record without a
// battle-unit part returns -1 and keeps it, an NPC record returns 0 and clears list, flag and
// effect.
TEST_F(BattleUnitBuffersTest, TheServersRecordStartsTheUnitWithoutBuffers) {
  CTestUnit* unit = Unit();
  unit->AddBufferByID(kLasting);
  SGS2CC_GSActiveObj plain;  // no battle-unit part: nothing changes
  EXPECT_EQ(unit->InitFromActiveObj(plain), -1);
  EXPECT_TRUE(unit->HasBuffer(kLasting));
  SGS2CC_GSActiveObj npc;
  npc.NewCreateInfo(eObjKind_Npc);
  EXPECT_EQ(unit->InitFromActiveObj(npc), 0);
  EXPECT_TRUE(unit->GetBufferList().empty());
  EXPECT_FALSE(unit->IsHaveAttachStateFlag(20));
  EXPECT_TRUE(Effects(unit).empty());
  EXPECT_EQ(unit->GetRoleBigState(), BIG_STATE_NORMAL);  // the record's state value 0 is no state
}
