#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/protocol/HomeRecords.h"
#include "game/ui/CSmUIXMLBase.h"

class CAtEffectPlayer;
class CSmLabel;

// One tree of the wish tree.
struct CWishTreeItemInfo {
  int m_nTreeID = 0;         // 0 to 6: the plot (tree id - first tree) and its picture
  int m_nState = -1;         // -1 grey ground, 0 free ground, 1 growing, 2 ripe
  int m_nProgress = 0;
  int m_nProgressTotal = 0;
  int m_nSeedID = -1;        // key of the planted seed
  std::string m_Text;
  bool m_bReady = false;     // planting on grey ground, irrigating, the growing effect
  bool m_bVipLocked = false;
  int m_nVipIndex = 0;       // 0 to 4: opens at VIP 3, 5, 7, 9, 10
  int m_nShownAction = 0;    // written by the plot refresh: 0 plant, 1 irrigate, 2 harvest
};

// What one plot shows for a tree besides its picture and VIP text.
struct SWishTreePlot {
  int m_nEffect = -1;      // growth effect started on a plot without one; -1 none
  bool m_bLocked = false;  // VIP-locked: the VIP text and level instead of the action
  int m_nAction = -1;      // 0 plant, 1 irrigate, 2 harvest; -1 action and button stay
  bool m_bEnabled = false; // the action button
};

// The wish tree ("ui_wishTree_dlg.layout"): four plots of the trees from the
// first tree on, each ground or tree with its seed's name, growth progress,
// growth effect and either its action or the VIP level that opens it. It
// sends the home's information request and keeps the seeds the server
// lists; the home dialog receives the answer.
class CSmUIWishTreeDlg : public CSmUIXMLBase {
 public:
  static constexpr int kPlotCount = 4;

  CSmUIWishTreeDlg();
  ~CSmUIWishTreeDlg() override;

  // Builds the layout and binds the plots' windows; false without a layout.
  bool BuildDlg();
  // Asks the server for the home (open: show it with fresh data) once the
  // player's level reaches the wish tree's opening level, behind the
  // waiting box; below it nothing happens.
  void RequestWishTreeInfo(bool open);
  // Keeps each seed of a not yet known id, then refreshes the four plots.
  void OnWishSeedInfo(const SWishSeedInfoCmd& record);
  void setVisible(bool show) override;

  std::vector<CWishTreeItemInfo>& GetTreeList() { return m_TreeList; }
  const std::map<int, SWishSeedInfoCmd::SWishSeedInfo>& GetSeedMap() const { return m_SeedMap; }
  void RefreshTreePlot(int plot, CWishTreeItemInfo* entry);

  // What a plot shows for the tree.
  static SWishTreePlot DescribePlot(const CWishTreeItemInfo& entry);
  // The picture of a plot in the state (-1 grey ground, 0 free ground, 1
  // and 2 the tree's own image); empty for another state.
  static std::string TreeImageOf(int state, const std::string& treeImage);
  // The VIP level that opens a VIP index (0 to 4); 0 for another index.
  static int VipLevelOf(int vipIndex);
  // "%d/%d", empty when either number is below 1.
  static std::string ProgressText(int progress, int total);

 private:
  // The picture window shows the state's image centred on the anchor.
  void SetTreeImage(gx::GxNode* picture, int state, const std::string& treeImage, gx::GxNode* anchor);
  void SetActionText(int plot, int action);
  // The plot's VIP level and the text image of the index; an unknown index
  // writes 0 and keeps the text image.
  void SetVipLock(int plot, int vipIndex);
  void SetVipValue(int plot, int level);
  void ClearTreeEffects();
  CWishTreeItemInfo* FindTreeItem(int treeID);

  gx::GxNode* m_pTreePictures[kPlotCount] = {};
  gx::GxNode* m_pPlotAnchors[kPlotCount] = {};
  gx::GxNode* m_pActionTexts[kPlotCount] = {};
  gx::GxNode* m_pVipTexts[kPlotCount] = {};
  std::vector<CWishTreeItemInfo> m_TreeList;
  int m_nFirstTree = 0;
  gx::GxMenuItem* m_pActionButtons[kPlotCount] = {};
  gx::GxNode* m_pLockedElements[kPlotCount] = {};
  gx::GxNode* m_pUnlockedElements[kPlotCount] = {};
  CSmLabel* m_pProgressLabels[kPlotCount] = {};
  CSmLabel* m_pNameLabels[kPlotCount] = {};
  gx::GxNode* m_pVipIcons[kPlotCount] = {};
  CAtEffectPlayer* m_pPlotEffects[kPlotCount] = {};
  std::map<int, SWishSeedInfoCmd::SWishSeedInfo> m_SeedMap;
};
