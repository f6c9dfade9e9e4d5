// The little aide's rows, visibility and touch filter.
#include "game/dialogs/activities/CSmUILittleAideDlg.h"

#include <cstdint>

#include "game/dialogs/activities/RewardIcon.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/state/GameData.h"
#include "game/ui/ButtonText.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GUIImage.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "gx/input/GxTouch.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxSprite.h"

namespace {

constexpr float kAideIconPoints = 91;

}  // namespace

CSmUILittleAideDlg::CSmUILittleAideDlg() { SetTouchEnable(true); }

// Fills one row panel from the entry with the same index. A row that lacks one of the four widgets
// is left untouched.
void CSmUILittleAideDlg::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  if (row == nullptr) return;
  gx::GxNode* icon = row->GetImage("pic_ActivityIcon");
  CSmLabel* name = row->GetLabel("label_ActivityName");
  CSmLabel* description = row->GetLabel("label_ActivityDescribe");
  gx::GxMenuItem* enter = row->GetMenuItem("bt_ActivityEnter");
  if (icon == nullptr || name == nullptr || description == nullptr || enter == nullptr) return;
  // The size test has to come first, as it guards the access to m_Rows. A hidden entry still
  // occupies its index, so the entries after it do not move up.
  if (index >= m_Rows.size() || m_Rows[index].m_Kind == kHiddenKind) {
    row->setVisible(false);
    return;
  }
  const SLittleHelper& helper = m_Rows[index];
  SetLabelText(name, "%s", helper.m_Text1.c_str());
  SetLabelText(description, "%s", helper.m_Text2.c_str());
  gx::GxSprite* sprite = GetWindowSprite(icon);
  if (sprite == nullptr) return;
  SetSpriteItemIcon(sprite, ItemIconFile(helper.m_Value1), kAideIconPoints);
  SetButtonText(enter, helper.m_Text3);
  row->setVisible(true);
  // The pointer carries the kind as a plain number and must not be dereferenced; a reader casts it
  // back through intptr_t.
  enter->setUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(helper.m_Kind)));
  if (helper.m_Kind == kVigorKind) enter->setEnabled(g_GameData.m_VigorReward != 0);
}

void CSmUILittleAideDlg::setVisible(bool show) {
  CSmUIBase* ui = GetUI();
  // Read before the base call changes the state, so a repeated call with the same value does not
  // touch the background or the bar.
  if (show != isVisible() && ui != nullptr) {
    ui->m_UICommonFullBgDlg.ShowBg(show, true);
    ui->m_UIMainUp.SetBarHidden(show, true);
  }
  CSmUIXMLBase::setVisible(show);
}

bool CSmUILittleAideDlg::gxTouchBegan(gx::GxTouch* touch, gx::GxEvent*) {
  return isVisible() && IsTouchInRootWnd(touch->getLocation());
}
