/*
 * Loads the monster placement rows of a mission file and gives access to them by position. There
 * is no shared instance here: the owner of the table object decides when it is loaded, and
 * positions refer to the rows of the latest load.
 */
#include "game/data/CMonsterSceneTable.h"

#include "game/data/TableLineReader.h"
#include "game/data/TableRowOrder.h"

void CMonsterSceneTable::ReadDataFromMemery() {
  ReadRows([this](int line, SMonsterScene& row) {
    const CTableLineReader cell(m_Table, line);
    cell(0, row.m_nID);
    cell(1, row.m_nMonsterID);
    cell(2, row.m_nCol2);
    cell(3, row.m_nCol3);
    cell(4, row.m_nBirthPointID);
    cell(5, row.m_byReady);
    cell(6, row.m_nCount);
    // All bits set stands for no value; as a count it would mean over four billion monsters, so it
    // becomes 0. Column 20 is treated alike.
    if (row.m_nCount == UINT32_MAX) row.m_nCount = 0;
    cell(7, row.m_nCol7);
    cell(8, row.m_nCol8);
    cell(9, row.m_byGroupKind);
    cell(10, row.m_nCol10);
    cell(11, row.m_nAISwitch);
    cell(12, row.m_nCol12);
    cell(13, row.m_nCol13);
    cell(14, row.m_nCol14);
    cell(15, row.m_byCol15);
    cell(16, row.m_nCol16);
    cell(17, row.m_nCol17);
    cell(18, row.m_byMonsterType);
    cell(19, row.m_byCol19);
    cell(20, row.m_nFirstCount);
    if (row.m_nFirstCount == UINT32_MAX) row.m_nFirstCount = 0;
    cell(21, row.m_nCol21);
    cell(22, row.m_nLink);
    cell(23, row.m_fCol23);
    cell(24, row.m_fCol24);
    cell(25, row.m_nCol25);
    cell(26, row.m_nCol26);
    cell(27, row.m_byCol27);
    cell(28, row.m_fCol28);
    cell(29, row.m_byCol29);
    cell(30, row.m_fCol30);
    cell(31, row.m_nReleaseStep);
    cell(32, row.m_nReleaseStage);
    cell(33, row.m_nCol33);
    cell(34, row.m_nCol34);
    cell(35, row.m_nCol35);
    cell(36, row.m_nCol36);
    cell(37, row.m_nCol37);
    // The second mission key comes before the first in the file, so these two columns must not be
    // swapped to match the names.
    cell(38, row.m_nMissionKey2);
    cell(39, row.m_nMissionKey1);
    cell(40, row.m_strTalk1);
    cell(41, row.m_strTalk2);
    cell(42, row.m_nTalkTime);
  });
}

// n is a position, not a key: with keys 5, 8 and 20, n = 1 gives row 8.
bool CMonsterSceneTable::GetMonsterSceneByIndex(size_t n, SMonsterScene& out) const {
  return CopyRowAt(m_Map, n, out);
}
