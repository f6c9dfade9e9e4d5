#pragma once

#include "game/battle/playback/BattleResultRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxLabelBMFont;
}

// The result of a won fight against another player
// ("ui_pvp_result_dlg.layout"): up to three stars and the war-soul points,
// the war-soul row moved up into the place of the money and experience rows
// it never shows; the item row is dropped. A touch closes it and leaves the
// fight's scene.
class CSmUIPVPResult : public CSmUIXMLBase {
 public:
  static constexpr int kStarCount = 3;
  static constexpr int kItemCount = 3;

  CSmUIPVPResult();
  bool BuildDlg();
  bool ShowDlg(const SGodBattle_ResultGymkhana& result);
  void gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) override;
  void OnTouchClose();

 private:
  // A node and its vertical position in the built layout.
  struct SPlaced {
    gx::GxNode* m_pNode = nullptr;
    float m_fBuiltY = 0;
  };
  static SPlaced Place(gx::GxNode* node);
  static void MoveTo(const SPlaced& placed, float y);

  gx::GxMenuItem* m_pItems[kItemCount] = {};
  SPlaced m_Separator, m_MoneyPic, m_ExpPic, m_SoulPic, m_Money, m_Exp, m_Soul;
  // What keeps its place on the screen when the dialog moves: the title,
  // the top picture, the rating and the stars.
  SPlaced m_Fixed[3 + kStarCount];
  float m_fItemHeight = 0;
  float m_fRowHeight = 0;
  float m_fBuiltY = 0;
  gx::GxSize m_BuiltSize;
};
