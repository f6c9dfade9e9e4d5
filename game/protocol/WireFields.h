#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "game/net/ArchiveContainers.h"
#include "game/net/ArchiveNet.h"

class CMemoryBuffer;

template <class T>
struct IsFixedArray : std::false_type {};
template <class T, size_t N>
struct IsFixedArray<std::array<T, N>> : std::true_type {};

// One field in either direction; a fixed array travels element by element
// without a count.
template <class T>
void SerializeField(CSerializer& ar, T& field) {
  if constexpr (IsFixedArray<T>::value) {
    for (auto& element : field) {
      SerializeField(ar, element);
    }
  } else {
    SerializeValue(ar, field);
  }
}

// Fields in wire order, in either direction.
template <class... T>
void SerializeFields(CSerializer& ar, T&... fields) {
  (SerializeField(ar, fields), ...);
}

// A byte-buffer tail: the length as a `ushort`, then, when above 0, the bytes
// as one block. Reading empties `data` first and refuses a length above
// `limit`: it logs `logFormat` with the length and fails the read. Writing a
// buffer above the limit logs the same line and sends the length 0.
void SerializeBufferTail(CSerializer& ar, CMemoryBuffer& data, uint16_t limit, const char* logFormat);

// Bits counted from the least significant bit of the first byte.
template <size_t N>
struct SSerializeFlagBits {
  std::array<uint8_t, N> m_Flags{};

  void SetFlag(unsigned short n) {
    if (n < N * 8) {
      m_Flags[n / 8] |= static_cast<uint8_t>(1u << (n % 8));
    }
  }
  void DelFlag(unsigned short n) {
    if (n < N * 8) {
      m_Flags[n / 8] &= static_cast<uint8_t>(~(1u << (n % 8)));
    }
  }
  bool IsHaveFlag(unsigned short n) const { return n < N * 8 && ((m_Flags[n / 8] >> (n % 8)) & 1) != 0; }
  void Clear() { m_Flags.fill(0); }
};
