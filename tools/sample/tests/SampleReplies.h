#pragma once

#include <gtest/gtest.h>

#include "game/net/RecordBytes.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/ReadMsg.h"

// The record a sample server's reply carries (the read is expected to work).
template <class T>
T ReadReply(const NFX30::LPack& packet) {
  T record;
  const nettest::Bytes payload = nettest::PayloadOf(packet);
  EXPECT_TRUE(ReadFromSerializeBufferEx(record, payload.data(), payload.size(), "reply", __FILE__, __LINE__));
  return record;
}

// The record a reply's payload carries (the read is expected to work).
template <class T>
T ReadPayload(const nettest::Bytes& payload) {
  T record;
  EXPECT_TRUE(ReadFromSerializeBufferEx(record, payload.data(), payload.size(), "reply", __FILE__, __LINE__));
  return record;
}

// A client's request of that id carrying the record, as a sample server hears it.
template <class T>
nettest::SClientMsg ClientRequest(uint16_t id, T record) {
  const CMemoryBuffer bytes = WriteRecord(record);
  return {id, 0, 0, nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength()), {}, 0};
}
