// Frames an arbitrary byte stream the way the receive thread does: reads of
// up to 512 - held bytes, their sizes taken from the stream's first bytes,
// each followed by PushRecvDataToRecvList until it ends the connection.
#include "../FuzzFrame.h"
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/net/SmNet.h"

using namespace NFX30;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  if (size < 8) {
    return 0;
  }
  const uint8_t* sizes = data;  // eight read sizes, used in turn
  data += 8;
  size -= 8;
  CSmNet net;
  SNFXClientRecvData recv;
  size_t at = 0;
  for (int read = 0; at < size; ++read) {
    const size_t room = MAX_LPACK_SIZE - recv.RecvRemain;
    if (room == 0) {
      std::abort();  // a legal packet always fits the buffer
    }
    const size_t n = std::min({room, size - at, size_t{sizes[read % 8]} + 1});
    std::memcpy(recv.data + recv.RecvRemain, data + at, n);
    at += n;
    recv.RecvRemain += static_cast<uint32_t>(n);
    recv.IoSize = static_cast<uint32_t>(n);
    if (PushRecvDataToRecvList(&net, recv) != 0) {
      break;
    }
    if (recv.RecvRemain >= 4 && reinterpret_cast<const LPackHeader*>(recv.data)->GetTotalLength() <= recv.RecvRemain) {
      std::abort();  // a whole packet was left unframed
    }
  }
  return 0;
}
