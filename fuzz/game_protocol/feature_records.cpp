// Reads arbitrary bytes as one of the task, NPC, hero, mission, dead-war,
// companion, reward, VIP, package, shop, activity, mall, home, cook-pill and
// event-log records the game server sends (the first byte picks the record). A
// record that reads must write bytes that read back and write the same again;
// one holding items (read in full form, written in short form) must only write.
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>

#include "fuzz/game_protocol/RecordRoundTrip.h"
#include "game/net/RecordBytes.h"
#include "game/protocol/tests/FeatureReplyRecords.h"

namespace {

using Records = FeatureReplyRecords<std::tuple>;
using ItemRecords = FeatureItemReplyRecords<std::tuple>;
constexpr size_t kRecordCount = std::tuple_size_v<Records>;
constexpr size_t kItemRecordCount = std::tuple_size_v<ItemRecords>;

template <size_t... I, size_t... J>
void Dispatch(size_t pick, const uint8_t* data, size_t size, std::index_sequence<I...>, std::index_sequence<J...>) {
  ((pick == I ? Check<std::tuple_element_t<I, Records>>(data, size) : void()), ...);
  ((pick == kRecordCount + J ? ReadThenWrite<std::tuple_element_t<J, ItemRecords>>(data, size) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) {
    return 0;
  }
  Dispatch(data[0] % (kRecordCount + kItemRecordCount), data + 1, size - 1, std::make_index_sequence<kRecordCount>{},
           std::make_index_sequence<kItemRecordCount>{});
  return 0;
}
