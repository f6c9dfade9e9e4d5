/*
 * Writes small tile maps into the test bundle, has the scene enter them and checks the node tree
 * that results: layers, z orders, effects, corpses and the figures handed to the builder. The
 * builder is a plain function that records its calls in a global list, so no real figures are
 * made. Further tests cover failed map changes, the margin of the move rectangle, scene shakes and
 * slow motion, and these step time by hand through Frames.
 */
#include "game/scene/SMapObject.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/tests/SceneStage.h"
#include "gx/base/GxArray.h"
#include "gx/maps/GxParallaxNode.h"
#include "gx/maps/GxTMXTiledMap.h"
#include "gx/sprites/GxSprite.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Holds a copy of the object, so a test can read it after EnterMap has returned.
struct SBuiltFigure {
  SMapObject object;
  gx::GxNode* layer;
  int z;
};
// Global because the builder is a plain function pointer and cannot carry the fixture; SetUp
// empties it so that no records pass from one test to the next.
std::vector<SBuiltFigure> g_Built;
void RecordFigure(const SMapObject& object, gx::GxNode* layer, int z) { g_Built.push_back({object, layer, z}); }

// An object with a tile gid. An empty kind adds no NpcType property, which is how the town gets a
// plain picture. The y goes into the file as given, so callers convert it with FileY first.
SMapFileObject Tile(const char* kind, const char* gid, int x, int y, std::map<std::string, std::string> more = {}) {
  SMapFileObject object{{{"gid", gid}, {"x", std::to_string(x)}, {"y", std::to_string(y)}}, std::move(more)};
  if (*kind) object.m_Properties["NpcType"] = kind;
  return object;
}

// The walking area has a width and height but no gid, and its y is written unconverted.
SMapFileObject PlayerRect(int x, int y, int width, int height) {
  return {{{"x", std::to_string(x)}, {"y", std::to_string(y)}, {"width", std::to_string(width)},
           {"height", std::to_string(height)}},
          {{"NpcType", "PlayerRect"}}};
}

// Tile objects' y in the file is their bottom edge from the top of the map
// (640 points high); the scene gets it measured from the bottom.
constexpr int FileY(int y) { return 640 - y; }

class SceneMapTest : public SceneStage {
 protected:
  void SetUp() override {
    SceneStage::SetUp();
    g_Built.clear();
    SetMapFigureBuilder(&RecordFigure);
  }
  // The builder is registered outside the fixture, so it must be cleared here or later tests would
  // still record into the list.
  void TearDown() override {
    SetMapFigureBuilder(nullptr);
    SceneStage::TearDown();
  }

  // A 2048 × 640 town: a parallax background, the person layer and a hidden
  // decoration layer.
  void WriteTown() {
    WriteSceneTable(m_Bundle, {{1, "town.tmx"}});
    // The last three objects of the person layer must not reach the figure builder: gid 0, gid
    // 2147483648 (one more than a signed 32-bit integer holds) and the kind Chest. Gid 1 belongs
    // to the 32-point tiles, gids 3 and 4 to the large 64-point ones.
    WriteTileMap(
        m_Bundle, "town.tmx", 64, 20,
        {{{{"Back", "0.5"}}, {Tile("", "1", 0, FileY(0))}},
         {{{"PlayerLayer", "true"}, {"Music", "town.mp3"}},
          {PlayerRect(0, 0, 2048, 640),
           Tile("Effect", "1", 300, FileY(100), {{"NpcID", "5"}, {"Scale", "0.5"}}),
           Tile("", "3", 400, FileY(40)),
           Tile("Corpse", "3", 100, FileY(200), {{"NpcID", "77"}}),
           Tile("Npc", "1", 500, FileY(300),
                {{"NpcID", "12"}, {"name", "村长"}, {"ChuanSongMen", "3"}, {"Search_Length", "4"}}),
           Tile("Monster", "4", 600, FileY(250), {{"NpcID", "40"}}),
           Tile("Npc", "0", 10, FileY(10)),
           Tile("Npc", "2147483648", 10, FileY(10)),
           Tile("Chest", "1", 10, FileY(10))}},
         {{{"visible", "false"}}, {Tile("Corpse", "1", 10, FileY(50), {{"NpcID", "3"}})}}});
  }
  gx::GxNode* Map() { return m_pScene->GetTiledMap(); }
};

