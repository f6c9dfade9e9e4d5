#include "game/dialogs/main/TutorialHooks.h"

STutorialHooks& GetTutorialHooks() {
  static STutorialHooks hooks;
  return hooks;
}
