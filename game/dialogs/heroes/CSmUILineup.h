#pragma once

#include <cstdint>

#include "game/protocol/LineupRecords.h"
#include "game/ui/CSmUIXMLBase.h"

namespace gx {
class GxLabelBMFont;
class GxMenuItem;
class GxRenderTexture;
}  // namespace gx
class CSmLabel;

// The line-up dialog ("ui_Lineup_dlg.layout"): six line-up places, a paged
// bench of ten heads with the own companions standing in no open place, and
// the card of the selected companion. A drag from the bench onto a place puts
// the companion there (the one standing there goes back to the bench); a drag
// between places swaps them. Every change is written into the own companion
// manager at once and sent (30210); the next line-up from the server
// overwrites it. Refining (30204 kind 2) deletes the selected companion for
// its element's pill.
class CSmUILineup : public CSmUIXMLBase {
 public:
  static constexpr int kBenchHeads = 10;
  static constexpr int kPlaces = SGodLineupSInfo::kSlotCount;
  static constexpr uint8_t kBench = 255;
  static constexpr uint32_t kNoID = 0xFFFFFFFF;

  CSmUILineup();
  ~CSmUILineup() override;

  bool BuildDlg();
  // Shows with a redraw (also while shown: the companion manager redraws it
  // this way) or hides.
  void setVisible(bool visible) override;
  // The open places of the own line-up holding no companion.
  static uint8_t GetFreeLineupNum();

  void OnBeginDrag(gx::GxNode* node, gx::GxTouch* touch) override;
  void OnMoveDrag(gx::GxNode* node, gx::GxTouch* touch) override;
  void OnEndDrag(gx::GxNode* node, gx::GxTouch* touch) override;

  void OnRefineBuddy();
  void OnRefineConfirm();
  void OnPrevPage();
  void OnNextPage();

  void RefreshLineup();
  void RefreshBench();
  // Nothing changes for an id the own manager does not hold.
  void ShowBuddyDetail(uint32_t buddyID);
  // Applies the pending change of a drag; silent: the tutorial is not moved on.
  void ApplyLineupChange(bool silent);

  int GetPage() const { return m_nPage; }
  uint32_t GetSelectedBuddy() const { return m_SelectedBuddy; }
  uint32_t GetBenchID(int head) const { return m_BenchIDs[head]; }
  uint32_t GetPlaceID(int place) const { return m_PlaceIDs[place]; }
  gx::GxNode* GetBenchHead(int head) const { return m_pBenchHeads[head]; }
  gx::GxNode* GetPlace(int place) const { return m_pPlaces[place]; }
  gx::GxRenderTexture* GetDragImage() const { return m_pDragImage; }
  const S_C_GS_GodLineupChange& GetPendingChange() const { return m_Change; }

 private:
  // The tutorial types that guide through the line-up run.
  static bool IsLineupTutorial();
  void ClearChange();
  // A snapshot of the card head's window follows the finger while the card
  // head hides; null hides the snapshot and shows the card head again.
  void SetDragImage(gx::GxNode* cardHead);
  void StartDrag(gx::GxNode* window, uint32_t buddyID, uint8_t source);
  void PlaceDragImage(gx::GxTouch* touch);
  int PlaceOf(gx::GxNode* node) const;
  int BenchHeadOf(gx::GxNode* node) const;
  uint32_t GetFirstBenchBuddyID() const;
  uint32_t GetFirstLineupBuddyID() const;
  bool MoveFromBench();
  bool MoveBetweenPlaces();

  gx::GxNode* m_pDragSource = nullptr;
  gx::GxRenderTexture* m_pDragImage = nullptr;
  gx::GxPoint m_DragOffset;
  gx::GxSize m_PlaceSize;
  S_C_GS_GodLineupChange m_Change;
  gx::GxNode* m_pBenchHeads[kBenchHeads] = {};
  uint32_t m_BenchIDs[kBenchHeads];
  CSmLabel* m_pBenchNames[kBenchHeads] = {};
  gx::GxMenuItem* m_pPrevButton = nullptr;
  gx::GxMenuItem* m_pNextButton = nullptr;
  gx::GxNode* m_pPlaces[kPlaces] = {};
  uint32_t m_PlaceIDs[kPlaces];
  CSmLabel* m_pPlaceNames[kPlaces] = {};
  CSmLabel* m_pNameLabel = nullptr;
  gx::GxLabelBMFont* m_pLevelLabel = nullptr;
  gx::GxLabelBMFont* m_pAttrLabels[6] = {};
  gx::GxNode* m_pCardPicture = nullptr;
  uint32_t m_SelectedBuddy = kNoID;
  gx::GxNode* m_pElementIcon = nullptr;
  gx::GxNode* m_pGradeMark = nullptr;
  int m_nPage = 1;
};
