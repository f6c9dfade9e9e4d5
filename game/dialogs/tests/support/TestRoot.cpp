/*
 * Makes a UI root for a test and takes it down in a fixed order: the scheduler's target first,
 * then the link to the parent, then the object.
 */
#include "game/dialogs/tests/support/TestRoot.h"

#include "game/battle/playback/SBattlePresentMng.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScheduler.h"
#include "gx/testing/GxTestStage.h"

namespace dialogkit {

CTestRoot::CTestRoot(gx::GxTestStage& stage, gx::GxNode* parent, std::initializer_list<int> steps)
    : m_Stage(stage), m_pUI(std::make_unique<CSmUIBase>()) {
  if (parent != nullptr) parent->addChild(m_pUI.get(), 1);
  for (int step : steps) m_pUI->BuildStep(step);
}

CTestRoot::~CTestRoot() {
  // Build step 1 has the scheduler tick the battle playback.
  m_Stage.director()->getScheduler()->unscheduleAllForTarget(&g_BattlePresentMng);
  // The unique_ptr still holds the root after this, so it is alive during the frame below.
  if (m_pUI->getParent() != nullptr) m_pUI->removeFromParentAndCleanup(true);
  m_Stage.frame();
  m_pUI.reset();
}

}  // namespace dialogkit
