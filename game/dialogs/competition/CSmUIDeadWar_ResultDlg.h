#pragma once

#include "game/battle/playback/BattleResultRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmLabel;
namespace gx {
class GxLabelBMFont;
}

// A dead-war gate's result ("ui_ChuangGuanShengLi.layout"): won or lost, the
// stars gained and the gate number, with a build-up after a win. The first
// touch closes it: a win asks the server to go on with the run, a loss
// leaves the run's scene and asks for the overview again.
class CSmUIDeadWar_ResultDlg : public CSmUIXMLBase {
 public:
  static constexpr int kStarCount = 3;
  // The dead war's entry in the activity list, asked for again after a loss.
  static constexpr int kDeadWarActivity = 10001;

  CSmUIDeadWar_ResultDlg();
  // Its own motions end with it: the UI root holds it as a member.
  ~CSmUIDeadWar_ResultDlg() override { stopAllActions(); }
  bool BuildDlg();
  bool ShowDlg(bool win, const SGodBattle_ResultDeadWar& result);
  void gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) override;
  void OnTouchClose();
  gx::GxLabelBMFont* GetGateLabel() const { return m_pGateNumber; }

 private:
  void PlayWinShow();
  void PlayLeave();
  void ShowLater(gx::GxNode* node, float delay);

  gx::GxPoint m_RestPos;
  gx::GxNode* m_pWonMarks[2] = {};   // pic_BenGuan, pic_sheng
  gx::GxNode* m_pLostMarks[2] = {};  // pic_shibai, pic_bai
  gx::GxNode* m_pRows[4] = {};       // pic_benguan, pic_shengyu, pic_jinqian, pic_xiuzhen
  gx::GxNode* m_pStars[kStarCount] = {};
  CSmLabel* m_pGained = nullptr;
  CSmLabel* m_pRowLabels[3] = {};  // lab_1 to lab_3
  CSmLabel* m_pGateAnchor = nullptr;
  gx::GxLabelBMFont* m_pGateNumber = nullptr;
  SGodBattle_ResultDeadWar m_Result;
  bool m_bWin = false;
  int m_nLeaving = 0;
};
