#pragma once

#include <cstdint>

#include "game/protocol/ActivityInfoRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmUIXMLScrollBase;

// The activity window ("ui_HuoDong.layout"): the day's activities as the
// server lists them (the activity record kept in the game state), a panel
// with the selected activity's time, requirement, runs, stamina cost and
// reward, and the go button that checks stamina, runs left and opening level
// before it leads into the activity: the dead war, the elite stages, the
// arena, the wish tree, the team expedition or an activity's stage dialog.
class CSmUIActivitySelWnd : public CSmUIXMLBase {
 public:
  using SActivityInfo = SGetActivityInfoCmd::SActivityInfo;
  static constexpr int kDeadWar = 10001;
  static constexpr int kElite = 10002;
  static constexpr int kArena = 10003;
  static constexpr int kWishTree = 10004;
  static constexpr int kExpedition = 10009;
  static constexpr int kDeadWarDailyRuns = 3;

  CSmUIActivitySelWnd();

  bool BuildDlg();
  // Shows or hides it with the large full-screen background and the top bar
  // the other way; showing redraws the panel.
  void setVisible(bool visible) override;
  void CloseDlg();

  // 30186: the list (type 0), or one activity (type 1; nothing for -1).
  static void RequestActivityList();
  static void RequestActivityInfo(int activityId);
  // The rows of the stored list; the panel of the selected row.
  void RefreshActivityList();
  void RefreshSelectedInfo();
  // The dead war's runs left today (35229).
  void SetDeadWarRemainTimes(int remaining);
  void SetWishTreeFlag(bool met) { m_WishTreeFlag = met; }
  bool IsWishTreeFlag() const { return m_WishTreeFlag; }
  // Leads into the activity: other dialogs call it without the go button's
  // tests.
  void EnterActivity(int activityId);
  static uint8_t GetActivityConsumeKind(int activityId);
  static int GetActivityOpenLevel(int activityId);

  // Which stored entries are listed, the n-th listed one and the first one
  // of an id (null: none).
  static bool IsActivityShown(const SActivityInfo& activity);
  static const SActivityInfo* GetShownActivity(int n);
  static const SActivityInfo* FindActivity(int activityId);
  // The panel of an activity.
  void ShowActivityInfo(int activityId);
  void OnGoClicked();

  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;
  void tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) override;

  int GetSelIndex() const { return m_SelIndex; }
  int GetDayCount() const { return m_DayCount; }
  int GetUsedCount() const { return m_UsedCount; }
  int GetVigorCost() const { return m_VigorCost; }
  int GetDeadWarUsed() const { return m_DeadWarUsed; }

 private:
  // The counts and cost of an activity from the stamina record.
  void SetCounts(int activityId);

  CSmUIXMLScrollBase* m_pScroll = nullptr;
  int m_SelIndex = 0;
  int m_DayCount = 0;
  int m_UsedCount = 0;
  int m_VigorCost = 0;
  int m_DeadWarUsed = 0;
  int m_DeadWarMax = 0;
  bool m_WishTreeFlag = false;
};
