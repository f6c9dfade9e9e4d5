// The VIP description: a level's privilege cells, its number, and what the
// player still lacks for it.
#include "game/dialogs/shops/CSmUIVipDesc.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/shops/CSmUIPayDlg.h"
#include "game/dialogs/shops/CSmUIVipDescContent.h"
#include "game/dialogs/shops/VipStanding.h"
#include "game/ui/CSmMenu.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeShown.h"
#include "game/ui/TouchPriority.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr int kRightButtons = 12;
constexpr int kGridZ = 10;
// The buttons' touch priority from the grid's p: (-1000 - p) * 10.
constexpr int64_t kMenuBase = -1000;
constexpr int64_t kMenuScale = 10;

}  // namespace

CSmUIVipDesc::CSmUIVipDesc() { SetTouchEnable(true); }

bool CSmUIVipDesc::BuildDlg() {
  // If the layout cannot be built, nothing below runs and the node pointers keep their null
  // defaults. ShowDlg works on the nodes looked up here, so a successful BuildDlg has to come
  // first.
  if (!BuildByXml("ui_VipDesc_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  // The casts turn members of this class into base-class member pointers, which are valid only
  // when called on a CSmUIVipDesc.
  RegisterCallFunc("close_bt", static_cast<gx::SEL_CALLFUNC>(&CSmUIVipDesc::OnClose));
  RegisterCallFunc("bt_Buy", static_cast<gx::SEL_CALLFUNC>(&CSmUIVipDesc::OnBuy));
  RegisterCallFuncRange("bt_Right_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIVipDesc::OnRight), 0, kRightButtons);
  m_pChargeMark = GetImage("pic_CZJE");
  m_pIngotMark = GetImage("pic_VIPYB");
  m_pMissingMark = GetImage("pic_HaiCha");
  m_pIngotMark2 = GetImage("pic_VIPYB1");
  m_pTrial = GetImage("pic_TIYAN");
  m_pTrialTop = GetImage("pic_TIYANTop");
  m_pCharge = GetLabelBMFont("lbl_ChongZhi");
  m_pMissing = GetLabelBMFont("lbl_HaiCha");
  // The grid lives in its frame; without one there is no grid to fill.
  CSmUIXMLBase* frame = GetWindow("wnd_vip_desc_sub_inner");
  m_pContent = frame != nullptr ? CSmUIVipDescContent::create() : nullptr;
  if (m_pContent != nullptr) {
    frame->addChild(m_pContent, kGridZ);
    RegisterShowInheritNode(frame);
    frame->RegisterShowInheritNode(m_pContent);
    frame->SetWndScissor(true);
  }
  // The buttons are asked before the grid, which would swallow their touches.
  if (CSmMenu* menu = GetMenu(true)) {
    // Worked in 64 bits because the product can leave the int range, then clamped to fit the
    // handler. A grid at -200 gives (-1000 + 200) * 10 = -8000.
    const int64_t grid = GetTouchPriority(m_pContent);
    const int64_t priority = (kMenuBase - grid) * kMenuScale;
    menu->setHandlerPriority(static_cast<int>(std::clamp<int64_t>(priority, INT_MIN, INT_MAX)));
  }
  return true;
}

void CSmUIVipDesc::ShowDlg(int level) {
  setVisible(true);
  bool filter = false;
  if (level == vipstanding::TrialVipLevel()) {
    // Both branches set the trial marks and the level labels, because the dialog is reused and the
    // last showing may have left the opposite ones visible.
    for (const char* name : {"lbl_Vip_Lv", "lbl_Vip_TopLv"}) SetNodeShown(FindWnd(name), false);
    ShowBuying(false);
    SetNodeShown(m_pTrial, true);
    SetNodeShown(m_pTrialTop, true);
    // Replaced only after the comparison above, so the table is asked for level 1 with the filter
    // on.
    level = 1;
    filter = true;
  } else {
    for (const char* name : {"lbl_Vip_Lv", "lbl_Vip_TopLv"}) {
      SetNodeShown(FindWnd(name), true);
      SetLabelBMFontText(GetLabelBMFont(name), "%d", level);
    }
    SetNodeShown(m_pTrial, false);
    SetNodeShown(m_pTrialTop, false);
    // Only a level above the player's can be bought towards.
    const bool above = vipstanding::VipLevel() < level;
    ShowBuying(above);
    if (above) {
      SetLabelBMFontText(m_pCharge, "%d", 0);
      // A threshold of 1000 with 300 recharged shows 700; with 1200 recharged it shows 0. A level
      // without a threshold counts as 0.
      const int missing = vipstanding::Threshold(level).value_or(0) - vipstanding::RechargeTotal();
      SetLabelBMFontText(m_pMissing, "%d", missing > 0 ? missing : 0);
    }
  }
  // The rows stay in m_Rows after the grid is filled, since OnRight looks descriptions up there by
  // button index.
  g_VipDescTable.GetDescList(static_cast<uint32_t>(level), m_Rows, filter);
  if (m_pContent != nullptr) m_pContent->Refresh(m_Rows);
}

void CSmUIVipDesc::ShowBuying(bool shown) {
  SetNodeShown(GetMenuItem("bt_Buy"), shown);
  // The braced list needs one common element type, hence the casts of the two label pointers to
  // the node type.
  for (gx::GxNode* node : {m_pChargeMark, m_pIngotMark, m_pMissingMark, m_pIngotMark2,
                           static_cast<gx::GxNode*>(m_pCharge), static_cast<gx::GxNode*>(m_pMissing)}) {
    SetNodeShown(node, shown);
  }
}

bool CSmUIVipDesc::gxTouchBegan(gx::GxTouch*, gx::GxEvent*) { return isVisible(); }

// Hides this dialog before the recharge dialog opens; without a UI root it only closes.
void CSmUIVipDesc::OnBuy() {
  setVisible(false);
  if (CSmUIBase* ui = GetUI()) ui->m_UIPayDlg.OpenPayDlg(CSmUIPayDlg::kFromVip);
}

void CSmUIVipDesc::OnRight(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  const int index = button != nullptr ? GetNameIndex(button) : -1;
  // The registered buttons are not tied to the number of rows: with five rows, index 7 is ignored.
  // A sender that is no node arrives here as -1.
  if (index < 0 || static_cast<size_t>(index) >= m_Rows.size()) return;
  ShowMsgBox(m_Rows[static_cast<size_t>(index)].m_strDesc);
}
