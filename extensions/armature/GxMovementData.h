#pragma once

#include <string>
#include <vector>

#include "extensions/armature/GxArmatureTypes.h"
#include "gx/base/GxArray.h"
#include "gx/base/GxDictionary.h"

namespace gx::extension {

class GxFrameData;

// The key frames of one bone within one movement, in time order.
class GxMovementBoneData : public GxObject {
 public:
  float delay = 0;     // fraction of the movement by which a looping track is shifted
  float scale = 1;     // multiplies the movement's tween duration for this bone
  float duration = 0;  // total frames of the track
  std::string name;    // the bone's name
  GxArray frames;

  virtual bool init();
  void addFrameData(GxFrameData* frame);
  GxFrameData* getFrameData(int index) const;  // null outside the list
};

// One named movement (animation clip).
class GxMovementData : public GxObject {
 public:
  std::string name;
  int duration = 0;       // frames of the movement
  float scale = 1;        // speed factor, applied by the speed scale
  int durationTo = 0;     // frames to blend in from the previous pose
  int durationTween = 0;  // frames of one pass
  bool loop = true;
  int tweenEasing = kTweenLinear;
  GxDictionary boneMovements;  // bone name -> GxMovementBoneData

  void addMovementBoneData(GxMovementBoneData* track);
  GxMovementBoneData* getMovementBoneData(const std::string& boneName) const;
};

// All movements of one armature; movementNames keeps the order of adding.
class GxAnimationData : public GxObject {
 public:
  static GxAnimationData* create();

  std::string name;
  GxDictionary movements;
  std::vector<std::string> movementNames;

  void addMovement(GxMovementData* movement);
  GxMovementData* getMovement(const std::string& movementName) const;
};

}  // namespace gx::extension
