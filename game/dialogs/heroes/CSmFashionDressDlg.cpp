/*
 * Shows a dialog that lists dresses, draws the own figure in the selected one and, when closed,
 * opens the screen its back type names. BuildDlg runs first, because it finds the widgets the
 * later steps draw on. Showing then fills the dress list, derives the selected cell and dress id
 * from the worn dress, and calls RefreshDressInfo, which redraws the cells, the figure and the
 * bonus labels from that shared selection. Hiding takes the window away before the next screen
 * opens.
 */
#include "game/dialogs/heroes/CSmFashionDressDlg.h"

#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "gx/platform/GxLog.h"

namespace {

// Paired by position with kBonusKinds in the list's source: entry 2, "lab_mingzhong", shows bonus
// kind 7. Both tables must change together, and the length must match m_pBonusLabels.
constexpr const char* kDressBonusLabels[] = {"lab_gongji",  "lab_fangyu",   "lab_mingzhong", "lab_shanbi",
                                        "lab_renxing", "lab_renxing1", "lab_ming"};

}  // namespace

CSmFashionDressDlg::CSmFashionDressDlg() { SetTouchEnable(true); }

CSmFashionDressDlg::~CSmFashionDressDlg() = default;

bool CSmFashionDressDlg::BuildDlg() {
  if (!BuildByXml("ui_ShiZhuangGuanLi.layout")) {
    gx::GxLog("BuildByXml ui_ShiZhuangGuanLi.layout failed!");
    return false;
  }
  RegisterCallFunc("bt_close", gx::gxSelector(&CSmFashionDressDlg::OnCloseClicked));
  RegisterCallFunc("bt_shizhuang", gx::gxSelector(&CSmFashionDressDlg::OnShiZhuangClicked));
  m_pListWnd = GetScrollWindow("ScrollItems");
  if (m_pListWnd != nullptr) {
    // The table has five cells however many dresses the profession has; OnScrollWndScroll blanks
    // the surplus ones.
    m_pListWnd->RefreshTableView(kCellCount, true, true);
    m_pListWnd->SetFillTopDown(true);
  }
  if (CSmUIXMLBase* right = GetWindow("fram_right")) {
    m_pFigureNode = right->FindWnd("3d_role");
    m_pCaption = right->GetLabel("lab_taozhuang");
    for (size_t i = 0; i < m_pBonusLabels.size(); ++i) m_pBonusLabels[i] = right->GetLabel(kDressBonusLabels[i]);
  }
  return true;
}

void CSmFashionDressDlg::ShowDlg(bool show) {
  if (show) {
    // The list follows the own figure's profession; without the figure the
    // dialog still shows, with no dress listed or drawn.
    BuildDressList();
    m_SelectedIndex = 0;
    if (const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo()) {
      const int worn = player->m_CharInfo.m_ModelValue;
      int index = 0;
      // The map runs in ascending VIP level, so the steps taken are the cell index: a worn dress
      // found third gives 2. An index of five or more falls back to cell 0, while the worn id is
      // still the one previewed.
      for (const auto& [vipLevel, id] : m_DressList) {
        if (id == worn) break;
        ++index;
      }
      m_SelectedIndex = index < kCellCount ? index : 0;
      m_SelectedDressId = worn;
    }
    // Has to follow the selection above, since it redraws the cell marks and the figure from it.
    RefreshDressInfo();
    if (CSmUIBase* ui = GetUI()) {
      ui->m_UIMainUp.ShowCloseButton();
      ui->m_UIMainUp.SetBarHidden(false, false);
    }
  }
  if (CSmUIBase* ui = GetUI()) ui->m_UICommonBgDlg.ShowBg(show, true);
  setVisible(show);
  if (!show) ReturnToBackType();
  if (m_pListWnd != nullptr) m_pListWnd->setVisible(show);
}

void CSmFashionDressDlg::ReturnToBackType() {
  CSmUIBase* ui = GetUI();
  switch (m_BackType) {
    case kBackRolePage:
    // Both role-window cases refresh the equip panel before either page is opened.
    case kBackBagPage:
      if (CSmUIRoleWnd* role = GetOwnRoleWnd()) {
        role->RefreshEquipPanel();
        if (m_BackType == kBackRolePage) {
          role->ShowRolePage();
        } else {
          role->ShowBagPage();
        }
      }
      break;
    case kBackVipRights:
      if (ui) ui->m_UINewVipRightsShow.ShowDlg(true);
      break;
    case kBackStrengthen:
      if (ui) ui->m_UIMainUp.OpenEquipStrongDlg(0);
      break;
    case kBackCompose:
      if (ui) ui->m_UIMainUp.OpenEquipStrongDlg(1);
      break;
    case kBackUpStar:
      if (ui) ui->m_UIMainUp.OpenEquipStrongDlg(5);
      break;
    default:
      break;
  }
}

void CSmFashionDressDlg::OnShiZhuangClicked() {
  // Hides without ShowDlg(false), which would run ReturnToBackType and open a second screen
  // besides the fashion-refining page.
  setVisible(false);
  if (CSmUIRoleWnd* role = GetOwnRoleWnd()) role->ShowFosterPage();
}

void CSmFashionDressDlg::ShowRoleFigure() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  if (player == nullptr || m_pFigureNode == nullptr) return;
  const SActCharacterInfo& character = player->m_CharInfo;
  // Each refresh builds a new figure, so the old one is taken off by its tag first; otherwise the
  // figures would pile up on the node.
  if (gx::GxNode* old = m_pFigureNode->getChildByTag(kFigureTag)) m_pFigureNode->removeChild(old, true);
  CSmPlayer* figure = CSmPlayer::create();
  if (figure == nullptr) return;
  figure->BuildPlayer(character.m_Sex, character.m_ZhiYe, character.m_strName, m_SelectedDressId, true);
  m_pFigureNode->addChild(figure, 1, kFigureTag);
  figure->SetName("");
  figure->setPosition(gx::GxPoint(m_pFigureNode->getContentSize().width / 2, kFigureY));
}
