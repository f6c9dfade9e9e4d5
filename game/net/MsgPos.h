#pragma once

#include "game/net/ArchiveNet.h"

// Map coordinates travel as 16-bit values in steps of 0.05 (the server reads v × 0.05).

// The nearest step to x, held to the 16-bit range (about ±1638.35); NaN gives 0.
short PackMsgPosValue(float x);
float UnpackMsgPosValue(short v);

// A position (anything with float members x and y) as two `short` values.
// True while the archive has not failed.
template <class TPos>
bool SerializeMsgPos(TPos& pos, CSerializer& ar) {
  if (ar.IsStoring()) {
    ar << PackMsgPosValue(pos.x) << PackMsgPosValue(pos.y);
    return true;
  }
  short x = 0;
  short y = 0;
  ar >> x >> y;
  if (ar.IsFailed()) {
    return false;
  }
  pos.x = UnpackMsgPosValue(x);
  pos.y = UnpackMsgPosValue(y);
  return true;
}
