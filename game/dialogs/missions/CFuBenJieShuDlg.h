#pragma once

#include <cstdint>

#include "game/ui/CSmUIXMLBase.h"

// The dungeon-end dialog ("ui_FuBenJieShu.layout"): after a won stage it
// asks "是否继续" and either runs the same stage again from the dialog it
// was started from (by the mission id's kind: the UI root's stage, elite,
// activity or big-hero chapter dialog) or leaves the mission scene.
class CFuBenJieShuDlg : public CSmUIXMLBase {
 public:
  bool BuildDlg();
  // The mission scene last entered.
  void SetCurMissionID(uint32_t missionId) { m_CurMissionID = missionId; }
  uint32_t GetCurMissionID() const { return m_CurMissionID; }
  // Shown with the tutorial hint on the leave button below level 15.
  void ShowDlg();

  void OnContinueClicked();
  void OnLeaveClicked();

 private:
  uint32_t m_CurMissionID = 0xFFFFFFFF;
};
