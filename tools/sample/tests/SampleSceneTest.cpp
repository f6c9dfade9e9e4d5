/*
 * Draws the sample tree's first map off-screen and checks what the map scene puts there: nodes,
 * walking range, tips and pixel colours. The fixture gives each test its own copy of the tree, a
 * stage and an empty map scene under a running root. A test then enters the map, since it takes
 * the person layer and the tips from the scene afterwards, changes them, and lets frames pass
 * before reading results. One test judges colours in the frame; the other places figures and can
 * save its frame as a picture.
 */
#include "audio/AudioEngine.h"
#include "game/data/CAtEffectMng.h"
#include "game/scene/CSmScene.h"
#include "game/scene/animation/CAtAttackMng.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/tests/PersonStage.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "gx/base/GxArray.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/maps/GxParallaxNode.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/tests/ScreenPng.h"
#include "tools/sample/tree/SampleFigures.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTips.h"
#include "tools/sample/servers/BuiltSampleTree.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace sample;

namespace {

// The first map of the generated tree built by the map scene on a 960 × 640
// off-screen stage, with the tips showing. With ORLYX_SAMPLE_SCENE_PNG set
// the last frame is written there, to be looked at.
class SampleSceneTest : public testing::Test {
 protected:
  // A failed assertion here returns at once and the test body is skipped, but TearDown still runs,
  // so members may be left null.
  void SetUp() override {
    m_pStage = std::make_unique<gx::GxTestStage>(960, 640);
    ASSERT_TRUE(m_pStage->isOpen());
    gx::GxDirector::sharedDirector()->setProjection(gx::kGxDirectorProjection2D);
    ASSERT_TRUE(CopyBuiltSampleTree(m_Tree.path(), SSamplePorts{}));
    gx::gxSetBundleFolder(m_Tree.file(kSampleResources));
    m_pEffects = std::make_unique<CAtEffectMng>();
    ASSERT_TRUE(m_pEffects->Load());
    m_pRoot = gx::GxScene::create();
    gx::GxDirector::sharedDirector()->runWithScene(m_pRoot);
    m_pScene = new CSmScene();
    m_pRoot->addChild(m_pScene);
    // The parent holds the scene from here on, so m_pScene is a plain pointer that is good until
    // TearDown removes the child.
    m_pScene->release();
    m_pStage->frame(0);
  }
  void TearDown() override {
    // A null root means SetUp stopped before the scenes were made. The map scene is removed while
    // the stage still exists.
    if (m_pRoot) m_pRoot->removeChild(m_pScene, true);
    gxaudio::AudioEngine::end();
    m_pStage.reset();
    // The bundle folder is global state and would otherwise still name this test's temporary tree.
    gx::gxSetBundleFolder("");
  }

