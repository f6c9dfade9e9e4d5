// Receive framing of a 1 MiB stream of packets read in 508-byte and in random
// chunks, and the loopback round trip of a small request and its reply.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include "game/net/SmNet.h"
#include "game/net/tests/support/LoopbackServer.h"

namespace {

using namespace NFX30;

// Packets of one message each, payloads of 0 to 494 bytes, 1 MiB in all.
std::vector<uint8_t> PacketStream() {
  // The seed is fixed, so every run frames the same sequence of payload sizes.
  std::mt19937 random(7);
  std::vector<uint8_t> stream;
  // The size is tested before a packet is added, so the stream ends on a whole packet and passes 1
  // MiB by less than one packet.
  while (stream.size() < 1024 * 1024) {
    const uint32_t payload = random() % 495;
    const std::vector<uint8_t> packet = nettest::LPack({nettest::MPack(35001, nettest::Filled(payload))});
    stream.insert(stream.end(), packet.begin(), packet.end());
  }
  return stream;
}

// Plays the part of the socket: it appends a piece of the stream behind the bytes still held in
// recv, then has them framed. This loop only adds to RecvRemain, so it relies on
// PushRecvDataToRecvList to take off what was framed; a full buffer would make n zero and the loop
// would never end.
void Frame(benchmark::State& state, bool randomChunks) {
  const std::vector<uint8_t> stream = PacketStream();
  std::mt19937 random(11);
  for (auto _ : state) {
    CSmNet net;
    SNFXClientRecvData recv;
    for (size_t at = 0; at < stream.size();) {
      // The added 1 keeps a random read between 1 and MAX_LPACK_SIZE bytes, since a read of 0
      // would make no progress.
      const size_t want = randomChunks ? 1 + random() % MAX_LPACK_SIZE : 508;
      // A read is cut to the room left in the buffer and to what is left of the stream.
      const size_t n = std::min({want, MAX_LPACK_SIZE - size_t{recv.RecvRemain}, stream.size() - at});
      std::memcpy(recv.data + recv.RecvRemain, stream.data() + at, n);
      at += n;
      recv.RecvRemain += static_cast<uint32_t>(n);
      recv.IoSize = static_cast<uint32_t>(n);
      if (PushRecvDataToRecvList(&net, recv) != 0) {
        state.SkipWithError("framing failed");
        return;
      }
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
}

void BM_Framing_508ByteReads(benchmark::State& state) { Frame(state, false); }
void BM_Framing_RandomReads(benchmark::State& state) { Frame(state, true); }

void BM_LoopbackRoundTrip(benchmark::State& state) {
  nettest::CLoopbackServer server;
  CSmNet net;
  if (!net.Connect("127.0.0.1", server.GamePort())) {
    state.SkipWithError("connect failed");
    return;
  }
  auto conn = server.AcceptGame();
  if (!conn) {
    state.SkipWithError("accept failed");
    return;
  }
  conn->KeepMessages(false);  // a run of any length holds no more as it goes
  const std::vector<uint8_t> reply = nettest::LPack({nettest::MPack(35001, nettest::Filled(16))});
  std::thread echo([&] {
    // n is a running total, not a count per request: the thread answers once for each further
    // message and leaves when a wait fails.
    for (size_t n = 1; conn->WaitMessages(n, 10000); ++n) {
      conn->Write(reply);
    }
  });
  const std::vector<uint8_t> request = nettest::Filled(16);
  LPackList got;
  for (auto _ : state) {
    net.Send(30001, request.data(), static_cast<uint32_t>(request.size()));
    // Polls without sleeping, with one request under way at a time, so an iteration is one full
    // round trip.
    while (got.empty()) {
      net.TakeRecvList(got);
    }
    // A list left filled would skip the next wait and end that iteration before its reply came.
    got.clear();
  }
  // The client hangs up before the join, because the echo thread ends only when WaitMessages
  // returns false.
  net.Disconnect();
  echo.join();
}

}  // namespace

BENCHMARK(BM_Framing_508ByteReads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Framing_RandomReads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoopbackRoundTrip)->Unit(benchmark::kMicrosecond);
