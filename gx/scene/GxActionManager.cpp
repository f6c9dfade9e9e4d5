#include "gx/scene/GxActionManager.h"

#include "gx/base/GxScratchList.h"
#include "gx/scene/GxAction.h"
#include "gx/scene/GxNode.h"

#include <uthash.h>

#include <algorithm>
#include <vector>

namespace gx {

// The actions of one target. The table is keyed on the whole target pointer.
struct GxActionTargetEntry {
  std::vector<GxAction*> actions;  // one reference to each
  GxNode* target = nullptr;        // retained while the entry exists
  unsigned int actionIndex = 0;    // the action being stepped
  GxAction* currentAction = nullptr;
  // The action being stepped was removed during its step and is kept alive
  // until the step returns.
  bool currentActionSalvaged = false;
  bool paused = false;
  UT_hash_handle hh;
};

namespace {

// The room a new target entry has for actions: entries pass from target to
// target, and one that a node running a few actions at once takes over then
// seldom has to grow.
constexpr size_t kActionsPerEntry = 4;

// Entries for targets to come, as many as asked (at least one), each with
// room for a few actions.
void makeSpareEntries(std::vector<GxActionTargetEntry*>* spare, size_t count) {
  count = std::max<size_t>(1, count);
  spare->reserve(spare->size() + count);
  for (size_t i = 0; i < count; ++i) {
    auto* entry = new GxActionTargetEntry();
    entry->actions.reserve(kActionsPerEntry);
    spare->push_back(entry);
  }
}

}  // namespace

GxActionManager::~GxActionManager() {
  while (m_pTargets) removeAllActionsFromTarget(m_pTargets->target);
  for (GxActionTargetEntry* entry : m_SpareEntries) delete entry;
}

GxActionTargetEntry* GxActionManager::find(GxNode* target) const {
  GxActionTargetEntry* entry = nullptr;
  HASH_FIND_PTR(m_pTargets, &target, entry);
  return entry;
}

void GxActionManager::addAction(GxAction* action, GxNode* target, bool paused) {
  if (!action || !target) return;
  GxActionTargetEntry* entry = find(target);
  if (!entry) {
    // Out of entries, the manager makes as many as it has targets: a scene
    // whose acting nodes grow in number makes entries seldom.
    if (m_SpareEntries.empty()) makeSpareEntries(&m_SpareEntries, HASH_COUNT(m_pTargets));
    entry = m_SpareEntries.back();
    m_SpareEntries.pop_back();
    entry->paused = paused;
    entry->target = target;
    target->retain();
    HASH_ADD_PTR(m_pTargets, target, entry);
  }
  action->retain();
  entry->actions.push_back(action);
  action->startWithTarget(target);
}

void GxActionManager::removeAllActionsFromTarget(GxNode* target) {
  GxActionTargetEntry* entry = target ? find(target) : nullptr;
  if (!entry) return;
  std::vector<GxAction*>& actions = entry->actions;
  if (entry->currentAction && !entry->currentActionSalvaged &&
      std::find(actions.begin(), actions.end(), entry->currentAction) != actions.end()) {
    entry->currentAction->retain();
    entry->currentActionSalvaged = true;
  }
  // Empty the list before releasing, so that code run by a dying action sees
  // a consistent list.
  GxScratchList<GxAction*> removed;
  removed->swap(actions);
  for (GxAction* action : *removed) action->release();
  if (entry == m_pCurrentTarget) {
    m_bCurrentTargetSalvaged = true;
  } else if (entry->actions.empty()) {
    deleteEntry(entry);
  }
}

void GxActionManager::removeAction(GxAction* action) {
  if (!action) return;
  GxActionTargetEntry* entry = find(action->getStartTarget());
  if (!entry) return;
  const auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
  if (it != entry->actions.end()) {
    removeActionAtIndex(static_cast<unsigned int>(it - entry->actions.begin()), entry);
  }
}

void GxActionManager::removeActionByTag(int tag, GxNode* target) {
  GxActionTargetEntry* entry = target ? find(target) : nullptr;
  if (!entry) return;
  for (unsigned int i = 0; i < entry->actions.size(); ++i) {
    GxAction* action = entry->actions[i];
    if (action->getTag() == tag && action->getStartTarget() == target) {
      removeActionAtIndex(i, entry);
      return;
    }
  }
}

GxAction* GxActionManager::getActionByTag(int tag, GxNode* target) const {
  const GxActionTargetEntry* entry = target ? find(target) : nullptr;
  if (!entry) return nullptr;
  for (GxAction* action : entry->actions) {
    if (action->getTag() == tag) return action;
  }
  return nullptr;
}

unsigned int GxActionManager::numberOfRunningActionsInTarget(GxNode* target) const {
  const GxActionTargetEntry* entry = target ? find(target) : nullptr;
  return entry ? static_cast<unsigned int>(entry->actions.size()) : 0;
}

void GxActionManager::pauseTarget(GxNode* target) {
  if (GxActionTargetEntry* entry = target ? find(target) : nullptr) entry->paused = true;
}

void GxActionManager::resumeTarget(GxNode* target) {
  if (GxActionTargetEntry* entry = target ? find(target) : nullptr) entry->paused = false;
}

void GxActionManager::removeActionAtIndex(unsigned int index, GxActionTargetEntry* entry) {
  GxAction* action = entry->actions[index];
  if (action == entry->currentAction && !entry->currentActionSalvaged) {
    action->retain();
    entry->currentActionSalvaged = true;
  }
  entry->actions.erase(entry->actions.begin() + index);
  // The next step goes on with the action that moved into the gap (the
  // index may wrap below 0 and come back to 0 at the loop's increment).
  if (entry->actionIndex >= index) --entry->actionIndex;
  action->release();
  if (entry->actions.empty()) {
    if (entry == m_pCurrentTarget) {
      m_bCurrentTargetSalvaged = true;
    } else {
      deleteEntry(entry);
    }
  }
}

void GxActionManager::deleteEntry(GxActionTargetEntry* entry) {
  HASH_DEL(m_pTargets, entry);
  // The entry is kept as it was made, with a list that keeps its room.
  GxScratchList<GxAction*> remaining;
  remaining->swap(entry->actions);
  GxNode* target = entry->target;
  entry->target = nullptr;
  entry->actionIndex = 0;
  entry->currentAction = nullptr;
  entry->currentActionSalvaged = false;
  m_SpareEntries.push_back(entry);
  for (GxAction* action : *remaining) action->release();
  target->release();
}

void GxActionManager::update(float dt) {
  for (GxActionTargetEntry* entry = m_pTargets; entry;) {
    m_pCurrentTarget = entry;
    m_bCurrentTargetSalvaged = false;
    if (!entry->paused) {
      // The count is read again before each step: actions added during the
      // update run in this frame, removed ones do not.
      for (entry->actionIndex = 0; entry->actionIndex < entry->actions.size();
           ++entry->actionIndex) {
        GxAction* action = entry->actions[entry->actionIndex];
        entry->currentAction = action;
        entry->currentActionSalvaged = false;
        action->step(dt);
        if (!entry->currentActionSalvaged && action->isDone()) {
          action->stop();
          if (!entry->currentActionSalvaged) {
            entry->currentAction = nullptr;
            removeAction(action);
          }
        }
        // Removed during its own step or stop: drop the reference that kept
        // it alive.
        if (entry->currentActionSalvaged) action->release();
        entry->currentAction = nullptr;
      }
    }
    GxActionTargetEntry* next = static_cast<GxActionTargetEntry*>(entry->hh.next);
    if (m_bCurrentTargetSalvaged && entry->actions.empty()) deleteEntry(entry);
    entry = next;
  }
  m_pCurrentTarget = nullptr;
}

}  // namespace gx
