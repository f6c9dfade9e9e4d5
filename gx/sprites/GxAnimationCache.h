#pragma once

#include "gx/base/GxObject.h"

namespace gx {

class GxAnimation;
class GxDictionary;

// Frame animations by name. Main thread only.
class GxAnimationCache : public GxObject {
 public:
  static GxAnimationCache* sharedAnimationCache();
  static void purgeSharedAnimationCache();

  ~GxAnimationCache() override;

  // The animation of that name, or null.
  GxAnimation* animationByName(const char* name) const;

 private:
  GxAnimationCache();

  GxDictionary* m_pAnimations;
};

}  // namespace gx
