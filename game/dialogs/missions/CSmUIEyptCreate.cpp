// The team room: its build, visibility and buttons.
#include "game/dialogs/missions/CSmUIEyptCreate.h"

#include <string>

#include "game/data/CommonFunctions.h"
#include "game/data/TextFormat.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/missions/CSmUITeamInvite.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/dialogs/social/CClientChat.h"
#include "game/dialogs/social/CClientTeam.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/TeamMessageRecords.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/ui/CSmLabel.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"

namespace {

constexpr float kPlaceEffectScale = 1.5f;
const gx::GxPoint kRewardTipAt(90, 558);
constexpr float kEquipPanelTipX = 480;

}  // namespace

bool CSmUIEyptCreate::BuildDlg() {
  if (!BuildByXml("ui_DuoRenFuBen2.layout")) return false;
  for (int n = 1; n <= kRewardButtons; ++n) {
    // Control names count from 1 and the array from 0: bt_gold_1 belongs to m_Rewards[0].
    SRewardButton& reward = m_Rewards[static_cast<size_t>(n - 1)];
    reward.m_pButton = GetMenuItem(FormatToString("bt_gold_%d", n));
    // The layout position is remembered because SetRewardIcon moves the button relative to it on
    // each redraw.
    if (reward.m_pButton != nullptr) reward.m_At = reward.m_pButton->getPosition();
  }
  for (int n = 1; n <= kPlaces; ++n) BuildPlace(n);
  // The last argument is one past the last button: 5 for bt_gold_1 to bt_gold_4, and likewise 4
  // for the kick buttons 2 and 3.
  RegisterCallFuncRange("bt_gold_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIEyptCreate::OnRewardClicked), 1,
                        kRewardButtons + 1);
  RegisterCallFunc("bt_close", gx::gxSelector(&CSmUIEyptCreate::OnCloseClicked));
  RegisterCallFunc("bt_kaishi", gx::gxSelector(&CSmUIEyptCreate::OnStartClicked));
  // Start and ready share one handler, which tells them apart by whether the own role is captain.
  RegisterCallFunc("bt_zhunbei", gx::gxSelector(&CSmUIEyptCreate::OnStartClicked));
  RegisterCallFunc("bt_quxiao", gx::gxSelector(&CSmUIEyptCreate::OnCancelReadyClicked));
  RegisterCallFuncRange("bt_kick_", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIEyptCreate::OnKickClicked), 2, kPlaces + 1);
  RegisterCallFunc("bt_yaoqing", gx::gxSelector(&CSmUIEyptCreate::OnInviteClicked));
  RegisterCallFunc("bt_send", gx::gxSelector(&CSmUIEyptCreate::OnSendClicked));
  RegisterCallFunc("bt_biaoqing", gx::gxSelector(&CSmUIEyptCreate::OnEmoticonClicked));
  RegisterCallFuncWithSender("bt_VoiceChat", static_cast<gx::SEL_OBJECTFUNC>(&CSmUIEyptCreate::OnVoiceChatClicked));
  // The chat's input takes its touches through the room.
  SetTouchEnable(true);
  m_Chat.Build(*this);
  return true;
}

// Looks up the controls of place n, counted from 1, and puts a looping-independent effect at its
// role image. Place 1 gets no kick button, so its m_pKick stays null. The control pointers are
// stored before the early returns, so a place without a role image loses just its effect.
void CSmUIEyptCreate::BuildPlace(int n) {
  SPlace& place = m_Places[static_cast<size_t>(n - 1)];
  if (n >= 2) place.m_pKick = GetMenuItem(FormatToString("bt_kick_%d", n));
  place.m_pRole = GetImage(FormatToString("3d_role%d", n));
  place.m_pLock = GetMenuItem(FormatToString("pic_suo%d", n));
  place.m_pName = GetLabel(FormatToString("lab_mingzi_%d", n));
  place.m_pLevel = GetLabel(FormatToString("lab_dengji_%d", n));
  place.m_pText = GetLabel(FormatToString("lab_wenben%d", n));
  place.m_pPower = GetLabelBMFont(FormatToString("lab_zhanli_txt%d", n));
  place.m_pPowerPicture = GetImage(FormatToString("pic_zhandouli_%d", n));
  place.m_pReady = GetImage(FormatToString("pic_yi_%d", n));
  gx::GxNode* root = GetRootWnd();
  if (place.m_pRole == nullptr || root == nullptr) return;
  CAtEffectPlayer* effect = CAtEffectPlayer::create();
  if (effect == nullptr) return;
  effect->Build(kPlaceEffect);
  root->addChild(effect);
  const gx::GxPoint at = place.m_pRole->getPosition();
  const float width = place.m_pRole->getContentSize().width;
  // Centres the effect on the role image: x 100, image width 200 and effect width 80 give 100 + 60
  // = 160. The scale set further down is not part of this sum, and the cast below drops any
  // fraction.
  const float x = at.x + (width - effect->getContentSize().width) / 2;
  effect->setPosition(gx::GxPoint(static_cast<float>(static_cast<int>(x)), at.y));
  effect->Play(place.m_pRole->getZOrder() - 1, false, 1);
  effect->setVisible(true);
  effect->setScale(kPlaceEffectScale);
}

