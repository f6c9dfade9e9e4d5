/*
 * Holds one process-wide hook table whose entries start out empty.
 */
#include "game/dialogs/main/MainScreenHooks.h"

SMainScreenHooks& GetMainScreenHooks() {
  static SMainScreenHooks hooks;
  return hooks;
}
