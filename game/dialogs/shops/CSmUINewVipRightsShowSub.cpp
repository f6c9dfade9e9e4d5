// A page of the VIP privileges: the level's title, privilege lines, the
// recharge that reaches it and its package's items.
#include "game/dialogs/shops/CSmUINewVipRightsShowSub.h"

#include <optional>
#include <string>
#include <vector>

#include "game/data/CExcelVipDescTable.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/shops/CSmUINewVipRightsShow.h"
#include "game/dialogs/shops/VipStanding.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr int kCountOffset = 6;

}  // namespace

bool CSmUINewVipRightsShowSub::BuildDlg() {
  // Drags over the page's buttons reach the paged window.
  m_bMenuSwallow = false;
  if (!BuildByXml("ui_vipTeQuan.layout_sub.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  // One handler serves all the item buttons. OnGold gets the item's number back from the button's
  // name, so the names in the layout must keep their trailing index.
  RegisterCallFuncRange("gold", static_cast<gx::SEL_OBJECTFUNC>(&CSmUINewVipRightsShowSub::OnGold), 0, kItems);
  RegisterCallFunc("bt_lingqu", static_cast<gx::SEL_CALLFUNC>(&CSmUINewVipRightsShowSub::OnClaim));
  RegisterCallFunc("bt_shizhuang", static_cast<gx::SEL_CALLFUNC>(&CSmUINewVipRightsShowSub::OnFashion));
  return true;
}

// Refills the page in place for a level. The window and the three labels are checked before
// anything is written, so if one is missing the page and m_nVipLevel stay as they were.
void CSmUINewVipRightsShowSub::SetVipLevel(int level) {
  CSmUIXMLBase* page = GetWindow("TeQuan_sub_1");
  if (page == nullptr) return;
  CSmLabel* title = page->GetLabel("lab_zi7");
  CSmLabel* needed = page->GetLabel("lab_zi8");
  CSmLabel* package = page->GetLabel("lab_zi10");
  if (title == nullptr || needed == nullptr || package == nullptr) return;
  const bool trialPage = level == vipstanding::TrialVipLevel();
  std::vector<SVipDescInfo> rows;
  if (trialPage) {
    vipstanding::SetUtf8Text(title, "体验 特权");
    SetLabelText(package, "%s", "");
    // The trial page reads the rows of level 1, not of its own level; the last argument marks the
    // trial.
    g_VipDescTable.GetDescList(1, rows, true);
  } else {
    vipstanding::SetUtf8Text(title, FormatToString("%d 特权", level));
    vipstanding::SetUtf8Text(package, FormatToString("%d 礼包", level));
    g_VipDescTable.GetDescList(static_cast<uint32_t>(level), rows, false);
  }
  // Lines beyond the level's rows are emptied: a page refilled for another
  // level keeps none of the old level's lines.
  for (size_t i = 0; i < kLines; ++i) {
    // The labels count from 1 and the rows from 0, so rows[0] goes to lab_wenben1 and rows[6] to
    // lab_wenben7. Rows past the seventh are not shown.
    SetLabelText(page->GetLabel("lab_wenben" + std::to_string(i + 1)), "%s",
                 i < rows.size() ? rows[i].m_strDesc.c_str() : "");
  }
  m_nVipLevel = level;
  // Emptied first, so a level already reached, or one without a threshold, does not keep the sum
  // of the level shown before.
  SetLabelText(needed, "%s", "");
  const std::optional<int> threshold = vipstanding::Threshold(level);
  // A player at level 3 sees the sum on page 5 but not on page 3. A trial player sees it whatever
  // VipLevel returns, since a trial has not reached the level by recharging.
  if ((vipstanding::VipLevel() < level || vipstanding::IsTrialVip()) && threshold) {
    vipstanding::SetUtf8Text(needed, FormatToString("累计充值%d红钻可升级为VIP%d", *threshold, level));
  }
  // The trial page and levels below 1 have no package. The null pointer then hides all the item
  // buttons in the loop.
  const SGS2CC_PackageIncludeRt::SOne* levelPackage =
      !trialPage && level > 0 ? vipstanding::LevelPackage(level) : nullptr;
  for (int i = 0; i < kItems; ++i) {
    gx::GxNode* button = GetMenuItem("gold" + std::to_string(i));
    if (button == nullptr) continue;
    // With five items, gold0 to gold4 show and gold5 to gold7 are hidden. Visibility is set both
    // ways because the page is reused for levels with more or fewer items.
    const bool filled = levelPackage != nullptr && static_cast<size_t>(i) < levelPackage->m_Contents.size();
    button->setVisible(filled);
    if (!filled) continue;
    const SGLItemInfo& item = levelPackage->m_Contents[static_cast<size_t>(i)];
    SetItemIconWithQuality(static_cast<int>(item.m_Icon), button, item.m_Quality, true);
    SetItemCount(button, item.m_StackCount, kCountOffset);
  }
}

void CSmUINewVipRightsShowSub::OnGold(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  // The index goes on unchecked: the owner tests its range and looks the item up under its own
  // page level, not under this page's m_nVipLevel. The two agree for the middle page, which
  // RefreshPages fills with the owner's level.
  if (m_pOwner != nullptr && button != nullptr) m_pOwner->OnGold(GetNameIndex(button));
}

void CSmUINewVipRightsShowSub::OnClaim() {
  // No level is passed, so the owner claims the package of the level it is showing.
  if (m_pOwner != nullptr) m_pOwner->OnClaim();
}

void CSmUINewVipRightsShowSub::OnFashion() {
  if (m_pOwner != nullptr) m_pOwner->OnFashion();
}
