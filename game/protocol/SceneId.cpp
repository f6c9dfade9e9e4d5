/*
 * Packs a scene id into 32 bits: map 5, copy 2 travels as 0x00020005.
 */
#include "game/protocol/SceneId.h"

#include "game/net/ArchiveNet.h"

void SCENE_ID::Serialize(CSerializer& ar) {
  uint32_t value = GetValue();
  if (ar.IsStoring()) {
    ar << value;
    return;
  }
  ar >> value;
  SetValue(value);
}
