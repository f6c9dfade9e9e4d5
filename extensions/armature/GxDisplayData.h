#pragma once

#include <string>

#include "extensions/armature/GxBaseData.h"

namespace gx::extension {

// One display a bone can show; the kind sets the type.
class GxDisplayData : public GxObject {
 public:
  int displayType = kDisplayNone;
};

// A skin cut from the sprite frame `displayName` (its extension becomes
// ".png" when the skin is made), placed at `skinData` from its bone.
class GxSpriteDisplayData : public GxDisplayData {
 public:
  GxSpriteDisplayData() { displayType = kDisplaySprite; }
  std::string displayName;
  GxBaseData skinData;
};

// A nested armature built by name.
class GxArmatureDisplayData : public GxDisplayData {
 public:
  GxArmatureDisplayData() { displayType = kDisplayArmature; }
  std::string displayName;
};

// A particle system read from a property list.
class GxParticleDisplayData : public GxDisplayData {
 public:
  GxParticleDisplayData() { displayType = kDisplayParticle; }
  std::string plist;
};

}  // namespace gx::extension
