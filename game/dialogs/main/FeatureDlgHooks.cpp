/*
 * Holds the single hook table, created with empty entries on first use.
 */
#include "game/dialogs/main/FeatureDlgHooks.h"

SFeatureDlgHooks& GetFeatureDlgHooks() {
  static SFeatureDlgHooks hooks;
  return hooks;
}