TEST_F(SceneMapTest, BuildsTheMapItsLayersAndTheTips) {
  WriteTown();
  ASSERT_TRUE(m_pScene->EnterMap(SCENE_ID(1, 0), 0, 0));
  EXPECT_TRUE(m_pScene->IsBuild());
  EXPECT_EQ(m_pScene->GetMapID(), 1);
  ASSERT_NE(Map(), nullptr);
  EXPECT_EQ(Map()->getTag(), CSmScene::kTiledMapTag);
  EXPECT_EQ(Map()->getZOrder(), 0);

  gx::GxNode* persons = m_pScene->GetPersonLayer();
  ASSERT_NE(persons, nullptr);
  // The groups get 10, 20 and 30 in file order. A background group then goes down by 1000 and the
  // others up by 1000, so the person layer, second in the file, stands at 1020 with the battle
  // layer just above it.
  EXPECT_EQ(persons->getZOrder(), 20 + 1000);
  gx::GxNode* battle = m_pScene->GetBattleLayer();
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->getZOrder(), 20 + 1001);
  EXPECT_FALSE(battle->isVisible());
  EXPECT_EQ(m_pScene->GetBgMusicName(), "town.mp3");

  int parallaxes = 0;
  for (gx::GxObject* object : *Map()->getChildren()) {
    auto* child = static_cast<gx::GxNode*>(object);
    if (dynamic_cast<gx::GxParallaxNode*>(child)) {
      ++parallaxes;
      EXPECT_EQ(child->getZOrder(), 10 - 1000);
      EXPECT_EQ(child->getChildrenCount(), 1u);
    } else if (child->getZOrder() == 30 + 1000) {
      EXPECT_FALSE(child->isVisible());
      ASSERT_EQ(child->getChildrenCount(), 1u);
      auto* corpse = static_cast<gx::GxNode*>(child->getChildren()->objectAtIndex(0));
      EXPECT_EQ(corpse->getZOrder(), 10);  // not the person layer
      EXPECT_FLOAT_EQ(corpse->getPositionX(), 10 + 16);
    }
  }
  // Also proves that the parallax branch of the loop was taken.
  EXPECT_EQ(parallaxes, 1);

  // The margin is 38 points at the left and right: 2048 - 2 * 38 = 1972. The height keeps its full
  // 640.
  const gx::GxRect& rect = m_pScene->GetPlayerMoveRect();
  EXPECT_EQ(std::vector<float>({rect.origin.x, rect.origin.y, rect.size.width, rect.size.height}),
            std::vector<float>({38, 0, 1972, 640}));

  EXPECT_EQ(m_pScene->GetBattleBloodTip()->getParent(), m_pScene);
  EXPECT_EQ(m_pScene->GetBattleBloodTip()->getZOrder(), 99999);
  EXPECT_EQ(m_pScene->GetBattleShowTip()->getParent(), m_pScene);
  EXPECT_EQ(m_pScene->GetBattleShowTip()->getZOrder(), 100000);
}

TEST_F(SceneMapTest, ObjectsOfThePersonLayer) {
  WriteTown();
  ASSERT_TRUE(m_pScene->EnterMap(SCENE_ID(1, 0), 0, 0));
  gx::GxNode* persons = m_pScene->GetPersonLayer();
  ASSERT_NE(persons, nullptr);
  CAtEffectPlayer* effect = nullptr;
  gx::GxSprite* sprite = nullptr;
  gx::GxNode* corpse = nullptr;
  // The person layer mixes node kinds, so each child is told apart by class, and the corpse by its
  // node name.
  for (gx::GxObject* object : *persons->getChildren()) {
    auto* child = static_cast<gx::GxNode*>(object);
    if (auto* e = dynamic_cast<CAtEffectPlayer*>(child)) effect = e;
    else if (auto* s = dynamic_cast<gx::GxSprite*>(child)) sprite = s;
    else if (child->getName() == "CSmCorpse") corpse = child;
  }
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->IsPlay());
  EXPECT_EQ(effect->getZOrder(), 2);  // added with 1, played with 2
  EXPECT_FLOAT_EQ(effect->getScale(), 0.5f);
  EXPECT_FLOAT_EQ(effect->getPositionX(), 300);
  EXPECT_FLOAT_EQ(effect->getPositionY(), 100);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getZOrder(), 3);
  EXPECT_FLOAT_EQ(sprite->getContentSize().width, 128);  // the large tileset's whole picture
  EXPECT_FLOAT_EQ(sprite->getPositionX(), 400);
  ASSERT_NE(corpse, nullptr);
  EXPECT_FLOAT_EQ(corpse->getPositionX(), 100 + 32);  // half a large tile
  // The z order is the height times -100, so objects higher up on the map sort behind lower ones:
  // 200 gives -20000, and the Npc at 300 gives -30000.
  EXPECT_EQ(corpse->getZOrder(), -200 * 100);
  // The user data is the NpcID itself stored in the pointer, not an address, and must never be
  // dereferenced.
  EXPECT_EQ(reinterpret_cast<intptr_t>(corpse->getUserData()), 77);

  // Only the Npc and the Monster with a covered gid reach the figures.
  ASSERT_EQ(g_Built.size(), 2u);
  // Records come in file order. The x is moved by half a tile: 16 for the Npc's small tile, 32 for
  // the Monster's large one.
  EXPECT_EQ(g_Built[0].object.m_strNpcType, "Npc");
  EXPECT_EQ(g_Built[0].object.m_nX, 500 + 16);
  EXPECT_EQ(g_Built[0].z, -300 * 100);
  EXPECT_EQ(g_Built[0].object.m_strName, "村长");
  EXPECT_EQ(g_Built[0].object.m_nChuanSongMen, 3);
  EXPECT_EQ(g_Built[0].object.m_nSearchLength, 4);
  EXPECT_EQ(g_Built[0].layer, persons);
  EXPECT_EQ(g_Built[1].object.m_strNpcType, "Monster");
  EXPECT_EQ(g_Built[1].object.m_nX, 600 + 32);
}

