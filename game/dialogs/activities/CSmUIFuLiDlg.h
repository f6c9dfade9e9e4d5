#pragma once

#include <string>

#include "game/ui/CSmUIXMLBase.h"
#include "gx/base/GxGeometry.h"

class CItemTips;
class CSmLabel;
struct SGLItemInfo;
namespace gx {
class GxMenuItem;
}

// The welfare dialog ("ui_fuli_dlg.layout"): the daily sign-in, whose reward
// a short slot-machine roll of item icons reveals, and five welfare chests
// claimed one by one. It draws the game state's welfare part and sends the
// sign-in (32002) and chest (32003) requests; the server's answers redraw it.
class CSmUIFuLiDlg : public CSmUIXMLBase {
 public:
  static constexpr int kChestCount = 5;
  static constexpr int kCellsPerChest = 3;
  static constexpr int kIconCount = 10;

  CSmUIFuLiDlg();

  bool BuildDlg();
  // The tips the item cells open.
  void SetTips(CItemTips* tips) { m_pTips = tips; }
  // The sign-in line, the five chests and their items from the game state.
  void RefreshChests();
  void RefreshQianDao();
  // A sign-in result: the chests redrawn, then a roll from its start that
  // ends by revealing the reward and its text.
  void OnQianDaoResult();
  // Claims a touch only while shown and inside the root window.
  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;

 private:
  void RollStep();
  void OnRollStepDone();
  // The tip of an item; chests 0 to 2 put it on the right, the others and
  // the reward cell (index 6) on the left.
  void ShowItemTip(const SGLItemInfo& item, int index);
  void OnCloseClicked();
  void OnQianDaoClicked();
  void OnFuLiClicked(gx::GxObject* sender);
  void OnPackageGridClicked(gx::GxObject* sender);
  void OnRewardGridClicked();

  CSmLabel* m_pLabLoginDay = nullptr;
  gx::GxMenuItem* m_pBtQianDao = nullptr;
  gx::GxMenuItem* m_pBtFuLi[kChestCount] = {};
  gx::GxNode* m_pPicFuLiOk[kChestCount] = {};
  gx::GxNode* m_pPackageGrid[kChestCount * kCellsPerChest] = {};
  gx::GxNode* m_pRewardGrid = nullptr;
  gx::GxNode* m_RollFrames[2] = {};
  gx::GxPoint m_RollPos0;
  gx::GxPoint m_RollPos1;
  int m_RollWidth = 0;
  float m_RollDuration = 0.01f;
  bool m_bRollStopped = false;
  std::string m_IconNames[kIconCount];
  CItemTips* m_pTips = nullptr;
};
