#pragma once

#include "game/protocol/DeadWarRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmLabel;

// The dead war's group selection ("ui_XueZhan_2.layout"): the run's stars and
// bonuses, the gates to the next lucky draw and a picture of each group's
// gate kind; a group sends the choice. Opened over the backdrop when asked
// for from outside the dead-war scene, dropped in over the scene otherwise.
class CSmUIDeadWar_SelGroupDlg : public CSmUIXMLBase {
 public:
  static constexpr int kGroupCount = 3;

  CSmUIDeadWar_SelGroupDlg();
  // Its own motions end with it: the UI root holds it as a member.
  ~CSmUIDeadWar_SelGroupDlg() override { stopAllActions(); }
  bool BuildDlg();
  bool ShowDlg(const S_GS_C_DeadWar_SelGroup& record);
  void setNeedBg(bool need) { m_bNeedBg = need; }
  bool IsNeedBg() const { return m_bNeedBg; }
  // Nothing sets it: a dead-war fight has no quick end.
  bool IsCanQuickFight() const { return m_bCanQuickFight; }

  void OnCloseClicked();
  void OnGroupClicked(gx::GxObject* sender);
  void OnFlipDone(gx::GxNode* node);

 private:
  void PlayDropIn();
  void FlipInItems();

  gx::GxPoint m_RestPos;
  CSmLabel* m_pStars1 = nullptr;
  CSmLabel* m_pStars2 = nullptr;
  CSmLabel* m_pBonuses[3] = {};  // life, attack, defence
  CSmLabel* m_pDraw = nullptr;
  gx::GxMenuItem* m_pGroups[kGroupCount] = {};
  gx::GxNode* m_pPictures[kGroupCount] = {};
  bool m_bCanQuickFight = false;
  bool m_bNeedBg = false;
};
