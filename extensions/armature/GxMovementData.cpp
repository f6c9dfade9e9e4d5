/*
 * Stores key frames, bone tracks and movements and finds them again: frames by index within a
 * track, tracks by bone name, movements by their own name. A track's init readies its frame list
 * and comes before addFrameData. The name must be set before a track or movement is added, since
 * it is taken as the key at that moment.
 */
#include "extensions/armature/GxMovementData.h"

#include "extensions/armature/GxBaseData.h"

namespace gx::extension {

bool GxMovementBoneData::init() { return frames.init(); }

void GxMovementBoneData::addFrameData(GxFrameData* frame) { frames.addObject(frame); }

GxFrameData* GxMovementBoneData::getFrameData(int index) const {
  if (index < 0 || static_cast<unsigned>(index) >= frames.count()) return nullptr;
  return static_cast<GxFrameData*>(frames.objectAtIndex(index));
}

void GxMovementData::addMovementBoneData(GxMovementBoneData* track) {
  boneMovements.setObject(track, track->name);
}

GxMovementBoneData* GxMovementData::getMovementBoneData(const std::string& boneName) const {
  return static_cast<GxMovementBoneData*>(boneMovements.objectForKey(boneName));
}

GxAnimationData* GxAnimationData::create() {
  auto* data = new GxAnimationData();
  data->autorelease();
  return data;
}

void GxAnimationData::addMovement(GxMovementData* movement) {
  movements.setObject(movement, movement->name);
  movementNames.push_back(movement->name);
}

GxMovementData* GxAnimationData::getMovement(const std::string& movementName) const {
  return static_cast<GxMovementData*>(movements.objectForKey(movementName));
}

}  // namespace gx::extension
