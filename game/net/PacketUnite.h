#pragma once

#include <cstdint>
#include <list>

#include "game/net/MemoryBuffer.h"

class CSerializer;

// Id under which the game server sends several messages in one.
constexpr uint16_t NMSG_GS_C_COMMON_PacketUnite = 35170;

// One message inside a united packet: its id and its record's archive bytes.
struct SPacketUniteInfo {
  static constexpr uint16_t kMaxPayload = 1024;

  SPacketUniteInfo() { Clear(); }
  void Clear();
  // Reading an entry longer than kMaxPayload logs it, steps over its bytes and
  // leaves the entry cleared (id 0xFFFF).
  void Serialize(CSerializer& ar);

  uint16_t m_MsgID = 0xFFFF;
  CMemoryBuffer m_Buffer;
};

// The united packet: the count of entries and the bytes that hold them.
struct SPacketUniteSystem {
  static constexpr uint16_t kMaxBuffer = 51200;

  SPacketUniteSystem() { Clear(); }
  void Clear();
  // Reading a buffer longer than kMaxBuffer logs it and fails the read.
  void Serialize(CSerializer& ar);

  // Fills `list` with the entries in order, leaving out over-long ones. Stops at
  // the first entry that cannot be read and returns false; the list then holds
  // the entries before it.
  static bool Unpack(SPacketUniteSystem& packet, std::list<SPacketUniteInfo>& list);

  uint16_t m_Count = 0;
  CMemoryBuffer m_Buffer;
};
