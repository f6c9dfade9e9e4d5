#pragma once

#include <array>
#include <list>

#include "game/protocol/BuddyInfo.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxLabelBMFont;
}

// The level-up dialog ("ui_LvUp_dlg.layout"): one line per companion that
// rose a level, with its card head and the old and new level; on the own
// hero's line the features its new level opens and those that open next,
// pictured by item icons, with the level they open at. A touch anywhere
// closes it; below level 36 that also presses the UI root's main screen's
// task-tracking button, which sends the player on to the current task. A
// member of the UI root.
class CSmUILevelUp : public CSmUIXMLBase {
 public:
  static constexpr int kRowCount = 6;
  static constexpr int kIconCount = 4;
  // Lines used once the own hero's line shows opened features.
  static constexpr int kRowsBesideOpened = 4;
  static constexpr int kCelebrationEffect = 22;
  // Closing below this level starts the task tracking.
  static constexpr int kTrackBelowLevel = 36;

  CSmUILevelUp();
  ~CSmUILevelUp() override;

  // False after logging "BuildByXml failed! UI LevelUp".
  bool BuildDlg();
  void AddBuddyLvUpShowInfo(SBuddyLvUpShowInfo info);
  // Shows the queued level-ups and empties the queue.
  void RefreshDlg() override;
  bool HasQueued() const { return !m_ShowList.empty(); }
  void gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) override;

 private:
  void ShowOpenings(uint16_t newLevel);

  std::list<SBuddyLvUpShowInfo> m_ShowList;
  std::array<gx::GxNode*, kRowCount> m_pRowWnd{};
  std::array<gx::GxLabelBMFont*, kRowCount> m_pLvNow{};
  std::array<gx::GxLabelBMFont*, kRowCount> m_pLvNext{};
  std::array<gx::GxNode*, kRowCount> m_pHead{};
  gx::GxNode* m_pCenter = nullptr;
  gx::GxNode* m_pOpenTitle = nullptr;
  gx::GxNode* m_pNextTitle = nullptr;
  std::array<gx::GxNode*, kIconCount> m_pOpenIcon{};
  std::array<gx::GxNode*, kIconCount> m_pNextIcon{};
};
