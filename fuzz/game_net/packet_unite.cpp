// Reads arbitrary bytes as a united packet and unpacks it.
#include "../FuzzFrame.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <list>

#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/PacketUnite.h"

// Parses the input in tagged mode and unpacks only a packet that read without failure, then holds
// the resulting list to the packet's own count and to the payload limit.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  CMemoryBuffer buffer(data, size);
  CSerializer ar;
  ar.BeginReading(buffer, true);
  SPacketUniteSystem packet;
  packet.Serialize(ar);
  if (ar.IsFailed()) {
    return 0;
  }
  std::list<SPacketUniteInfo> list;
  SPacketUniteSystem::Unpack(packet, list);
  // Fewer entries than m_Count are accepted; only a surplus aborts.
  if (list.size() > packet.m_Count) {
    std::abort();
  }
  for (const auto& info : list) {
    if (info.m_Buffer.GetLength() > SPacketUniteInfo::kMaxPayload) {
      std::abort();
    }
  }
  return 0;
}
