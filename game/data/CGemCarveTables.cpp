#include "game/data/CGemCarveTables.h"

#include "game/data/TableLineReader.h"

#include <algorithm>
#include <cmath>

void CGemCarveValueTable::ReadDataFromMemery() {
  ReadRows([this](int line, SGemCombination& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    for (int i = 0; i < 4; ++i) {
      cell(1 + 3 * i, row.m_nKinds[i]);
      cell(2 + 3 * i, row.m_nSeconds[i]);
      cell(3 + 3 * i, row.m_nFactors[i]);
    }
  });
}

bool CGemCarveValueTable::GetGemCombination(int32_t key, SGemCombination& out) const {
  if (CopyRow(key, out)) return true;
  out.Clear();
  return false;
}

void CGemCarveInfoTable::ReadDataFromMemery() {
  ReadRows([this](int line, SExcelGemCarveInfo& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    cell(0, row.m_fValues);
  });
}

float CGemCarveInfoTable::GetCarveValue(int32_t level, int k) const {
  if (k < 0 || k >= 14) return 0;
  const auto found = m_Map.find(level);
  return found == m_Map.end() ? 0 : found->second.m_fValues[k];
}

CGemCarveValueTable& GetGemCarveValueTable() {
  static CGemCarveValueTable table;
  return table;
}

CGemCarveInfoTable& GetGemCarveInfoTable() {
  static CGemCarveInfoTable table;
  return table;
}

int32_t GetGemCarveBonus(int32_t carveLevel, const SGemCombination& combination) {
  int valueIndex;
  switch (combination.m_nKinds[0]) {
    case 0:
      valueIndex = 1;
      break;
    case 1:
      valueIndex = 2;
      break;
    case 3:
      valueIndex = 3;
      break;
    case 7:
      valueIndex = 4;
      break;
    case 8:
      valueIndex = 5;
      break;
    case 5:
      valueIndex = 6;
      break;
    default:
      return 0;
  }
  const double bonus = static_cast<double>(GetGemCarveInfoTable().GetCarveValue(carveLevel, valueIndex)) *
                       combination.m_nFactors[0];
  // A product out of the int range is cut to it instead of overflowing.
  if (std::isnan(bonus)) return 0;
  return static_cast<int32_t>(
      std::clamp(bonus, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}
