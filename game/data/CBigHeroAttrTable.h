#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A big hero, a row of "BigHeroInfo.txt": made known by clearing a chapter.
struct SBigHeroAttriInfo {
  void Clear() { *this = SBigHeroAttriInfo(); }

  uint32_t m_nID = UINT32_MAX;          // 0, the key; also the hero's monster template
  std::string m_strChapterName;         // 1
  uint32_t m_nChapterKey = UINT32_MAX;  // 2
  std::string m_strDesc;                // 3
};

class CBigHeroAttrTable : public CExcelTextTableMap<int32_t, SBigHeroAttriInfo> {
 public:
  void ReadDataFromMemery() override;
  // False, out untouched, when absent.
  bool GetBigHeroAttr(int32_t id, SBigHeroAttriInfo& out) const { return CopyRow(id, out); }
  // Line n of the file; false when n is not a line.
  bool GetBigHeroAttrByLine(int n, SBigHeroAttriInfo& out) const;
  size_t GetSize() const { return m_Map.size(); }

 private:
  void ReadLine(int line, SBigHeroAttriInfo& row) const;
};

CBigHeroAttrTable& GetBigHeroAttrTable();
// The lookups on that table.
bool GetBigHeroAttr(int32_t id, SBigHeroAttriInfo& out);
bool GetBigHeroAttrByLine(int n, SBigHeroAttriInfo& out);
