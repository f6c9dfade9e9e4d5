#pragma once

#include "game/data/CSmFileUtils.h"

// The preload step the file utilities have saved; 3 (all preloaded) without
// them. Inline: a file of this library that called them would link them, and
// with them their registration as the shared file utilities, into every
// program that links its batch.
inline int GetSavedPreloadStep() {
  gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils();
  return files != nullptr ? files->GetPreloadStep() : 3;
}
