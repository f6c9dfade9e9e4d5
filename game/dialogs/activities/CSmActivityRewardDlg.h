#pragma once

#include <array>
#include <vector>

#include "game/protocol/ItemRequestRecords.h"
#include "game/protocol/SwardPointRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CItemTips;
class CSmActivityGetRewardDlg;
class CSmLabel;

namespace gx {
class GxMenuItem;
}

// The lottery paid with activity points ("ui_YaoJiang.layout"): a ring of 22
// cells with one prize each, a highlight frame on the player's cell, a die,
// the points against one roll's cost and the roll, prizes-won and close
// buttons. The server keeps the game: a roll asks it (32208) and its state
// reply (35991) moves the frame cell by cell to the new cell, then shows the
// die face of the move. Opening asks for the state (32209) and runs the
// frame once round the ring. State replies are taken while hidden too.
class CSmActivityRewardDlg : public CSmUIXMLBase {
 public:
  static constexpr int kCellCount = 22;

  CSmActivityRewardDlg();

  bool BuildDlg();
  // With the full-screen backdrop and the top bar hidden.
  void ShowDlg(bool show);
  // The server's state; a cell beyond the board refuses the whole record.
  void SetPointInfo(const SActiveSwardPointInfo& info);
  // The prizes on the board, item i on cell i (the first 22).
  void SetBoard(const SGS2CAskItemListRt& board);
  // The prizes won, to the obtained rewards dialog.
  void OnRewardList(const std::vector<SGLItemInfo>& items);

  void OnGridClicked(gx::GxObject* sender);
  void OnRoll();
  void OnShowRewards();
  void OnClose() { ShowDlg(false); }

  void SetItemTips(CItemTips* tips) { m_pTips = tips; }
  void SetGetRewardDlg(CSmActivityGetRewardDlg* dialog) { m_pGetRewardDlg = dialog; }

  const SActiveSwardPointInfo& GetPointInfo() const { return m_PointInfo; }
  const SGS2CAskItemListRt& GetBoard() const { return m_Board; }
  gx::GxMenuItem* GetRollButton() const { return m_pRollButton; }
  gx::GxMenuItem* GetCell(int cell) const { return cell >= 0 && cell < kCellCount ? m_Cells[cell] : nullptr; }
  gx::GxNode* GetFrame() const { return m_pFrame; }
  // The die picture shown (1 to 6); 0 when none is.
  int GetShownDice() const;

 private:
  void RequestState();
  void StepIntroLap();
  void StepRoll();
  void ShowDice(int n);
  bool SetGridItem(const SGLItemInfo* item, int cell);
  // The cell's item tip below its button, kept on the screen.
  void ShowGridItemTip(const SGLItemInfo& item, gx::GxNode* button, int cell);
  void SetRollButtonEffect(int effectId);
  void SetRollEnabled(bool enabled);
  // The frame's place on a cell: 5 points down and left of the cell's
  // position, taken in whole points.
  gx::GxPoint FramePoint(int cell) const;
  // The frame moved to a cell over the time, lit there, then the step called.
  void MoveFrame(int cell, float seconds, gx::SEL_CALLFUNC next);

  gx::GxMenuItem* m_pRollButton = nullptr;
  std::array<gx::GxMenuItem*, kCellCount> m_Cells{};
  SGS2CAskItemListRt m_Board;
  gx::GxNode* m_pRollCount = nullptr;
  CSmLabel* m_pHint = nullptr;
  CSmLabel* m_pPoints = nullptr;
  gx::GxNode* m_pFrame = nullptr;
  SActiveSwardPointInfo m_PointInfo;
  // The cell the frame last left for (the roll's walk counts it on).
  int m_nOldPos = 0;
  int m_nMoveSteps = 0;
  int m_nStepsLeft = 0;
  int m_nLapCounter = 0;
  // A roll asked and not yet answered.
  std::array<gx::GxNode*, 6> m_Dice{};
  CItemTips* m_pTips = nullptr;
  CSmActivityGetRewardDlg* m_pGetRewardDlg = nullptr;
};
