#pragma once

#include <string>
#include <vector>

#include "gx/testing/TempFolder.h"

namespace dialogkit {

// A line of the tutorial table: a step of the type on the dialog type (255:
// none) with its cut value and targets (control paths), the other columns
// plain.
std::string NewHandStepLine(int type, int dialogType, int cut, const std::vector<std::string>& targets = {});

// The tutorial table of a test: "NewHand.tx_" written from its lines and
// loaded; when it goes, the table is emptied and the tutorial manager reset.
class CTutorialTable {
 public:
  CTutorialTable(const TempFolder& folder, const std::vector<std::string>& lines);
  ~CTutorialTable();
  CTutorialTable(const CTutorialTable&) = delete;
  CTutorialTable& operator=(const CTutorialTable&) = delete;
};

}  // namespace dialogkit
