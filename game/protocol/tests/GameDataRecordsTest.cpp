/*
 * Checks small game-data records and helpers against fixed byte strings and fixed results. The
 * record tests fill in a few fields, leave the rest at their defaults and hand the record to
 * ExpectGolden with the tagged bytes it must match, so both field order and default values are
 * pinned. The remaining tests call a helper with boundary values and compare what comes back. Each
 * test builds its own objects, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "game/data/TextConvert.h"
#include <numbers>

#include "game/protocol/CurrencyText.h"
#include "game/protocol/Direction.h"
#include "game/protocol/SceneId.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SkillPutonSystem.h"
#include "game/protocol/tests/TaggedBytes.h"

namespace {

using namespace prototest;

TEST(SkillPutonSystem, NewSetIsEmpty) {
  CSkillPutonSystem slots;
  EXPECT_EQ(slots.GetFirstEmptySlot(), 0);
  CSkillPutonSystem::Skills skills{};
  slots.GetPutonSkills(skills);
  for (unsigned long slot = 0; slot < 4; ++slot) {
    EXPECT_FALSE(slots.IsSlotUsed(slot));
    EXPECT_EQ(skills[slot], CSkillPutonSystem::kEmpty);
  }
  ExpectGolden(slots, B(CTagged().ULong(0xFFFFFFFF).ULong(0xFFFFFFFF).ULong(0xFFFFFFFF).ULong(0xFFFFFFFF)));
}

TEST(SkillPutonSystem, LookupsWithSomeSlotsFilled) {
  CSkillPutonSystem slots;
  slots.SetPutonSkills({7, CSkillPutonSystem::kEmpty, 9, CSkillPutonSystem::kEmpty});
  EXPECT_EQ(slots.GetFirstEmptySlot(), 1);
  EXPECT_EQ(slots.GetSlotOfSkill(9), 2);
  // Two slots hold kEmpty here, yet looking it up as a skill gives -1, while IsSkillPuton answers
  // true for the same value. Callers must not treat the two answers as interchangeable.
  EXPECT_EQ(slots.GetSlotOfSkill(CSkillPutonSystem::kEmpty), -1);
  EXPECT_EQ(slots.GetSlotOfSkill(8), -1);
  EXPECT_TRUE(slots.IsSkillPuton(CSkillPutonSystem::kEmpty));
  EXPECT_TRUE(slots.IsSkillPuton(7));
  // Slot 4 is one past the last slot; an index out of range counts as unused.
  EXPECT_FALSE(slots.IsSlotUsed(4));
  EXPECT_EQ(slots.GetSkillOfSlot(2), 9u);
  EXPECT_EQ(slots.GetSkillOfSlot(CSkillPutonSystem::kEmpty), CSkillPutonSystem::kEmpty);
  slots.SetPutonSkills({1, 2, 3, 4});
  EXPECT_EQ(slots.GetFirstEmptySlot(), -1);
  ExpectGolden(slots, B(CTagged().ULong(1).ULong(2).ULong(3).ULong(4)));
}

TEST(SkillPutonSystem, MinusOneOfAnyWidthIsTheEmptyValue) {
  CSkillPutonSystem slots;
  // Where unsigned long has 64 bits this is 0xFFFFFFFFFFFFFFFF, not 0xFFFFFFFF. Both must count as
  // empty, and the wide one still travels as 0xFFFFFFFF.
  const unsigned long wideEmpty = static_cast<unsigned long>(-1);
  slots.SetPutonSkills({7, wideEmpty, 9, wideEmpty});
  EXPECT_EQ(slots.GetFirstEmptySlot(), 1);
  EXPECT_FALSE(slots.IsSlotUsed(1));
  EXPECT_TRUE(slots.IsSkillPuton(wideEmpty));
  EXPECT_EQ(slots.GetSlotOfSkill(wideEmpty), -1);
  EXPECT_EQ(slots.GetSkillOfSlot(wideEmpty), CSkillPutonSystem::kEmpty);
  ExpectGolden(slots, B(CTagged().ULong(7).ULong(0xFFFFFFFF).ULong(9).ULong(0xFFFFFFFF)));
}

TEST(FormulaPara, DefaultsAndArchiveOrder) {
  SFormulaPara_Orlyx para;
  for (uint32_t id : para.m_SelfHeroIDs) {
    EXPECT_EQ(id, 0xFFFFFFFFu);
  }
  EXPECT_EQ(para.m_SoundIDs2[5], 111);
  para.m_ReliveFactor = 10;
  // The cost is not the plain product: factor 10 with argument 2 gives 30, not 20.
  EXPECT_EQ(para.GetReliveCost(2), 30);

  SFormulaPara_Orlyx sent;
  sent.m_SelfHeroIDs = {1, 2, 3, 4};
  sent.m_FosterParams = {5, 6, 7};
  sent.m_Byte1 = 8;
  sent.m_ShortsA = {9, 10, 11};
  sent.m_fBattleSpeed = 2.0f;
  sent.m_ReliveFactor = 20;
  // Fields not set above travel with their defaults, such as 15, 255 and -1. The sound id 111
  // checked earlier is not among these bytes.
  ExpectGolden(sent, B(CTagged().ULong(1).ULong(2).ULong(3).ULong(4).UShort(5).UShort(6).UShort(7).UChar(8)
                           .UShort(9).UShort(10).UShort(11).Float(2.0f).ULong(0).ULong(15).UChar(255)
                           .ULong(0xFFFFFFFF).ULong(0xFFFFFFFF).Int(-1).Int(-1).Int(20).ULong(0).ULong(0)
                           .Int(0).Int(0).Int(0).ULong(20).Float(1.5f).Float(1.0f).Float(0.05f)));

  // A record cut short leaves the stored values whole.
  SFormulaPara_Orlyx stored;
  const Bytes cut = B(CTagged().ULong(1).ULong(2));
  testing::internal::CaptureStdout();
  EXPECT_FALSE(ReadFromSerializeBufferEx(stored, cut.data(), cut.size(), "35154", __FILE__, __LINE__));
  testing::internal::GetCapturedStdout();
  // The cut bytes did hold a first id of 1, so finding the default here shows that no partial
  // result reached the record.
  EXPECT_EQ(stored.m_SelfHeroIDs[0], 0xFFFFFFFFu);

  SPayWo_FirstWoInfo wo;
  wo.m_strTexts[6] = "g";
  wo.m_Byte2 = 'x';
  // The two single bytes travel under tag 11, unlike the other byte fields, so they are spelled
  // out by hand.
  ExpectGolden(wo, B(CTagged().Str("").Str("").Str("").Str("").Str("").Str("").Str("g").Add({11, 0}).Add({11, 'x'})
                         .Str("")));
}

TEST(CurrencyText, Thresholds) {
  const struct {
    long long amount;
    const char* text;  // UTF-8
  } cases[] = {
      {0, "0"},          {-5, "-5"},          {19999, "19999"},       {20000, "2万"},
      {29999, "2万"},    {99999999, "9999万"}, {100000000, "1亿"},     {250000000, "2亿"},
      {-300000, "-300000"},   {-4294967296LL, "-4294967296"},
      {500000000000000000LL, "5000000000亿"},  // counts beyond 32 bits
  };
  // Amounts from 20000 are divided by 10000 and those from 100000000 by 100000000, rounding down:
  // 29999 gives 2 and 250000000 gives 2. Negative amounts stay plain digits whatever their size.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(GB18030ToUTF8(GetCurrencyText(c.amount)), c.text);
  }
}

}  // namespace

namespace {

TEST(SceneId, OrderAndValue) {
  EXPECT_TRUE(SCENE_ID(3, 1) < SCENE_ID(3, 2));
  // Order goes by the first number, then the second. Comparing packed values would fail here: (3,
  // 2) packs to 0x00020003, which is above 0x00000004 for (4, 0).
  EXPECT_TRUE(SCENE_ID(3, 2) < SCENE_ID(4, 0));
  EXPECT_FALSE(g_EmptySceneID < SCENE_ID(0xFFFF, 0xFFFE));
  EXPECT_TRUE(g_EmptySceneID.IsInvalid());
  EXPECT_EQ(SCENE_ID(0x00020005u), SCENE_ID(5, 2));
  EXPECT_EQ(SCENE_ID(5, 2).GetValue(), 0x00020005u);
}

TEST(Direction, FromYaw) {
  float dx = 0;
  float dy = 0;
  // Yaw 0 points along +y and a quarter turn along +x, so dx follows the sine and dy the cosine.
  GEG_CalcDirFromYaw(dx, dy, 0);
  EXPECT_NEAR(dx, 0, 1e-6);
  EXPECT_NEAR(dy, 1, 1e-6);
  GEG_CalcDirFromYaw(dx, dy, std::numbers::pi_v<float> / 2);
  EXPECT_NEAR(dx, 1, 1e-6);
  EXPECT_NEAR(dy, 0, 1e-6);
}

}  // namespace
