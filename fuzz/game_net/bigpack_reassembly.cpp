// Feeds arbitrary pieces (each a u16 length and that many bytes) to the
// big-message collector; then splits the input itself and puts it back
// together in an order taken from the input, which must give it back unchanged.
#include "../FuzzFrame.h"
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/net/BigPackManager.h"
#include "game/net/NetPack.h"

using namespace NFX30;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  constexpr size_t kData = LPACK_HEADER_SIZE + MPACK_HEADER_SIZE;
  CBigPackManager collector;
  size_t at = 0;
  while (at + 2 <= size) {
    const size_t length = std::min<size_t>(LoadU16(data + at), size - at - 2);
    const uint8_t* piece = data + at + 2;
    auto whole = collector.AddBigPackPiece(piece, static_cast<uint32_t>(length));
    if (whole != nullptr) {
      const auto* header = reinterpret_cast<const BigPackHeader*>(piece);
      if (whole->GetSize() != header->GetTotal() + kData) {
        std::abort();
      }
    }
    if (collector.GetInProgressCount() > CBigPackManager::kMaxInProgress) {
      std::abort();
    }
    at += 2 + length;
  }

  if (size <= MAX_SINGLE_PAYLOAD) {
    return 0;
  }
  CBigPackManager sender;
  LPackList pieces = sender.SplitBigPack(data, static_cast<uint32_t>(size));
  std::vector<const LPack*> order;
  for (const auto& p : pieces) {
    order.push_back(p.get());
  }
  // A rotation and a repeat of the first piece, both chosen by the data.
  std::rotate(order.begin(), order.begin() + data[0] % order.size(), order.end());
  order.insert(order.begin() + data[1] % order.size(), order[data[2] % order.size()]);
  CBigPackManager receiver;
  std::vector<const LPack*> seen;
  std::unique_ptr<LPack> whole;
  for (const LPack* p : order) {
    if (std::find(seen.begin(), seen.end(), p) == seen.end()) {
      seen.push_back(p);
    }
    const auto* header = reinterpret_cast<const BigPackHeader*>(p->GetData() + kData);
    whole = receiver.AddBigPackPiece(p->GetData() + kData, BIGPACK_HEADER_SIZE + header->GetPieceLength());
    // The message completes exactly when its last distinct piece arrives.
    if ((whole != nullptr) != (seen.size() == pieces.size())) {
      std::abort();
    }
    if (whole != nullptr) {
      break;
    }
  }
  if (whole == nullptr || !std::equal(data, data + size, whole->GetData() + kData)) {
    std::abort();
  }
  return 0;
}
