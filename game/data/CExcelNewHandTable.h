#pragma once

#include "game/data/CExcelTextTableClient.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One control a tutorial step marks: its path below the step dialog's root
// window ('/'-separated names) and the arrow value kept with it.
struct SUINameAndArrows {
  SUINameAndArrows() { Clear(); }
  void Clear() {
    m_strName.clear();
    m_nArrow = 1;
  }

  std::string m_strName;
  int32_t m_nArrow = 1;
};

// One step of a tutorial type, a line of "NewHand.txt".
struct SNewHand {
  SNewHand() { Clear(); }
  void Clear();

  int32_t m_nDlgType;     // 1: the UI root's dialog type; low byte 255 shows nothing
  int32_t m_nCut;         // 10: nonzero lets a touch elsewhere keep the guide
  int32_t m_nOperation;   // 2: 2 slides a hint instead of the looping effect
  int32_t m_nValue3;      // 3
  int32_t m_nValue4;      // 4
  int32_t m_nEffectID;    // 5: the looping effect on each marked target
  int32_t m_nMsgSide;     // 6: 0 the message box at the left edge, else right
  int32_t m_nTapMark;     // 7: nonzero shows the message box's tap mark
  std::string m_strText;  // 8: the message text (GBK); empty hides the box
  std::string m_strText2; // 9
  std::vector<SUINameAndArrows> m_Targets;  // 11 to 20, at most five
};

// "NewHand.txt": the tutorial steps grouped by type (column 0), each type's
// steps in file order.
class CExcelNewHandTable : public CExcelTextTableClient {
 public:
  // The most targets a step has (path and arrow in columns 11 to 20).
  static constexpr int kMaxTargets = 5;

  void ReadDataFromMemery() override;
  void Clear() override;
  // Appends copies of the type's steps, in file order, to out.
  void GetNewHandSteps(uint32_t type, std::vector<SNewHand>& out) const;

 private:
  std::multimap<uint32_t, SNewHand> m_Steps;
};

extern CExcelNewHandTable g_NewHandTable;
