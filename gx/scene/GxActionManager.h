#pragma once

#include "gx/base/GxObject.h"

#include <vector>

namespace gx {

class GxAction;
class GxNode;
struct GxActionTargetEntry;

// Runs every action of the application: per target node, the list of its
// actions, stepped once per frame in the order in which they were added,
// targets in the order in which they got their first action. Actions and
// targets may be removed from inside a step: the removal is deferred until
// the step returns. The entry of a target whose actions have all ended is
// kept for the next target, so that a node running one short action after
// another costs no allocation. Main thread only.
class GxActionManager : public GxObject {
 public:
  GxActionManager() = default;
  GxActionManager(const GxActionManager&) = delete;
  GxActionManager& operator=(const GxActionManager&) = delete;
  ~GxActionManager() override;

  // Appends the action to the target's list and starts it on the target. A
  // target met for the first time is retained and takes the paused flag; a
  // known one keeps its own.
  void addAction(GxAction* action, GxNode* target, bool paused);
  // None of the removals stops the action.
  void removeAllActionsFromTarget(GxNode* target);
  void removeAction(GxAction* action);
  // Removes the target's first action with the tag.
  void removeActionByTag(int tag, GxNode* target);
  GxAction* getActionByTag(int tag, GxNode* target) const;
  unsigned int numberOfRunningActionsInTarget(GxNode* target) const;
  void pauseTarget(GxNode* target);
  void resumeTarget(GxNode* target);

  // Steps every action of every target that is not paused; an action that
  // reports itself done is stopped and removed.
  void update(float dt) override;

 private:
  GxActionTargetEntry* find(GxNode* target) const;
  void removeActionAtIndex(unsigned int index, GxActionTargetEntry* entry);
  void deleteEntry(GxActionTargetEntry* entry);

  GxActionTargetEntry* m_pTargets = nullptr;
  GxActionTargetEntry* m_pCurrentTarget = nullptr;
  bool m_bCurrentTargetSalvaged = false;
  std::vector<GxActionTargetEntry*> m_SpareEntries;
};

}  // namespace gx
