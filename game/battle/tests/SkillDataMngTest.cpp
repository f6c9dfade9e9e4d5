/*
 * Exercises a character's skill manager and its single skills: learning, stages, intonation,
 * cool-downs, channelling and the wire form. The skill ids and times come from the small tables
 * that the fixture loads before each test, so the expected numbers follow from those rows. Tests
 * that need a prepared manager mostly build its bytes with ManagerBytes and read them through
 * ReadInto; Written turns the manager back into bytes for comparison. A skill that starts cooling
 * also enters its manager's cooling list, which Update then counts down.
 */
#include "game/battle/skill/CGLSkillDataMng_SwardSoul.h"

#include <gtest/gtest.h>

#include "game/battle/tests/SkillTablesFixture.h"
#include "game/data/tests/ScriptedRandom.h"
#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/RecordBytes.h"

#include <vector>

namespace {

using namespace skilltest;
using Bytes = std::vector<uint8_t>;

// A manager's wire form: its put-on slots and its records.
Bytes ManagerBytes(const std::vector<SSkillDataInfo_SwardSoul>& records, uint32_t slot0 = 0xFFFFFFFF) {
  CMemoryBuffer buffer;
  CSerializer ar;
  ar.BeginWriting(buffer, true);
  // Four 32-bit slots come first, with 0xFFFFFFFF for an empty one, then the record count. The
  // cast keeps the count at two bytes; the failed-read test relies on these being the last two
  // bytes of a manager without records.
  ar << slot0 << 0xFFFFFFFFu << 0xFFFFFFFFu << 0xFFFFFFFFu << static_cast<unsigned short>(records.size());
  for (SSkillDataInfo_SwardSoul record : records) record.Serialize(ar);
  ar.EndWriting();
  return Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
}

// Serialize reports nothing itself, so success is read off the archive afterwards.
bool ReadInto(CGLSkillDataMng_SwardSoul& mng, const Bytes& bytes) {
  CMemoryBuffer buffer(bytes.data(), bytes.size());
  CSerializer ar;
  ar.BeginReading(buffer, true);
  mng.Serialize(ar);
  return !ar.IsFailed();
}

Bytes Written(CGLSkillDataMng_SwardSoul& mng) {
  const CMemoryBuffer buffer = WriteRecord(mng);
  return Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
}

using SkillDataMngTest = SkillTablesTest;

// The result tells the cases apart: 1 for a newly learnt skill, -1 for the invalid id or one
// already known, -2 for an id without a template. The second call for kStrike must not raise level
// 3 to 7.
TEST_F(SkillDataMngTest, AddingByIdLearnsOnceAtStageOne) {
  CGLSkillDataMng_SwardSoul mng;
  EXPECT_EQ(mng.AddSkillByID(0xFFFFFFFF, 1), -1);
  EXPECT_EQ(mng.AddSkillByID(kUnknown, 1), -2);
  EXPECT_EQ(mng.AddSkillByID(kStrike, 3), 1);
  EXPECT_EQ(mng.AddSkillByID(kStrike, 7), -1);  // learnt already: unchanged
  const CGLSkillData_SwardSoul* skill = mng.GetSkillData(kStrike);
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->GetSkillLevel(), 3);
  EXPECT_EQ(skill->GetSkillDataInfo().m_Stage, 1);
  EXPECT_EQ(skill->GetOwnMng(), &mng);
  EXPECT_EQ(skill->GetLgcData(), FindSkillLgcDataInfo(kStrikeLogic));
  EXPECT_EQ(mng.GetTotalSkillDataIDMap().size(), 1u);
  EXPECT_EQ(mng.GetSkillData(kUnknown), nullptr);
}

// The template of kStrike names logic rows for stages 1 and 2 only. Any other stage tried here
// still yields a skill, but one whose logic row is null, so callers must check the row before
// using it.
TEST_F(SkillDataMngTest, TheStagePicksTheLogicRow) {
  const struct {
    uint8_t stage;
    int logic;  // -1: none
  } cases[] = {{0, -1}, {1, kStrikeLogic}, {2, kQuickLogic}, {3, -1}, {10, -1}, {11, -1}};
  for (const auto& c : cases) {
    const auto skill = CGLSkillData_SwardSoul::Create(Record(kStrike, -1, c.stage));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->GetLgcData(), c.logic < 0 ? nullptr : FindSkillLgcDataInfo(c.logic)) << int(c.stage);
  }
  // Without a template no skill is created at all, unlike a missing logic row.
  EXPECT_EQ(CGLSkillData_SwardSoul::Create(Record(kUnknown)), nullptr);
  const auto strike = CGLSkillData_SwardSoul::Create(Record(kStrike));
  EXPECT_TRUE(strike->IsHarmful());
  EXPECT_TRUE(strike->HasIntonation());
  EXPECT_TRUE(strike->IsAreaBullet());
  EXPECT_EQ(strike->IsPassivenessSkill(), 0);
  const auto quick = CGLSkillData_SwardSoul::Create(Record(kQuick));
  EXPECT_FALSE(quick->IsHarmful());
  EXPECT_NE(quick->IsPassivenessSkill(), 0);
  const auto bare = CGLSkillData_SwardSoul::Create(Record(kNoLogic));
  EXPECT_FALSE(bare->HasIntonation());
}

