/*
 * Keeps the waiting boxes in one shared list and installs the window's key handler while the list
 * has entries. The list does not own its boxes.
 */
#include "game/dialogs/root/MessageBoxKeys.h"

#include <algorithm>
#include <vector>

#include "gx/platform/GxMessageBox.h"

namespace {

std::vector<CKeyAnsweredBox*>& Boxes() {
  static std::vector<CKeyAnsweredBox*> boxes;
  return boxes;
}

}  // namespace

void AddKeyAnsweredBox(CKeyAnsweredBox* box) {
  // Removing first prevents duplicates: with A, B listed, adding A again gives B, A.
  RemoveKeyAnsweredBox(box);
  Boxes().push_back(box);
  gx::GxSetMessageBoxKeyHandler(&AnswerNewestBoxByKey);
}

void RemoveKeyAnsweredBox(CKeyAnsweredBox* box) {
  auto& boxes = Boxes();
  boxes.erase(std::remove(boxes.begin(), boxes.end(), box), boxes.end());
  if (boxes.empty()) gx::GxSetMessageBoxKeyHandler(nullptr);
}

bool AnswerNewestBoxByKey(bool confirm) {
  if (Boxes().empty()) return false;
  // The answer hides the box, which takes it off the list.
  Boxes().back()->AnswerKey(confirm);
  return true;
}
