#pragma once

#include "game/battle/playback/CBattleTipSceneOps.h"
#include "game/battle/tests/SilentTipSceneOps.h"
#include "game/battle/tests/TipResources.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxNode.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

// A figure as the tips see it.
struct STipFigure {
  gx::GxPoint m_tOrigin;
  float m_fX = 0;
  int m_nDir = 1;
  bool m_bSelf = false;
};

// The scene side of the tips, recorded: banners are plain nodes that play
// until the test ends them.
class CTipSceneDouble : public CSilentTipSceneOps {
 public:
  gx::GxNode* GetTiledMap() override { return m_pMap; }
  gx::GxRect GetPlayerMoveRect() override { return m_tMoveRect; }
  void StartFight() override { ++m_nStartFight; }
  void LeaveLostMission() override { ++m_nLeave; }
  void AbortMission() override { ++m_nAbort; }
  void StartSlowMotion() override { ++m_nSlowMotion; }
  void SetCanStopMission(bool can) override { m_CanStop.push_back(can); }
  gx::GxNode* PlayBanner(gx::GxNode* parent, int effectId) override {
    gx::GxNode* banner = gx::GxNode::create();
    parent->addChild(banner, 0);
    m_Banners[banner] = effectId;
    return banner;
  }
  bool IsBannerPlaying(gx::GxNode* banner) override { return m_Banners.count(banner) != 0; }
  gx::GxPoint GetTipOrigin(CSmPerson* person) override { return Figure(person).m_tOrigin; }
  float GetPersonX(CSmPerson* person) override { return Figure(person).m_fX; }
  int GetPersonDir(CSmPerson* person) override { return Figure(person).m_nDir; }
  bool IsSelfPlayer(CSmPerson* person) override { return Figure(person).m_bSelf; }
  void GetFigurePoints(std::vector<gx::GxPoint>& points) override { points = m_FigurePoints; }

  // A figure handle the tips pass back to the double.
  CSmPerson* Person(STipFigure& figure) { return reinterpret_cast<CSmPerson*>(&figure); }
  static STipFigure& Figure(CSmPerson* person) { return *reinterpret_cast<STipFigure*>(person); }
  void EndBanners() { m_Banners.clear(); }

  gx::GxNode* m_pMap = nullptr;
  gx::GxRect m_tMoveRect{38, 0, 1972, 640};
  int m_nStartFight = 0;
  int m_nLeave = 0;
  int m_nAbort = 0;
  int m_nSlowMotion = 0;
  std::vector<bool> m_CanStop;
  std::map<gx::GxNode*, int> m_Banners;
  std::vector<gx::GxPoint> m_FigurePoints;
};

// The engine on a 960 × 640 off-screen stage running a scene, the tips'
// resources in a bundle of the test's own and the scene double installed.
class TipStage : public testing::Test {
 protected:
  void SetUp() override {
    m_pStage = std::make_unique<gx::GxTestStage>(960, 640);
    ASSERT_TRUE(m_pStage->isOpen());
    gx::gxSetBundleFolder(m_Bundle.path());
    WriteTipResources(m_Bundle);
    m_pScene = gx::GxScene::create();
    gx::GxDirector::sharedDirector()->runWithScene(m_pScene);
    m_pStage->frame(0);
    SetBattleTipSceneOps(&m_Ops);
  }
  void TearDown() override {
    SetBattleTipSceneOps(nullptr);
    m_pStage.reset();
    gx::gxSetBundleFolder("");
  }

  // One frame of the stage: actions run, then the node's Update with the frame time.
  template <class Tip>
  void Step(Tip& tip, float seconds) {
    m_pStage->frame(seconds);
    tip.Update(seconds);
  }
  template <class Tip>
  void Run(Tip& tip, float seconds, float step = 0.05f) {
    for (float t = 0; t + step / 2 < seconds; t += step) Step(tip, step);
  }

  TempFolder m_Bundle;
  std::unique_ptr<gx::GxTestStage> m_pStage;
  gx::GxScene* m_pScene = nullptr;
  CTipSceneDouble m_Ops;
};

// A tip node held by value, as the scene holds it, mounted on the running
// scene for the test's scope.
template <class Tip>
class CMountedTip {
 public:
  CMountedTip(gx::GxNode* parent, int z) : m_pParent(parent) { parent->addChild(&m_Tip, z); }
  ~CMountedTip() {
    if (m_Tip.getParent()) m_pParent->removeChild(&m_Tip, true);
  }
  Tip* operator->() { return &m_Tip; }
  Tip& operator*() { return m_Tip; }

 private:
  gx::GxNode* m_pParent;
  Tip m_Tip;
};
