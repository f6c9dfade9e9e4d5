#pragma once

#include <vector>

#include "game/protocol/HelperRecords.h"
#include "game/ui/CSmUIXMLBase.h"

// The little aide: a list of the activities the server recommends, each row
// with its icon, name, description and an enter button whose caption the
// server chooses. The row of kind 1 is the vigor reward's, enabled while a
// vigor reward waits.
class CSmUILittleAideDlg : public CSmUIXMLBase {
 public:
  // A row of this kind is hidden; one of the vigor kind follows the reward.
  static constexpr uint8_t kHiddenKind = 255;
  static constexpr uint8_t kVigorKind = 1;

  CSmUILittleAideDlg();

  void SetRows(const std::vector<SLittleHelper>& rows) { m_Rows = rows; }
  void OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) override;
  // A change of visibility takes the full-screen background with it and
  // hides the top bar while shown.
  void setVisible(bool show) override;
  // Claims a touch only while shown and inside the root window.
  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;

 private:
  std::vector<SLittleHelper> m_Rows;
};
