#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "game/net/ArchiveContainers.h"
#include "game/net/ArchiveNet.h"

class CMemoryBuffer;

template <class T>
struct IsFixedArray : std::is_array<T> {};
template <class T, size_t N>
struct IsFixedArray<std::array<T, N>> : std::true_type {};

// One field in either direction; a fixed array (std::array or a built-in
// array) travels element by element without a count.
template <class T>
void SerializeWireField(CSerializer& ar, T& field) {
  if constexpr (IsFixedArray<T>::value) {
    for (auto& element : field) {
      SerializeWireField(ar, element);
    }
  } else {
    SerializeValue(ar, field);
  }
}

// Fields in wire order, in either direction.
template <class... T>
void SerializeFields(CSerializer& ar, T&... fields) {
  (SerializeWireField(ar, fields), ...);
}

// A list whose count is an `int` field kept beside it. Writing sends 0 and no
// entries for a count below 1, else the count and that many entries (never
// more than the list holds). Reading appends the announced entries, each read
// into a freshly constructed entry; a count below 1 reads none.
template <class TList>
void SerializeCountedList(CSerializer& ar, int& count, TList& list) {
  if (ar.IsStoring()) {
    const int n = count < 1 ? 0 : static_cast<int>(std::min<size_t>(static_cast<size_t>(count), list.size()));
    ar << n;
    auto it = list.begin();
    for (int i = 0; i < n; ++i, ++it) {
      SerializeValue(ar, *it);
    }
    return;
  }
  ar >> count;
  if (count < 1 || !ar.CheckCount(static_cast<uint64_t>(count), UINT64_MAX)) {
    return;
  }
  for (int i = 0; i < count && !ar.IsFailed(); ++i) {
    typename TList::value_type entry;
    SerializeValue(ar, entry);
    if (!ar.IsFailed()) {
      list.push_back(std::move(entry));
    }
  }
}

// A list as its count (of the kind the record chooses) and its elements, in a
// record that ends where a count above `cap` stands. Writing sends at most
// `cap` elements. Reading appends to `list`; a count above `cap` is read and
// stops the record there without failing the read. False when nothing more of
// the record is to be read (that count, or a failed read).
template <class TCount, class TList>
bool SerializeListOrEnd(CSerializer& ar, TList& list, uint64_t cap) {
  if (ar.IsStoring()) {
    return SerializeList<TCount>(ar, list, cap);
  }
  TCount count{};
  ar >> count;
  return !ar.IsFailed() && count <= cap && ar.CheckCount(count, cap) && ReadListEntries(ar, list, count);
}

// A byte-buffer tail: the length as a `ushort`, then, when above 0, the bytes
// as one block. Reading empties `data` first; a length above `limit` logs
// `logFormat` with the length and ends the record there, its data left empty
// and the read still counting as done. Writing a buffer above the limit logs
// the same line and sends the length 0.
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
