#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace gx {
class GxNode;
}

// A world-boss activity, a row of "WorldBoss.txt".
struct SWorldBossActivityInfo {
  void Clear() { *this = SWorldBossActivityInfo(); }
  // The start time as "hh:mm".
  std::string GetStartTimeText() const;

  uint32_t m_nID = UINT32_MAX;          // 0, the key
  uint32_t m_nStartTime = UINT32_MAX;   // 1: hours * 100 + minutes
  uint32_t m_nLevel = UINT32_MAX;       // 2: required level
  uint32_t m_nTitleText = UINT32_MAX;   // 3: text ids of the headline,
  uint32_t m_nDescText = UINT32_MAX;    // 4: the description
  uint32_t m_nRewardText = UINT32_MAX;  // 5: and the reward
  std::string m_strPicture;             // 6: imageset image of the row
  gx::GxNode* m_pCellNode = nullptr;    // the dialog's list cell showing the row
};

class CExcelWorldBossActivityTable : public CExcelTextTableMap<uint32_t, SWorldBossActivityInfo> {
 public:
  void ReadDataFromMemery() override;
  size_t GetWorldBossActivityNum() const { return m_Map.size(); }
  // The n-th activity in ascending key order; false, out untouched, past the last.
  bool GetActivityInfo(size_t n, SWorldBossActivityInfo& out) const;
};

extern CExcelWorldBossActivityTable g_WorldBossActivityTable;
