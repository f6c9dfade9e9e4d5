#pragma once

#include "game/data/CExcelTextTableClient.h"

// A chapter list of the stage maps: the parsed text only, one chapter per line
// in display order, column 0 the chapter id, column 1 its name. Chapters are
// shown five to a page.
class CExcelTableMissionZhangTable : public CExcelTextTableClient {
 public:
  static constexpr int kChaptersPerPage = 5;

  // The page that shows the chapter of a line.
  static int GetPageOfLine(int line) { return line / kChaptersPerPage; }
  // Pages for a player who knows that many chapters (at least one page).
  int GetPageCount(int knownChapters) const;
};

// The normal ("MissionZhang.txt") and elite ("JYMissionZhang.txt") chapters.
extern CExcelTableMissionZhangTable g_MissionZhangTable;
extern CExcelTableMissionZhangTable g_JYMissionZhangTable;
