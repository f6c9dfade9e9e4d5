#pragma once

#include <cstdint>
#include <string>

#include "game/dialogs/heroes/SoulBagPage.h"
#include "game/dialogs/heroes/SoulDragIcon.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxLabelBMFont;
class GxMenuItem;
}  // namespace gx
class CSmLabel;
struct SGLItemInfo;

// The summon dialog ("ui_junhungu_dlg.layout"): souls are summoned for
// silver at one of six levels (31951), in batches of ten or a hundred
// (31955, the server picks the level), and level 4 is lit for ingots (31954).
// The dialog checks money, free counts, VIP rights and bag room before it
// sends; the server's answer arrives as the result text and the new soul.
// It also shows the soul bag in pages of nine, where a soul is moved to an
// empty cell by a drag or tapped for its tip.
class CSmUIMingGeZhaoHun : public CSmUIXMLBase {
 public:
  static constexpr int kLevels = 6;
  static constexpr uint8_t kBagPanel = 23;
  // Per-day counters of free summons and free level-4 lightings.
  static constexpr uint16_t kFreeSummonCounter = 11;
  static constexpr uint16_t kFreeLightCounter = 12;
  // The VIP privileges: lighting level 4, the batch of ten, of a hundred.
  static constexpr int kLightRight = 2;
  static constexpr int kBatch10Right = 3;
  static constexpr int kBatch100Right = 4;
  static constexpr int kCrystalEffect = 281;

  CSmUIMingGeZhaoHun();
  ~CSmUIMingGeZhaoHun() override;

  bool BuildDlg();
  void setVisible(bool visible) override;
  void gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) override;
  void OnBeginDrag(gx::GxNode* node, gx::GxTouch* touch) override;
  void OnMoveDrag(gx::GxNode* node, gx::GxTouch* touch) override;
  void OnEndDrag(gx::GxNode* node, gx::GxTouch* touch) override;

  void RefreshLevelButtons();
  void RefreshCostTexts();
  void RefreshMoneyTexts();
  void RefreshFreeTexts();
  void SetBagPage(int page);
  void RefreshBagPage();
  // The result of a summon (GBK text) floating up from the result point.
  void ShowSummonResult(bool success, const std::string& gbkText);
  void ShowSummonedSoul(const SGLItemInfo& soul);
  void CloseDlg();
  // 0: the batch of ten, 1: of a hundred; other values are ignored.
  void SetBatchMode(int mode);

  void OnComposeClicked();
  void OnZhuangBeiClicked();
  void OnBagPagePrev();
  void OnBagPageNext();
  void OnLightLevel4Clicked();
  void OnSummonClicked(gx::GxObject* sender);
  void OnBatch10Clicked() { SetBatchMode(0); }
  void OnBatch100Clicked() { SetBatchMode(1); }
  void OnBatchSummonClicked();
  void OnSortClicked();

  // Silver of one summon at level index 0..5 (0 outside), and the ingots of
  // lighting level 4, both scaled by the server's factors.
  static int GetSummonCost(int levelIndex);
  static int GetLightCost();

  int GetBatchMode() const { return m_nBatchMode; }
  gx::GxNode* GetBagCell(int i) const { return m_pBagCells[i]; }
  gx::GxMenuItem* GetLevelButton(int i) const { return m_pLevelButtons[i]; }
  gx::GxNode* GetSummonedSoulImage() const { return m_pSummoned; }
  gx::GxNode* GetDragIcon() const { return m_DragIcon.GetIcon(); }

 private:
  // The refusals of a summon at a level: too little silver without a free
  // summon, a full bag; true when refused (message shown).
  bool RefuseSummon(int level) const;
  static void ShowVipRefusal();
  int BagCellOf(gx::GxNode* node) const;

  gx::GxNode* m_pBagCells[kSoulBagCells] = {};
  gx::GxMenuItem* m_pLevelButtons[kLevels] = {};
  gx::GxLabelBMFont* m_pIngots = nullptr;
  gx::GxLabelBMFont* m_pSilver = nullptr;
  gx::GxLabelBMFont* m_pLightCost = nullptr;
  CSmLabel* m_pRoleLevel = nullptr;
  gx::GxMenuItem* m_pBagPrev = nullptr;
  gx::GxMenuItem* m_pBagNext = nullptr;
  gx::GxNode* m_pSummoned = nullptr;
  CSoulDragIcon m_DragIcon;
  gx::GxPoint m_TipPos;
  CSmLabel* m_pSuccess = nullptr;
  CSmLabel* m_pFailure = nullptr;
  gx::GxPoint m_ResultStart;
  int m_nBatchMode = 0;
};
