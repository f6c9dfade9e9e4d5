#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "game/net/ArchiveContainers.h"

// Passes each field through the archive in the order given, writing or reading.
template <class... T>
void SerializeInOrder(CSerializer& ar, T&... fields) {
  (SerializeValue(ar, fields), ...);
}

// A fixed array, element by element, without a count.
template <class T, size_t N>
void SerializeArray(CSerializer& ar, T (&values)[N]) {
  for (T& value : values) {
    SerializeValue(ar, value);
  }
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
