/*
 * Asks the shared file utilities for the saved preload step, or gives 3.
 */
#include "game/data/SavedPreloadStep.h"

#include "game/data/CSmFileUtils.h"

int GetSavedPreloadStep() {
  gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils();
  return files != nullptr ? files->GetPreloadStep() : 3;
}
