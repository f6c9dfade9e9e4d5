#pragma once

#include "game/data/CExcelTextTableMap.h"

#include <cstdint>
#include <string>
#include <vector>

// One number entry of a skill description: a growth-curve value times a
// factor, a fixed number, both or neither. All bits set means none.
struct SexcelSegment {
  SexcelSegment() { Clear(); }
  void Clear() { m_nUnused = m_nGrowthType = m_nValueColumn = m_nFactor = m_nFixed = UINT32_MAX; }

  uint32_t m_nUnused;        // not used by the descriptions
  uint32_t m_nGrowthType;    // the curve (GetAttrGrowthTableByType)
  uint32_t m_nValueColumn;   // value column 0 to 9 of the curve
  uint32_t m_nFactor;        // percent of the curve value
  uint32_t m_nFixed;         // a fixed number
};

// One row of "SkillDes.txt": the description text of a skill (GBK) with "%d"
// where its numbers go, and up to five entries giving those numbers.
struct SExcelSkillDesc {
  static constexpr int kSegmentCount = 5;

  SExcelSkillDesc() { Clear(); }
  void Clear();

  // One for each entry with a growth type (even one that names no curve and
  // so yields no value), one for each fixed number.
  int GetCount() const;

  uint32_t m_nID;                         // column 0, the key: the skill's id
  std::string m_strText;                  // 1
  SexcelSegment m_Segments[kSegmentCount];  // entry k in columns 2 + 5k to 6 + 5k
};

// "SkillDes.txt".
class CSkillDescTable : public CExcelTextTableMap<int32_t, SExcelSkillDesc> {
 public:
  void ReadDataFromMemery() override;
  using CExcelTextTableMap::CopyRow;
};

CSkillDescTable& GetSkillDescTable();

// Copies the description of skill id into desc; false, desc unchanged, when absent.
bool GetSkillDesc(int32_t id, SExcelSkillDesc& desc);

// Fills values with the numbers of desc at a skill level (0 is taken as 1),
// entry by entry: the curve's value at the level times factor / 100,
// truncated toward zero (a product within the float's precision of a whole
// number counts as that number), then the fixed number. Returns their count, or -1
// with values empty when desc yields fewer than wanted.
int GetSkillDescValues(int wanted, int level, const SExcelSkillDesc& desc, std::vector<int>& values);

// The description text with its "%d" tokens replaced by values in order and
// "%%" by "%". Every other "%" is kept as written, and so is a "%d" beyond the
// last value: the text comes from data files and is never used as a format.
std::string FormatSkillDescText(const std::string& text, const std::vector<int>& values);
