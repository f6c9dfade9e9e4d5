/*
 * Carries a byte buffer in either direction behind its length, and applies the same limit to both
 * directions.
 */
#include "game/protocol/WireFields.h"

#include "game/net/MemoryBuffer.h"
#include "gx/platform/GxLog.h"

void SerializeBufferTail(CSerializer& ar, CMemoryBuffer& data, uint16_t limit, const char* logFormat) {
  if (ar.IsStoring()) {
    unsigned short length = 0;
    if (data.GetLength() > limit) {
      gx::GxLog(logFormat, static_cast<int>(data.GetLength()));
    } else {
      length = static_cast<unsigned short>(data.GetLength());
    }
    ar << length;
    if (length > 0) {
      ar.WriteBlock(data.GetData(), length);
    }
    return;
  }
  data.Clear();
  unsigned short length = 0;
  ar >> length;
  // Checked before the limit, so a failed read is not also logged as an oversized buffer.
  if (ar.IsFailed()) {
    return;
  }
  if (length > limit) {
    gx::GxLog(logFormat, static_cast<int>(length));
    return;
  }
  if (length > 0) {
    ar.ReadBlock(data, length);
  }
}
