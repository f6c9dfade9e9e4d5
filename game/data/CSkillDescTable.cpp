/*
 * Loads skill descriptions and turns them into display text in two steps. GetSkillDescValues first
 * works out the numbers for a skill level from growth curves and fixed values, then
 * FormatSkillDescText puts them in place of the "%d" tokens. The order of the numbers is the link
 * between the two, as tokens take them by position.
 */
#include "game/data/CSkillDescTable.h"

#include "game/data/CAttrGrowthTable.h"
#include "game/data/CommonFunctions.h"

#include <algorithm>
#include <cmath>

namespace {

// The cast turns the empty mark, all bits set, into type -1. A null result means that the segment
// has no curve value.
const CAttrGrowthTable* CurveOf(const SexcelSegment& segment) {
  return GetAttrGrowthTableByType(static_cast<int32_t>(segment.m_nGrowthType));
}

// A curve value times a percent factor, cut off toward zero as the
// description shows it. A float curve value like 1.3 is stored a little
// below its written value, and the product then falls just short of a whole
// number (13 shown as 12): a product within the float's precision of a whole
// number is taken as that number.
int PercentOfCurveValue(float value, uint32_t factor) {
  const double product = static_cast<double>(value) * static_cast<double>(factor) / 100.0;
  const double whole = std::round(product);
  // The tolerance is relative above 1 and 1e-6 below. With 1.3 stored as about 1.29999995 and
  // factor 1000, the product 12.9999995 is within 1.3e-5 of 13 and gives 13; a product of 12.7 is
  // too far off and is cut to 12.
  if (std::abs(product - whole) <= 1e-6 * std::max(1.0, std::abs(whole))) return TruncateToInt(whole);
  return TruncateToInt(product);
}

}  // namespace

void SExcelSkillDesc::Clear() {
  m_nID = UINT32_MAX;
  m_strText.clear();
  for (SexcelSegment& segment : m_Segments) segment.Clear();
}

int SExcelSkillDesc::GetCount() const {
  int count = 0;
  for (const SexcelSegment& segment : m_Segments) {
    if (segment.m_nGrowthType != UINT32_MAX) ++count;
    if (segment.m_nFixed != UINT32_MAX) ++count;
  }
  return count;
}

void CSkillDescTable::ReadDataFromMemery() {
  ReadRows([this](int line, SExcelSkillDesc& row) {
    m_Table.GetULong(line, 0, &row.m_nID, UINT32_MAX);
    m_Table.GetString(line, 1, &row.m_strText, "");
    for (int k = 0; k < SExcelSkillDesc::kSegmentCount; ++k) {
      SexcelSegment& segment = row.m_Segments[k];
      // Five columns per entry: entry 4 starts at column 22 and has its fixed number in column 26.
      const int first = 2 + 5 * k;
      m_Table.GetULong(line, first, &segment.m_nUnused, UINT32_MAX);
      m_Table.GetULong(line, first + 1, &segment.m_nGrowthType, UINT32_MAX);
      m_Table.GetULong(line, first + 2, &segment.m_nValueColumn, UINT32_MAX);
      m_Table.GetULong(line, first + 3, &segment.m_nFactor, UINT32_MAX);
      m_Table.GetULong(line, first + 4, &segment.m_nFixed, UINT32_MAX);
    }
  });
}

CSkillDescTable& GetSkillDescTable() {
  static CSkillDescTable table;
  return table;
}

bool GetSkillDesc(int32_t id, SExcelSkillDesc& desc) { return GetSkillDescTable().CopyRow(id, desc); }

int GetSkillDescValues(int wanted, int level, const SExcelSkillDesc& desc, std::vector<int>& values) {
  values.clear();
  // Compares the entries declared, not the values produced: a growth type that names no curve
  // passes here yet adds nothing below, so the returned count can still be under wanted.
  if (desc.GetCount() < wanted) return -1;
  if (level == 0) level = 1;
  for (const SexcelSegment& segment : desc.m_Segments) {
    if (const CAttrGrowthTable* curve = CurveOf(segment)) {
      const float value = curve->GetValue(level, static_cast<int32_t>(segment.m_nValueColumn));
      values.push_back(PercentOfCurveValue(value, segment.m_nFactor));
    }
    // Pushed after the curve value of the same entry, because the text's tokens are filled in that
    // order.
    if (segment.m_nFixed != UINT32_MAX) values.push_back(static_cast<int32_t>(segment.m_nFixed));
  }
  return static_cast<int>(values.size());
}

std::string FormatSkillDescText(const std::string& text, const std::vector<int>& values) {
  std::string out;
  out.reserve(text.size());
  size_t next = 0;
  // Going byte by byte works for GBK, whose second bytes start at 0x40, so a '%' (0x25) is never
  // half of a character.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size()) {
      if (text[i + 1] == '%') {
        out += '%';
        ++i;
        continue;
      }
      // With the single value 13, "%d%%" becomes "13%"; with no values the token is copied as it
      // stands and the result is "%d%".
      if (text[i + 1] == 'd' && next < values.size()) {
        out += std::to_string(values[next++]);
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}
