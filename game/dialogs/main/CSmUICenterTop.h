#pragma once

#include <array>

#include "game/ui/CSmUIXMLBase.h"

class CSmLabel;

// A notice slot of the centre notice bar: its strip and its text.
struct SCurNoticeInfo {
  gx::GxNode* m_pPic = nullptr;
  CSmLabel* m_pLabel = nullptr;
};

// The centre notice bar ("ui_Center_top.layout"): five notice slots under
// the top of the screen, their strips hidden. Nothing feeds it notices, so
// it stays empty. A member of the UI root.
class CSmUICenterTop : public CSmUIXMLBase {
 public:
  static constexpr int kSlotCount = 5;

  ~CSmUICenterTop() override;

  // Clipped to its root window; schedules the frame step. False when the
  // layout does not build.
  bool BuildDlg();
  // The frame step: the bar holds no shown notice, so nothing moves.
  void UpdateNotice(float) {}

  const SCurNoticeInfo& GetSlot(int index) const { return m_Slots[index]; }

 private:
  std::array<SCurNoticeInfo, kSlotCount> m_Slots;
};