  // The RGBA of the pixel at (x, y) in points from the bottom left.
  static std::vector<int> Pixel(const std::vector<std::uint8_t>& pixels, int x, int y) {
    // Rows are stored from the top, so y is flipped: (20, 630) lies in row 9 and starts at byte (9
    // * 960 + 20) * 4 = 34640. Nothing checks the range; x must stay below 960 and y below 640.
    const std::uint8_t* p = &pixels[((640 - 1 - y) * 960 + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  static void WritePngIfAsked(const std::vector<std::uint8_t>& pixels) {
    const char* path = std::getenv("ORLYX_SAMPLE_SCENE_PNG");
    if (!path || !*path) return;
    sampletest::WriteScreenPng(pixels, path);
  }

  // Declared first, so it is destroyed last, after the stage and the effects.
  TempFolder m_Tree;
  std::unique_ptr<gx::GxTestStage> m_pStage;
  std::unique_ptr<CAtEffectMng> m_pEffects;
  gx::GxScene* m_pRoot = nullptr;
  CSmScene* m_pScene = nullptr;
};

TEST_F(SampleSceneTest, TheFirstMapBuildsWithItsBackgroundEffectAndTips) {
  ASSERT_TRUE(m_pScene->EnterMap(SCENE_ID(kFirstMap, 0), 0, 0));
  gx::GxNode* persons = m_pScene->GetPersonLayer();
  ASSERT_NE(persons, nullptr);
  int effects = 0, corpses = 0;
  for (gx::GxObject* object : *persons->getChildren()) {
    auto* child = static_cast<gx::GxNode*>(object);
    // An effect counts only while it plays; a corpse is recognised by its node name.
    if (auto* effect = dynamic_cast<CAtEffectPlayer*>(child)) effects += effect->IsPlay() ? 1 : 0;
    if (child->getName() == "CSmCorpse") ++corpses;
  }
  EXPECT_EQ(effects, 1);
  EXPECT_EQ(corpses, 1);
  const gx::GxRect& walk = m_pScene->GetPlayerMoveRect();
  // The walking range keeps 38 units clear of both map edges.
  EXPECT_FLOAT_EQ(walk.getMinX(), 38);
  EXPECT_FLOAT_EQ(walk.getMaxX(), kMapWidth * kTileSize - 38);

  CSmBattleShowTip* tip = m_pScene->GetBattleShowTip();
  tip->ShowKillCount(10);
  for (int i = 0; i < 3; ++i) tip->AddKill();
  tip->ShowBattleTimer(83.25f);
  tip->AddCombo();
  tip->ShowSceneColor(-1, 0, 0.5f, 0.1f, 0.0f, 0.2f, 0.3f);
  m_pStage->frames(30);
  ASSERT_NE(tip->GetKillLabel(), nullptr);
  // Three kills towards ten, with the count padded to two digits.
  EXPECT_STREQ(tip->GetKillLabel()->getString(), "03/10");
  ASSERT_NE(tip->GetComboLabel(), nullptr);

  const std::vector<std::uint8_t> pixels = m_pStage->pixels();
  // Sky of the hills at the top left, darkened by the tint (the sky's own
  // blue is 235); grass below.
  const std::vector<int> sky = Pixel(pixels, 20, 630);
  EXPECT_GT(sky[2], sky[0]);
  // The lower bound shows there is still sky here; the upper one fails if the tint is missing, as
  // 235 would exceed it.
  EXPECT_GT(sky[2], 120);
  EXPECT_LT(sky[2], 200);
  const std::vector<int> grass = Pixel(pixels, 300, 60);
  EXPECT_GT(grass[1], grass[2]);
}

// Figures of the sample's figure sets on the first map: a player of each
// profession (the first one the own player), a monster and the knight in its
// golden armour, with a damage number in flight, the kill counter and a tint.
TEST_F(SampleSceneTest, FiguresWithTipsOnTheFirstMap) {
  ASSERT_TRUE(GetAtAttackMng()->Load());
  ASSERT_TRUE(m_pScene->EnterMap(SCENE_ID(kFirstMap, 0), 0, 0));
  std::vector<CTestFigure*> figures;
  // Order matters, because later steps pick figures by index: 0 becomes the own player, 1 and 2
  // get the damage tips, and 4 changes its equipment.
  const struct {
    enum_person_type type;
    int profession, shape;
    const char* name;
    float x, y;
  } placed[] = {{PERSON_TYPE_PLAYER, 1, 0, "剑客", 2.2f, 1.6f},
                {PERSON_TYPE_PLAYER, 2, 0, "法师", 3.4f, 1.2f},
                {PERSON_TYPE_PLAYER, 3, 0, "弓手", 4.6f, 1.7f},
                {PERSON_TYPE_MONSTER, 0, kMonsterShape, "山贼", 5.5f, 0.9f},
                {PERSON_TYPE_GOOD_NPC, 0, kArmatureFigure, "村长", 6.5f, 1.5f}};
  for (size_t i = 0; i < std::size(placed); ++i) {
    const auto& p = placed[i];
    CTestFigure* figure = CTestFigure::create(p.type, p.profession);
    figure->setTag(100 + static_cast<int>(i));
    // A shape of 0 leaves the figure as create made it.
    if (p.shape) figure->SetShapeID(p.shape);
    m_pScene->GetPersonLayer()->addChild(figure);
    ASSERT_TRUE(figure->BuildPerson());
    figure->SetName(p.name);
    figure->SetMapPos(gx::GxPoint(p.x, p.y), false);
    figure->SetPersonDir(i == 0 ? 1 : 0);
    figures.push_back(figure);
  }
  EXPECT_TRUE(figures[4]->GetAtAttackPlayer()->ChangeEquip(kArmatureEquip));
  m_pScene->AttachSelfPlayer(figures[0], -1);
  // Set again so that the own player stands at its table position whatever attaching did.
  figures[0]->SetMapPos(gx::GxPoint(placed[0].x, placed[0].y), false);
  m_pStage->frames(2);

  CSmBattleShowTip* tip = m_pScene->GetBattleShowTip();
  tip->ShowKillCount(10);
  for (int i = 0; i < 3; ++i) tip->AddKill();
  tip->ShowSceneColor(-1, 0, 0.5f, 0.0f, 0.0f, 0.1f, 0.25f);
  // The amount picks the tip: 1234 should fill one label of the first style's pool, while 0 should
  // show as one dodge.
  figures[2]->ShowDamageTip(false, 1234, false, figures[0]);
  figures[1]->ShowDamageTip(false, 0, false, figures[0]);
  m_pStage->frames(20);
  for (size_t i = 0; i < figures.size(); ++i) {  // playing their idle
    // Showing a damage tip must not take a figure out of its idle action.
    EXPECT_EQ(figures[i]->GetCurActType(), OBJ_ACTION_IDLE) << i;
    EXPECT_FLOAT_EQ(figures[i]->getContentSize().width, i == 4 ? 60 : 48) << i;
  }
  EXPECT_EQ(m_pScene->GetBattleBloodTip()->GetLabelPool(CSmBattleBloodTip::kFirstStylePool).size(), 1u);
  EXPECT_EQ(m_pScene->GetBattleBloodTip()->GetDodgePool().size(), 1u);
  const std::vector<std::uint8_t> pixels = m_pStage->pixels();
  WritePngIfAsked(pixels);
}

}  // namespace
