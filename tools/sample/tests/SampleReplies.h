#pragma once

#include <gtest/gtest.h>

#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleItemForm.h"

// The record a sample server's reply carries (the read is expected to work).
template <class T>
T ReadReply(const NFX30::LPack& packet) {
  T record;
  const nettest::Bytes payload = nettest::PayloadOf(packet);
  EXPECT_TRUE(ReadFromSerializeBufferEx(record, payload.data(), payload.size(), "reply", __FILE__, __LINE__));
  return record;
}

// A client's request carrying the record, as a sample server's script is handed it.
template <class T>
nettest::SClientMsg ClientRequest(uint16_t id, T record) {
  nettest::SClientMsg msg;
  msg.id = id;
  msg.payload = ServerPayload(record);
  return msg;
}