TEST_F(SkillDataMngTest, IntonationTimes) {
  const struct {
    float percentage, override;
    bool started;
    float left;
  } cases[] = {{0, -1, true, 1.5f},     {0.5f, -1, true, 2.25f}, {-0.5f, -1, true, 0.75f},
               {-3, -1, false, 0.0f},   {0, 0.4f, true, 0.4f},   {0.00005f, -1, true, 1.5f}};
  for (const auto& c : cases) {
    const auto skill = CGLSkillData_SwardSoul::Create(Record(kStrike));
    EXPECT_EQ(skill->StartIntonation(c.percentage, c.override), c.started) << c.percentage << " " << c.override;
    EXPECT_FLOAT_EQ(skill->GetSkillDataInfo().m_fIntonateLeft, c.left);
  }
  // Without logic row nothing intonates; a cooling skill does not start.
  EXPECT_FALSE(CGLSkillData_SwardSoul::Create(Record(kNoLogic))->StartIntonation(0, -1));
  // The cooling check comes before the override: even 5 s does not start, and the time left stays
  // at -1, not at the 0 of a refused negative time.
  const auto cooling = CGLSkillData_SwardSoul::Create(Record(kStrike, 2.0f, 1));
  EXPECT_FALSE(cooling->StartIntonation(0, 5));
  EXPECT_EQ(cooling->GetSkillDataInfo().m_fIntonateLeft, -1);
}

// Reading a record with a cool-down must put the skill on the cooling list without any
// StartCoolDown call, or Update would never count it down.
TEST_F(SkillDataMngTest, ARecordedCoolDownIsReadyOnTheFirstFrameBeyondIt) {
  CGLSkillDataMng_SwardSoul mng;
  ASSERT_TRUE(ReadInto(mng, ManagerBytes({Record(kStrike, 3.5f, 1), Record(kQuick)})));
  CGLSkillData_SwardSoul* skill = mng.GetSkillData(kStrike);
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->GetSkillDataInfo().m_State, 3);
  EXPECT_TRUE(mng.IsCoolSkill(kStrike));
  EXPECT_FALSE(mng.IsCoolSkill(kQuick));
  // Both 0.5 and 3.5 are exact in binary, so seven frames bring the time left to exactly 0. That
  // still counts as cooling; the eighth frame takes it below 0 and resets state, flag and time
  // together.
  for (int frame = 0; frame < 7; ++frame) mng.Update(0.5f);  // 3.5 s: not beyond it yet
  EXPECT_TRUE(mng.IsCoolSkill(kStrike));
  mng.Update(0.5f);
  EXPECT_FALSE(mng.IsCoolSkill(kStrike));
  EXPECT_EQ(skill->GetSkillDataInfo().m_State, 0);
  EXPECT_FALSE(skill->GetSkillDataInfo().m_Flag.IsHaveFlag(0));
  EXPECT_EQ(skill->GetSkillDataInfo().m_fCoolDownLeft, -1);
}

// A row time of -1 means the attack interval passed in, spread by one random draw over 95 to 105
// %: 0.8 × 0.95 = 0.76 for draw 0, 0.8 × 1.05 = 0.84 for the largest, and 0.8 for the middle one,
// 1 << 30.
TEST_F(SkillDataMngTest, CoolDownsByTheLogicRow) {
  const struct {
    uint32_t skill;
    int draw;
    float left;
  } cases[] = {
      {kStrike, 0, 3.5f},                // the row's time, no draw taken
      {kQuick, 0, 0.76f},                // -1: the attack interval 0.8, 5 % less
      {kQuick, 0x7FFFFFFF, 0.84f},       // ... to 5 % more
      {kQuick, 1 << 30, 0.8f},
      {kNoLogic, 0, 2.0f},               // no logic row
  };
  for (const auto& c : cases) {
    CScriptedRandom draws({c.draw});
    CGLSkillDataMng_SwardSoul mng;
    ASSERT_EQ(mng.AddSkillByID(c.skill, 1), 1);
    CGLSkillData_SwardSoul* skill = mng.GetSkillData(c.skill);
    // The skill reports itself to its owning manager, which is why IsCoolSkill holds below without
    // a call to AddCoolingSkill.
    skill->StartCoolDown(0.8f);
    EXPECT_NEAR(skill->GetSkillDataInfo().m_fCoolDownLeft, c.left, 1e-6) << c.skill << " " << c.draw;
    EXPECT_EQ(skill->GetSkillDataInfo().m_State, 3);
    EXPECT_TRUE(skill->GetSkillDataInfo().m_Flag.IsHaveFlag(0));
    EXPECT_TRUE(mng.IsCoolSkill(c.skill));
  }
}

