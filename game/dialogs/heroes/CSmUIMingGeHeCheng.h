#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "game/protocol/ItemRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxLabelBMFont;
class GxMenuItem;
}  // namespace gx
class CSmLabel;
class CSmUIImageZoom;

// The devour dialog ("ui_hunpohecheng_dlg.layout"): the souls worn at
// line-up place 0 and the bag's souls in a grid of fourteen cells a page. A
// first tap picks the devouring soul, which moves to its own slot while
// every soul in the grid pulses; a second tap asks to devour the tapped soul
// (31953), with a bonus set by how large its icon was at that moment. The
// server's item updates change the list; its result floats over the grid.
class CSmUIMingGeHeCheng : public CSmUIXMLBase {
 public:
  static constexpr int kCells = 14;
  static constexpr unsigned long long kNoSoul = ~0ULL;
  static constexpr float kLargestScale = 1.4f;
  static constexpr float kSmallestScale = 0.9f;

  CSmUIMingGeHeCheng();
  ~CSmUIMingGeHeCheng() override;

  bool BuildDlg();
  void setVisible(bool visible) override;
  void gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) override;
  void OnBeginDrag(gx::GxNode* node, gx::GxTouch* touch) override;
  void OnMoveDrag(gx::GxNode* node, gx::GxTouch* touch) override;
  void OnEndDrag(gx::GxNode* node, gx::GxTouch* touch) override;

  void RebuildSoulList();
  void RefreshSoulGrid();
  void UpdateSoul(const SGLItemInfo& soul);
  void RemoveSoul(unsigned long long itemID);
  void SetPage(int page);
  // The devour result's floating texts: "Exp +%d" with the experience
  // gained, "魂魄等级提升为 %d 级" with the new level.
  void ShowExpGain(int experience);
  void ShowLevelUp(int level);
  void CloseDlg();

  void OnZhuangBeiClicked();
  void OnPagePrev() { SetPage(m_nPage - 1); }
  void OnPageNext() { SetPage(m_nPage + 1); }
  void OnSortClicked();
  void OnDevourConfirmed();

  void SelectSoul(const SGLItemInfo& soul);
  void ClearSelection();
  // The checks of a devour; sends at once or after the player's yes.
  void TryDevour(const SGLItemInfo& devourer, const SGLItemInfo& victim);
  // The bonus of a tap on an icon at a scale, within 0..the formula's maximum.
  static int BonusAtScale(float scale);
  // Crystals count as the lowest quality; then level, table id, item id.
  static bool CompareSoulForDevour(const SGLItemInfo& a, const SGLItemInfo& b);

  int GetPage() const { return m_nPage; }
  unsigned long long GetSelectedID() const { return m_SelectedID; }
  const std::map<uint32_t, SGLItemInfo>& GetSoulList() const { return m_SoulList; }
  gx::GxNode* GetCell(int i) const { return m_pCells[i]; }
  gx::GxNode* GetSelectedSlot() const { return m_pSelectedSlot; }
  CSmUIImageZoom* GetExpBar() const { return m_pExpBar; }
  int GetBonus() const { return m_nBonus; }

 private:
  void SetGridCell(const SGLItemInfo* soul, int cell);
  void ShowSelectedExp(const SGLItemInfo& soul);
  void SendDevour(unsigned long long devourer, unsigned long long victim);
  void FloatText(CSmLabel* label, const gx::GxPoint& home, const std::string& gbkText);
  const SGLItemInfo* FindSoul(unsigned long long itemID) const;
  int CellOf(gx::GxNode* node) const;
  void Renumber();

  unsigned long long m_SelectedID = kNoSoul;
  gx::GxNode* m_pCells[kCells] = {};
  gx::GxNode* m_pWornMarks[kCells] = {};
  gx::GxNode* m_pSelectedSlot = nullptr;
  gx::GxNode* m_pSelectedMark = nullptr;
  gx::GxNode* m_pExpFrame = nullptr;
  CSmUIImageZoom* m_pExpBar = nullptr;
  gx::GxLabelBMFont* m_pExpText = nullptr;
  CSmLabel* m_pDesc = nullptr;
  gx::GxMenuItem* m_pPrev = nullptr;
  gx::GxMenuItem* m_pNext = nullptr;
  int m_nPage = 1;
  CSmLabel* m_pExpGain = nullptr;
  CSmLabel* m_pLevelUp = nullptr;
  gx::GxPoint m_ExpGainHome;
  gx::GxPoint m_LevelUpHome;
  std::list<SGLItemInfo> m_Scratch;
  std::map<uint32_t, SGLItemInfo> m_SoulList;
  bool m_bPulse = false;
  unsigned long long m_PendingDevourer = kNoSoul;
  unsigned long long m_PendingVictim = kNoSoul;
  int m_nBonus = 0;
  // Where an icon sits in its cell, taken from the first icon met.
  bool m_bIconHomeKnown = false;
  gx::GxPoint m_IconHome;
};
