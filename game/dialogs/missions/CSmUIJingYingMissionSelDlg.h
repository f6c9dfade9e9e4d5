#pragma once

#include "game/dialogs/missions/CSmUIMissionSelDlg.h"

struct SGS2CCJingYingItemSel;

// The elite stage dialog: the stage dialog's layout and rules over the elite
// chapter table ("JYMissionZhang.txt") with the elite stamina kind 3. It
// offers no sweep, no achievement prompt and no purchase of extra runs, and
// the three stars of its selected stage go into the stage dialog's
// can-fast-do flag, which the battle result reads.
class CSmUIJingYingMissionSelDlg : public CSmUIMissionSelDlg {
 public:
  static constexpr uint8_t kConsumeKind = 3;

  bool BuildDlg();
  // The stage dialog whose can-fast-do flag this dialog writes.
  void SetStageDlg(CSmUIMissionSelDlg* stages) { m_pStageDlg = stages; }
  // Opens at the chapter and stage the server names (35377); a stage not
  // open only says so.
  void ShowSelMission(const SGS2CCJingYingItemSel& selection);

  void DoChallenge() override;
  void DoAgain() override;

 protected:
  uint8_t GetConsumeKind() const override { return kConsumeKind; }
  const CExcelTableMissionZhangTable& GetZhangTable() const override;
  void WriteCanFastDo(bool canFastDo) override;
  bool RecoloursIdleZhangs() const override { return false; }
  bool HidesDropFrame() const override { return false; }

 private:
  CSmUIMissionSelDlg* m_pStageDlg = nullptr;
};
