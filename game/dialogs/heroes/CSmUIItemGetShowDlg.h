#pragma once

#include <vector>

#include "game/protocol/ItemRecords.h"
#include "game/ui/CSmUIXMLBase.h"

// The item-obtained display ("ui_ItemGetShow.layout"): a transparent overlay,
// visible for the life of the UI root, on which newly obtained bag items pop
// up at the middle of its area (at 0.618 of its height) and shrink while
// flying to its top-left corner. Items are collected for 0.8 s, then shown
// one after another, 0.8 s apart, at most fifteen a burst; while a battle
// presentation runs the display waits.
class CSmUIItemGetShowDlg : public CSmUIXMLBase {
 public:
  static constexpr int kIconCount = 15;
  static constexpr float kCollectSeconds = 0.8f;
  static constexpr float kStaggerSeconds = 0.8f;
  static constexpr float kPopSeconds = 0.8f;
  static constexpr float kShrinkSeconds = 1.8f;
  static constexpr float kFlightSeconds = 1.8f;
  static constexpr float kToggleSeconds = 0.02f;
  static constexpr float kRiseRatio = 0.618f;

  CSmUIItemGetShowDlg() = default;
  ~CSmUIItemGetShowDlg() override;

  // Builds the layout, hides the icons and starts the per-frame tick.
  bool BuildDlg();
  // Queues a copy of the item; an idle display starts counting.
  void AddShowItemInfo(const SGLItemInfo& item);
  // Non-zero while a battle presentation runs: the display waits.
  void SetWaitFight(int wait) { m_nWaitFight = wait; }
  int GetWaitFight() const { return m_nWaitFight; }
  // The per-frame tick: counts down, then shows the queue as one burst.
  void UpdateShow(float dt);

  float GetShowTimer() const { return m_fShowTimer; }
  size_t GetQueuedCount() const { return m_Queue.size(); }
  gx::GxNode* GetIcon(int index) const { return m_pIcons[index]; }

 private:
  void ShowBurst();

  gx::GxNode* m_pIcons[kIconCount] = {};
  int m_nWaitFight = 0;
  float m_fShowTimer = -1.0f;
  std::vector<SGLItemInfo> m_Queue;
};
