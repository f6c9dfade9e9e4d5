/*
 * Records where each node stands in the freshly built layout and works out later positions from
 * those records, so repeated showings do not drift. BuildDlg must therefore succeed before
 * ShowDlg, which sets the stars, hides or moves the rows and shortens the dialog. A touch goes
 * through gxTouchEnded to OnTouchClose, which hides the dialog, empties the item slots and leaves
 * the scene.
 */
#include "game/dialogs/competition/CSmUIPVPResult.h"

#include <algorithm>
#include <string>

#include "game/scene/CSmSceneHooks.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/SkillIcon.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

// The reason given for leaving the fight's scene from its result.
constexpr int kLeaveReason = 11;

void Show(gx::GxNode* node, bool show) {
  if (node != nullptr) node->setVisible(show);
}

}  // namespace

CSmUIPVPResult::CSmUIPVPResult() { SetTouchEnable(true); }

// A null node is recorded as null with height 0, so MoveTo can skip a widget the layout lacks.
CSmUIPVPResult::SPlaced CSmUIPVPResult::Place(gx::GxNode* node) {
  return {node, node != nullptr ? node->getPosition().y : 0};
}

void CSmUIPVPResult::MoveTo(const SPlaced& placed, float y) {
  if (placed.m_pNode != nullptr) placed.m_pNode->setPosition(gx::GxPoint(placed.m_pNode->getPosition().x, y));
}

bool CSmUIPVPResult::BuildDlg() {
  if (!BuildByXml("ui_pvp_result_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  for (int i = 0; i < kItemCount; ++i) {
    m_pItems[i] = GetMenuItem("item_botton_" + std::to_string(i));
    Show(m_pItems[i], false);
  }
  // The first slot's height stands for the whole item row; without that slot it stays 0 and
  // ShowDlg neither moves nor shortens the dialog.
  if (m_pItems[0] != nullptr) m_fItemHeight = m_pItems[0]->getContentSize().height;
  m_Separator = Place(GetImage("mission_success_dlg_line1"));
  if (m_Separator.m_pNode != nullptr) m_fRowHeight = m_Separator.m_pNode->getContentSize().height;
  m_MoneyPic = Place(GetImage("pic_money"));
  m_ExpPic = Place(GetImage("pic_Exp"));
  m_SoulPic = Place(GetImage("pic_hun"));
  m_Money = Place(GetLabelBMFont("label_Money"));
  m_Exp = Place(GetLabelBMFont("label_exp"));
  m_Soul = Place(GetLabelBMFont("label_zhanhun"));
  m_Fixed[0] = Place(GetImage("label_success"));
  m_Fixed[1] = Place(GetImage("pic_winTop"));
  m_Fixed[2] = Place(GetImage("pic_pinjia"));
  for (int i = 0; i < kStarCount; ++i) m_Fixed[3 + i] = Place(GetImage("pic_star_" + std::to_string(i + 1)));
  m_fBuiltY = getPosition().y;
  m_BuiltSize = getContentSize();
  return true;
}

bool CSmUIPVPResult::ShowDlg(const SGodBattle_ResultGymkhana& result) {
  const int stars = std::clamp(result.m_Stars, 0, kStarCount);
  for (int i = 0; i < kStarCount; ++i) Show(m_Fixed[3 + i].m_pNode, i < stars);
  // Every showing lays the rows out from the built positions.
  MoveTo(m_Separator, m_Separator.m_fBuiltY);
  float offset = 0;
  for (const SPlaced* row : {&m_MoneyPic, &m_Money, &m_ExpPic, &m_Exp}) Show(row->m_pNode, false);
  // The two hidden rows, money and experience, make the shift: with a separator 30 high, the
  // war-soul row goes up 60.
  offset += 2 * m_fRowHeight;
  const bool soul = result.m_WarSoul >= 1;
  Show(m_SoulPic.m_pNode, soul);
  Show(m_Soul.m_pNode, soul);
  if (soul) {
    if (auto* points = dynamic_cast<gx::GxLabelBMFont*>(m_Soul.m_pNode))
      points->setString(std::to_string(result.m_WarSoul).c_str());
    MoveTo(m_SoulPic, m_SoulPic.m_fBuiltY + offset);
    MoveTo(m_Soul, m_Soul.m_fBuiltY + offset);
  }
  // The item row is dropped: the dialog is that much shorter, and what sits
  // above the rows keeps its place on the screen.
  setPosition(gx::GxPoint(getPosition().x, m_fBuiltY + m_fItemHeight));
  SetWndSize(gx::GxSize(m_BuiltSize.width, m_BuiltSize.height - m_fItemHeight));
  // The dialog rose by the item row's height, so these nodes sink by as much inside it: with a
  // height of 80, +80 and -80 cancel out.
  for (const SPlaced& fixed : m_Fixed) MoveTo(fixed, fixed.m_fBuiltY - m_fItemHeight);
  setVisible(true);
  return true;
}

void CSmUIPVPResult::gxTouchEnded(gx::GxTouch* touch, gx::GxEvent* event) {
  CSmUIXMLBase::gxTouchEnded(touch, event);
  // If the base class already hid the dialog while handling this touch, the scene is not left from
  // here.
  if (isVisible()) OnTouchClose();
}

void CSmUIPVPResult::OnTouchClose() {
  setVisible(false);
  for (gx::GxMenuItem* item : m_pItems) {
    if (item == nullptr) continue;
    SetItemIconInfo(item, nullptr, 0);
    SetBuddyIcon(item, nullptr, 0, 0);
    item->setVisible(false);
  }
  GetSceneHooks().LeaveMissionScene(kLeaveReason);
}
