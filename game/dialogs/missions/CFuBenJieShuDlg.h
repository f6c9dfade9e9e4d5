#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "game/ui/CSmUIXMLBase.h"

// The dungeon-end dialog ("ui_FuBenJieShu.layout"): after a won stage it
// asks "是否继续" and either runs the same stage again from the dialog it
// was started from (by the mission id's kind) or leaves the mission scene.
class CFuBenJieShuDlg : public CSmUIXMLBase {
 public:
  // The selection dialogs whose run-again each kind of mission calls.
  struct SAgain {
    std::function<void()> m_Normal;
    std::function<void()> m_JingYing;
    std::function<void()> m_Activity;
    std::function<void()> m_BigHero;
  };

  bool BuildDlg();
  void SetAgain(SAgain again) { m_Again = std::move(again); }
  // The mission scene last entered.
  void SetCurMissionID(uint32_t missionId) { m_CurMissionID = missionId; }
  uint32_t GetCurMissionID() const { return m_CurMissionID; }
  // Shown with the tutorial hint on the leave button below level 15.
  void ShowDlg();

  void OnContinueClicked();
  void OnLeaveClicked();

 private:
  uint32_t m_CurMissionID = 0xFFFFFFFF;
  SAgain m_Again;
};
