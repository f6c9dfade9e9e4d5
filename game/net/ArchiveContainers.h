#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "game/net/ArchiveNet.h"

template <class T>
concept ArchiveRecord = requires(T& record, CSerializer& ar) { record.Serialize(ar); };

// One value of a list or map: a record through its Serialize, anything else
// through the archive's operators.
template <class T>
void SerializeValue(CSerializer& ar, T& value) {
  if constexpr (ArchiveRecord<T>) {
    value.Serialize(ar);
  } else if (ar.IsStoring()) {
    ar << value;
  } else {
    ar >> value;
  }
}

// Largest count a list may announce: the record's cap and what the count kind holds.
template <class TCount>
constexpr uint64_t ArchiveCountLimit(uint64_t cap) {
  return std::min<uint64_t>(cap, static_cast<uint64_t>(std::numeric_limits<TCount>::max()));
}

// Reads a count and checks it against `limit` and the bytes left.
template <class TCount>
bool ReadArchiveCount(CSerializer& ar, TCount& count, uint64_t limit) {
  ar >> count;
  if constexpr (std::is_signed_v<TCount>) {
    if (count < 0) {
      ar.SetFailed();
      return false;
    }
  }
  return ar.CheckCount(static_cast<uint64_t>(count), limit);
}

// Reads `count` elements, each into a fresh value, and appends them to
// `list`; false at the first element that fails.
template <class TCount, class TList>
bool ReadListEntries(CSerializer& ar, TList& list, TCount count) {
  for (TCount i = 0; i < count; ++i) {
    typename TList::value_type value{};
    SerializeValue(ar, value);
    if (ar.IsFailed()) {
      return false;
    }
    list.push_back(std::move(value));
  }
  return true;
}

// A list as its count (of the kind the record chooses) and its elements.
// Writing sends at most `cap` elements (and no more than the count kind holds),
// so the count always matches. Reading appends to `list`; a count above `cap`
// or above the bytes left fails the read, as does any element.
template <class TCount, class TList>
bool SerializeList(CSerializer& ar, TList& list, uint64_t cap = std::numeric_limits<uint64_t>::max()) {
  const uint64_t limit = ArchiveCountLimit<TCount>(cap);
  if (ar.IsStoring()) {
    const auto count = static_cast<TCount>(std::min<uint64_t>(list.size(), limit));
    ar << count;
    auto it = list.begin();
    for (TCount i = 0; i < count; ++i, ++it) {
      SerializeValue(ar, *it);
    }
    return true;
  }
  TCount count{};
  if (!ReadArchiveCount(ar, count, limit)) {
    return false;
  }
  return ReadListEntries(ar, list, count);
}

// A map as its entry count and each entry's key and value. Reading adds to
// `map` (a repeated key keeps the last value) with the list's checks.
template <class TCount, class TMap>
bool SerializeMap(CSerializer& ar, TMap& map, uint64_t cap = std::numeric_limits<uint64_t>::max()) {
  const uint64_t limit = ArchiveCountLimit<TCount>(cap);
  if (ar.IsStoring()) {
    const auto count = static_cast<TCount>(std::min<uint64_t>(map.size(), limit));
    ar << count;
    auto it = map.begin();
    for (TCount i = 0; i < count; ++i, ++it) {
      auto key = it->first;
      SerializeValue(ar, key);
      SerializeValue(ar, it->second);
    }
    return true;
  }
  TCount count{};
  if (!ReadArchiveCount(ar, count, limit)) {
    return false;
  }
  for (TCount i = 0; i < count; ++i) {
    typename TMap::key_type key{};
    typename TMap::mapped_type value{};
    SerializeValue(ar, key);
    SerializeValue(ar, value);
    if (ar.IsFailed()) {
      return false;
    }
    map.insert_or_assign(std::move(key), std::move(value));
  }
  return true;
}