void CSmUIEyptCreate::setVisible(bool visible) {
  if (visible != isVisible()) {
    if (CSmUIBase* ui = GetUI()) {
      ui->m_UIDeadWar_BgDlg.ShowDlg(visible, false);
      ui->m_UIMainUp.SetBarHidden(visible, true);
    }
  }
  // Redrawn before it appears, and also when the room is already visible, whereas the background
  // and top bar above react only to a change.
  if (visible) RefreshRoomInfo();
  CSmUIXMLBase::setVisible(visible);
}

void CSmUIEyptCreate::OnReadyResult(const STeamRoomReadyReturn& reply) {
  // Stored first, because RefreshMembers picks the ready or withdraw button from it and the
  // message below depends on it too.
  m_IsReady = reply.m_Result != 0;
  RefreshMembers();
  GetClientChatSystem()->AddSystemMsg("%s", UTF8ToGB18030(m_IsReady ? "就绪成功！" : "取消就绪！").c_str());
}

void CSmUIEyptCreate::SendEnterRoom(uint8_t kind) {
  STeamEnterRoom request;
  request.m_Kind = kind;
  SendMsgClientToGameServer(NMSG_C_GS_TeamEnterRoom, request, false);
}

void CSmUIEyptCreate::OnStartClicked() {
  CClientTeam* team = GetTeamClientSystem();
  if (team->IsCaptain()) {
    if (!team->IsAllReady()) {
      ShowMsgBox(UTF8ToGB18030("队员尚未准备就绪!"));
      return;
    }
    SendEnterRoom(kStart);
    // Starting just hides the room; unlike OnCloseClicked it neither dismisses nor leaves the
    // team.
    setVisible(false);
    return;
  }
  // The room waits for the server's answer before it counts as ready.
  if (!m_IsReady) SendEnterRoom(kReady);
}

void CSmUIEyptCreate::OnCancelReadyClicked() {
  // m_IsReady is not changed here; it follows in OnReadyResult once the server has answered.
  if (m_IsReady) SendEnterRoom(kWithdraw);
}

void CSmUIEyptCreate::OnCloseClicked() {
  CClientTeam* team = GetTeamClientSystem();
  // Closing the room also ends membership: a captain dismisses the whole team, anyone else leaves
  // it. The ready flag is cleared below so that it does not carry over into the next room.
  if (team->IsCaptain()) {
    team->DismissTeam();
  } else {
    team->LeaveTeam();
  }
  setVisible(false);
  m_IsReady = false;
}

void CSmUIEyptCreate::OnKickClicked(gx::GxObject* sender) {
  const int n = GetNameIndex(dynamic_cast<gx::GxNode*>(sender));
  if (n < 1 || n > kPlaces) return;
  // The team system refuses anyone but the captain, and the captain himself.
  if (const STeamPlayerInfo* member = GetSlotMember(n - 1)) GetTeamClientSystem()->KickMember(member->m_PlayerID);
}

void CSmUIEyptCreate::OnInviteClicked() {
  if (m_pInvite == nullptr) return;
  // The nearby players are collected on each opening, before the dialog is shown.
  m_pInvite->CollectNearbyPlayers();
  m_pInvite->setVisible(true);
}

const SGLItemInfo* CSmUIEyptCreate::GetDropItem(int k) const {
  // Null means the dungeon has no such drop. The pointer returned otherwise leads into
  // m_MissionInfo, which SetMissionInfo overwrites, so it should not be kept.
  if (k < 0 || static_cast<size_t>(k) >= m_MissionInfo.m_Drops.size()) return nullptr;
  return &m_MissionInfo.m_Drops[static_cast<size_t>(k)];
}

void CSmUIEyptCreate::OnRewardClicked(gx::GxObject* sender) {
  const int n = GetNameIndex(dynamic_cast<gx::GxNode*>(sender));
  if (n < 1 || n > kRewardButtons || m_pTips == nullptr) return;
  // The open tip is hidden before the drop is looked up, so clicking a button without a drop still
  // closes the last tip.
  m_pTips->HideItemTips();
  if (const SGLItemInfo* item = GetDropItem(n - 1)) ShowRewardTip(*item);
}

void CSmUIEyptCreate::ShowRewardTip(const SGLItemInfo& item) {
  CSmUIItemTip& tip = m_pTips->TipFor(item.m_Kind);
  // Shown before it is placed, because the position below uses the tip's height: a tip 300 high
  // goes to y 558 - 300 = 258. For equipment panels only x is set, and y stays as it was.
  tip.ShowItemTip(item, ITEM_TIP_VIEW);
  if (IsEquipPanel(item.m_Panel)) {
    tip.setPositionX(kEquipPanelTipX);
  } else {
    tip.setPosition(gx::GxPoint(kRewardTipAt.x, kRewardTipAt.y - tip.getContentSize().height));
  }
}
