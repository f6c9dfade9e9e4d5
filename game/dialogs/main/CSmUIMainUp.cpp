/*
 * Builds the top bar, slides its menu panel and decides by level which menu buttons show. BuildDlg
 * must come first: it looks up the nodes and records the panels' places, from which later moves
 * are reckoned. ArrangeMenu then lays out the open buttons, works out the panel's resting
 * rectangle m_rcMenu and opens the menu. Opening and closing pass through SetMenuOpen, which also
 * has the main screen's rows follow. Hiding the whole bar is a separate state and leaves the menu
 * open or closed as it was.
 */
#include "game/dialogs/main/CSmUIMainUp.h"

#include <cstdio>

#include "game/dialogs/main/CSmUIMain.h"
#include "game/dialogs/main/CSmUINewHand.h"
#include "game/dialogs/main/NodeWalk.h"
#include "game/ui/GameLayerOps.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/CreditBoardRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/NumberBadge.h"
#include "game/ui/ScreenFitting.h"
#include "gx/actions/GxActionEase.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxDirector.h"

namespace {

// The order matters: the index selects the tutorial's type in ArrangeMenu, and BuildDlg finds the
// badges in buttons 1 to 4 by it.
constexpr const char* kMenuButtonNames[CSmUIMainUp::kMenuButtonCount] = {
    "bt_person_attr", "bt_ZhaoMu", "bt_qianghua", "bt_Foster", "bt_HunPo", "bt_daxia"};
constexpr float kSlideHeight = 120;
constexpr float kElasticPeriod = 1.2f;

// The shown level of the own player, at least 1.
int PlayerShowLevel() {
  // Without a player record the level is 1, so only entries open at that level show.
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  return player != nullptr ? player->m_CharInfo.GetClientShowLevel() : 1;
}

// The move is relative, so the caller has to set the starting position first.
gx::GxFiniteTimeAction* ElasticMoveBy(const gx::GxPoint& offset) {
  return gx::GxEaseElasticOut::create(gx::GxMoveBy::create(1.0f, offset), kElasticPeriod);
}

// A window that the layout puts inside a button, by name.
CSmUIXMLBase* WindowInside(gx::GxNode* button, const char* name) {
  CSmUIXMLBase* found = nullptr;
  ForEachDescendant(button, [&](gx::GxNode* node) {
    // The walk goes on after a hit, but the first fitting window is kept. A node of the right name
    // and another type leaves the result null, so a later one can still match.
    if (found == nullptr && node != button && node->getName() == name) found = dynamic_cast<CSmUIXMLBase*>(node);
  });
  return found;
}

void ShowNode(gx::GxNode* node, bool show) {
  if (node != nullptr) node->setVisible(show);
}

}  // namespace

bool CSmUIMainUp::BuildDlg() {
  // The only failure reported. Nodes missing from a loaded layout are left null, and the build
  // still returns true.
  if (!BuildByXml("ui_Main_up.layout")) return false;
  RegisterButtons();

  m_pMainMenuBtn = GetMenuItem("bt_main_menu");
  MoveNodeLeft(GetMenuItem("bt_fps_info"));
  CSmUIXMLBase* actDown = GetWindow("ui_act_down");
  if (actDown != nullptr) m_pMapBtn = actDown->GetMenuItem("bt_map");
  if (CSmLabel* notice = GetLabel("label_center_notice")) {
    notice->SetShadow(false);
    notice->setMultiQuad(true);
    m_pNoticeLabel = notice;
  }
  m_pUpPic = FindWnd("main_up_pic");
  ShowNode(m_pUpPic, false);

  m_pActDown = actDown;
  m_pActRight = FindWnd("ui_act_right");
  // The rectangles are recorded only when both panels exist; SetMenuOpen and OpenMenuAtOnce demand
  // both as well, so they do not move a panel from an unset rectangle.
  if (m_pActDown != nullptr && m_pActRight != nullptr) {
    m_rcActDown = gx::GxRect(m_pActDown->getPosition().x, m_pActDown->getPosition().y, m_pActDown->getContentSize().width, m_pActDown->getContentSize().height);
    m_rcActRight = gx::GxRect(m_pActRight->getPosition().x, m_pActRight->getPosition().y, m_pActRight->getContentSize().width, m_pActRight->getContentSize().height);
    m_rcMenu = m_rcActDown;
  }
  if (actDown != nullptr) {
    for (int i = 0; i < kMenuButtonCount; ++i) m_pMenuBtn[i] = actDown->GetMenuItem(kMenuButtonNames[i]);
  }
  m_pBadgeZhaoMu = WindowInside(m_pMenuBtn[1], "label_ZhaoMu_number_pos");
  m_pBadgeQiangHua = WindowInside(m_pMenuBtn[2], "label_qianghua_number_pos");
  m_pBadgeCanWu = WindowInside(m_pMenuBtn[3], "label_canwu_number_pos");
  m_pBadgeHunPo = WindowInside(m_pMenuBtn[4], "label_hunpo_number_pos");
  // Hidden at first; ArrangeMenu shows those that the player's level has opened.
  for (gx::GxMenuItem* button : m_pMenuBtn) ShowNode(button, false);
  return true;
}

void CSmUIMainUp::SetBlockingDlgs(gx::GxNode* battle, gx::GxNode* fullBg) {
  // Kept as plain pointers and read in SetBarHidden, so both dialogs must live as long as such
  // calls can come.
  m_pBattleDlg = battle;
  m_pFullBgDlg = fullBg;
}

