#pragma once

// The field the combat benchmarks play on: a 2048 × 640 map written into a
// bundle with the tables the benchmark loads, entered by a map scene on a
// running scene.

#include "game/data/CSmFileUtils.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/tests/MapFiles.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxDirector.h"
#include "game/ui/CreateLayer.h"
#include "gx/base/GxArray.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/ImageFixtures.h"

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

struct SBenchMap {
  // The field in a bundle of its own, on a scene of its own that the
  // director runs.
  explicit SBenchMap(const std::function<void(const TempFolder&)>& loadTables)
      : SBenchMap(nullptr, nullptr, loadTables) {}
  // The field written into `bundle` (already the bundle folder) on the
  // running scene `parent`; null for either makes one of its own.
  SBenchMap(const TempFolder* bundle, gx::GxNode* parent, const std::function<void(const TempFolder&)>& loadTables)
      : m_Bundle(bundle ? *bundle : m_OwnBundle.emplace()) {
    gx::GxDirector::sharedDirector()->setProjection(gx::kGxDirectorProjection2D);
    if (!bundle) gx::gxSetBundleFolder(m_Bundle.path());
    gx::CSmFileUtils::sharedSmFileUtils();
    WriteSceneTable(m_Bundle, {{1, "field.tmx"}});
    WriteTileMap(m_Bundle, "field.tmx", 64, 20,
                 {{{{"PlayerLayer", "true"}},
                   {{{{"x", "0"}, {"y", "0"}, {"width", "2048"}, {"height", "640"}}, {{"NpcType", "PlayerRect"}}}}}});
    // The client's file utilities read a map's ".png" tile sheets in their
    // ".pvr" form.
    for (const auto& [name, width, height] : {std::tuple{"small", 64, 32}, std::tuple{"large", 128, 64}}) {
      const gx::test::Bytes pvr = gx::test::pvrFile(0x12, width, height,
                                                    gx::test::Bytes(static_cast<size_t>(width * height * 4), 200),
                                                    0xFF000000u);
      m_Bundle.write(kMapFolder + name + ".pvr", std::string(pvr.begin(), pvr.end()));
    }
    loadTables(m_Bundle);
    m_pRoot = parent;
    if (!m_pRoot) {
      m_pRoot = gx::GxScene::create();
      gx::GxDirector::sharedDirector()->runWithScene(static_cast<gx::GxScene*>(m_pRoot));
    }
    // Kept until the map goes: a stage made after this one may let it go.
    m_pRoot->retain();
    m_pScene = new CSmScene();
    m_pRoot->addChild(m_pScene);
    m_pScene->release();
    if (!m_pScene->EnterMap(SCENE_ID(1, 0), 0, 0)) m_strError = "the map did not build";
  }
  ~SBenchMap() {
    m_pRoot->removeChild(m_pScene, true);
    m_pRoot->release();
    if (m_OwnBundle) gx::gxSetBundleFolder("");
  }
  // A unit of the given kind on the person layer, its tag and object id
  // `tag`.
  CSmBattleUnit* Place(int tag, enum_person_type type, gx::GxPoint at) {
    auto* unit = CreateLayer<CSmBattleUnit>();
    unit->SetPersonType(type);
    unit->setTag(tag);
    unit->GetRole().m_nObjID = static_cast<uint32_t>(tag);
    m_pScene->GetPersonLayer()->addChild(unit);
    unit->SetMapPos(at, false);
    return unit;
  }
  // `count` monsters tagged from `firstTag` on, ten to a row across the
  // map's first 16 tiles.
  std::vector<CSmBattleUnit*> PlaceMonsters(int count, int firstTag) {
    std::vector<CSmBattleUnit*> units;
    for (int i = 0; i < count; ++i) {
      units.push_back(Place(firstTag + i, PERSON_TYPE_MONSTER,
                            gx::GxPoint(0.5f + 15.0f * static_cast<float>(i % 10) / 9, 0.5f + static_cast<float>(i / 10))));
    }
    return units;
  }
  // The damage numbers shown put away for reuse, as their actions would:
  // the benchmarks step the scheduler without running the scene, so the
  // numbers' actions never end them.
  void PutAwayNumbers() {
    if (gx::GxArray* numbers = m_pScene->GetBattleBloodTip()->getChildren()) {
      for (gx::GxObject* object : *numbers) {
        auto* number = static_cast<gx::GxNode*>(object);
        number->stopAllActions();
        number->setVisible(false);
      }
    }
  }
  // The units off the map, their actions and schedules stopped.
  static void Remove(const std::vector<CSmBattleUnit*>& units) {
    for (CSmBattleUnit* unit : units) unit->removeFromParentAndCleanup(true);
  }
  // Every unit back to (a large) full HP and standing.
  static void Revive(const std::vector<CSmBattleUnit*>& units) {
    for (CSmBattleUnit* unit : units) {
      unit->SetMaxHP(1000000);
      unit->SetHp(1000000);
      if (unit->GetRoleBigState() != BIG_STATE_NORMAL) unit->SetRoleBigState(BIG_STATE_NORMAL);
    }
  }

  SBenchMap(const SBenchMap&) = delete;
  SBenchMap& operator=(const SBenchMap&) = delete;

  std::optional<TempFolder> m_OwnBundle;
  const TempFolder& m_Bundle;
  gx::GxNode* m_pRoot = nullptr;
  CSmScene* m_pScene = nullptr;
  std::string m_strError;  // why the map did not build; empty when it did
};
