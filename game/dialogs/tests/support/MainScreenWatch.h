#pragma once

#include <string>

#include "game/ui/tests/DialogHooksDoubles.h"

class CSmUIBase;
class TempFolder;

namespace dialogkit {

// The UI root's main screen built from a small layout of what other dialogs
// and the game layer change on it: the task button (its two pictures,
// caption and the place of its badge), the daily-task button with the place
// of its badge, the buttons of the notice marks, the reward centre's, vigor
// reward's, VIP and online-reward buttons, the trial's countdown, the
// stamina and the level labels; so that a test sees what the dialogs set on it. The marks are
// effects: while the watch lives each is made as a plain node, and the effects
// installed before are put back after.
class CMainScreenWatch {
 public:
  CMainScreenWatch(const TempFolder& folder, CSmUIBase& ui);
  ~CMainScreenWatch();
  CMainScreenWatch(const CMainScreenWatch&) = delete;
  CMainScreenWatch& operator=(const CMainScreenWatch&) = delete;

  // The notice marks shown, by index, "5 8"; empty for none.
  std::string Marks() const;
  // A mark set, or every mark cleared, before the code under test runs.
  void SetMark(int index);
  void ClearMarks();
  // The daily-task badge's count, " hidden" after it when its place is
  // hidden; empty before any count.
  std::string DayTaskBadge() const;
  // The count the task button's badge shows (at most 99); empty when it
  // shows none.
  std::string TrackBadge() const;
  // The shown ones of the reward centre's, vigor reward's, VIP, VIP level's
  // and online-reward buttons and the trial's countdown, "bt_VIP
  // lbl_TiYan_TimeShow"; empty for none.
  std::string Shown() const;
  // The button shows its effect (the reward centre's button its mark).
  bool HasEffect(const std::string& button) const;
  // The task button's picture, "stage" or "world", and its caption (UTF-8).
  std::string TaskButton() const;

 private:
  CSmUIBase& m_UI;
  CDialogEffectHooks* m_pSavedEffects;
  CTestDialogEffects m_Effects;
};

}  // namespace dialogkit
