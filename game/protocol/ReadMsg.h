#pragma once

#include <utility>

#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"

void LogReadFailure(const char* name, const char* file, unsigned long line);

// Reads a received record from its payload straight into the record, for a
// record whose own read keeps it unchanged unless the whole read succeeds.
// False, with a log line naming the call site (`name`, `file`, `line`), when
// the read fails; the caller then drops the message.
template <class T>
bool ReadSerializeBufferInPlace(T& record, const void* data, unsigned long length, const char* name,
                                const char* file, unsigned long line) {
  CMemoryBuffer buffer(data, length);
  CSerializer ar;
  ar.BeginReading(buffer, true);
  if (length > CMemoryBuffer::kMaxCopyLength) {
    ar.SetFailed();
  }
  record.Serialize(ar);
  const bool ok = !ar.IsFailed();
  ar.EndReading();
  if (!ok) {
    LogReadFailure(name, file, line);
  }
  return ok;
}

// Reads a received record from its payload. The record is read into a copy of
// itself and takes the result only when the whole read succeeds, so a message
// that cannot be read leaves long-lived state untouched. False, with a log line
// naming the call site, when the read fails; the caller then drops the message.
template <class T>
bool ReadFromSerializeBufferEx(T& record, const void* data, unsigned long length, const char* name,
                               const char* file, unsigned long line) {
  T read(record);
  if (!ReadSerializeBufferInPlace(read, data, length, name, file, line)) {
    return false;
  }
  record = std::move(read);
  return true;
}
