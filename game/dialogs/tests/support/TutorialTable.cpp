/*
 * Writes tutorial lines to a file in the test's folder and loads them into the global table. The
 * destructor empties that table and resets the tutorial manager, so no steps carry over into the
 * next test.
 */
#include "game/dialogs/tests/support/TutorialTable.h"

#include "game/data/CExcelNewHandTable.h"
#include "game/data/DataTableCatalogue.h"
#include "game/dialogs/main/SCorrespondControlMng.h"

namespace dialogkit {

std::string NewHandStepLine(int type, int dialogType, int cut, const std::vector<std::string>& targets) {
  std::string line = std::to_string(type) + "\t" + std::to_string(dialogType) + "\t0\t\t\t7\t1\t0\t\t\t" + std::to_string(cut);
  // A target takes two columns, its path and an empty one, so two targets add four columns after
  // the cut value.
  for (const std::string& target : targets) line += "\t" + target + "\t";
  return line;
}

CTutorialTable::CTutorialTable(const TempFolder& folder, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  folder.write(std::string(kDataTableFolder) + "NewHand.tx_", text);
  g_NewHandTable.LoadTableFile((std::string(kDataTableFolder) + "NewHand.txt").c_str());
}

CTutorialTable::~CTutorialTable() {
  g_NewHandTable.Clear();
  GetCorrespondControlMng().Reset();
}

}  // namespace dialogkit