TEST_F(SceneMapTest, ABackgroundGroupIsNeverThePersonLayer) {
  WriteSceneTable(m_Bundle, {{7, "hill.tmx"}});
  WriteTileMap(m_Bundle, "hill.tmx", 30, 20,
               {{{{"Back", "0.25"}, {"PlayerLayer", "true"}}, {Tile("Corpse", "1", 10, FileY(50))}}});
  // The nonzero second number of the scene id is what makes it an ectype.
  ASSERT_TRUE(m_pScene->EnterMap(SCENE_ID(7, 2), 0, 0));
  EXPECT_EQ(m_pScene->GetPersonLayer(), nullptr);
  EXPECT_EQ(m_pScene->GetBattleLayer(), nullptr);
  EXPECT_EQ(m_pScene->GetSelfPlayer(), nullptr);
  EXPECT_TRUE(m_pScene->GetSceneID().IsEctype());
  ASSERT_EQ(Map()->getChildrenCount(), 2u);  // the tile layer and the parallax node
}

TEST_F(SceneMapTest, AMapThatCannotBeBuiltLeavesAResetScene) {
  WriteTown();
  // Starts from a built map, so the first failure also has to take the old one down.
  ASSERT_TRUE(m_pScene->EnterMap(SCENE_ID(1, 0), 0, 0));
  const struct {
    std::map<int, std::string> table;  // empty: no table file
    int map;
    const char* log;
  } cases[] = {
      {{{1, "town.tmx"}}, 2, "BuildMap failed<2>"},
      {{{3, "nothere.tmx"}}, 3, "BuildMap failed<3>"},
      {{{4, "../Scene/town.tmx"}}, 4, "names no plain file"},
      {{}, 1, "can't find file scene_cfg.xml"},
  };
  // In turn: no row for the map, a row naming a missing file, a row with a path instead of a file
  // name, and no table at all. The last case deletes the table, which is why it is written again
  // after the loop.
  for (const auto& c : cases) {
    if (c.table.empty()) std::filesystem::remove(m_Bundle.file(kMapFolder + "scene_cfg.xml"));
    else WriteSceneTable(m_Bundle, c.table);
    // The failure is reported on standard output. Each capture must be closed before the next one
    // begins.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m_pScene->EnterMap(SCENE_ID(static_cast<uint16_t>(c.map), 0), 0, 0)) << c.map;
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find(c.log), std::string::npos) << log;
    EXPECT_FALSE(m_pScene->IsBuild());
    EXPECT_EQ(m_pScene->GetTiledMap(), nullptr);
    EXPECT_EQ(m_pScene->GetMapID(), -1);
    EXPECT_EQ(m_pScene->GetBattleShowTip()->getParent(), nullptr);
    EXPECT_EQ(m_pScene->GetPersonLayer(), nullptr);
  }
  // The scene still takes the next map.
  WriteSceneTable(m_Bundle, {{1, "town.tmx"}});
  EXPECT_TRUE(m_pScene->EnterMap(SCENE_ID(1, 0), 0, 0));
}

