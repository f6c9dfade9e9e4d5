#include "game/data/CAtEffectMng.h"
#include "game/scene/animation/CAtAttackMng.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/animation/CSmEffectNormal.h"
#include "game/scene/animation/FrameEffect.h"
#include "game/scene/tests/EffectStage.h"
#include "gx/sprites/GxSpriteFrameCache.h"
#include "tools/sample/tree/SampleEffects.h"
#include "tools/sample/tree/SampleFigures.h"
#include "tools/sample/servers/BuiltSampleTree.h"

#include <gtest/gtest.h>

#include <string>

using namespace sample;

namespace {

// The generated tree as the client's bundle, on the effect tests' off-screen
// stage.
class SampleEffectsTest : public EffectStage {
 protected:
  void SetUp() override {
    EffectStage::SetUp();
    ASSERT_TRUE(CopyBuiltSampleTree(m_Bundle.path(), SSamplePorts{}));
    gx::gxSetBundleFolder(m_Bundle.file(kSampleResources));
  }

};
}  // namespace

// Every figure is a frame figure whose action sheets are in the sheet index
// and hold their frames; the hit action shows an effect of the effect store.
TEST_F(SampleEffectsTest, FiguresNameSheetsWithFramesAndStoredEffects) {
  CAtAttackMng attacks;
  ASSERT_TRUE(attacks.Load());
  CAtEffectMng effects;
  ASSERT_TRUE(effects.Load());
  for (int id : kFrameFigures) {
    SCOPED_TRACE(id);
    const SAtAttack* attack = attacks.GetAttack(id);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->m_nArmatureID, -1);
    EXPECT_EQ(attack->m_nWidth, 48);
    EXPECT_EQ(attack->m_nHeight, 64);
    ASSERT_EQ(attack->m_Actions.size(), 5u);
    for (OBJ_ACTION_TYPE_ENUM type : {OBJ_ACTION_IDLE, OBJ_ACTION_RUN, OBJ_ACTION_HIT, OBJ_ACTION_BEHIT, OBJ_ACTION_WIN}) {
      const SAtActionInfo* action = attack->GetActionInfo(type);
      ASSERT_NE(action, nullptr);
      const SIndexInfo* sheet = attacks.GetActionPlistIndexMng()->GetIndexInfo(action->m_nPlistID);
      ASSERT_NE(sheet, nullptr);
      const std::string file = sheet->name;
      gx::GxSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
          (std::string(kAttackFolder) + file).c_str());
      const std::string base = file.substr(0, file.rfind('.'));
      for (const char* frame : {"_0000.png", "_0003.png"})
        EXPECT_NE(gx::GxSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName((base + frame).c_str()), nullptr)
            << base << frame;
    }
    const SAtActionInfo* hit = attack->GetActionInfo(OBJ_ACTION_HIT);
    ASSERT_EQ(hit->m_Events.size(), 1u);
    EXPECT_EQ(hit->m_Events[0].m_nType, 1);
    EXPECT_NE(effects.GetEffect(hit->m_Events[0].m_nID), nullptr);
  }
}

// Both stored effects build a frame part and a particle part; both named
// frame effects load from frame 0.
TEST_F(SampleEffectsTest, StoredEffectsBuildBothPartsAndFrameEffectsLoad) {
  CAtEffectMng effects;
  ASSERT_TRUE(effects.Load());
  for (int id : {kSlashEffect, kGlowEffect}) {
    SCOPED_TRACE(id);
    CAtEffectPlayer* player = CAtEffectPlayer::create();
    m_pScene->addChild(player);
    ASSERT_TRUE(player->Build(id));
    ASSERT_EQ(player->GetParts().size(), 2u);
    EXPECT_EQ(player->GetParts()[0].m_nKind, SEffectyPlayCtrl::kFrames);
    EXPECT_EQ(player->GetParts()[1].m_nKind, SEffectyPlayCtrl::kParticle);
  }
  for (const char* name : kFrameEffects) {
    SFrameEffect effect;
    ASSERT_TRUE(LoadFrameEffect(name, effect)) << name;
    const std::string first = std::string(name) + "_0000.png";
    EXPECT_EQ(effect.m_pFirstFrame, gx::GxSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(first.c_str()));
  }
}

// Draws the slash (its arc and sparks), the glow and the level-up rings, and
// writes the picture to sample_effects.png in the test's temporary folder for
// a person to look at.
TEST_F(SampleEffectsTest, EffectsDrawOnTheStage) {
  CAtEffectMng effects;
  ASSERT_TRUE(effects.Load());
  CAtEffectPlayer* slash = CAtEffectPlayer::create();
  ASSERT_TRUE(slash->Build(kSlashEffect));
  slash->setPosition(gx::GxPoint(32, 40));
  m_pScene->addChild(slash);
  ASSERT_TRUE(slash->Play(1, false, 1));
  CAtEffectPlayer* glow = CAtEffectPlayer::create();
  ASSERT_TRUE(glow->Build(kGlowEffect));
  glow->setPosition(gx::GxPoint(96, 36));
  m_pScene->addChild(glow);
  ASSERT_TRUE(glow->Play(1, false, 1));
  CSmEffectNormal* levelup = CSmEffectNormal::create();
  levelup->SetPos(gx::GxPoint(64, 96));
  m_pScene->addChild(levelup);
  levelup->PlayEffect(kFrameEffects[0], 1);

  Frames(15);  // a quarter of a second
  const std::vector<std::uint8_t> pixels = SavePicture("sample_effects.png");

  // Lit pixels around each effect.
  const auto lit = [&](int left, int bottom, int right, int top) {
    int count = 0;
    for (int y = bottom; y < top; ++y)
      for (int x = left; x < right; ++x) {
        const std::vector<int> p = Pixel(pixels, x, y);
        count += p[0] + p[1] + p[2] > 150 ? 1 : 0;
      }
    return count;
  };
  EXPECT_GT(lit(8, 16, 56, 64), 50);
  EXPECT_GT(lit(72, 12, 120, 60), 50);
  EXPECT_GT(lit(36, 72, 92, 126), 50);
}
