#pragma once

#include <cstdint>
#include <list>

#include "game/protocol/BuddyInfo.h"
#include "game/protocol/BuddyRecords.h"
#include "game/protocol/LineupRecords.h"

// A player's companions and the line-up of six places that says which of
// them fight, kept in step with the game server's companion and line-up
// messages. The scene holds two: the own player's (`GetMyBuddyMng`) and
// those of a player being inspected (`GetCheckBuddyMng`). Companions stay in
// the order they first arrived, at most one per id. Main thread only.
class CSmBuddyMng {
 public:
  static constexpr uint32_t kNoBuddy = SActBuddyInfo::kNoBuddy;
  static constexpr uint8_t kNoPos = 255;

  CSmBuddyMng() = default;

  // Writable: the inspected player's list is emptied before a new one.
  std::list<SActBuddyInfo>& GetBuddyInfoList() { return m_BuddyList; }
  const SGodLineupSInfo& GetLineupInfo() const { return m_Lineup; }
  // The line-up dialog swaps grid indexes here until the next line-up arrives.
  SGodLineupSInfo& GetLineupInfoW() { return m_Lineup; }
  // The number of open line-up places.
  uint8_t GetMaxLineupNum() const { return m_Lineup.m_Count; }
  // Puts the id into a place below six, open or not; other places are ignored.
  void SetBuddy(uint8_t pos, uint32_t buddyID);

  // Null for id -1 and for an id not held.
  SActBuddyInfo* GetBuddyInfoByID(uint32_t buddyID);
  // The companion standing in an open place; null for a locked or empty place.
  SActBuddyInfo* GetBuddyInfoByPos(uint8_t pos);
  // The id of that companion, or -1.
  uint32_t GetBuddyIDByPos(uint8_t pos);
  // The first open place holding the id, or 255.
  uint8_t GetLineupPos(uint32_t buddyID) const;

  // Merges the record into the held companion of its id by the record's
  // kind, or appends a copy; always true.
  bool AddOrUpdateBuddy(const SActBuddyInfo& buddy);
  // Erases the companion of the id; false when none is held.
  bool RemoveBuddy(uint32_t buddyID);

  // A companion message: operations 1 and 4 add or merge its companion, 2
  // removes it, 3 adds or merges each of its list (companions it leaves out
  // stay); then the displays showing companions refresh, whatever the
  // operation.
  void UpdateBuddy(const S_GS_C_Buddy& msg);
  // A line-up message replaces the whole line-up; the top bar then learns the
  // free places of the own line-up.
  void UpdateLineup(const SGodLineupSInfo& lineup);

  // The open places of a line-up that hold no companion.
  static uint8_t GetFreeLineupNum(const SGodLineupSInfo& lineup);

  // Clears the up-to-date byte, so that the companion data is refreshed.
  void SetNeedUpdate() { m_UpToDate = 0; }

 private:
  // The first companion of the id, or the list's end.
  std::list<SActBuddyInfo>::iterator FindBuddy(uint32_t buddyID);

  std::list<SActBuddyInfo> m_BuddyList;
  SGodLineupSInfo m_Lineup;
  uint8_t m_UpToDate = 0;
};
