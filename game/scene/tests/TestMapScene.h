#pragma once

#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/scene/tests/MapFiles.h"
#include "gx/scene/GxNode.h"
#include "gx/scene/GxScene.h"
#include "gx/scene/GxScheduler.h"

#include <map>
#include <string>
#include <tuple>

// The one map scene, on an empty field of 64 × 20 tiles walkable all over
// (map 99 of the scene table, beside the maps the test names), for the tests of
// the code above the scene that finds its figures there: the figures the
// test puts on its person layer, one of them the own player's. It sits on
// the parent given (the running scene), so that the figures' actions and
// schedules run; its own frame updates (walks, camera) do not.
class CTestMapScene {
 public:
  static constexpr int kMapId = 99;

  CTestMapScene(const TempFolder& bundle, gx::GxNode* parent, std::map<int, std::string> maps = {}) {
    maps[kMapId] = "test_field.tmx";
    WriteSceneTable(bundle, maps);
    WriteTileMap(bundle, "test_field.tmx", 64, 20,
                 {{{{"PlayerLayer", "true"}},
                   {{{{"x", "0"}, {"y", "0"}, {"width", "2048"}, {"height", "640"}}, {{"NpcType", "PlayerRect"}}}}}});
    // The client's file utilities read a ".png" request from the ".pvr" file.
    for (auto [name, width, height] : {std::tuple{"small", 64u, 32u}, std::tuple{"large", 128u, 64u}}) {
      const gx::test::Bytes pvr =
          gx::test::pvrFile(0x12, width, height, gx::test::Bytes(width * height * 4, 200), 0xFF000000u);
      bundle.write(kMapFolder + name + ".pvr", std::string(pvr.begin(), pvr.end()));
    }
    // Held by the test too, so that it goes with the test even when its
    // parent went first (a stage kept to the end of the process).
    m_pScene = new CSmScene();
    parent->addChild(m_pScene);
    m_pScene->EnterMap(SCENE_ID(kMapId, 0), 0, 0);
    m_pScene->getScheduler()->unscheduleAllForTarget(m_pScene);
  }
  ~CTestMapScene() {
    m_pScene->removeFromParentAndCleanup(true);
    m_pScene->release();
  }
  CTestMapScene(const CTestMapScene&) = delete;
  CTestMapScene& operator=(const CTestMapScene&) = delete;

  CSmScene& Scene() const { return *m_pScene; }
  // A figure on the person layer, found by its tag.
  template <class Figure>
  Figure* Add(Figure* figure) {
    m_pScene->GetPersonLayer()->addChild(figure);
    return figure;
  }
  // The figure, on the person layer, becomes the own player's; it keeps its
  // place.
  template <class Figure>
  Figure* AddOwn(Figure* figure) {
    const gx::GxPoint at = figure->GetMapPos();
    m_pScene->AttachSelfPlayer(figure, -1);
    figure->SetMapPos(at, false);
    return figure;
  }

 private:
  CSmScene* m_pScene = nullptr;
};
