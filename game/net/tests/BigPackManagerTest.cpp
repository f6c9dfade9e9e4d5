/*
 * Checks how CBigPackManager cuts large payloads into pieces and puts them together again. Payload
 * makes predictable bytes, Piece wraps a slice of them in a piece header, and WholePayload strips
 * the headers from a finished message for comparison. The tests cover splitting, arrival in
 * different orders, repeated and overlapping pieces, refused pieces and the limits on unfinished
 * messages.
 */
#include "game/net/BigPackManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/net/NetPack.h"

namespace {

using Bytes = std::vector<uint8_t>;
using namespace NFX30;

// Data starts behind both packet headers, in split pieces as well as in rebuilt messages.
constexpr uint32_t kData = LPACK_HEADER_SIZE + MPACK_HEADER_SIZE;

Bytes Payload(uint32_t length) {
  Bytes bytes(length);
  for (uint32_t i = 0; i < length; ++i) {
    // The pattern differs between neighbouring pieces, so a misplaced piece shows: byte 0 is 1,
    // while byte 440 is 3081 modulo 256, which is 9.
    bytes[i] = static_cast<uint8_t>(i * 7 + 1);
  }
  return bytes;
}

// The payload of one type-3 message carrying payload[offset, offset + size).
Bytes Piece(const Bytes& payload, uint32_t offset, uint32_t size, uint32_t sendID, uint16_t index = 0,
            uint32_t total = 0xFFFFFFFF) {
  Bytes piece(BIGPACK_HEADER_SIZE + size);
  auto* header = reinterpret_cast<BigPackHeader*>(piece.data());
  // The default total 0xFFFFFFFF stands for the payload's real size; other values let a test
  // announce a total that does not match.
  header->Set(total == 0xFFFFFFFF ? static_cast<uint32_t>(payload.size()) : total, static_cast<uint16_t>(size),
              index, offset, sendID);
  std::copy_n(payload.begin() + offset, size, piece.begin() + BIGPACK_HEADER_SIZE);
  return piece;
}

Bytes WholePayload(const LPack& whole) {
  return Bytes(whole.GetData() + kData, whole.GetData() + whole.GetSize());
}

TEST(BigPack, SplitsIntoPiecesOf440) {
  // 440 bytes fill one piece exactly with no empty piece after it, and 881 leaves a last piece of
  // a single byte.
  const struct {
    uint32_t length;
    std::vector<uint32_t> sizes;
  } cases[] = {{440, {440}}, {881, {440, 440, 1}}, {1000, {440, 440, 120}}};
  CBigPackManager manager;
  uint32_t sendID = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const Bytes payload = Payload(c.length);
    const LPackList pieces = manager.SplitBigPack(payload.data(), c.length);
    ASSERT_EQ(pieces.size(), c.sizes.size());
    // One manager serves the three cases, and each split takes the next send id, starting at 1.
    ++sendID;
    uint32_t offset = 0;
    uint16_t index = 0;
    for (const auto& buffer : pieces) {
      // The buffer has full size even for a short piece, so the real data length must come from
      // the piece header.
      EXPECT_EQ(buffer->GetSize(), MAX_LPACK_SIZE);
      const auto* header = reinterpret_cast<const BigPackHeader*>(buffer->GetData() + kData);
      EXPECT_EQ(header->GetTotal(), c.length);
      EXPECT_EQ(header->GetPieceLength(), c.sizes[index]);
      EXPECT_EQ(header->GetIndex(), index);
      EXPECT_EQ(header->GetOffset(), offset);
      EXPECT_EQ(header->GetSendID(), sendID);
      EXPECT_TRUE(std::equal(header->GetBigPackData(), header->GetBigPackData() + c.sizes[index],
                             payload.begin() + offset));
      offset += c.sizes[index++];
    }
  }
  manager.Clear();
  // Clear starts the send ids again at 1, although three were used.
  EXPECT_EQ(manager.GetCurBigPackSendID(), 1u);
}

