#include "extensions/armature/GxArmatureDataManager.h"
#include "game/scene/animation/CAtAttackMng.h"
#include "game/data/CAtEffectMng.h"
#include "game/data/CFashionDressTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/scene/tests/EffectStage.h"
#include "gx/render/GxTextureCache.h"
#include "tools/sample/tree/SampleEffects.h"
#include "tools/sample/tree/SampleFigures.h"
#include "tools/sample/servers/BuiltSampleTree.h"

#include <gtest/gtest.h>

#include <string>

using namespace sample;

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 120;

// The generated tree as the client's bundle, its attack store loaded, on a
// 200 × 120 off-screen stage.
class SampleFiguresTest : public EffectStage {
 protected:
  SampleFiguresTest() : EffectStage(kWidth, kHeight) {}

  void SetUp() override {
    EffectStage::SetUp();
    gx::extension::GxArmatureDataManager::sharedArmatureDataManager()->removeAll();
    ASSERT_TRUE(CopyBuiltSampleTree(m_Bundle.path(), SSamplePorts{}));
    gx::gxSetBundleFolder(m_Bundle.file(kSampleResources));
    ASSERT_TRUE(GetAtAttackMng()->Load());
  }
  void TearDown() override {
    gx::extension::GxArmatureDataManager::sharedArmatureDataManager()->removeAll();
    EffectStage::TearDown();
  }

  CAtAttackPlayer* Knight(float x) {
    CAtAttackPlayer* knight = CAtAttackPlayer::create();
    EXPECT_TRUE(knight->Build(kArmatureFigure, false));
    knight->setPosition(gx::GxPoint(x, 10));
    m_pScene->addChild(knight);
    return knight;
  }
};

}  // namespace

// Every profession has its frame figure, and the shadow picture loads.
TEST_F(SampleFiguresTest, EachProfessionHasAFrameFigureAndTheShadowLoads) {
  for (int id : kProfessionFigures) {
    const SAtAttack* attack = GetAtAttackMng()->GetAttack(id);
    ASSERT_NE(attack, nullptr) << id;
    EXPECT_EQ(attack->m_nArmatureID, -1) << id;
  }
  EXPECT_NE(gx::GxTextureCache::sharedTextureCache()->addImage(kShadowPicture), nullptr);
}

// The knight plays its idle, run and hit movements, and wears its golden
// variant with the sword's light; drawn plain and golden side by side and
// written to sample_knights.png in the test's temporary folder for a person
// to look at.
TEST_F(SampleFiguresTest, TheKnightMovesAndWearsItsGoldenVariant) {
  CAtAttackPlayer* plain = Knight(60);
  CAtAttackPlayer* golden = Knight(140);
  Frames(1, 0);  // a new schedule starts on the next frame
  ASSERT_NE(plain->GetArmature(), nullptr);
  for (int type : {OBJ_ACTION_IDLE, OBJ_ACTION_RUN, OBJ_ACTION_HIT}) EXPECT_TRUE(plain->HasAction(type)) << type;
  EXPECT_FALSE(plain->HasAction(OBJ_ACTION_PEACEIDLE));
  EXPECT_TRUE(plain->PlayAction(OBJ_ACTION_IDLE, 1, true));
  EXPECT_TRUE(golden->PlayAction(OBJ_ACTION_HIT, 1, true));
  EXPECT_TRUE(golden->ChangeEquip(kArmatureEquip));
  EXPECT_EQ(golden->GetEquipID(), kArmatureEquip);
  Frames(3, 0.1);

  const std::vector<std::uint8_t> pixels = SavePicture("sample_knights.png");

  // The breastplates: steel on the left, gold on the right.
  const std::vector<int> steel = Pixel(pixels, 54, 30);
  EXPECT_GT(steel[2], steel[0]);
  const std::vector<int> gold = Pixel(pixels, 134, 30);
  EXPECT_GT(gold[0], 200);
  EXPECT_LT(gold[2], 100);
}

// Each profession's player figure wears its default dress from the dress
// table and shines when it changes it; the three are written to
// sample_players.png for a person to look at.
TEST_F(SampleFiguresTest, PlayersWearTheirDefaultDressWithTheDressShine) {
  m_pStore = std::make_unique<CAtEffectMng>();
  ASSERT_TRUE(m_pStore->Load());
  GetFashionDressTable().LoadTableFile((std::string(kDataTableFolder) + "FashionDress.txt").c_str());
  for (int profession = 1; profession <= kProfessions; ++profession) {
    CSmPlayer* player = CSmPlayer::create();
    m_pScene->addChild(player);
    ASSERT_TRUE(player->BuildPlayer(1, profession, "", 0, true)) << profession;
    player->setPosition(gx::GxPoint(50.0f * profession, 10));
    const SExcelFashionDress* dress = GetFashionDressTable().FindDefaultDress(profession);
    ASSERT_NE(dress, nullptr);
    EXPECT_EQ(player->GetFashionDressID(), dress->m_nID);
    EXPECT_EQ(player->GetAtAttackPlayer()->GetAttackID(), kProfessionFigures[profession - 1]);
    EXPECT_EQ(Effects(player).size(), 1u) << profession;
  }
  Frames(4, 0.1);
  SavePicture("sample_players.png");
  GetFashionDressTable().Clear();
}
