#pragma once

#include "game/dialogs/missions/CSmUIMissionSelDlg.h"

// The activity stage dialog: the stage dialog's layout and rules reduced to
// one chapter, the activity the server opened. Its title is the activity's
// name from the chapter table, a run spends the activity's consumption kind,
// no extra runs are bought, and both buttons warn below 4 free bag slots.
class CSmUIActivityMissionDlg : public CSmUIMissionSelDlg {
 public:
  bool BuildDlg();
  // Opens the activity of the task (its first chapter); a refresh flag other
  // than 0 renews the contents and the request without showing the dialog.
  void ShowDlg(const SGodTaskMissionStruct& task, bool refresh);
  int GetCurActivityID() const { return GetCurZhangID(); }

  void DoChallenge() override;
  void DoFastDo() override;
  void DoAgain() override;
  void OnDo() override;
  void OnSaoDang() override;

 protected:
  uint8_t GetConsumeKind() const override;
  void WriteCanFastDo(bool /*canFastDo*/) override {}
  bool HidesDropFrame() const override { return false; }

 private:
  // The selected stage when a run of the activity's kind may start (the
  // kind written first); null when none is selected or stamina is short.
  const SGodMissionInfo* StageForRun();
  void SweepIfThreeStars();
  void ShowTitle();

  CSmLabel* m_pTitle = nullptr;
};
