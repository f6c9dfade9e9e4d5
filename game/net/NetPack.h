#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>

// Transport framing shared with the servers. All integers are little-endian.
//   LPack:  u16 total length (header included), u16 message count, messages.
//   MPack:  u32 length (bits 0-23, header included) and type (bits 24-31),
//           u16 message id, u32 word (0xFFFFFFFF when sent), u32 reserved, payload.
//   Big-message piece (payload of a type-3 MPack): u32 total payload length,
//           u16 piece length, u16 piece index, u32 offset, u32 send id, data.
namespace NFX30 {

constexpr uint32_t MAX_LPACK_SIZE = 512;
constexpr uint32_t MAX_LPACK_MPACKS = 36;
constexpr uint32_t LPACK_HEADER_SIZE = 4;
constexpr uint32_t MPACK_HEADER_SIZE = 14;
constexpr uint32_t BIGPACK_HEADER_SIZE = 16;
// Largest payload sent as one message, and the data of one big-message piece.
constexpr uint32_t MAX_SINGLE_PAYLOAD = 439;
constexpr uint32_t BIGPACK_PIECE_SIZE = 440;

enum MPackType : uint8_t { eMPackNormal = 0, eMPackBigPiece = 3, eMPackPing = 4 };

inline uint16_t LoadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t LoadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
inline void StoreU16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void StoreU32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) {
    p[i] = static_cast<uint8_t>(v >> (8 * i));
  }
}

// Header views laid over packet bytes (byte arrays, so any address will do).
struct LPackHeader {
  uint8_t bytes[LPACK_HEADER_SIZE];

  uint16_t GetTotalLength() const { return LoadU16(bytes); }
  uint16_t GetCount() const { return LoadU16(bytes + 2); }
  void Set(uint16_t totalLength, uint16_t count) {
    StoreU16(bytes, totalLength);
    StoreU16(bytes + 2, count);
  }
  uint8_t* GetLPackData() { return bytes + LPACK_HEADER_SIZE; }
};

struct MPackHeader {
  uint8_t bytes[MPACK_HEADER_SIZE];

  // Whole message length, header included.
  uint32_t GetLength() const { return LoadU32(bytes) & 0xFFFFFF; }
  uint8_t GetType() const { return bytes[3]; }
  uint16_t GetMsgID() const { return LoadU16(bytes + 4); }
  uint32_t GetWord() const { return LoadU32(bytes + 6); }
  uint32_t GetReserved() const { return LoadU32(bytes + 10); }
  // Payload length.
  uint32_t GetMPackLength() const { return GetLength() - MPACK_HEADER_SIZE; }
  const uint8_t* GetMPackData() const { return bytes + MPACK_HEADER_SIZE; }
  uint8_t* GetMPackData() { return bytes + MPACK_HEADER_SIZE; }

  void Set(uint32_t length, uint8_t type, uint16_t id, uint32_t word, uint32_t reserved) {
    StoreU32(bytes, (length & 0xFFFFFF) | static_cast<uint32_t>(type) << 24);
    StoreU16(bytes + 4, id);
    StoreU32(bytes + 6, word);
    StoreU32(bytes + 10, reserved);
  }
};

struct BigPackHeader {
  uint8_t bytes[BIGPACK_HEADER_SIZE];

  uint32_t GetTotal() const { return LoadU32(bytes); }
  uint16_t GetPieceLength() const { return LoadU16(bytes + 4); }
  uint16_t GetIndex() const { return LoadU16(bytes + 6); }
  uint32_t GetOffset() const { return LoadU32(bytes + 8); }
  uint32_t GetSendID() const { return LoadU32(bytes + 12); }
  const uint8_t* GetBigPackData() const { return bytes + BIGPACK_HEADER_SIZE; }
  uint8_t* GetBigPackData() { return bytes + BIGPACK_HEADER_SIZE; }

  void Set(uint32_t total, uint16_t pieceLength, uint16_t index, uint32_t offset, uint32_t sendID) {
    StoreU32(bytes, total);
    StoreU16(bytes + 4, pieceLength);
    StoreU16(bytes + 6, index);
    StoreU32(bytes + 8, offset);
    StoreU32(bytes + 12, sendID);
  }
};

static_assert(sizeof(LPackHeader) == LPACK_HEADER_SIZE && alignof(LPackHeader) == 1);
static_assert(sizeof(MPackHeader) == MPACK_HEADER_SIZE && alignof(MPackHeader) == 1);
static_assert(sizeof(BigPackHeader) == BIGPACK_HEADER_SIZE && alignof(BigPackHeader) == 1);

// One zero-filled packet buffer: a whole LPack to send, or a received message
// whose MPack starts at offset 4.
class LPack {
 public:
  explicit LPack(size_t size) : m_Bytes(new uint8_t[size]()), m_Size(size) {}

  uint8_t* GetData() { return m_Bytes.get(); }
  const uint8_t* GetData() const { return m_Bytes.get(); }
  size_t GetSize() const { return m_Size; }
  LPackHeader* GetHeader() { return reinterpret_cast<LPackHeader*>(m_Bytes.get()); }
  const LPackHeader* GetHeader() const { return reinterpret_cast<const LPackHeader*>(m_Bytes.get()); }
  // The message of a received element.
  MPackHeader* GetMPack() { return reinterpret_cast<MPackHeader*>(m_Bytes.get() + LPACK_HEADER_SIZE); }
  const MPackHeader* GetMPack() const {
    return reinterpret_cast<const MPackHeader*>(m_Bytes.get() + LPACK_HEADER_SIZE);
  }

 private:
  std::unique_ptr<uint8_t[]> m_Bytes;
  size_t m_Size;
};

using LPackList = std::list<std::unique_ptr<LPack>>;

}  // namespace NFX30
