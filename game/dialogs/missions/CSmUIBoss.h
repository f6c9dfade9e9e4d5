#pragma once

#include <cstdint>
#include <map>

#include "game/ui/CSmUIXMLBase.h"

class CAtEffectPlayer;
class CSmLabel;
struct SWorldBossActivityInfo;

// The world boss list ("ui_Boss.layout"): one row per activity of the world
// boss table, the selected activity's details (start time, level, texts,
// reward), the go request (32182) and the ranking request (32183). Which
// activities run is the server's set in the game state; a running one
// glows on the go button. After the player went to a boss, the scene rule
// of the boss scene starts a re-entry wait for that activity, shown as a
// countdown in place of the go button. Waits count down one second a tick,
// also while the dialog is hidden.
class CSmUIBoss : public CSmUIXMLBase {
 public:
  static constexpr uint32_t kNoID = 0xFFFFFFFF;
  static constexpr int kHintEffect = 278;

  CSmUIBoss() = default;
  ~CSmUIBoss() override;

  bool BuildDlg();
  // Fills the list and the selected row's details and shows the dialog;
  // stays hidden when the table has no selected row.
  void ShowDlg();
  // The running set changed: the first running activity becomes the
  // selected row, and the main screen's boss mark shows whether any runs.
  void RefreshOpenActivity();
  // The boss scene was entered: the re-entry wait of the last go starts.
  void StartWaitTime();

  void setVisible(bool visible) override;
  void tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) override;
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;
  // The once-a-second tick: each call counts one second of every wait,
  // whatever the elapsed time.
  virtual void UpdateTime(float elapsed);

  void OnCloseClicked();
  void OnQianWangClicked();
  void OnChaKanClicked();

  uint32_t GetSelectedRow() const { return m_nSelectedRow; }
  uint32_t GetLastGoID() const { return m_nLastGoID; }
  // Seconds left of the activity's wait; 0 without one.
  uint32_t GetLeftSeconds(uint32_t activityID) const;
  bool HasWait(uint32_t activityID) const { return m_WaitSeconds.count(activityID) != 0; }
  CAtEffectPlayer* GetHintEffect() const { return m_pHintEffect; }

 private:
  void ShowActivityInfo(const SWorldBossActivityInfo& info);
  void UpdateLeftTime();
  static void SetCellSelected(gx::GxNode* cell, bool selected);
  gx::GxNode* CellOfRow(uint32_t row);
  void DropHintEffect();
  // The selected row of the table; false when there is none.
  bool SelectedInfo(SWorldBossActivityInfo& info) const;

  uint32_t m_nSelectedRow = 0;
  // Activity id → the seconds left of its re-entry wait.
  std::map<uint32_t, uint32_t> m_WaitSeconds;
  uint32_t m_nLastGoID = kNoID;
  // The seconds of the countdown shown (its label is held), 0 when none.
  uint32_t m_nShownWait = 0;
  CSmLabel* m_pLeftTimeCD = nullptr;
  CAtEffectPlayer* m_pHintEffect = nullptr;
};
