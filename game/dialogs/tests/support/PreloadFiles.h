#pragma once

#include "game/data/CSmFileUtils.h"
#include "gx/platform/GxFileUtils.h"

namespace dialogkit {

// The shared file utilities when the test begins.
struct SSharedFilesBefore {
  gx::GxFileUtils* m_pBefore = gx::GxFileUtils::sharedFileUtils();
};

// A fresh set of the game's file utilities, shared while it exists: an
// empty conversion table and a package not yet unpacked, whatever the tests
// before left in the process's own. The utilities before are shared again
// once it goes.
class CFreshSmFileUtils : private SSharedFilesBefore, public gx::CSmFileUtils {
 public:
  ~CFreshSmFileUtils() override { setSharedFileUtils(m_pBefore); }
};

}  // namespace dialogkit
