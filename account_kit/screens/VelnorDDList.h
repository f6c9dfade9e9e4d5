#pragma once

#include <string>
#include <vector>

#include "account_kit/SVelnorAccount.h"
#include "account_kit/screens/VelnorTextField.h"

// The owner of a saved-account drop-down: it hears the account picked.
class VelnorDDListDelegate {
 public:
  virtual ~VelnorDDListDelegate() = default;
  // The picked entry's name, its remembered password in clear (empty when
  // none is kept) and its auto-login flag.
  virtual void passValue(const std::string& name, const std::string& password, bool isAutoLogin) = 0;
};

// The drop-down list of saved accounts that the login screens hang under
// their account field: the newest five entries, one row each, 30 points high.
// Showing it grows it to 180 points, hiding shrinks it to 0, each over 0.2 s
// (the view animates the frame it is given).
class VelnorDDList {
 public:
  static constexpr int kMaxRows = 5;
  static constexpr float kRowHeight = 30;
  static constexpr float kWidth = 160;
  static constexpr float kShownHeight = 180;
  static constexpr double kAnimationSeconds = 0.2;

  // Sorts the list newest first by list time.
  void updateData();
  int numberOfRows() const;
  // The account name of a row.
  std::string rowText(int row) const;
  // The row picked: its name, password and auto-login flag go to the delegate.
  void didSelectRow(int row);

  // Places the hidden list under a field: (x of the field + dx, its bottom, 160, 0).
  void hangUnder(const SVelnorRect& field, float dx);
  void setShown(bool shown);
  // The saved accounts whose name begins with the typed text: shown when there
  // are some; empty text or no match hides the list.
  void showMatches(const std::string& typed);

  std::vector<SVelnorAccount> resultList;
  VelnorDDListDelegate* delegate = nullptr;  // not owned
  bool hidden = true;
  SVelnorRect frame;
};
