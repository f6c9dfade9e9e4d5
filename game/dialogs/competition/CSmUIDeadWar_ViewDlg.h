#pragma once

#include <string>

#include "game/protocol/DeadWarRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmLabel;

// The dead war's overview ("ui_XueZhan_1.layout"): today's best run, the
// current gate, the tries used and left, the level range, and the enter
// button, enabled while tries are left. It stores nothing of the server's
// record: each one refills it.
class CSmUIDeadWar_ViewDlg : public CSmUIXMLBase {
 public:
  // The enter button's attention effect and the tag it carries there.
  static constexpr int kEnterEffect = 63;
  static constexpr int kEnterEffectTag = 100;

  CSmUIDeadWar_ViewDlg();
  bool BuildDlg();
  bool ShowDlg(const S_GS_C_DeadWar_OpenDlgRt& record);
  // "等级范围：min－max" of the first row of the dead-war table whose band
  // holds the own player's level; "等级范围：" alone when none does.
  static std::string GetLevelRangeText();

  void OnCloseClicked();
  void OnJingRuClicked();
  void OnChongZhiClicked();

 private:
  bool AddEnterEffect();

  CSmLabel* m_pBest = nullptr;
  CSmLabel* m_pTries = nullptr;
  CSmLabel* m_pGate = nullptr;
  CSmLabel* m_pRange = nullptr;
  CSmLabel* m_pRewards[3] = {};
  gx::GxMenuItem* m_pEnter = nullptr;
};
