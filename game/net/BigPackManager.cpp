/*
 * Splits a large payload into numbered pieces that share one send id, and rebuilds such payloads
 * from received pieces. On arrival a piece is checked, matched by send id to a partial message or
 * made to start one, copied to its offset and merged into the covered ranges. Once the covered
 * bytes reach the total, the buffer passes to the caller and the entry goes. m_InProgressBytes
 * must equal the sum of the totals in m_Partial, so every insert and erase adjusts both.
 */
#include "game/net/BigPackManager.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "gx/platform/GxLog.h"

using namespace NFX30;

namespace {

constexpr uint32_t kPieceDataOffset = LPACK_HEADER_SIZE + MPACK_HEADER_SIZE;

// Adds [start, end) to the disjoint ranges; returns the bytes not covered before.
uint32_t CoverRange(std::map<uint32_t, uint32_t>& ranges, uint32_t start, uint32_t end) {
  uint32_t known = 0;
  uint32_t mergedStart = start;
  uint32_t mergedEnd = end;
  // Adding [50, 250) to [0, 100) and [200, 300) steps back to the first range, finds 50 + 50 known
  // bytes, leaves [0, 300) and returns 100.
  auto it = ranges.upper_bound(start);
  if (it != ranges.begin() && std::prev(it)->second >= start) {
    --it;
  }
  while (it != ranges.end() && it->first <= end) {
    const uint32_t lo = std::max(start, it->first);
    const uint32_t hi = std::min(end, it->second);
    if (hi > lo) {
      known += hi - lo;
    }
    mergedStart = std::min(mergedStart, it->first);
    mergedEnd = std::max(mergedEnd, it->second);
    it = ranges.erase(it);
  }
  ranges.emplace(mergedStart, mergedEnd);
  return (end - start) - known;
}

}  // namespace

// Every call uses up an id; after 0xFFFFFFFF the count goes back to 1.
uint32_t CBigPackManager::GetCurBigPackSendID() {
  m_SendID = m_SendID == 0xFFFFFFFF ? 1 : m_SendID + 1;
  return m_SendID;
}

LPackList CBigPackManager::SplitBigPack(const uint8_t* payload, uint32_t length) {
  LPackList pieces;
  const uint32_t sendID = GetCurBigPackSendID();
  uint32_t placed = 0;
  // 1000 bytes give pieces of 440, 440 and 120 at offsets 0, 440 and 880, each announcing the
  // total of 1000. An empty payload gives an empty list but still takes a send id.
  for (uint16_t index = 0; placed < length; ++index) {
    const uint32_t size = std::min(BIGPACK_PIECE_SIZE, length - placed);
    auto buffer = std::make_unique<LPack>(MAX_LPACK_SIZE);
    auto* header = reinterpret_cast<BigPackHeader*>(buffer->GetData() + kPieceDataOffset);
    header->Set(length, static_cast<uint16_t>(size), index, placed, sendID);
    std::memcpy(header->GetBigPackData(), payload + placed, size);
    placed += size;
    pieces.push_back(std::move(buffer));
  }
  return pieces;
}

void CBigPackManager::MakeRoom(uint32_t total) {
  // Messages are charged their announced total, as the whole buffer is allocated up front. One
  // total is at most a quarter of the byte limit, so the loop ends at the latest when the map is
  // empty.
  while (!m_Partial.empty() &&
         (m_Partial.size() >= kMaxInProgress || m_InProgressBytes + total > kMaxInProgressBytes)) {
    auto oldest = std::min_element(m_Partial.begin(), m_Partial.end(), [](const auto& a, const auto& b) {
      return a.second.started < b.second.started;
    });
    gx::GxLog("BigPack <%u> dropped unfinished (%u of %u bytes)", oldest->first, oldest->second.received,
              oldest->second.total);
    m_InProgressBytes -= oldest->second.total;
    m_Partial.erase(oldest);
  }
}

std::unique_ptr<LPack> CBigPackManager::AddBigPackPiece(const uint8_t* piece, uint32_t length) {
  if (length < BIGPACK_HEADER_SIZE) {
    return nullptr;
  }
  const auto* header = reinterpret_cast<const BigPackHeader*>(piece);
  const uint32_t total = header->GetTotal();
  const uint32_t size = header->GetPieceLength();
  const uint32_t offset = header->GetOffset();
  // The length check above keeps the subtraction from wrapping, and the 64-bit sum does the same
  // for a large offset. Both tests come before any message is evicted or allocated.
  if (size > length - BIGPACK_HEADER_SIZE || total > kMaxTotal ||
      static_cast<uint64_t>(offset) + size > total) {
    return nullptr;
  }

  auto found = m_Partial.find(header->GetSendID());
  if (found == m_Partial.end()) {
    MakeRoom(total);
    SPartial partial;
    partial.buffer = std::make_unique<LPack>(size_t{total} + kPieceDataOffset);
    partial.total = total;
    partial.started = ++m_Started;
    found = m_Partial.emplace(header->GetSendID(), std::move(partial)).first;
    m_InProgressBytes += total;
  } else if (total != found->second.total) {
    return nullptr;  // a piece of another message under a reused send id
  }

  SPartial& partial = found->second;
  if (size > 0) {
    std::memcpy(partial.buffer->GetData() + kPieceDataOffset + offset, header->GetBigPackData(), size);
    // A repeated piece adds 0 here, so `received` counts distinct bytes only.
    partial.received += CoverRange(partial.covered, offset, offset + size);
  }
  if (partial.received < partial.total) {
    return nullptr;
  }
  auto whole = std::move(partial.buffer);
  // `partial` refers into the map entry, so its buffer and total must be taken before the erase.
  m_InProgressBytes -= partial.total;
  m_Partial.erase(found);
  return whole;
}

void CBigPackManager::Clear() {
  m_SendID = 0;
  m_Partial.clear();
  m_InProgressBytes = 0;
}
