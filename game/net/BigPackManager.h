#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "game/net/NetPack.h"

// Cuts payloads of more than 439 bytes into big-message pieces (sending), and
// puts received pieces back together (receiving).
//
// Receiving tracks which bytes each piece covered, so a repeated or
// overlapping piece never completes a message early; gaps stay zero. One
// message is at most kMaxTotal bytes, and at most kMaxInProgress messages
// holding kMaxInProgressBytes in all are collected at once: a new message
// beyond that evicts the oldest unfinished one.
class CBigPackManager {
 public:
  static constexpr uint32_t kMaxTotal = 1024 * 1024;
  static constexpr size_t kMaxInProgress = 8;
  static constexpr uint64_t kMaxInProgressBytes = 4 * 1024 * 1024;

  CBigPackManager() = default;
  CBigPackManager(const CBigPackManager&) = delete;
  CBigPackManager& operator=(const CBigPackManager&) = delete;
  virtual ~CBigPackManager() = default;

  // The next send id: 1 after construction or Clear, never 0.
  uint32_t GetCurBigPackSendID();
  // One new 512-byte packet buffer per piece, each holding from offset 18 (after
  // the LPack and MPack headers) its piece header and up to 440 payload bytes,
  // all under one new send id. The caller fills in both headers.
  NFX30::LPackList SplitBigPack(const uint8_t* payload, uint32_t length);
  // Takes the payload of one type-3 message. Returns the whole message when this
  // piece completes it: total + 18 bytes, the payload at offset 18 (the MPack
  // header at offset 4 is the caller's to write); else null. Pieces that do not
  // fit their message, or announce another total than its first piece, are dropped.
  std::unique_ptr<NFX30::LPack> AddBigPackPiece(const uint8_t* piece, uint32_t length);
  void Clear();

  size_t GetInProgressCount() const { return m_Partial.size(); }

 private:
  struct SPartial {
    std::unique_ptr<NFX30::LPack> buffer;
    uint32_t total = 0;
    uint32_t received = 0;  // distinct payload bytes covered
    uint64_t started = 0;   // arrival order, for eviction
    std::map<uint32_t, uint32_t> covered;  // disjoint [start, end) ranges
  };

  void MakeRoom(uint32_t total);

  uint32_t m_SendID = 0;
  uint64_t m_Started = 0;
  uint64_t m_InProgressBytes = 0;
  std::map<uint32_t, SPartial> m_Partial;
};
