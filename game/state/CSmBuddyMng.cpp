/*
 * Keeps a player's companions in a list and a line-up of ids beside it. Server messages enter
 * through UpdateBuddy and UpdateLineup, which change the held data first and then call the
 * game-state hooks, so a display that redraws reads the new state. The line-up stores only ids, so
 * a lookup by place goes from place to id to list entry and gives null when the id has no
 * companion.
 */
#include "game/state/CSmBuddyMng.h"

#include <algorithm>

#include "game/state/GameStateHooks.h"

namespace {

// The open places of a line-up, never more than its six.
int OpenPlaces(const SGodLineupSInfo& lineup) { return std::min<int>(lineup.m_Count, SGodLineupSInfo::kSlotCount); }

}  // namespace

std::list<SActBuddyInfo>::iterator CSmBuddyMng::FindBuddy(uint32_t buddyID) {
  return std::find_if(m_BuddyList.begin(), m_BuddyList.end(),
                      [buddyID](const SActBuddyInfo& buddy) { return buddy.m_ExcelID == buddyID; });
}

void CSmBuddyMng::SetBuddy(uint8_t pos, uint32_t buddyID) {
  if (pos < SGodLineupSInfo::kSlotCount) m_Lineup.m_IDs[pos] = buddyID;
}

// The pointer leads into the list itself. Adding or erasing other companions leaves it valid, but
// erasing this one does not.
SActBuddyInfo* CSmBuddyMng::GetBuddyInfoByID(uint32_t buddyID) {
  if (buddyID == kNoBuddy) return nullptr;
  auto found = FindBuddy(buddyID);
  return found != m_BuddyList.end() ? &*found : nullptr;
}

SActBuddyInfo* CSmBuddyMng::GetBuddyInfoByPos(uint8_t pos) {
  if (pos >= OpenPlaces(m_Lineup)) return nullptr;
  return GetBuddyInfoByID(m_Lineup.m_IDs[pos]);
}

uint32_t CSmBuddyMng::GetBuddyIDByPos(uint8_t pos) {
  const SActBuddyInfo* buddy = GetBuddyInfoByPos(pos);
  return buddy != nullptr ? buddy->m_ExcelID : kNoBuddy;
}

// Passing kNoBuddy finds the first free open place, since empty places hold that id.
uint8_t CSmBuddyMng::GetLineupPos(uint32_t buddyID) const {
  const int open = OpenPlaces(m_Lineup);
  for (int pos = 0; pos < open; ++pos) {
    if (m_Lineup.m_IDs[pos] == buddyID) return static_cast<uint8_t>(pos);
  }
  return kNoPos;
}

bool CSmBuddyMng::AddOrUpdateBuddy(const SActBuddyInfo& buddy) {
  auto found = FindBuddy(buddy.m_ExcelID);
  if (found != m_BuddyList.end()) {
    // The merge must run on the held entry, not a copy, because UpdateFrom asks the hooks whether
    // this very record is an own companion.
    found->UpdateFrom(buddy);
  } else {
    m_BuddyList.push_back(buddy);
  }
  return true;
}

bool CSmBuddyMng::RemoveBuddy(uint32_t buddyID) {
  auto found = FindBuddy(buddyID);
  if (found == m_BuddyList.end()) return false;
  m_BuddyList.erase(found);
  return true;
}

void CSmBuddyMng::UpdateBuddy(const S_GS_C_Buddy& msg) {
  CGameStateHooks& hooks = GetGameStateHooks();
  switch (msg.m_Operation) {
    case eBuddyOp_Add:
    // Add and Update share one path: an Add for a held id merges, and an Update for an unknown id
    // appends.
    case eBuddyOp_Update:
      AddOrUpdateBuddy(msg.m_Buddy);
      break;
    case eBuddyOp_Remove:
      RemoveBuddy(msg.m_Buddy.m_ExcelID);
      break;
    case eBuddyOp_All:
      for (const SActBuddyInfo& buddy : msg.m_Buddies) AddOrUpdateBuddy(buddy);
      if (hooks.IsRoleSelectVisible()) hooks.RoleSelectRefresh();
      break;
    default:
      break;
  }
  for (bool inspecting : {true, false}) {
    if (hooks.IsRoleWndVisible(inspecting)) hooks.RoleWndUpdateAttrIndex(inspecting);
  }
  if (hooks.IsLineupVisible()) hooks.ShowLineup();
  hooks.RefreshExpBar();
}

void CSmBuddyMng::UpdateLineup(const SGodLineupSInfo& lineup) {
  m_Lineup = lineup;
  CGameStateHooks& hooks = GetGameStateHooks();
  if (hooks.IsRoleSelectVisible()) hooks.RoleSelectRefresh();
  // Always the own line-up's count, whichever manager took the record.
  hooks.SetLineupFreeNum(GetFreeLineupNum(hooks.GetOwnLineup()));
}

// With a count of 4 and places {7, none, 9, none, none, none} the result is 2, because the last
// two are locked.
uint8_t CSmBuddyMng::GetFreeLineupNum(const SGodLineupSInfo& lineup) {
  const int open = OpenPlaces(lineup);
  return static_cast<uint8_t>(std::count(lineup.m_IDs, lineup.m_IDs + open, kNoBuddy));
}
