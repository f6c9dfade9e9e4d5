#pragma once

#include <array>
#include <string>

#include "game/dialogs/root/CSmUIMessageBox.h"

// Five message boxes, so that up to five floating notices show at once. The
// list stays shown while its boxes hide between notices; it takes no touch
// of its own (always shown, it would otherwise swallow every touch of the
// dialogs below it).
class CSmUIMessageBoxList : public CSmUIMessageBox {
 public:
  static constexpr int kBoxCount = 5;

  CSmUIMessageBoxList();

  // Makes and builds the five boxes: children at z-order 10, hidden.
  void BuildBoxes();
  // A floating notice (GBK) in the first box not showing; dropped when all
  // five show.
  void ShowListMsg(const std::string& text);

  CSmUIMessageBox* GetBox(int index) const { return m_pBoxes[index]; }

 private:
  std::array<CSmUIMessageBox*, kBoxCount> m_pBoxes{};
};
