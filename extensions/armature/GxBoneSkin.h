#pragma once

#include "extensions/armature/GxBone.h"
#include "extensions/armature/display/GxDisplayManager.h"
#include "extensions/armature/display/GxSkin.h"

namespace gx::extension {

// The skin an armature's child shows now: null when the child is no bone or
// its bone shows something else.
inline GxSkin* currentSkinOf(GxObject* child) {
  auto* bone = dynamic_cast<GxBone*>(child);
  return bone ? dynamic_cast<GxSkin*>(bone->getDisplayManager()->getDisplayRenderNode()) : nullptr;
}

}  // namespace gx::extension
