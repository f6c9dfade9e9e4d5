// The team room's drawing: the dungeon's rewards, the three places with
// their members and the buttons of the own role.
#include <algorithm>
#include <string>

#include "game/data/TextConvert.h"
#include "game/dialogs/missions/CSmUIEyptCreate.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodePlacement.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace {

// The tag by which the next redraw finds the figure to remove.
constexpr int kRoomFigureTag = 100005;
constexpr int kRewardChildTag = 1;
constexpr float kRewardScale = 0.5f;

// The member's figure on the place's role image, replacing the last one.
void ShowMemberFigure(gx::GxNode* role, const STeamPlayerInfo* member) {
  if (role == nullptr) return;
  // Removed before the null check, so a place whose member has left loses its figure as well.
  if (gx::GxNode* old = role->getChildByTag(kRoomFigureTag)) role->removeChild(old, true);
  if (member == nullptr) return;
  CSmPlayer* figure = CSmPlayer::create();
  if (figure == nullptr) return;
  figure->BuildPlayer(member->m_Kind2, member->m_Kind3, member->m_Name, -1, false);
  role->addChild(figure, 1, kRoomFigureTag);
  figure->SetName("");
  figure->setPosition(gx::GxPoint(role->getContentSize().width / 2, 0));
  // A different method from SetName above, told apart by case alone; this one receives the
  // member's name.
  figure->setName(member->m_Name);
}

}  // namespace

void CSmUIEyptCreate::RefreshRoomInfo() {
  ShowMissionReward();
  RefreshMembers();
  SetLabelText(GetLabel("lab_mingzi"), "%s", m_MissionInfo.m_Name.c_str());
}

void CSmUIEyptCreate::ShowMissionReward() {
  SetLabelText(GetLabel("lab_jingyan"), "%s", UTF8ToGB18030("经验").c_str());
  SetLabelText(GetLabel("lab_yinliang"), "%s", UTF8ToGB18030("银两").c_str());
  SetLabelText(GetLabel("lab_txt1"), "%d", m_MissionInfo.m_Value1);
  SetLabelText(GetLabel("lab_txt2"), "%d", m_MissionInfo.m_Value2);
  // Buttons past the dungeon's drops are cleared: they would show the drops
  // of the dungeon before.
  for (int k = 0; k < kRewardButtons; ++k) SetRewardIcon(k, GetDropItem(k));
}

void CSmUIEyptCreate::SetRewardIcon(int k, const SGLItemInfo* item) {
  const SRewardButton& reward = m_Rewards[static_cast<size_t>(k)];
  gx::GxMenuItem* button = reward.m_pButton;
  if (button == nullptr) return;
  if (item == nullptr) {
    SetItemIconInfo(button, nullptr, 0);
    return;
  }
  // Works on a copy: the item is const and belongs to the mission's drop list, which must keep its
  // own flag.
  SGLItemInfo shown = *item;
  // A dungeon's drop is never compared with the worn equipment.
  shown.m_BetterThanEquipped = false;
  SetItemIconInfo(button, &shown, shown.m_StackCount);
  button->setScale(kRewardScale);
  const gx::GxSize size = button->getContentSize();
  // The shift is a quarter of the unscaled size: a button of 80 by 80 shrinks to 40 and moves by
  // 20, half of what it lost. Starting from the stored m_At rather than the current position keeps
  // repeated redraws from drifting.
  button->setPosition(reward.m_At + gx::GxPoint(size.width / 4, size.height / 4));
  SetNodeShown(button->getChildByTag(kRewardChildTag), false);
}

const STeamPlayerInfo* CSmUIEyptCreate::GetSlotMember(int place) {
  if (place < 0 || place >= kTeamSlotCount) return nullptr;
  CClientTeam* team = GetTeamClientSystem();
  std::array<uint32_t, kTeamSlotCount> ids{};
  team->GetSlotPlayers(ids);
  // The slot's player id is resolved in two steps: the team's own record comes first, and
  // GetPlayerBaseInfo fills m_LocalMember only if the team has none. That record is shared, so a
  // result must be used before the next call, which may overwrite it.
  const uint32_t id = ids[static_cast<size_t>(place)];
  if (id == kTeamNoID) return nullptr;
  STeamPlayerInfo* member = nullptr;
  if (team->FindMember(id, member)) return member;
  return GetPlayerBaseInfo(id, m_LocalMember) ? &m_LocalMember : nullptr;
}

void CSmUIEyptCreate::RefreshMembers() {
  CClientTeam* team = GetTeamClientSystem();
  for (int i = 0; i < kPlaces; ++i) {
    // Each member is drawn before the next slot is asked for, as the shared local record requires.
    // The ready mark comes from the team's slot, while the buttons follow m_IsReady.
    ShowPlace(m_Places[static_cast<size_t>(i)], GetSlotMember(i), team->IsSlotReady(static_cast<uint8_t>(i)));
  }
  RefreshButtons();
}

void CSmUIEyptCreate::ShowPlace(SPlace& place, const STeamPlayerInfo* member, bool ready) {
  ShowMemberFigure(place.m_pRole, member);
  const bool occupied = member != nullptr;
  // The kick button follows occupancy alone and appears for members who are not captain too; the
  // refusal happens in the team system.
  SetNodeShown(place.m_pKick, occupied);
  SetNodeShown(place.m_pLock, false);
  // The casts give the braced list a single element type; without them the differing pointer types
  // would not compile.
  for (gx::GxNode* part : {static_cast<gx::GxNode*>(place.m_pName), static_cast<gx::GxNode*>(place.m_pLevel),
                           static_cast<gx::GxNode*>(place.m_pText), static_cast<gx::GxNode*>(place.m_pPower),
                           place.m_pPowerPicture}) {
    SetNodeShown(part, occupied);
  }
  // An empty place keeps its old texts, which are merely hidden, and the null member is not read.
  if (occupied) {
    SetLabelText(place.m_pName, "%s%s", UTF8ToGB18030("名字：").c_str(), member->m_Name.c_str());
    SetLabelText(place.m_pLevel, "%s%d", UTF8ToGB18030("等级：").c_str(), member->m_Level);
    SetLabelText(place.m_pText, "%s%d", UTF8ToGB18030("参加：").c_str(), member->m_JoinCount);
    SetLabelBMFontText(place.m_pPower, "%d", member->m_ShowValue);
  }
  SetNodeShown(place.m_pReady, ready);
}

void CSmUIEyptCreate::RefreshButtons() {
  // Exactly one of the three buttons is shown: start for the captain, otherwise ready or withdraw
  // depending on m_IsReady.
  const bool captain = GetTeamClientSystem()->IsCaptain() != 0;
  SetNodeShown(GetMenuItem("bt_kaishi"), captain);
  SetNodeShown(GetMenuItem("bt_zhunbei"), !captain && !m_IsReady);
  SetNodeShown(GetMenuItem("bt_quxiao"), !captain && m_IsReady);
}
