/*
 * Hands out one shared table, empty until its entries are installed.
 */
#include "game/dialogs/main/TaskDlgHooks.h"

STaskDlgHooks& GetTaskDlgHooks() {
  static STaskDlgHooks hooks;
  return hooks;
}
