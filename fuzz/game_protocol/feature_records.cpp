// Reads arbitrary bytes as one of the task, NPC, mission, dead-war, reward,
// VIP, activity, mall, home, cook-pill and event-log records the game server
// sends (the first byte picks the record). A record that reads must write
// bytes that read back and write the same again.
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>

#include "fuzz/game_protocol/RecordRoundTrip.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/tests/FeatureReplyRecords.h"

namespace {

using Records = FeatureReplyRecords<std::tuple>;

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