TEST(BigPack, ReassemblesInEveryOrderOnTheLastPiece) {
  const Bytes payload = Payload(1000);
  std::vector<Bytes> pieces = {Piece(payload, 0, 440, 5, 0), Piece(payload, 440, 440, 5, 1),
                               Piece(payload, 880, 120, 5, 2)};
  std::vector<int> order = {0, 1, 2};
  // The order starts sorted because next_permutation stops after the last arrangement; from 0, 1,
  // 2 it runs through all six.
  do {
    CBigPackManager manager;
    EXPECT_EQ(manager.AddBigPackPiece(pieces[order[0]].data(), pieces[order[0]].size()), nullptr);
    EXPECT_EQ(manager.AddBigPackPiece(pieces[order[1]].data(), pieces[order[1]].size()), nullptr);
    auto whole = manager.AddBigPackPiece(pieces[order[2]].data(), pieces[order[2]].size());
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->GetSize(), 1000u + kData);
    EXPECT_EQ(WholePayload(*whole), payload);
    // A finished message must leave the manager, or it would go on taking up one of the limited
    // places.
    EXPECT_EQ(manager.GetInProgressCount(), 0u);
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(BigPack, RepeatedAndOverlappingPiecesDoNotCompleteEarly) {
  const Bytes payload = Payload(1000);
  CBigPackManager manager;
  const Bytes first = Piece(payload, 0, 440, 1);
  // 440 + 440 + 120 bytes arrive, but only two distinct pieces among them.
  EXPECT_EQ(manager.AddBigPackPiece(first.data(), first.size()), nullptr);
  // The repeat brings the arrived bytes to 880 and the tail to 1000, so a plain byte counter would
  // finish here with bytes 440 to 879 still unknown.
  EXPECT_EQ(manager.AddBigPackPiece(first.data(), first.size()), nullptr);
  const Bytes tail = Piece(payload, 880, 120, 1);
  EXPECT_EQ(manager.AddBigPackPiece(tail.data(), tail.size()), nullptr);
  // A piece overlapping both known ones fills the gap exactly.
  const Bytes middle = Piece(payload, 400, 500, 1);
  // This piece covers bytes 400 to 899, and the gap was 440 to 879.
  auto whole = manager.AddBigPackPiece(middle.data(), middle.size());
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(WholePayload(*whole), payload);
}

TEST(BigPack, RefusesPiecesThatDoNotFit) {
  const Bytes payload = Payload(1000);
  const Bytes good = Piece(payload, 0, 440, 1);
  Bytes shortHeader(good.begin(), good.begin() + 10);
  Bytes cutData(good.begin(), good.end() - 1);
  // The slice ends at 900 + 200 = 1100, past the announced 1000. The payload is 1100 bytes long so
  // that the test itself copies within range.
  const Bytes beyondTotal = Piece(Payload(1100), 900, 200, 1, 0, 1000);
  Bytes huge = Piece(payload, 0, 10, 1, 0, CBigPackManager::kMaxTotal + 1);
  const struct {
    const char* name;
    Bytes piece;
  } cases[] = {{"shorter than its header", shortHeader},
               {"fewer data bytes than announced", cutData},
               {"offset and length beyond the total", beyondTotal},
               {"total above the largest message", huge}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CBigPackManager manager;
    EXPECT_EQ(manager.AddBigPackPiece(c.piece.data(), c.piece.size()), nullptr);
    // A refused first piece must not open an unfinished message either.
    EXPECT_EQ(manager.GetInProgressCount(), 0u);
  }

  // Later pieces announcing another total than the first one of their send id.
  CBigPackManager manager;
  EXPECT_EQ(manager.AddBigPackPiece(good.data(), good.size()), nullptr);
  const Bytes beyond = Piece(Payload(2000), 1000, 440, 1, 2, 2000);
  // This slice would fill bytes 440 to 999 and finish the message; the null result shows it was
  // refused for its total of 2000. The same range with the right total then completes it, so the
  // refused pieces did no harm to the kept one.
  const Bytes within = Piece(Payload(2000), 440, 560, 1, 1, 2000);
  EXPECT_EQ(manager.AddBigPackPiece(beyond.data(), beyond.size()), nullptr);
  EXPECT_EQ(manager.AddBigPackPiece(within.data(), within.size()), nullptr);
  const Bytes rest = Piece(payload, 440, 560, 1);
  EXPECT_NE(manager.AddBigPackPiece(rest.data(), rest.size()), nullptr);
}

TEST(BigPack, EvictsTheOldestUnfinishedMessage) {
  const Bytes payload = Payload(1000);
  CBigPackManager manager;
  // The loop opens one message more than the limit allows, which pushes out the oldest.
  for (uint32_t id = 1; id <= CBigPackManager::kMaxInProgress + 1; ++id) {
    const Bytes head = Piece(payload, 0, 440, id);
    manager.AddBigPackPiece(head.data(), head.size());
  }
  EXPECT_EQ(manager.GetInProgressCount(), CBigPackManager::kMaxInProgress);
  // Message 1 was evicted: its remaining bytes alone no longer complete it.
  const Bytes rest1 = Piece(payload, 440, 560, 1);
  EXPECT_EQ(manager.AddBigPackPiece(rest1.data(), rest1.size()), nullptr);
  // The late piece opened message 1 anew and so took the place of message 2, the oldest by then.
  // Message 3 is therefore the one expected to have survived.
  const Bytes rest3 = Piece(payload, 440, 560, 3);
  EXPECT_NE(manager.AddBigPackPiece(rest3.data(), rest3.size()), nullptr);

  // The byte budget evicts too: four messages of the largest size fill it.
  CBigPackManager large;
  const Bytes bigPayload = Payload(CBigPackManager::kMaxTotal);
  for (uint32_t id = 1; id <= 5; ++id) {
    const Bytes head = Piece(bigPayload, 0, 440, id);
    large.AddBigPackPiece(head.data(), head.size());
  }
  // Just 440 bytes of each message arrived, so the budget counts announced totals and not received
  // bytes.
  EXPECT_EQ(large.GetInProgressCount(), 4u);
}

}  // namespace
