/*
 * Reads growth curves, ten floats per level, into five shared tables, one for each growth type.
 * The named accessors and the lookup by type number end in the same array, so both reach the same
 * objects.
 */
#include "game/data/CAttrGrowthTable.h"

#include "game/data/TableColumnRuns.h"

#include <algorithm>

void SExcelAttrGrowth::Clear() {
  m_nLevel = UINT32_MAX;
  std::ranges::fill(m_fValues, 0.0f);
}

void CAttrGrowthTable::ReadDataFromMemery() {
  ReadRows([this](int line, SExcelAttrGrowth& row) {
    m_Table.GetULong(line, 0, &row.m_nLevel, UINT32_MAX);
    ReadFloatRun(m_Table, line, 1, row.m_fValues);
  });
}

// The column counts from the first value, so column 0 is file column 1. A result of 0 may also be
// a stored zero, so it does not prove that the level is absent.
float CAttrGrowthTable::GetValue(int32_t level, int column) const {
  if (column < 0 || column >= SExcelAttrGrowth::kValueCount) return 0.0f;
  const auto found = m_Map.find(level);
  return found == m_Map.end() ? 0.0f : found->second.m_fValues[column];
}

namespace {

// The five curves by growth type.
enum { kHP, kAP, kDP, kOther, kSkill, kCurveCount };

// The array is built on the first call. The index is not checked here, so callers must pass 0 to
// 4.
CAttrGrowthTable& Curve(int type) {
  static CAttrGrowthTable curves[kCurveCount];
  return curves[type];
}

}  // namespace

CAttrGrowthTable& GetAttrGrowthTable_Skill() { return Curve(kSkill); }
CAttrGrowthTable& GetAttrGrowthTable_HP() { return Curve(kHP); }
CAttrGrowthTable& GetAttrGrowthTable_AP() { return Curve(kAP); }
CAttrGrowthTable& GetAttrGrowthTable_DP() { return Curve(kDP); }
CAttrGrowthTable& GetAttrGrowthTable_Other() { return Curve(kOther); }

CAttrGrowthTable* GetAttrGrowthTableByType(int type) {
  return type >= 0 && type < kCurveCount ? &Curve(type) : nullptr;
}