TEST_F(SceneMapTest, MoveRectangleKeepsAMarginInsideTheMap) {
  // No map is entered here, so the test supplies the bounds that the margin is measured from.
  m_pScene->SetPlayerMoveRectOrigin(gx::GxRect(0, 0, 2048, 640));
  const struct {
    gx::GxRect asked, kept;
  } cases[] = {
      {{0, 0, 2048, 640}, {38, 0, 1972, 640}},
      {{100, 20, 500, 300}, {100, 20, 500, 300}},
      {{20, 0, 2000, 640}, {38, 0, 1972, 640}},
      {{38, 0, 1972, 640}, {38, 0, 1972, 640}},
  };
  // With bounds of 2048 the sides are limited to 38 and 2010. The third case asks for 20 to 2020
  // and is cut at both ends, leaving 2010 - 38 = 1972. A rectangle already inside, or already cut,
  // comes back unchanged.
  for (const auto& c : cases) {
    m_pScene->SetPlayerMoveRect(c.asked);
    const gx::GxRect& r = m_pScene->GetPlayerMoveRect();
    EXPECT_EQ(std::vector<float>({r.origin.x, r.origin.y, r.size.width, r.size.height}),
              std::vector<float>({c.kept.origin.x, c.kept.origin.y, c.kept.size.width, c.kept.size.height}));
  }
}

TEST_F(SceneMapTest, AHigherShakeStopsALowerOneAndALowerOneWaits) {
  // Level 2 scales the scene node itself, while level 3 scales and moves the root. That is why the
  // checks change nodes after the higher shake takes over.
  m_pScene->ShakeScene(2);
  EXPECT_NE(m_pScene->getActionByTag(CSmScene::kShakeScaleTag), nullptr);
  Frames(2, 0.01);
  EXPECT_GT(m_pScene->getScale(), 1.0f);
  m_pScene->ShakeScene(1);
  EXPECT_EQ(m_pScene->GetShakeLevel(), 2);
  m_pScene->ShakeScene(3);
  EXPECT_EQ(m_pScene->GetShakeLevel(), 3);
  EXPECT_EQ(m_pScene->numberOfRunningActions(), 0u);
  EXPECT_NE(m_pRoot->getActionByTag(CSmScene::kShakeScaleTag), nullptr);
  EXPECT_NE(m_pRoot->getActionByTag(CSmScene::kShakeMoveTag), nullptr);
  Frames(3, 0.01);
  EXPECT_LT(m_pRoot->getPositionX(), -5);  // on its way to (-25, -17)
  Frames(40, 0.01);
  EXPECT_FLOAT_EQ(m_pRoot->getPositionX(), 0);
  EXPECT_FLOAT_EQ(m_pRoot->getScale(), 1.0f);
}

// A shake of the same level, again after one ended, again while one runs
// and again after a higher one stopped it halfway, plays its whole course
// from the start each time: up to its peak, and back to rest no sooner than
// its length.
TEST_F(SceneMapTest, AShakeAgainPlaysItsWholeCourse) {
  // Round 0 runs to its end, round 1 is left running for round 2 to restart, round 2 is stopped by
  // level 3, and round 3 must again play in full after that.
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    m_pScene->ShakeScene(2);
    Frames(4, 0.01);
    // The peak comes after 0.04 s. The narrow tolerance would catch a shake that started from a
    // scale left above 1.
    EXPECT_NEAR(m_pScene->getScale(), 1.01f, 1e-4f);
    if (round == 1) continue;  // the next shake comes while this one runs
    if (round == 2) {          // a higher shake stops this one at its peak
      m_pScene->ShakeScene(3);
      Frames(40, 0.01);
      EXPECT_EQ(m_pRoot->numberOfRunningActions(), 0u);
      continue;
    }
    // At 0.08 s the shake must still be running; one cut short would already be at rest. By 0.28 s
    // it has to be over.
    Frames(4, 0.01);
    EXPECT_GT(m_pScene->getScale(), 1.0f);
    EXPECT_EQ(m_pScene->numberOfRunningActions(), 1u);
    Frames(20, 0.01);
    EXPECT_FLOAT_EQ(m_pScene->getScale(), 1.0f);
    EXPECT_EQ(m_pScene->numberOfRunningActions(), 0u);
  }
}

TEST_F(SceneMapTest, SlowMotionEasesBackFromAFactorOfOneTwentieth) {
  m_pScene->StartSlowMotion();
  Frames(1);
  // A frame of 1/60 s divided by 20 is about 0.00083 s; the expected value is a little higher
  // because the easing has already begun.
  EXPECT_NEAR(gx::GxDirector::sharedDirector()->getDeltaTime(), 0.000921f, 0.0002f);
  Frames(200);
  EXPECT_NEAR(gx::GxDirector::sharedDirector()->getDeltaTime(), 1.0f / 60, 0.001f);
}

}  // namespace
