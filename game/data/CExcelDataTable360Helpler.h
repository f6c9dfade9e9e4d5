#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>
#include <string>
#include <vector>

// An entry of a helper-guide topic, one line of "360Help.txt".
struct SDetailHelper {
  void Clear() { *this = SDetailHelper(); }

  uint32_t m_nTopicID = UINT32_MAX;  // 0
  std::string m_strTitle;            // 1: the topic's title, or empty
  uint32_t m_nTarget = UINT32_MAX;   // 2: the feature its button opens
  std::string m_strDesc;             // 3
  uint16_t m_wValue = 0;             // 4
  uint32_t m_nIcon = UINT32_MAX;     // 5: item icon on its button
  std::string m_strName;             // 6
};

// A helper-guide topic: every line of one id, in file order; the title is
// that of the last of its lines that has one.
struct SHelperInfo {
  void Clear() { *this = SHelperInfo(); }

  uint32_t m_nID = UINT32_MAX;
  std::string m_strTitle;
  std::vector<SDetailHelper> m_Entries;
};

// The helper-guide topics by id (the dialog walks GetMap()).
class CExcelDataTable360Helpler : public CExcelTextTableMap<uint32_t, SHelperInfo> {
 public:
  void ReadDataFromMemery() override;
};

CExcelDataTable360Helpler& GetExcelDataTable360Helpler();
