#pragma once

#include "game/ui/CSmUIXMLBase.h"

class CSmUIMainUp;

// The dead war's full-screen backdrop ("ui_XueZhan.layout") behind its
// overview, group selection and bonus dialogs; the top bar hides while it is
// up. A delayed hide waits four one-second ticks, and a show before then
// keeps it up.
class CSmUIDeadWar_BgDlg : public CSmUIXMLBase {
 public:
  static constexpr int kHideTicks = 4;

  CSmUIDeadWar_BgDlg();
  void SetTopBar(CSmUIMainUp* topBar) { m_pTopBar = topBar; }
  bool BuildDlg();
  void ShowDlg(bool show, bool delayed);
  // Set when a dead-war battle is prepared; cleared by a delayed hide in the
  // dead-war scene.
  void SetShowBattle(bool show) { m_bShowBattle = show; }
  bool IsShowBattle() const { return m_bShowBattle; }
  void OnTick(float);

 private:
  void Apply(bool show);

  CSmUIMainUp* m_pTopBar = nullptr;
  bool m_bWanted = false;
  int m_nHideCountdown = -1;
  bool m_bShowBattle = false;
};
