/*
 * Drives the action manager through nodes and hand-fed ticks, and checks what it does when actions
 * are removed, added or paused while it is stepping them. Scripted actions carry hooks that run
 * inside a step or a stop, so a test can change the manager's lists in the middle of its loop.
 * Results are read from step counts, node positions and retain counts, the last showing whether
 * the manager still holds a target. An action's first step only starts its clock, so time counts
 * from the second tick on.
 */
#include "gx/actions/GxActionTransform.h"
#include "gx/scene/GxActionManager.h"
#include "gx/testing/ActionProbe.h"
#include "gx/testing/SceneFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace gx;
using gx::test::ScriptedAction;

namespace {

class GxActionManagerTest : public gx::test::SceneFixture {
 protected:
  // A running node, so that its actions are not paused.
  GxNode* runningNode() {
    // Entering by hand makes the node running without a scene; a test that calls this ends with
    // onExit.
    GxNode* n = GxNode::create();
    n->onEnter();
    return n;
  }
};

}  // namespace

// The manager has to keep the stepping action alive until its step returns, although the hook
// drops the reference the manager holds. The first two rows leave the other action running, the
// last two empty the target.
TEST_F(GxActionManagerTest, ActionRemovedDuringItsOwnStepSurvivesTheStep) {
  using Remove = std::function<void(GxNode*, ScriptedAction*)>;
  struct Row {
    const char* what;
    Remove remove;
    bool duringStop;
    unsigned int actionsLeft;
  } rows[] = {
      {"by itself", [](GxNode* n, ScriptedAction* a) { n->stopAction(a); }, false, 1},
      {"by tag", [](GxNode* n, ScriptedAction*) { n->stopActionByTag(5); }, false, 1},
      {"with all of its target's", [](GxNode* n, ScriptedAction*) { n->stopAllActions(); },
       false, 0},
      {"with all, from its stop", [](GxNode* n, ScriptedAction*) { n->stopAllActions(); },
       true, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    GxNode* n = runningNode();
    // After the pool is popped this reference keeps the node readable even when the manager lets
    // go of it.
    n->retain();
    bool destroyed = false;
    // Five seconds outlast the ticks below, so in those rows only the hook can end the action.
    ScriptedAction* action = ScriptedAction::create(row.duringStop ? 0.0f : 5.0f, &destroyed);
    action->setTag(5);
    GxMoveBy* other = GxMoveBy::create(5, GxPoint(10, 0));
    auto remove = [&row, n](ScriptedAction* a) { row.remove(n, a); };
    (row.duringStop ? action->m_onStop : action->m_onStep) = remove;
    n->runAction(action);
    n->runAction(other);
    GxPoolManager::sharedPoolManager()->pop();  // the manager holds the only references
    const unsigned int held = n->retainCount();

    tick(0.1f);
    if (row.duringStop) tick(0.1f);  // the zero-length action finishes on its second step
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(n->numberOfRunningActions(), row.actionsLeft);
    // The target is let go once its last action is gone.
    EXPECT_EQ(n->retainCount(), row.actionsLeft > 0 ? held : held - 1);
    tick(0.1f);
    n->stopAllActions();
    n->onExit();
    n->release();
  }
}

TEST_F(GxActionManagerTest, RemovingAnEarlierActionDuringAStepSkipsNoOther) {
  GxNode* n = runningNode();
  ScriptedAction* first = ScriptedAction::create(5);
  ScriptedAction* second = ScriptedAction::create(5);
  ScriptedAction* third = ScriptedAction::create(5);
  // Taking out index 0 while index 1 steps moves the third action from 2 to 1; a loop that went on
  // to 2 regardless would miss it.
  second->m_onStep = [n, first](ScriptedAction*) { n->stopAction(first); };
  for (ScriptedAction* a : {first, second, third}) n->runAction(a);
  tick(0.1f);
  EXPECT_EQ(first->m_nSteps, 1);
  EXPECT_EQ(second->m_nSteps, 1);
  EXPECT_EQ(third->m_nSteps, 1);
  // The hook asks again for an action that is already gone, which must change nothing.
  tick(0.1f);
  EXPECT_EQ(second->m_nSteps, 2);
  EXPECT_EQ(third->m_nSteps, 2);
  n->stopAllActions();
  n->onExit();
}

TEST_F(GxActionManagerTest, PausedTargetsKeepTheirTime) {
  GxNode* n = runningNode();
  GxMoveBy* move = GxMoveBy::create(1, GxPoint(10, 0));
  n->runAction(move);
  // This tick starts the clock at 0, the next brings it to 0.5, the paused 0.3 is not counted and
  // the last 0.3 gives 0.8, so x is 0.8 * 10 = 8.
  tick(0.1f);
  tick(0.5f);
  m_pActionManager->pauseTarget(n);
  tick(0.3f);
  EXPECT_FLOAT_EQ(move->getElapsed(), 0.5f);
  m_pActionManager->resumeTarget(n);
  tick(0.3f);
  EXPECT_FLOAT_EQ(n->getPositionX(), 8);
  n->stopAllActions();
  n->onExit();
}

TEST_F(GxActionManagerTest, TargetsMetDuringAnUpdateRunInThatFrame) {
  GxNode* a = runningNode();
  GxNode* b = runningNode();
  ScriptedAction* late = ScriptedAction::create(5);
  ScriptedAction* starter = ScriptedAction::create(5);
  starter->m_onStep = [b, late](ScriptedAction* self) {
    // The hook runs in later steps too; the count is already 1 during the first.
    if (self->m_nSteps == 1) b->runAction(late);
  };
  a->runAction(starter);
  tick(0.1f);
  EXPECT_EQ(late->m_nSteps, 1);
  a->stopAllActions();
  b->stopAllActions();
  a->onExit();
  b->onExit();
}

TEST_F(GxActionManagerTest, RemovingTheNextTargetsActionsDuringAStepIsSafe) {
  GxNode* a = runningNode();
  GxNode* b = runningNode();
  ScriptedAction* killer = ScriptedAction::create(5);
  ScriptedAction* victim = ScriptedAction::create(5);
  killer->m_onStep = [b](ScriptedAction*) { b->stopAllActions(); };
  a->runAction(killer);
  b->runAction(victim);
  victim->retain();
  tick(0.1f);
  EXPECT_EQ(victim->m_nSteps, 0);
  EXPECT_EQ(b->numberOfRunningActions(), 0u);
  victim->release();
  a->stopAllActions();
  a->onExit();
  b->onExit();
}

TEST_F(GxActionManagerTest, FinishedLastActionReleasesTheTargetUnlessANewOneCame) {
  for (bool addAnother : {false, true}) {
    SCOPED_TRACE(addAnother);
    GxNode* n = runningNode();
    bool destroyed = false;
    ScriptedAction* action = ScriptedAction::create(0, &destroyed);
    GxMoveBy* next = GxMoveBy::create(1, GxPoint(1, 0));
    // The stop hook runs as the target's last action ends, so a new one can arrive before the
    // manager decides whether to drop the target.
    action->m_onStop = [n, next, addAnother](ScriptedAction*) {
      if (addAnother) n->runAction(next);
    };
    n->runAction(action);
    const unsigned int withActions = n->retainCount();
    tick(0.1f);
    tick(0.1f);  // done: stopped and removed
    EXPECT_EQ(action->m_nStops, 1);
    EXPECT_EQ(n->numberOfRunningActions(), addAnother ? 1u : 0u);
    EXPECT_EQ(n->retainCount(), addAnother ? withActions : withActions - 1);
    n->stopAllActions();
    n->onExit();
  }
}

TEST_F(GxActionManagerTest, LookupsOnTargetsWithoutActions) {
  GxNode* n = runningNode();
  EXPECT_EQ(n->numberOfRunningActions(), 0u);
  EXPECT_EQ(n->getActionByTag(3), nullptr);
  n->stopActionByTag(3);
  n->stopAction(nullptr);
  m_pActionManager->removeAllActionsFromTarget(nullptr);
  GxMoveBy* move = GxMoveBy::create(1, GxPoint());
  move->setTag(3);
  n->runAction(move);
  EXPECT_EQ(n->getActionByTag(3), move);
  EXPECT_EQ(n->getActionByTag(4), nullptr);
  n->stopAllActions();
  n->onExit();
}

TEST_F(GxActionManagerTest, ManyTargetsStayApart) {
  std::vector<GxNode*> nodes;
  for (int i = 0; i < 200; ++i) {
    nodes.push_back(runningNode());
    nodes.back()->runAction(GxMoveBy::create(1, GxPoint(float(i), 0)));
  }
  // Uses up the starting step, so the full second after it brings the moves to their end points.
  tick(0);
  tick(1);
  for (int i = 0; i < 200; ++i) {
    EXPECT_FLOAT_EQ(nodes[i]->getPositionX(), float(i));
    EXPECT_EQ(nodes[i]->numberOfRunningActions(), 0u);
    nodes[i]->onExit();
  }
}

// A target whose actions have all gone leaves its entry to the next target,
// which starts afresh: not paused while running, stepping its own actions
// only, and the first target let go.
TEST_F(GxActionManagerTest, AnEndedTargetsEntryServesTheNextTargetAfresh) {
  GxNode* first = GxNode::create();  // not running: its entry starts paused
  const unsigned int alone = first->retainCount();
  first->runAction(GxMoveBy::create(1, GxPoint(5, 0)));
  first->stopAllActions();
  EXPECT_EQ(first->retainCount(), alone);
  GxNode* second = runningNode();
  second->runAction(GxMoveBy::create(1, GxPoint(3, 0)));
  // An inherited pause would leave the second node at 0, and a leftover action would move the
  // first to 5.
  tick(0);
  tick(1);
  EXPECT_FLOAT_EQ(second->getPositionX(), 3);
  EXPECT_FLOAT_EQ(first->getPositionX(), 0);
  EXPECT_EQ(second->numberOfRunningActions(), 0u);
  second->onExit();
}