// Update passes over a listed skill that is not cooling and leaves it listed; here only
// ClearCoolingSkills takes it off. The shared cool-down runs apart from the list: still on after
// 0.6 s, over once 1.0 s has passed.
TEST_F(SkillDataMngTest, UpdateSkipsEntriesThatAreNotCoolingAndRunsTheSharedCoolDown) {
  CGLSkillDataMng_SwardSoul mng;
  mng.AddSkillByID(kStrike, 1);
  mng.AddCoolingSkill(mng.GetSkillData(kStrike));  // ready, yet listed
  mng.StartShareCD();
  EXPECT_TRUE(mng.IsInShareCDTime());
  mng.Update(0.6f);
  EXPECT_TRUE(mng.IsCoolSkill(kStrike));
  EXPECT_TRUE(mng.IsInShareCDTime());
  mng.Update(0.4f);
  EXPECT_FALSE(mng.IsInShareCDTime());
  mng.ClearCoolingSkills();
  EXPECT_FALSE(mng.IsCoolSkill(kStrike));
}

// The current skill is set even when StartChannel returns false, while the remaining time keeps
// the 2.5 s of kQuick. The remaining time therefore need not belong to the skill that
// GetCurOrientSkill returns.
TEST_F(SkillDataMngTest, ChannelsAndIntonation) {
  CGLSkillDataMng_SwardSoul mng;
  mng.AddSkillByID(kStrike, 1);
  mng.AddSkillByID(kQuick, 1);
  EXPECT_FALSE(mng.StartChannel(nullptr));
  EXPECT_TRUE(mng.StartChannel(mng.GetSkillData(kQuick)));
  EXPECT_EQ(mng.GetChannelElapsed(), 0);
  EXPECT_EQ(mng.GetChannelRemain(), 2.5f);
  EXPECT_FALSE(mng.StartChannel(mng.GetSkillData(kStrike)));  // not channelled: named all the same
  EXPECT_EQ(mng.GetCurOrientSkill(), mng.GetSkillData(kStrike));
  EXPECT_EQ(mng.GetChannelRemain(), 2.5f);

  mng.SetCurrentIntonateSkill(mng.GetSkillData(kStrike));
  // Passing null is ignored, so this setter cannot be used to clear the intonating skill.
  mng.SetCurrentIntonateSkill(nullptr);
  EXPECT_EQ(mng.GetCurIntonateSkill(), mng.GetSkillData(kStrike));
}

TEST_F(SkillDataMngTest, TheWholeManagerRoundTrips) {
  CGLSkillDataMng_SwardSoul mng;
  ASSERT_TRUE(ReadInto(mng, ManagerBytes({Record(kQuick), Record(kStrike, 1.25f, 2)}, kQuick)));
  EXPECT_EQ(mng.GetSkill_Puton().GetSkillOfSlot(0), kQuick);
  const Bytes first = Written(mng);
  // In id order whatever the order read.
  EXPECT_EQ(first, ManagerBytes({Record(kStrike, 1.25f, 2), Record(kQuick)}, kQuick));
  CGLSkillDataMng_SwardSoul again;
  ASSERT_TRUE(ReadInto(again, first));
  EXPECT_EQ(Written(again), first);
  EXPECT_TRUE(again.IsCoolSkill(kStrike));
  // Stage 2 of kStrike leads to kQuickLogic, so the row is found again from the stage that was
  // read.
  EXPECT_EQ(again.GetSkillData(kStrike)->GetLgcData(), FindSkillLgcDataInfo(kQuickLogic));
}

