#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>
#include <string>

// A numbered text of "ScriptInfo.txt".
struct SScriptInfo {
  void Clear() { *this = SScriptInfo(); }

  uint32_t m_nID = UINT32_MAX;  // the key
  std::string m_strText;
};

// Loaded and kept; its rows are reached through GetMap().
class CScriptInfoTable : public CExcelTextTableMap<int32_t, SScriptInfo> {
 public:
  void ReadDataFromMemery() override;
};

CScriptInfoTable& GetScriptInfoTable();
