#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>
#include <string>
#include <vector>

// A privilege line of a VIP level, a row of "VipDesc.txt".
struct SVipDescInfo {
  void Clear() { *this = SVipDescInfo(); }

  uint32_t m_nID = UINT32_MAX;     // 0, the key
  uint32_t m_nLevel = UINT32_MAX;  // 1: the VIP level
  uint32_t m_nKind = UINT32_MAX;   // 2
  std::string m_strName;           // 3
  std::string m_strDesc;           // 4: the text the VIP dialog shows
};

class CExcelVipDescTable : public CExcelTextTableMap<uint32_t, SVipDescInfo> {
 public:
  // The kind that the trial privileges leave out.
  static constexpr uint32_t kTrialHiddenKind = 1005;

  void ReadDataFromMemery() override;
  // Replaces out with the rows of the level in key order; with filter set,
  // without the rows of kind 1005.
  void GetDescList(uint32_t level, std::vector<SVipDescInfo>& out, bool filter) const;
};

extern CExcelVipDescTable g_VipDescTable;