gx::GxMenuItem* CSmUIMainUp::GetMenuButton(int index) const {
  return index >= 0 && index < kMenuButtonCount ? m_pMenuBtn[index] : nullptr;
}

void CSmUIMainUp::CloseAllDlgs() {
  if (CSmUIBase* ui = GetUI()) ui->CloseFeatureDlgs();
}

void CSmUIMainUp::SetToggleLook(ELook look) {
  if (m_pMainMenuBtn == nullptr) return;
  const char* name = look == ELook::kOpen ? "Open" : look == ELook::kRegain ? "Regain" : "Close";
  // kClose gives "set:NewCommon_06 image:bt_MainUp_Close_Normal", and the same with "_Pushed" for
  // the pressed picture.
  const std::string base = std::string("set:NewCommon_06 image:bt_MainUp_") + name;
  SetMenuItemImage(m_pMainMenuBtn, base + "_Normal", base + "_Pushed", "");
}

void CSmUIMainUp::ShowCloseButton() {
  m_bShowClose = true;
  SetToggleLook(ELook::kClose);
}

void CSmUIMainUp::SetBarHidden(bool hide, bool check) {
  // Only a checked show can be refused, and then m_bBarHidden keeps its value. Hiding and
  // unchecked shows always take effect.
  if (!hide && check) {
    if (m_pBattleDlg != nullptr && m_pBattleDlg->isVisible()) return;
    if (m_pFullBgDlg != nullptr && m_pFullBgDlg->isVisible()) return;
  }
  m_bBarHidden = hide;
  ShowNode(m_pActDown, !hide);
  ShowNode(m_pActRight, !hide);
  ShowNode(m_pMainMenuBtn, !hide);
}

void CSmUIMainUp::SetMenuOpen(bool open) {
  // While the insert animation runs the request is dropped, not kept for later.
  if (m_bInsertMenuGif) return;
  // Stored before the panel check, so IsMenuOpenOut follows the request even when a panel is
  // missing.
  m_bMenuOpenOut = open;
  if (m_pActDown == nullptr || m_pActRight == nullptr) return;
  m_pActDown->stopAllActions();
  if (open) {
    SetToggleLook(ELook::kRegain);
    // With a resting y of 0, opening starts at -120 and rises to 0, and closing goes from 0 to
    // -120. Setting the start each time keeps interrupted slides from adding up.
    m_pActDown->setPosition(gx::GxPoint(m_rcMenu.origin.x, m_rcMenu.origin.y - kSlideHeight));
    m_pActDown->runAction(ElasticMoveBy(gx::GxPoint(0, kSlideHeight)));
    ShowMainRows(true);
  } else {
    SetToggleLook(ELook::kOpen);
    m_pActDown->setPosition(m_rcMenu.origin);
    m_pActDown->runAction(ElasticMoveBy(gx::GxPoint(0, -kSlideHeight)));
    ShowMainRows(false);
  }
}

// The panel jumps to its place without a slide, though the main screen's rows still slide in. The
// insert animation does not hold this call back.
void CSmUIMainUp::OpenMenuAtOnce() {
  m_bMenuOpenOut = true;
  if (m_pActDown == nullptr || m_pActRight == nullptr) return;
  SetToggleLook(ELook::kRegain);
  m_pActDown->stopAllActions();
  m_pActDown->setPosition(m_rcMenu.origin);
  ShowMainRows(true);
}

void CSmUIMainUp::ShowMainRows(bool show) {
  if (m_pMain == nullptr) return;
  if (show) {
    m_pMain->ShowFirstRow();
    m_pMain->ShowSecondRow();
  } else {
    m_pMain->HideFirstRow();
    m_pMain->HideSecondRow();
  }
}

void CSmUIMainUp::ArrangeMenu() {
  // Starts again from the recorded rectangle, so a second call does not add its shift to the first
  // one's.
  m_rcMenu = m_rcActDown;
  m_fMenuWidth = 0;
  float x = m_rcMenu.origin.x;
  const int level = PlayerShowLevel();
  for (int i = 0; i < kMenuButtonCount; ++i) {
    gx::GxMenuItem* button = m_pMenuBtn[i];
    if (button == nullptr) continue;
    // The tutorial's type of the button is its menu-open level entry; 255:
    // always shown.
    const uint8_t entry = CSmUINewHand::GetTopBarMenuType(static_cast<uint8_t>(i));
    if (entry != CSmUINewHand::kNoType && level < gFormulaPara_Orlyx.m_MenuOpenLevels[entry]) {
      button->setVisible(false);
      continue;
    }
    button->setPosition(gx::GxPoint(x, button->getPosition().y));
    button->setVisible(true);
    // One unit of gap is counted with each button; skipped buttons take no width, so the later
    // ones close up.
    const float width = button->getContentSize().width + 1;
    x += width;
    m_fMenuWidth += width;
  }
  // Moves the panel right by the unused width. With x 100, width 600 and three buttons of 99, the
  // menu is 300 wide and x becomes 400.
  m_rcMenu.origin.x += m_rcMenu.size.width - m_fMenuWidth;
  m_bMenuArranged = true;
  // The rows' visibility is brought up to date before SetMenuOpen slides them in.
  if (m_pMain != nullptr) {
    m_pMain->RefreshFirstRow();
    m_pMain->RefreshSecondRow();
  }
  SetMenuOpen(true);
}

void CSmUIMainUp::SetMenuBadge(int count) {
  // The count belongs to the bt_qianghua button's badge alone and is passed on as it is, zero
  // included.
  if (m_pBadgeQiangHua != nullptr) SetNumberBadge(m_pBadgeQiangHua, count, false);
}
