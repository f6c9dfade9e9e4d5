/*
 * Lists the entries of one category and leads from an entry to its target. The pane keeps the
 * category's id, not a pointer, and looks the table up again for each row it fills and each button
 * pressed. SetHelperID stores the id before it refreshes the list, because the row callback reads
 * it through GetDetailByRow.
 */
#include "game/dialogs/activities/CSmUI360SubHelper.h"

#include <cstdint>

#include "game/data/CExcelDataTable360Helpler.h"
#include "game/dialogs/activities/CSmUI360Helper.h"
#include "game/dialogs/role/ListCells.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "gx/menus/GxMenuItem.h"

bool CSmUI360SubHelper::BuildDlg() {
  m_bMenuSwallow = false;
  if (!BuildByXml("ui_360SubJiangHu.layout")) return false;
  RegisterCallFuncWithSender("bt_qianwang1", static_cast<gx::SEL_OBJECTFUNC>(&CSmUI360SubHelper::OnGoClicked));
  m_pList = GetScrollWindow("scroll_list");
  return true;
}

const SHelperInfo* CSmUI360SubHelper::FindHelperInfo(uint32_t id) {
  const auto& categories = GetExcelDataTable360Helpler().GetMap();
  const auto found = categories.find(id);
  return found != categories.end() ? &found->second : nullptr;
}

void CSmUI360SubHelper::SetHelperID(uint32_t id) {
  m_nHelperID = id;
  const SHelperInfo* category = FindHelperInfo(id);
  // An unknown id is stored all the same, but the list is not refreshed; GetDetailByRow then finds
  // no entry for its rows, so their go buttons do nothing.
  if (category == nullptr || m_pList == nullptr) return;
  m_pList->RefreshTableView(static_cast<int>(category->m_Entries.size()), true, true);
}

const SDetailHelper* CSmUI360SubHelper::GetDetailByRow(int row) const {
  const SHelperInfo* category = FindHelperInfo(m_nHelperID);
  // With four entries, rows 0 to 3 pass; the test for a negative row comes before the cast to
  // size_t, which would make it huge.
  if (category == nullptr || row < 0 || static_cast<size_t>(row) >= category->m_Entries.size()) return nullptr;
  return &category->m_Entries[static_cast<size_t>(row)];
}

void CSmUI360SubHelper::OnScrollWndScroll(CSmUIXMLBase* item, unsigned row) {
  const SDetailHelper* entry = row <= INT32_MAX ? GetDetailByRow(static_cast<int>(row)) : nullptr;
  if (entry == nullptr || item == nullptr) return;
  if (gx::GxNode* icon = item->GetMenuItem("bt_gold1")) SetItemIcon(static_cast<int>(entry->m_nIcon), icon, 0, false, true);
  // Texts of a downloaded table: shown as they stand, never as a format.
  SetLabelText(item->GetLabel("lab_txt1"), "%s", entry->m_strDesc.c_str());
  SetLabelText(item->GetLabel("lab_name"), "%s", entry->m_strName.c_str());
}

void CSmUI360SubHelper::OnGoClicked(gx::GxObject* sender) {
  int row = -1;
  if (ListCellOf(dynamic_cast<gx::GxNode*>(sender), row) == nullptr) return;
  const SDetailHelper* entry = GetDetailByRow(row);
  if (entry == nullptr) return;
  // The guide closes first: hiding it also switches the common background off, which in the other
  // order could take it from the window just opened.
  m_Frame.setVisible(false);
  m_Frame.OpenTarget(static_cast<int>(entry->m_nTarget));
}
