/*
 * Keeps the tutorial hook table and forwards story progress through it.
 */
#include "game/dialogs/main/TutorialHooks.h"

STutorialHooks& GetTutorialHooks() {
  static STutorialHooks hooks;
  return hooks;
}

void SetStoryBusy(bool busy) {
  if (const auto& setStoryBusy = GetTutorialHooks().m_SetStoryBusy) setStoryBusy(busy);
}
