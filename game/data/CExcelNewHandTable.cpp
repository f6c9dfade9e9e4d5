/*
 * Reads the tutorial steps and groups them by type, keeping the order of the file within a type.
 * The type is the multimap key and is not stored in the step, so callers must remember which type
 * they asked for.
 */
#include "game/data/CExcelNewHandTable.h"

#include "game/data/TableLineReader.h"

CExcelNewHandTable g_NewHandTable;

namespace {

constexpr int kFirstTargetColumn = 11;

}  // namespace

// The cut flag starts at 0, not -1 like the other numbers, because any nonzero value switches it
// on.
void SNewHand::Clear() {
  m_nDlgType = -1;
  m_nCut = 0;
  m_nOperation = -1;
  m_nValue3 = -1;
  m_nValue4 = -1;
  m_nEffectID = -1;
  m_nMsgSide = -1;
  m_nTapMark = -1;
  m_strText.clear();
  m_strText2.clear();
  m_Targets.clear();
}

// The base class does not know m_Steps; without the second call a reload would append its steps to
// the old ones.
void CExcelNewHandTable::Clear() {
  CExcelTextTableClient::Clear();
  m_Steps.clear();
}

void CExcelNewHandTable::ReadDataFromMemery() {
  for (int line = 0; line < m_Table.GetMaxLn(); ++line) {
    const CTableLineReader cell(m_Table, line);
    SNewHand step;
    uint32_t type = UINT32_MAX;
    cell(0, type);
    cell(1, step.m_nDlgType);
    cell(2, step.m_nOperation);
    cell(3, step.m_nValue3);
    cell(4, step.m_nValue4);
    cell(5, step.m_nEffectID);
    cell(6, step.m_nMsgSide);
    cell(7, step.m_nTapMark);
    cell(8, step.m_strText);
    cell(9, step.m_strText2);
    cell(10, step.m_nCut);
    // Path and arrow pairs; the first empty path ends the list.
    for (int i = 0; i < kMaxTargets; ++i) {
      SUINameAndArrows target;
      // Target i reads columns 11 + 2i and 12 + 2i, so the fifth ends at column 20.
      const int column = kFirstTargetColumn + 2 * i;
      cell(column, target.m_strName);
      if (target.m_strName.empty()) break;
      cell(column + 1, target.m_nArrow);
      // An arrow cell of -1 becomes 1, the default of a new target.
      if (target.m_nArrow == -1) target.m_nArrow = 1;
      step.m_Targets.push_back(target);
    }
    // A multimap keeps equal keys in insertion order: the file's order.
    m_Steps.emplace(type, std::move(step));
  }
}

// Since out is not emptied, steps of several types can be collected in one vector; an unknown type
// adds nothing.
void CExcelNewHandTable::GetNewHandSteps(uint32_t type, std::vector<SNewHand>& out) const {
  const auto [first, last] = m_Steps.equal_range(type);
  for (auto it = first; it != last; ++it) out.push_back(it->second);
}
