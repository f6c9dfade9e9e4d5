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
#include "game/protocol/tests/WireBytes.h"

namespace prototest {

using wire::Bytes;
using wire::Write;

using nettest::CTagged;

// The bytes a tagged writer holds, where a call wants Bytes.
inline Bytes B(const CTagged& t) { return t; }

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
