/*
 * Shows the team's members with HP and damage share in a window that slides aside. RefreshList
 * only sets the number of rows; OnScrollWndScroll then reads each member afresh from the team
 * system, so no member data is kept here. Sliding is separate from that: OnToggleClicked works
 * from m_bCollapsed and the stored home position, and setVisible touches neither.
 */
#include "game/dialogs/missions/CSmUITeamHeader.h"

#include <algorithm>
#include <vector>

#include "game/battle/playback/CVisibleTo.h"
#include "game/data/CommonFunctions.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/LabelText.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/menus/GxMenuItem.h"

namespace {

constexpr float kCollapseSeconds = 0.3f;
constexpr float kExpandSeconds = 0.2f;
constexpr float kHideBackSeconds = 0.2f;
// The width by which a collapsed window still reaches past its home x.
constexpr float kStripWidth = 20.0f;

}  // namespace

bool CSmUITeamHeader::BuildDlg() {
  if (!BuildByXml("ui_DuoRenFuBen4.layout")) return false;
  SetLabelText(GetLabel("lab_zi1"), "%s", UTF8ToGB18030("名称").c_str());
  SetLabelText(GetLabel("lab_zi2"), "%s", UTF8ToGB18030("血量").c_str());
  SetLabelText(GetLabel("lab_zi3"), "%s", UTF8ToGB18030("输出").c_str());
  m_pList = GetScrollWindow("ScrollItems");
  // Both buttons run the same handler: the direction comes from m_bCollapsed, not from the button
  // pressed.
  RegisterCallFunc("bt_niu", static_cast<gx::SEL_CALLFUNC>(&CSmUITeamHeader::OnToggleClicked));
  RegisterCallFunc("bt_zuo", static_cast<gx::SEL_CALLFUNC>(&CSmUITeamHeader::OnToggleClicked));
  // Matches the initial m_bCollapsed of false; from then on OnToggleClicked swaps the two buttons.
  if (gx::GxMenuItem* expand = GetMenuItem("bt_niu")) expand->setVisible(false);
  if (gx::GxMenuItem* collapse = GetMenuItem("bt_zuo")) collapse->setVisible(true);
  return true;
}

void CSmUITeamHeader::setVisible(bool visible) {
  if (visible) RefreshList();
  CSmUIXMLBase::setVisible(visible);
}

void CSmUITeamHeader::RefreshList() {
  if (m_pList == nullptr) return;
  const auto count = static_cast<int>(GetTeamClientSystem()->GetTeamPlayerInfo().size());
  m_pList->RefreshTableView(count, true, true);
}

// The pointer goes into the team system's own vector, so use it at once and do not keep it past a
// change of the team.
STeamPlayerInfo* CSmUITeamHeader::GetMemberInfo(unsigned row) {
  std::vector<STeamPlayerInfo>& members = GetTeamClientSystem()->GetTeamPlayerInfo();
  return row < members.size() ? &members[row] : nullptr;
}

// Sums the whole team's output for each call. With outputs 300, 100 and 200 the first member gets
// 300 / 600 * 100 = 50. An ID outside the team gets 0. Shares are rounded one by one and need not
// add up to 100: three equal outputs give 33 each.
int CSmUITeamHeader::GetDamagePercent(uint32_t globalID) {
  long long total = 0;
  long long own = 0;
  for (const STeamPlayerInfo& member : GetTeamClientSystem()->GetTeamPlayerInfo()) {
    total += member.m_Output;
    if (member.m_PlayerID == globalID) own = member.m_Output;
  }
  long long divisor = std::max(own, total);
  // A team without any damage yet has a total of 0; dividing by 1 instead gives 0 percent.
  if (divisor < 2) divisor = 1;
  return ROUND(static_cast<float>(own) / static_cast<float>(divisor) * 100.0f);
}

void CSmUITeamHeader::OnScrollWndScroll(CSmUIXMLBase* row, unsigned index) {
  const STeamPlayerInfo* member = row != nullptr ? GetMemberInfo(index) : nullptr;
  if (member == nullptr) return;
  SetLabelText(row->GetLabel("lab_txt1"), "%s", member->m_Name.c_str());
  SetLabelText(row->GetLabel("lab_txt3"), "%d", GetDamagePercent(member->m_PlayerID));
  // A member away from the scene has no HP to show; a reused row must not
  // keep another member's.
  CSmScene* scene = GetScene();
  const CSmPerson* figure = scene != nullptr ? scene->FindPlayerByTag(member->m_PlayerID) : nullptr;
  if (figure != nullptr) {
    SetLabelText(row->GetLabel("lab_txt2"), "%d", figure->GetHP());
  } else {
    SetLabelText(row->GetLabel("lab_txt2"), "%s", "");
  }
}

void CSmUITeamHeader::OnToggleClicked() {
  // The home position is taken at the first toggle, when the window already stands where it was
  // placed, and only once: a later toggle may come in the middle of a slide, and its position
  // would shift the home for good.
  if (!m_bHomeKept) {
    m_Home = getPosition();
    m_bHomeKept = true;
  }
  gx::GxNode* back = FindWnd("boss_di");
  const float width = back != nullptr ? back->getContentSize().width : 0.0f;
  if (!m_bCollapsed) {
    // With home x 400 and a back 300 wide the window goes to 400 - 300 + 20 = 120. The target is
    // counted from m_Home, not from the current x, so quick toggles do not add up.
    runAction(gx::GxMoveTo::create(kCollapseSeconds, gx::GxPoint(m_Home.x - width + kStripWidth, getPosition().y)));
    if (back != nullptr) back->runAction(CVisibleTo::create(kHideBackSeconds, false));
  } else {
    if (back != nullptr) back->setVisible(true);
    runAction(gx::GxMoveTo::create(kExpandSeconds, gx::GxPoint(m_Home.x, getPosition().y)));
  }
  // Flipped before the buttons are set, because both read the new state.
  m_bCollapsed = !m_bCollapsed;
  if (gx::GxMenuItem* expand = GetMenuItem("bt_niu")) expand->setVisible(m_bCollapsed);
  if (gx::GxMenuItem* collapse = GetMenuItem("bt_zuo")) collapse->setVisible(!m_bCollapsed);
}
