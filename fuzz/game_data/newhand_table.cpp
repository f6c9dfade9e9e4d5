// The tutorial table (a file of downloaded packages): the file is loaded and
// the steps of the types its lines name are read back; no step holds more
// than five targets, none with an empty path or an arrow of -1.
#include "../FuzzFrame.h"
#include "game/data/CExcelNewHandTable.h"

#include "fuzz/gx/FuzzFile.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  g_NewHandTable.LoadTableFile(writeFuzzFile(".txt", data, size).c_str());
  const CExcelTextTable& table = g_NewHandTable.GetTable();
  for (int line = 0; line < table.GetMaxLn() && line < 8; ++line) {
    uint32_t type = UINT32_MAX;
    table.GetULong(line, 0, &type, UINT32_MAX);
    std::vector<SNewHand> steps;
    g_NewHandTable.GetNewHandSteps(type, steps);
    if (steps.empty()) __builtin_trap();
    for (const SNewHand& step : steps) {
      if (step.m_Targets.size() > CExcelNewHandTable::kMaxTargets) __builtin_trap();
      for (const SUINameAndArrows& target : step.m_Targets) {
        if (target.m_strName.empty() || target.m_nArrow == -1) __builtin_trap();
      }
    }
  }
  return 0;
}
