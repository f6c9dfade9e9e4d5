/*
 * Stores and loads a packet that bundles several messages, then splits it into entries. Both
 * records have the same layout: a 16-bit number (id or count), a 16-bit length and a block. Unpack
 * runs the entry reader over the outer packet's buffer.
 */
#include "game/net/PacketUnite.h"

#include "game/net/ArchiveNet.h"
#include "gx/platform/GxLog.h"

namespace {

void WriteBuffer(CSerializer& ar, const CMemoryBuffer& buffer) {
  // A longer buffer is cut to 65535 bytes, so the written length and the block agree.
  const uint16_t length = buffer.GetLength() > 0xFFFF ? 0xFFFF : static_cast<uint16_t>(buffer.GetLength());
  ar << length;
  ar.WriteBlock(buffer.GetData(), length);
}

}  // namespace

void SPacketUniteInfo::Clear() {
  m_MsgID = 0xFFFF;
  m_Buffer.Clear();
}

void SPacketUniteInfo::Serialize(CSerializer& ar) {
  if (ar.IsStoring()) {
    ar << m_MsgID;
    WriteBuffer(ar, m_Buffer);
    return;
  }
  Clear();
  uint16_t length = 0;
  ar >> m_MsgID >> length;
  if (length > kMaxPayload) {
    gx::GxLog("<%d>", length);
    // Stepping over the bytes leaves the archive at the next entry, so the entries behind it still
    // load.
    ar.SkipBlock(length);
    m_MsgID = 0xFFFF;
    return;
  }
  ar.ReadBlock(m_Buffer, length);
}

void SPacketUniteSystem::Clear() {
  m_Count = 0;
  m_Buffer.Clear();
}

void SPacketUniteSystem::Serialize(CSerializer& ar) {
  if (ar.IsStoring()) {
    ar << m_Count;
    WriteBuffer(ar, m_Buffer);
    return;
  }
  Clear();
  uint16_t length = 0;
  ar >> m_Count >> length;
  if (length > kMaxBuffer) {
    gx::GxLog("SPacketUniteSystem <%d>", length);
    ar.SetFailed();
    return;
  }
  ar.ReadBlock(m_Buffer, length);
}

bool SPacketUniteSystem::Unpack(SPacketUniteSystem& packet, std::list<SPacketUniteInfo>& list) {
  list.clear();
  packet.m_Buffer.Rewind();
  CSerializer ar;
  ar.BeginReading(packet.m_Buffer, true);
  for (uint16_t i = 0; i < packet.m_Count; ++i) {
    SPacketUniteInfo info;
    info.Serialize(ar);
    if (ar.IsFailed()) {
      break;
    }
    // An entry that arrives with id 0xFFFF is left out just like an over-long one.
    if (info.m_MsgID != 0xFFFF) {
      list.push_back(std::move(info));
    }
  }
  const bool ok = !ar.IsFailed();
  ar.EndReading();
  return ok;
}
