#include "game/ui/DialogHooks.h"

SDialogHooks& GetDialogHooks() {
  static SDialogHooks hooks;
  return hooks;
}
