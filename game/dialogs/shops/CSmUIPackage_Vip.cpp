// The VIP package rows: who may claim, the package's icon and worth, and its
// items.
#include "game/dialogs/shops/CSmUIPackage_Vip.h"

#include <string>

#include "game/dialogs/shops/CSmUIDoKeepingDlg.h"
#include "game/dialogs/shops/VipStanding.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "gx/menus/GxMenuItem.h"

namespace {

constexpr int kPackageCountOffset = 10;

}  // namespace

CSmUIPackage_Vip::CSmUIPackage_Vip() { SetTouchEnable(true); }

// Only the visible rows are filled again; a missing list or table leaves nothing to do.
void CSmUIPackage_Vip::RefreshList() {
  CSmUIXMLScrollBase* list = GetScrollWindow("ScrollWnd");
  if (list == nullptr) return;
  if (CSmTableView* table = list->GetTableView()) UpdateTableViewVisibleCells(table);
}

void CSmUIPackage_Vip::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  // The index reaches into both m_Levels and the claimed marks, so it is checked before either is
  // read. Row 0 stands for level 1.
  if (row == nullptr || index >= static_cast<unsigned>(SGS2CC_PackageIncludeRt::kLevelCount)) return;
  const int level = static_cast<int>(index) + 1;
  const SGS2CC_PackageIncludeRt::SOne& package = m_Packages.m_Levels[index];
  if (gx::GxMenuItem* claim = row->GetMenuItem("bt_Buy1")) {
    const int vip = vipstanding::VipLevel();
    const bool claimed = m_pKeeping != nullptr && m_pKeeping->GetKeeping().m_Marks[index] != 0;
    // At VIP 3 without a trial, rows 0 to 2 can be claimed unless marked, and row 3 cannot.
    // Without a monthly-card record no row counts as claimed.
    claim->setEnabled(vip != 0 && !vipstanding::IsTrialVip() && level <= vip && !claimed);
  }
  if (gx::GxNode* icon = row->FindWnd("pic_Vip_chd")) {
    SetItemIcon(static_cast<int>(package.m_Item.m_Icon), icon, 0, false, true);
  }
  SetLabelBMFontText(row->GetLabelBMFont("lbl_yuanbao"), "%u", package.m_PackageID);
  for (int i = 0; i < kItems; ++i) {
    gx::GxNode* button = row->GetMenuItem("bt_rewardItem_" + std::to_string(i));
    if (button == nullptr) continue;
    const bool filled = static_cast<size_t>(i) < package.m_Contents.size();
    // Set both ways, as the same row may be filled again for a package with fewer items.
    button->setVisible(filled);
    if (!filled) continue;
    const SGLItemInfo& item = package.m_Contents[static_cast<size_t>(i)];
    SetItemIconWithQuality(static_cast<int>(item.m_Icon), button, item.m_Quality, true);
    SetItemCount(button, item.m_StackCount, kPackageCountOffset);
  }
}
