#pragma once

#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/tests/MapFiles.h"
#include "game/scene/tests/PersonStage.h"
#include "game/scene/tests/SilentSceneHooks.h"

#include <string>
#include <utility>
#include <vector>

// The loading screen and the skill bullets as the scene drives them.
class CLoadingDouble : public CSilentSceneHooks {
 public:
  void SetLoadingProgress(int percent, bool hide) override { m_Calls.push_back({percent, hide}); }
  void UpdateSkillBullets(SCENE_ID scene, float) override { m_Bullets.push_back("update " + Text(scene)); }
  void ClearSkillBullets(SCENE_ID scene) override { m_Bullets.push_back("clear " + Text(scene)); }
  void ClearAutoWalk() override { ++m_nWalksEnded; }
  static std::string Text(SCENE_ID scene) {
    return std::to_string(scene.m_MapID) + "/" + std::to_string(scene.m_CopyNumber);
  }
  std::vector<std::pair<int, bool>> m_Calls;  // loading progress
  std::vector<std::string> m_Bullets;
  int m_nWalksEnded = 0;
};

// The map scene on the figures' stage: a 2048 × 640 field whose person layer
// covers the whole map, and figures built from the stage's figure sets.
class MapSceneStage : public PersonStage {
 protected:
  void SetUp() override {
    PersonStage::SetUp();
    WriteSceneTable(m_Bundle, {{1, "field.tmx"}});
    WriteTileMap(m_Bundle, "field.tmx", 64, 20,
                 {{{{"PlayerLayer", "true"}},
                   {{{{"x", "0"}, {"y", "0"}, {"width", "2048"}, {"height", "640"}}, {{"NpcType", "PlayerRect"}}}}}});
    SetSceneHooks(&m_Hooks);
    m_pMapScene = new CSmScene();
    m_pScene->addChild(m_pMapScene);
    m_pMapScene->release();
    ASSERT_TRUE(m_pMapScene->EnterMap(SCENE_ID(1, 0), 0, 0));
    Frames(1, 0);  // the scene's schedules start on the next frame
  }
  void TearDown() override {
    m_pScene->removeChild(m_pMapScene, true);
    SetSceneHooks(nullptr);
    PersonStage::TearDown();
  }
  template <class Figure>
  Figure* Placed(Figure* figure, int tag, float x, float y) {
    figure->setTag(tag);
    m_pMapScene->GetPersonLayer()->addChild(figure);
    figure->SetMapPos(gx::GxPoint(x, y), false);
    return figure;
  }
  CTestFigure* BuiltAt(int tag, float x, float y) {
    CTestFigure* figure = CTestFigure::create(PERSON_TYPE_MONSTER);
    Placed(figure, tag, x, y);
    EXPECT_TRUE(figure->BuildPerson());
    return figure;
  }

  CLoadingDouble m_Hooks;
  CSmScene* m_pMapScene = nullptr;
};
