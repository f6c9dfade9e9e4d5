#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "game/net/RecordBytes.h"
#include "game/net/tests/support/LoginConversation.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/GameEntryRecords.h"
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

// The enter-game request with the key the sample login server hands out.
inline S_C_GS_EnterGame EnterWithKey(const nettest::SLoginScript& login) {
  S_C_GS_EnterGame enter;
  // The login reply's two values, crossed over as the client sends them.
  enter.m_ValueA = login.keyB;
  enter.m_ValueB = login.keyA;
  const auto& k = login.gameKey;
  enter.m_Guid.m_Part1 = static_cast<uint32_t>(k[0] | k[1] << 8 | k[2] << 16) | static_cast<uint32_t>(k[3]) << 24;
  enter.m_Guid.m_Part2 = static_cast<uint16_t>(k[4] | k[5] << 8);
  enter.m_Guid.m_Part3 = static_cast<uint16_t>(k[6] | k[7] << 8);
  std::copy(k.begin() + 8, k.end(), enter.m_Guid.m_Part4.begin());
  return enter;
}
