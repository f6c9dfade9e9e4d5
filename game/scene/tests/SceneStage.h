#pragma once

#include "game/data/CAtEffectMng.h"
#include "game/scene/CSmScene.h"
#include "game/scene/tests/EffectFiles.h"
#include "game/scene/tests/MapFiles.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"

#include <gtest/gtest.h>

#include <memory>

// The engine on a 960 × 640 off-screen stage whose running scene holds one
// map scene; the bundle is the test's own, with an effect store of one
// effect (id 5, a looping frame part) and the scene table the test writes.
class SceneStage : public testing::Test {
 protected:
  static constexpr int kEffect = 5;

  void SetUp() override {
    m_pStage = std::make_unique<gx::GxTestStage>(960, 640);
    ASSERT_TRUE(m_pStage->isOpen());
    gx::gxSetBundleFolder(m_Bundle.path());
    WriteSheet(m_Bundle, "Images/god_res/new_Effect/", "spark", 0, 2);
    SEffectPlistCtrl part;
    part.m_nPlistID = 1;
    WriteEffects(m_Bundle, {{1, "spark.plist"}}, {{kEffect, {part}}});
    m_pStore = std::make_unique<CAtEffectMng>();
    ASSERT_TRUE(m_pStore->Load());
    m_pRoot = gx::GxScene::create();
    gx::GxDirector::sharedDirector()->runWithScene(m_pRoot);
    m_pScene = new CSmScene();
    m_pRoot->addChild(m_pScene);
    m_pScene->release();
    m_pStage->frame(0);
  }
  void TearDown() override {
    m_pRoot->removeChild(m_pScene, true);
    m_pStage.reset();
    gx::gxSetBundleFolder("");
  }

  void Frames(int count, double seconds = 1.0 / 60) { m_pStage->frames(count, seconds); }

  TempFolder m_Bundle;
  std::unique_ptr<gx::GxTestStage> m_pStage;
  std::unique_ptr<CAtEffectMng> m_pStore;
  gx::GxScene* m_pRoot = nullptr;
  CSmScene* m_pScene = nullptr;
};
