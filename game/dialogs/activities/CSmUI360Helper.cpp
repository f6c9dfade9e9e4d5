/*
 * Fills the guide's category list and drives the entry pane from it. A show resets the selection
 * and rebuilds the list, whose row callback writes the names; a tap on a cell goes through
 * SelectHelper, which switches the buttons and hands the category's id to the pane. Rows and
 * categories are matched by position in the table's map, so list and selection both use
 * GuideCategoryAt. BuildDlg has to come before the first show, since the lookups work on the built
 * layout.
 */
#include "game/dialogs/activities/CSmUI360Helper.h"

#include <cstdint>
#include <iterator>

#include "extensions/gui/GxTableViewCell.h"
#include "game/data/CExcelDataTable360Helpler.h"
#include "game/dialogs/role/ListCells.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/PlayerCurrencyText.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "gx/base/GxArray.h"
#include "gx/menus/GxMenuItem.h"

namespace {

// The index-th category in ascending id order; null beyond them.
const SHelperInfo* GuideCategoryAt(int index) {
  const auto& categories = GetExcelDataTable360Helpler().GetMap();
  if (index < 0 || static_cast<size_t>(index) >= categories.size()) return nullptr;
  return &std::next(categories.begin(), index)->second;
}

int GuideCategoryCount() { return static_cast<int>(GetExcelDataTable360Helpler().GetMap().size()); }

}  // namespace

CSmUI360Helper::CSmUI360Helper() { SetTouchEnable(true); }

// The pane is a member but also a child of the frame label. It leaves the node tree here, before
// the members are destroyed, so that the tree keeps no pointer to a dead node.
CSmUI360Helper::~CSmUI360Helper() {
  if (m_SubHelper.getParent() != nullptr) m_SubHelper.removeFromParentAndCleanup(true);
}

bool CSmUI360Helper::BuildDlg() {
  m_bMenuSwallow = false;
  if (!BuildByXml("ui_360JiangHu.layout")) return false;
  m_SubHelper.BuildDlg();
  m_pFrameLabel = GetLabel("lab_cut");
  if (m_pFrameLabel != nullptr) m_pFrameLabel->addChild(&m_SubHelper);
  RegisterCallFunc("bt_close", static_cast<gx::SEL_CALLFUNC>(&CSmUI360Helper::OnClose));
  return true;
}

// Only a show resets the selection and refills the list; a hide leaves both as they are.
void CSmUI360Helper::setVisible(bool visible) {
  if (visible) {
    m_nSelected = 0;
    RefreshHelperList();
  }
  m_SubHelper.setVisible(visible);
  CSmUIXMLBase::setVisible(visible);
  if (CSmUIBase* ui = GetUI()) ui->m_UICommonBgDlg.ShowBg(visible, true);
}

void CSmUI360Helper::OnClose() { setVisible(false); }

void CSmUI360Helper::RefreshHelperList() {
  m_pCategoryList = GetScrollWindow("ScrollItems");
  if (m_pCategoryList != nullptr && m_pCategoryList->GetTableView() != nullptr) {
    m_pCategoryList->RefreshTableView(GuideCategoryCount(), true, true);
    m_pCategoryList->GetTableView()->PlayCellsMoveInAction(kCellsMoveSeconds, kCellsDelayStep);
  }
  SelectHelper(m_nSelected);
  RefreshMoney();
}

void CSmUI360Helper::OnScrollWndScroll(CSmUIXMLBase* item, unsigned row) {
  // A row above INT32_MAX would turn negative in the cast, so it counts as no category.
  const SHelperInfo* category = row <= INT32_MAX ? GuideCategoryAt(static_cast<int>(row)) : nullptr;
  gx::GxMenuItem* button = category != nullptr && item != nullptr ? item->GetMenuItem("bt_anniu1") : nullptr;
  if (button == nullptr) return;
  // A filled row starts enabled; RefreshHelperList calls SelectHelper after the refresh to disable
  // the chosen one.
  button->setEnabled(true);
  // A downloaded table's name: shown as it stands, never as a format.
  SetLabelText(::GetLabel(button, "lab_name"), "%s", category->m_strTitle.c_str());
}

void CSmUI360Helper::SelectHelper(int index) {
  CSmTableView* table = m_pCategoryList != nullptr ? m_pCategoryList->GetTableView() : nullptr;
  if (table == nullptr) return;
  const int count = GuideCategoryCount();
  for (int row = 0; row < count; ++row) {
    // Rows for which the table has no cell are passed over. With three categories and index 1, the
    // buttons of rows 0 and 2 are enabled and that of row 1 is disabled.
    gx::extension::GxTableViewCell* cell = table->cellAtIndex(static_cast<unsigned>(row));
    gx::GxArray* children = cell != nullptr ? cell->getChildren() : nullptr;
    if (children == nullptr) continue;
    for (gx::GxObject* child : *children) {
      auto* window = dynamic_cast<CSmUIXMLBase*>(child);
      gx::GxMenuItem* button = window != nullptr ? window->GetMenuItem("bt_anniu1") : nullptr;
      if (button != nullptr) button->setEnabled(row != index);
    }
  }
  // An index outside the table, such as -1, leaves every button found enabled and the pane on its
  // earlier category.
  if (const SHelperInfo* category = GuideCategoryAt(index)) m_SubHelper.SetHelperID(category->m_nID);
}

void CSmUI360Helper::RefreshMoney() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // Without player data the labels keep their last texts.
  if (player == nullptr) return;
  SetLabelBMFontText(GetLabelBMFont("lab_money_0"), "%s", GetPlayerCurrencyText(0));
  SetLabelBMFontText(GetLabelBMFont("lab_money_1"), "%s", GetPlayerCurrencyText(1));
  SetLabelBMFontText(GetLabelBMFont("lab_money_3"), "%d", static_cast<int>(player->m_CharInfo.m_CreditBoard.m_Value4));
}

void CSmUI360Helper::tableCellTouched(gx::extension::GxTableView*, gx::extension::GxTableViewCell* cell) {
  if (cell == nullptr || cell->getIdx() > INT32_MAX) return;
  SelectHelper(static_cast<int>(cell->getIdx()));
}

void CSmUI360Helper::OpenTarget(int target) {
  if (CSmUIBase* ui = GetUI()) ui->OpenHelperTarget(target);
}
