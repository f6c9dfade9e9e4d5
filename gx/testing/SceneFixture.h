#pragma once

#include "gx/base/GxAutoreleasePool.h"
#include "gx/render/GxMat4.h"
#include "gx/render/GxMatrixStack.h"
#include "gx/scene/GxActionManager.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxNodeRGBA.h"
#include "gx/scene/GxScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gx::test {

// Plays the director's part: one scheduler and one action manager that new
// nodes share, the manager stepped first on every tick. Objects autoreleased
// by a test are released when it ends.
class SceneFixture : public testing::Test {
 protected:
  void SetUp() override {
    m_pScheduler = new GxScheduler();
    m_pActionManager = new GxActionManager();
    m_pScheduler->scheduleUpdateForTarget(m_pActionManager, kGxPriorityLowest, false);
    GxNode::setSharedScheduler(m_pScheduler);
    GxNode::setSharedActionManager(m_pActionManager);
  }

  void TearDown() override {
    GxPoolManager::sharedPoolManager()->pop();
    // Nodes made later share the director's again, when one lives on.
    const bool director = GxDirector::hasSharedDirector();
    GxNode::setSharedScheduler(director ? GxDirector::sharedDirector()->getScheduler() : nullptr);
    GxNode::setSharedActionManager(director ? GxDirector::sharedDirector()->getActionManager()
                                            : nullptr);
    m_pScheduler->unscheduleAll();
    m_pScheduler->release();
    m_pActionManager->release();
    gxMatrixFreeAll();
  }

  void tick(float dt) { m_pScheduler->update(dt); }

  GxScheduler* m_pScheduler = nullptr;
  GxActionManager* m_pActionManager = nullptr;
};

// A coloured node that notes its name, and the model-view matrix in force,
// each time it is drawn.
class RecordingNode : public GxNodeRGBA {
 public:
  static RecordingNode* create(std::vector<std::string>* log, const std::string& name) {
    auto* node = new RecordingNode(log);
    node->init();
    node->setName(name);
    node->autorelease();
    return node;
  }

  void draw() override {
    m_pLog->push_back(getName());
    m_tDrawMatrix = gxMatrixCurrent(GxMatrixKind::ModelView);
  }

  const GxMat4& drawMatrix() const { return m_tDrawMatrix; }

 private:
  explicit RecordingNode(std::vector<std::string>* log) : m_pLog(log) {}

  std::vector<std::string>* m_pLog;
  GxMat4 m_tDrawMatrix{};
};

}  // namespace gx::test
