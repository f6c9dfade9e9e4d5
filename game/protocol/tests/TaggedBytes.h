#pragma once

// Golden bytes written by hand (CTagged) and the record round trips checked
// against them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/RecordBytes.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/protocol/ReadMsg.h"

namespace prototest {

using Bytes = std::vector<uint8_t>;

using nettest::CTagged;

template <class T>
Bytes Write(T& record) {
  CMemoryBuffer buffer = WriteRecord(record);
  return Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
}

// Reads `bytes` into `record` with a fresh archive; true when the read did not fail.
template <class T>
bool Read(const Bytes& bytes, T& record) {
  CMemoryBuffer buffer(bytes.data(), bytes.size());
  CSerializer ar;
  ar.BeginReading(buffer, true);
  record.Serialize(ar);
  return !ar.IsFailed();
}

// Reads `bytes` as a handler does, through the read template.
template <class T>
bool ReadAsReceived(const Bytes& bytes, T& record) {
  return ReadFromSerializeBufferEx(record, bytes.data(), bytes.size(), "golden", __FILE__, __LINE__);
}

// Reading the golden bytes succeeds, straight and through the read template,
// and writing the record gives them back.
template <class T>
void ExpectGolden(T& record, const Bytes& golden) {
  EXPECT_EQ(Write(record), golden);
  T read;
  ASSERT_TRUE(Read(golden, read));
  EXPECT_EQ(Write(read), golden);
  T received;
  ASSERT_TRUE(ReadAsReceived(golden, received));
  EXPECT_EQ(Write(received), golden);
}

}  // namespace prototest
