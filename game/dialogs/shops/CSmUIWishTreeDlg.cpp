/*
 * Draws the wish tree plots and asks the game server for their state. Plot p shows the tree whose
 * ID is m_nFirstTree + p, looked up in m_TreeList. When a seed list arrives, OnWishSeedInfo adds
 * it to m_SeedMap, clears the effects and redraws the plots that have a tree. A redraw first turns
 * the tree entry into an SWishTreePlot through DescribePlot, then applies it to the nodes BuildDlg
 * looked up, so BuildDlg has to run before.
 */
#include "game/dialogs/shops/CSmUIWishTreeDlg.h"

#include <iterator>

#include "game/data/TextFormat.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/shops/KeptEffect.h"
#include "game/dialogs/shops/ShopImages.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/animation/CreateEffectOnNode.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GUIImage.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodePlacement.h"
#include "game/ui/NodeShown.h"
#include "game/ui/SmGUIImageset.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace {

// Entry of the menu opening levels that opens the wish tree.
constexpr int kWishTreeMenu = 15;
constexpr int kGrowingEffect = 23;
constexpr int kRipeEffect = 24;
constexpr int kEffectZOrder = 50;
// Indexed by a tree's VIP index: 0 means level 3 and 4 means level 10.
constexpr int kVipLevels[] = {3, 5, 7, 9, 10};
// In the order of the actions DescribePlot gives: 0 plant, 1 irrigate, 2 harvest.
const char* const kActionImages[] = {"set:NewCommon_19 image:img_buttonText_plant",
                                     "set:NewCommon_19 image:img_buttonText_irrigate",
                                     "set:NewCommon_19 image:img_buttonText_harvest"};

std::string PlotName(const char* name, int number) { return FormatToString("%s%d", name, number); }

}  // namespace

CSmUIWishTreeDlg::CSmUIWishTreeDlg() { SetTouchEnable(true); }

CSmUIWishTreeDlg::~CSmUIWishTreeDlg() {
  // Taken by reference, so DropKeptEffect works on the slot itself and not on a copy of the
  // pointer.
  for (CAtEffectPlayer*& effect : m_pPlotEffects) DropKeptEffect(effect);
}

bool CSmUIWishTreeDlg::BuildDlg() {
  if (!BuildByXml("ui_wishTree_dlg.layout")) return false;
  for (int plot = 0; plot < kPlotCount; ++plot) {
    m_pTreePictures[plot] = GetImage(PlotName("pic_wishTree_", plot));
    m_pPlotAnchors[plot] = FindWnd(PlotName("pos_wishTree_", plot));
    m_pActionButtons[plot] = GetMenuItem(PlotName("btn_PlantWishTree_", plot));
    // The text picture is a child of the button, so the button has to be looked up first; the same
    // holds for the VIP text below.
    m_pActionTexts[plot] = getChildByName(m_pActionButtons[plot], "imageText");
    m_pLockedElements[plot] = GetMenuItem(PlotName("btn_wish_big_", plot));
    m_pVipTexts[plot] = getChildByName(m_pLockedElements[plot], "image_Text");
    m_pUnlockedElements[plot] = GetMenuItem(PlotName("btn_wish_small_", plot));
    m_pProgressLabels[plot] = GetLabel(PlotName("label_progress_", plot));
    m_pNameLabels[plot] = GetLabel(PlotName("label_WishTreeName_", plot));
    m_pVipIcons[plot] = FindWnd(PlotName("Wnd_VIP_Icon_", plot));
  }
  return true;
}

void CSmUIWishTreeDlg::RequestWishTreeInfo(bool open) {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // Without player info the level counts as 0. Below the opening level nothing is sent and no
  // waiting display appears.
  const auto level = static_cast<uint16_t>(player != nullptr ? player->m_CharInfo.GetClientShowLevel() : 0);
  if (level < gFormulaPara_Orlyx.m_MenuOpenLevels[kWishTreeMenu]) return;
  SPlayerWishTreeInfoCmd request;
  request.m_Command = 0;
  request.m_bData = open;
  SendMsgClientToGameServer(NMSG_C_GS_PlayerWishTreeInfo, request, false);
  if (CGameLayerOps* game = GetGameLayerOps()) game->ShowWaiting(true);
}

