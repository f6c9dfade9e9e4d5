#pragma once

#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"

// A record's archive bytes, written in tagged mode.
template <class T>
CMemoryBuffer WriteRecord(T& record) {
  CMemoryBuffer buffer;
  CSerializer ar;
  ar.BeginWriting(buffer, true);
  record.Serialize(ar);
  ar.EndWriting();
  return buffer;
}
