/*
 * Gathers the lines of the help file into topics, so several lines with one id build up a single
 * map entry.
 */
#include "game/data/CExcelDataTable360Helpler.h"

#include "game/data/TableLineReader.h"

void CExcelDataTable360Helpler::ReadDataFromMemery() {
  for (int line = 0; line < m_Table.GetMaxLn(); ++line) {
    const CTableLineReader cell(m_Table, line);
    SDetailHelper entry;
    cell(0, entry.m_nTopicID);
    cell(1, entry.m_strTitle);
    cell(2, entry.m_nTarget);
    cell(3, entry.m_strDesc);
    cell(4, entry.m_wValue);
    cell(5, entry.m_nIcon);
    cell(6, entry.m_strName);
    SHelperInfo& topic = m_Map[entry.m_nTopicID];
    // An empty title keeps the one found so far: titles A, empty, B end as B.
    if (!entry.m_strTitle.empty()) topic.m_strTitle = entry.m_strTitle;
    topic.m_nID = entry.m_nTopicID;
    // The move comes last because it empties the strings of entry, and the title is copied from it
    // above.
    topic.m_Entries.push_back(std::move(entry));
  }
}

CExcelDataTable360Helpler& GetExcelDataTable360Helpler() {
  static CExcelDataTable360Helpler table;
  return table;
}