void CSmUIWishTreeDlg::OnWishSeedInfo(const SWishSeedInfoCmd& record) {
  // emplace keeps the entry already stored for a seed ID, so a later list adds new seeds but does
  // not replace known ones. The map is filled before the redraw because the name labels read from
  // it.
  for (const SWishSeedInfoCmd::SWishSeedInfo& seed : record.m_Seeds) m_SeedMap.emplace(seed.m_SeedID, seed);
  // RefreshTreePlot creates an effect only in an empty slot, so the old ones have to go first or
  // they would outlive a change of state.
  ClearTreeEffects();
  for (int plot = 0; plot < kPlotCount; ++plot) {
    if (CWishTreeItemInfo* entry = FindTreeItem(m_nFirstTree + plot)) RefreshTreePlot(plot, entry);
  }
}

void CSmUIWishTreeDlg::setVisible(bool show) {
  // Compared before the base call changes the visibility; the background and top bar are told only
  // on a real change, not on a repeated call.
  if (show != isVisible()) {
    if (CSmUIBase* ui = GetUI()) {
      ui->m_UICommonFullBgDlg.ShowBg(show, true);
      ui->m_UIMainUp.SetBarHidden(show, true);
    }
  }
  CSmUIXMLBase::setVisible(show);
}

std::string CSmUIWishTreeDlg::TreeImageOf(int state, const std::string& treeImage) {
  if (state == -1) return "set:NewCommon_18 image:pic_earth_grey";
  if (state == 0) return "set:NewCommon_18 image:pic_earth_visible";
  if (state == 1 || state == 2) return treeImage;
  // Any other state gives an empty address, at which SetTreeImage leaves the picture as it was.
  return "";
}

int CSmUIWishTreeDlg::VipLevelOf(int vipIndex) {
  // Index 2 gives level 7; an index outside the table gives 0, which SetVipLock takes as no level.
  return vipIndex >= 0 && vipIndex < static_cast<int>(std::size(kVipLevels)) ? kVipLevels[vipIndex] : 0;
}

SWishTreePlot CSmUIWishTreeDlg::DescribePlot(const CWishTreeItemInfo& entry) {
  SWishTreePlot view;
  const int state = entry.m_nState;
  // The effect is chosen ahead of the lock check, so a locked plot can carry one too.
  if (state == 2) view.m_nEffect = kRipeEffect;
  if (state == 1 && entry.m_bReady) view.m_nEffect = kGrowingEffect;
  if (entry.m_bVipLocked) {
    view.m_bLocked = true;
    return view;
  }
  // m_bReady decides differently by state: at -1 it is what permits planting, while at 1 the
  // irrigate action is set either way and the flag only enables the button. State 1 without it
  // thus shows a disabled button and no effect.
  if (state == 0 || (state == -1 && entry.m_bReady)) {
    view.m_nAction = 0;
    view.m_bEnabled = true;
  } else if (state == 1) {
    view.m_nAction = 1;
    view.m_bEnabled = entry.m_bReady;
  } else if (state == 2) {
    view.m_nAction = 2;
    view.m_bEnabled = true;
  }
  return view;
}

std::string CSmUIWishTreeDlg::ProgressText(int progress, int total) {
  // 3 of 10 gives "3/10" and 0 of 10 gives an empty text. Progress beyond the total is not capped.
  if (progress < 1 || total < 1) return "";
  return FormatToString("%d/%d", progress, total);
}

