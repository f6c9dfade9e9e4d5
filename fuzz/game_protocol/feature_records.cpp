// Reads arbitrary bytes as one of the task, NPC, mission, dead-war, reward,
// VIP, activity, mall, home, cook-pill and event-log records the game server
// sends (the first byte picks the record). A record that reads must write
// bytes that read back and write the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <utility>

#include "game/net/ArchiveNet.h"
#include "game/net/MemoryBuffer.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/tests/FeatureReplyRecords.h"

namespace {

using Records = FeatureReplyRecords<std::tuple>;

template <class T>
bool ReadRecord(const uint8_t* data, size_t size, T& record) {
  CMemoryBuffer buffer(data, size);
  CSerializer ar;
  ar.BeginReading(buffer, true);
  record.Serialize(ar);
  const bool ok = !ar.IsFailed();
  ar.EndReading();
  return ok;
}

template <class T>
void Check(const uint8_t* data, size_t size) {
  T record;
  if (!ReadRecord(data, size, record)) {
    return;
  }
  const CMemoryBuffer first = WriteRecord(record);
  T again;
  if (!ReadRecord(first.GetData(), first.GetLength(), again)) {
    std::abort();
  }
  const CMemoryBuffer second = WriteRecord(again);
  if (first.GetLength() != second.GetLength() ||
      (first.GetLength() != 0 && std::memcmp(first.GetData(), second.GetData(), first.GetLength()) != 0)) {
    std::abort();
  }
}

template <size_t... I>
void Dispatch(size_t pick, const uint8_t* data, size_t size, std::index_sequence<I...>) {
  ((pick == I ? Check<std::tuple_element_t<I, Records>>(data, size) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) {
    return 0;
  }
  constexpr size_t kCount = std::tuple_size_v<Records>;
  Dispatch(data[0] % kCount, data + 1, size - 1, std::make_index_sequence<kCount>{});
  return 0;
}
