/*
 * Keeps the saved accounts behind a drop-down, either all of them or those matching a typed
 * prefix, and hands the picked one to its delegate. The owner fills resultList and calls
 * updateData(), or lets showMatches() do both.
 */
#include "account_kit/screens/VelnorDDList.h"

#include <algorithm>

#include "account_kit/VelnorUtil.h"

void VelnorDDList::updateData() {
  if (resultList.empty()) return;
  // Accounts with equal list times keep their stored order.
  std::stable_sort(resultList.begin(), resultList.end(),
                   [](const SVelnorAccount& a, const SVelnorAccount& b) { return a.listTime > b.listTime; });
}

int VelnorDDList::numberOfRows() const {
  // resultList may hold more than is shown: 8 accounts give 5 rows, 3 give 3.
  return std::min(static_cast<int>(resultList.size()), kMaxRows);
}

std::string VelnorDDList::rowText(int row) const {
  return row >= 0 && row < numberOfRows() ? resultList[static_cast<size_t>(row)].name : std::string();
}

void VelnorDDList::didSelectRow(int row) {
  if (row < 0 || row >= numberOfRows() || !delegate) return;
  const SVelnorAccount& entry = resultList[static_cast<size_t>(row)];
  delegate->passValue(entry.name, VelnorUtil::decryptPassword(entry.password),
                      entry.isAutoLogin.value_or(false));
}

void VelnorDDList::hangUnder(const SVelnorRect& field, float dx) {
  frame = {field.x + dx, field.bottom(), kWidth, 0};
  hidden = true;
}

void VelnorDDList::setShown(bool shown) {
  hidden = !shown;
  frame.height = shown ? kShownHeight : 0;
}

void VelnorDDList::showMatches(const std::string& typed) {
  std::vector<SVelnorAccount> matches;
  if (!typed.empty()) {
    // The match is case-sensitive: "ab" finds "abc" but not "Abc", nor the shorter name "a".
    for (SVelnorAccount& entry : VelnorUtil::getAllAccount())
      if (entry.name.compare(0, typed.size(), typed) == 0) matches.push_back(std::move(entry));
  }
  if (matches.empty()) {
    setShown(false);
    return;
  }
  resultList = std::move(matches);
  updateData();
  setShown(true);
}
