#pragma once

// Shared by the protocol record fuzz targets: a read from raw bytes, the check
// that a record which reads whole writes bytes that read back, as a handler
// reads them (through the read template), into a record writing the same
// bytes, and a plain read and write for records whose written form differs
// from the read one (those holding items, which the client writes in short
// form).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/ReadMsg.h"

template <class T>
bool ReadRecord(const uint8_t* data, size_t size, T& record) {
  CMemoryBuffer buffer(data, size);
  CSerializer ar;
  ar.BeginReading(buffer, true);
  record.Serialize(ar);
  const bool ok = !ar.IsFailed();
  ar.EndReading();
  return ok;
}

template <class T>
void Check(const uint8_t* data, size_t size) {
  T record;
  if (!ReadRecord(data, size, record)) {
    return;
  }
  const CMemoryBuffer first = WriteRecord(record);
  T again;
  if (!ReadFromSerializeBufferEx(again, first.GetData(), first.GetLength(), "round trip", __FILE__, __LINE__)) {
    std::abort();
  }
  const CMemoryBuffer second = WriteRecord(again);
  if (first.GetLength() != second.GetLength() ||
      (first.GetLength() != 0 && std::memcmp(first.GetData(), second.GetData(), first.GetLength()) != 0)) {
    std::abort();
  }
}

template <class T>
void ReadThenWrite(const uint8_t* data, size_t size) {
  T record;
  if (ReadRecord(data, size, record)) {
    WriteRecord(record);
  }
}

using RecordChecker = void (*)(const uint8_t*, size_t);

// Runs the checker the first byte picks on the rest of the input.
template <size_t N>
void RunPickedChecker(const RecordChecker (&checkers)[N], const uint8_t* data, size_t size) {
  if (size == 0) return;
  checkers[data[0] % N](data + 1, size - 1);
}