void CSmUIWishTreeDlg::RefreshTreePlot(int plot, CWishTreeItemInfo* entry) {
  if (plot < 0 || plot >= kPlotCount || entry == nullptr) return;
  const SWishTreePlot view = DescribePlot(*entry);
  SetTreeImage(m_pTreePictures[plot], entry->m_nState,
               PlotName("set:NewCommon_18 image:pic_tree_visible_", m_nFirstTree + plot), m_pPlotAnchors[plot]);
  // An effect already in the slot is kept, even if the view now names another number;
  // ClearTreeEffects has to run first to change it.
  if (view.m_nEffect >= 0 && m_pPlotEffects[plot] == nullptr && m_pPlotAnchors[plot] != nullptr) {
    m_pPlotEffects[plot] = KeepEffect(
        CreateEffectOnNodeAttachFirst(gx::GxPoint(0, 0), kEffectZOrder, view.m_nEffect, m_pPlotAnchors[plot]));
  }
  if (m_pProgressLabels[plot] != nullptr) {
    // Written even when empty, so that an earlier progress text does not stay on the label.
    SetLabelText(m_pProgressLabels[plot], "%s", ProgressText(entry->m_nProgress, entry->m_nProgressTotal).c_str());
  }
  if (m_pNameLabels[plot] != nullptr) {
    // Seed names are the server's text, shown as they stand.
    const auto seed = m_SeedMap.find(entry->m_nSeedID);
    SetLabelText(m_pNameLabels[plot], "%s", seed != m_SeedMap.end() ? seed->second.m_Text1.c_str() : "");
  }
  // By now the picture, effect and labels are up to date; only the lock and action parts need both
  // of these buttons.
  if (m_pLockedElements[plot] == nullptr || m_pActionButtons[plot] == nullptr) return;
  // The locked button and VIP icon show exactly when the action button and unlocked element do
  // not.
  SetNodeShown(m_pLockedElements[plot], view.m_bLocked);
  SetNodeShown(m_pActionButtons[plot], !view.m_bLocked);
  SetNodeShown(m_pUnlockedElements[plot], !view.m_bLocked);
  SetNodeShown(m_pVipIcons[plot], view.m_bLocked);
  if (view.m_bLocked) {
    SetVipLock(plot, entry->m_nVipIndex);
    return;
  }
  // With no action to offer, the button keeps its earlier text and enabled state.
  if (view.m_nAction < 0) return;
  SetActionText(plot, view.m_nAction);
  // Written back into the tree entry itself, which is why the entry is passed as non-const.
  entry->m_nShownAction = view.m_nAction;
  SetButtonEnabled(m_pActionButtons[plot], view.m_bEnabled);
}

void CSmUIWishTreeDlg::SetTreeImage(gx::GxNode* picture, int state, const std::string& treeImage,
                                    gx::GxNode* anchor) {
  const std::string address = TreeImageOf(state, treeImage);
  if (address.empty()) return;
  SmGUIImage* image = SetWindowInsetImage(picture, address, gx::GxPoint(0, 0));
  if (image == nullptr || anchor == nullptr) return;
  const gx::GxPoint& at = anchor->getPosition();
  // Centres the picture on the anchor: an anchor at (100, 80) and a 60 by 40 image give (70, 60).
  // This holds only with the picture's own anchor point at its corner, set next.
  picture->setPosition(gx::GxPoint(at.x - image->m_Size.width / 2, at.y - image->m_Size.height / 2));
  picture->setAnchorPoint(gx::GxPoint(0, 0));
}

void CSmUIWishTreeDlg::SetActionText(int plot, int action) {
  if (action < 0 || action >= static_cast<int>(std::size(kActionImages))) return;
  SetWindowInsetImage(m_pActionTexts[plot], kActionImages[action], gx::GxPoint(0, 0));
}

void CSmUIWishTreeDlg::SetVipLock(int plot, int vipIndex) {
  if (plot < 0 || plot >= kPlotCount || m_pVipTexts[plot] == nullptr) return;
  const int level = VipLevelOf(vipIndex);
  // The number is written even for level 0; only the text picture is then left alone.
  SetVipValue(plot, level);
  if (level == 0) return;
  // Level 7 selects "img_buttonText_utVIP7", so each level in kVipLevels needs a picture of that
  // name.
  SetWindowInsetImage(m_pVipTexts[plot], FormatToString("set:NewCommon_19 image:img_buttonText_utVIP%d", level),
                      gx::GxPoint(0, 0));
}

void CSmUIWishTreeDlg::SetVipValue(int plot, int level) {
  if (plot < 0 || plot >= kPlotCount) return;
  if (gx::GxLabelBMFont* label = ::GetLabelBMFont(m_pVipIcons[plot], PlotName("label_VIP_Value_", plot))) {
    SetLabelBMFontText(label, "%d", level);
  }
}

void CSmUIWishTreeDlg::ClearTreeEffects() {
  for (int plot = 0; plot < kPlotCount; ++plot) {
    // RefreshTreePlot creates effects only on plots with an anchor, so the plots passed over here
    // hold none from it.
    if (m_pPlotAnchors[plot] != nullptr) DropKeptEffect(m_pPlotEffects[plot]);
  }
}

// Gives a pointer into m_TreeList, so what RefreshTreePlot writes lands in the list; do not hold
// it across a change of the list. Null means no tree has that ID, and the plot is then not
// redrawn.
CWishTreeItemInfo* CSmUIWishTreeDlg::FindTreeItem(int treeID) {
  for (CWishTreeItemInfo& entry : m_TreeList) {
    if (entry.m_nTreeID == treeID) return &entry;
  }
  return nullptr;
}
