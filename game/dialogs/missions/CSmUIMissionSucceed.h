#pragma once

#include "game/battle/playback/BattleResultRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxMenuItem;
}  // namespace gx
class CBattleRandAwardDlg;
class CItemTips;

// The settlement after a won stage ("ui_JieSuan.layout"): it stamps up to
// three stars, shakes, lists the experience, cultivation and coins gained,
// pops in up to three reward items and offers its confirm button, which asks
// the card-flip award for its cards. Everything runs on node actions timed
// from ShowResult.
class CSmUIMissionSucceed : public CSmUIXMLBase {
 public:
  static constexpr int kRewards = 3;
  static constexpr int kRows = 3;
  // The player's portrait on its holder, and the background effect's tag.
  static constexpr int kPortraitTag = 100005;
  static constexpr int kEffectTag = 100168;

  bool BuildDlg();
  // Where the confirm leads, and where the reward tips live.
  void SetRandAwardDlg(CBattleRandAwardDlg* dlg) { m_pRandAward = dlg; }
  void SetItemTips(CItemTips* tips) { m_pTips = tips; }

  // Fills and animates the dialog for a won stage battle.
  void ShowResult(const SGodMission_Result& result);

  // Button handlers: confirm, and the tip of the reward whose icon was
  // touched.
  void OnConfirmClicked();
  void OnRewardClicked(gx::GxObject* sender);

  gx::GxMenuItem* GetRewardIcon(int k) const { return m_pIcons[k]; }
  gx::GxNode* GetStar(int k) const { return m_pStars[k]; }

 private:
  void ShowRewardIcons(const SGodMission_Result& result);
  void StartBackgroundEffect();
  void RemoveEffect();
  bool ShowPortrait();
  void ShowNumbers(const SGodMission_Result& result);
  void AnimateStars(uint8_t stars, float t);
  void AnimateShake(float t);
  // The rows from the time given; returns the time of the last shown row.
  float AnimateRows(const SGodMission_Result& result, float t);
  // The number label of a row, made on first use.
  gx::GxNode* RowNumber(int row);

  bool m_bBuilt = false;
  gx::GxMenuItem* m_pIcons[kRewards] = {};
  gx::GxNode* m_pStars[3] = {};
  gx::GxNode* m_pRowImages[kRows] = {};
  gx::GxNode* m_pRowLabels[kRows] = {};
  gx::GxNode* m_pPortrait = nullptr;
  gx::GxNode* m_pEffectHolder = nullptr;
  gx::GxMenuItem* m_pConfirm = nullptr;
  gx::GxPoint m_ImageSlots[kRows];
  gx::GxPoint m_LabelSlots[kRows];
  CBattleRandAwardDlg* m_pRandAward = nullptr;
  CItemTips* m_pTips = nullptr;
};