TEST_F(SkillDataMngTest, ReadingSkipsUnknownSkillsAndARepeatedIdReplacesTheFirst) {
  CGLSkillDataMng_SwardSoul mng;
  ASSERT_TRUE(ReadInto(mng, ManagerBytes({Record(kStrike, 2.0f, 1), Record(kUnknown), Record(kStrike, -1, 2)})));
  ASSERT_EQ(mng.GetTotalSkillDataIDMap().size(), 1u);
  EXPECT_EQ(mng.GetSkillData(kStrike)->GetSkillDataInfo().m_Stage, 2);
  EXPECT_FALSE(mng.IsCoolSkill(kStrike));  // the replaced cooling skill left the list
  // Had the replaced skill stayed on the cooling list, this update would work on an object the
  // manager no longer holds.
  mng.Update(5);
}

// A read is all or nothing. The cut bytes hold one whole record before the broken one, and even
// that one must not reach the manager; comparing the written bytes covers slots and skills alike.
TEST_F(SkillDataMngTest, AFailedReadChangesNothing) {
  CGLSkillDataMng_SwardSoul mng;
  ASSERT_TRUE(ReadInto(mng, ManagerBytes({Record(kQuick)}, kQuick)));
  const Bytes before = Written(mng);
  Bytes cut = ManagerBytes({Record(kStrike), Record(kSure)});
  cut.resize(cut.size() - 3);
  EXPECT_FALSE(ReadInto(mng, cut));
  Bytes hostile = ManagerBytes({});
  hostile[hostile.size() - 2] = 0xFF;  // 65535 skills announced in no bytes
  hostile[hostile.size() - 1] = 0xFF;
  EXPECT_FALSE(ReadInto(mng, hostile));
  EXPECT_EQ(Written(mng), before);
}

// Reading replaces the skill objects, so the manager's pointers to the intonating and the
// channelled skill must be aimed at the new objects of the same ids, or become null where the id
// is gone.
TEST_F(SkillDataMngTest, ReplacedSkillsLeaveNoIntonatingOrChannelledSkillBehind) {
  const struct {
    const char* how;
    bool keepId;
  } cases[] = {{"same id again", true}, {"id gone", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    CGLSkillDataMng_SwardSoul mng;
    mng.AddSkillByID(kStrike, 1);
    mng.AddSkillByID(kQuick, 1);
    // This pointer is for use before the read only; the checks after it fetch the skill from the
    // manager again.
    CGLSkillData_SwardSoul* old = mng.GetSkillData(kStrike);
    ASSERT_TRUE(old->StartIntonation(0, -1));
    mng.SetCurrentIntonateSkill(old);
    mng.StartChannel(mng.GetSkillData(kQuick));
    const std::vector<SSkillDataInfo_SwardSoul> records =
        c.keepId ? std::vector<SSkillDataInfo_SwardSoul>{Record(kStrike), Record(kQuick)}
                 : std::vector<SSkillDataInfo_SwardSoul>{Record(kSure)};
    ASSERT_TRUE(ReadInto(mng, ManagerBytes(records)));
    if (c.keepId) {
      ASSERT_NE(mng.GetCurIntonateSkill(), nullptr);
      EXPECT_EQ(mng.GetCurIntonateSkill(), mng.GetSkillData(kStrike));
      EXPECT_EQ(mng.GetCurIntonateSkill()->GetSkillID(), kStrike);
      EXPECT_EQ(mng.GetCurOrientSkill(), mng.GetSkillData(kQuick));
    } else {
      EXPECT_EQ(mng.GetCurIntonateSkill(), nullptr);
      EXPECT_EQ(mng.GetCurOrientSkill(), nullptr);
    }
  }
}

// InitSkills takes ready records instead of bytes but follows the same rules as reading: the id
// without a template is skipped, a recorded cool-down puts the skill on the cooling list, and the
// intonating kSure is dropped because its id is not among the new ones.
TEST_F(SkillDataMngTest, InitSkillsReplacesSkillsAndSlots) {
  CGLSkillDataMng_SwardSoul mng;
  mng.AddSkillByID(kSure, 1);
  mng.SetCurrentIntonateSkill(mng.GetSkillData(kSure));
  CGLSkillDataMng_SwardSoul::RecordMap records;
  records[kStrike] = Record(kStrike, 1.0f, 1);
  records[kUnknown] = Record(kUnknown);
  CSkillPutonSystem puton;
  puton.SetPutonSkills({kStrike, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF});
  mng.InitSkills(records, puton);
  EXPECT_EQ(mng.GetTotalSkillDataIDMap().size(), 1u);
  EXPECT_TRUE(mng.IsCoolSkill(kStrike));
  EXPECT_EQ(mng.GetSkill_Puton().GetSlotOfSkill(kStrike), 0);
  EXPECT_EQ(mng.GetCurIntonateSkill(), nullptr);
}

}  // namespace
