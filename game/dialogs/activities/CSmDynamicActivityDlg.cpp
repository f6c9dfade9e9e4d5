/*
 * Builds the activity dialog from its layout and two layers created in code, a name list and a
 * content layer, and ties them together. BuildDlg hands the content layer to the list and the
 * title label to the content layer. Showing the dialog refreshes the list first, while
 * RefreshActivityContent rebuilds only the content. Either layer may be null, so both refreshes
 * test for it.
 */
#include "game/dialogs/activities/CSmDynamicActivityDlg.h"

#include "game/dialogs/activities/ActivityContentLayer.h"
#include "game/dialogs/activities/TableViewActivityNameListLayer.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GUIImage.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/TouchPriority.h"
#include "gx/platform/GxLog.h"

namespace {

// These orders lie above the 200 given to the name list. Names the layout lacks are skipped.
const std::pair<const char*, int> kFrameZOrders[] = {
    {"pic_shitou_bottom", 300},
    {"pic_shitou_top", 300},
    {"pic_jinkuang_bottom", 250},
    {"pic_jinkuang_top", 250},
    {"pic_HD_Content_corner_topleft", 250},
    {"pic_HD_Content_corner_topright", 250},
    {"pic_HD_Content_corner_bottomleft", 250},
    {"pic_HD_Content_corner_bottomright", 250},
    {"pic_HD_Content_Top", 300},
};

}  // namespace

bool CSmDynamicActivityDlg::BuildDlg() {
  if (!BuildByXml("ui_DynamicActivityDlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  gx::GxNode* root = GetRootWnd();
  m_pNameList = TableViewActivityNameListLayer::create();
  if (m_pNameList != nullptr) {
    root->addChild(m_pNameList, 200);
    m_pNameList->SetTouchPriority(-GetTouchPriority(m_pNameList));
    // wnd_left only marks the place: the list takes its position and the window itself is hidden.
    if (gx::GxNode* left = FindWnd("wnd_left")) {
      m_pNameList->setPosition(left->getPosition());
      left->setVisible(false);
    }
  }
  RegisterCallFunc("close_bt2", static_cast<gx::SEL_CALLFUNC>(&CSmDynamicActivityDlg::OnCloseClicked));
  for (const auto& [name, zOrder] : kFrameZOrders) {
    if (gx::GxNode* frame = FindWnd(name)) SetNodeZOrder(frame, zOrder);
  }
  SetTouchEnable(true);
  // Without its window the content would have no place (and no owner).
  CSmUIXMLBase* window = GetWindow("wnd_content");
  // Still a success: the name list and the close button work without the content, and
  // m_pContentLayer stays null.
  if (window == nullptr) return true;
  m_pContentLayer = ActivityContentLayer::create();
  if (m_pContentLayer == nullptr) return true;
  if (gx::GxNode* titleBack = GetImage("pic_HD_Title_back")) {
    if (auto* title = dynamic_cast<CSmLabel*>(getChildByName(titleBack, "lbl_HD_Title"))) {
      m_pContentLayer->SetRelativeTitle(title);
    }
  }
  window->addChild(m_pContentLayer, 10);
  // Registered in two links, dialog to window and window to layer, because the layer is a child of
  // the window and not of the dialog.
  RegisterShowInheritNode(window);
  window->RegisterShowInheritNode(m_pContentLayer);
  // Clips the column, which can be longer than the window and is dragged inside it.
  window->SetWndScissor(true);
  if (m_pNameList != nullptr) m_pNameList->SetContentLayer(m_pContentLayer);
  // An id without a definition hides the sections, rows and link button, so the dialog starts with
  // an empty column.
  m_pContentLayer->ShowActivity(ActivityContentLayer::kNoActivity);
  return true;
}

void CSmDynamicActivityDlg::setVisible(bool show) {
  // The backdrop and the top bar follow every call, a repeated one too.
  if (CSmUIBase* ui = GetUI()) {
    ui->m_UICommonBgFullNoneDlg.ShowBg(show, true);
    ui->m_UIMainUp.SetBarHidden(show, true);
  }
  // The list is brought up to date before the dialog becomes visible; hiding leaves it alone.
  if (show) RefreshActivityList();
  CSmUIXMLBase::setVisible(show);
}

void CSmDynamicActivityDlg::RefreshActivityList() {
  if (m_pNameList == nullptr) return;
  m_pNameList->ReloadData();
  m_pNameList->ScrollToSelected();
  m_pNameList->SelectActivity(0);
}

void CSmDynamicActivityDlg::RefreshActivityContent() {
  // The id stays the same, so ShowActivity skips its reset to the top of the column.
  if (m_pContentLayer != nullptr) m_pContentLayer->RefreshActivity();
}
