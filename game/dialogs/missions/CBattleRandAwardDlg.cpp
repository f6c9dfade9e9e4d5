// The card-flip award's cards and rows: building, the server's replies, the
// refresh, the card tips and the close that ends the award step.
#include "game/dialogs/missions/CBattleRandAwardDlg.h"

#include <algorithm>
#include <string>

#include "game/battle/playback/CSmBattleShowTip.h"
#include "game/dialogs/battle/BattleControlDlg_2.h"
#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/dialogs/missions/HintGlow.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/ItemTips.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/CSmScene.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/ItemIcon.h"
#include "game/ui/NodeEffect.h"
#include "gx/menus/GxMenuItem.h"

namespace {

constexpr gx::_gxColor3B kCaptionYellow{255, 255, 0};
constexpr gx::_gxColor3B kWarnRed{255, 0, 0};
constexpr gx::_gxColor3B kPriceWhite{255, 255, 255};
// The start button's glow and the hint over it.
constexpr int kStartEffect = 23;
constexpr int kStartEffectTag = 100023;
// The scene rule of a team expedition; the opening mission and the leave
// reason that returns from it to the map.
constexpr uint8_t kExpeditionRule = 5;
constexpr int kOpeningMission = 100;
constexpr int kOpeningLeaveReason = 11;
constexpr float kAwardTintFade = 0.5f;
// The icon numbers of the experience and silver cards.
constexpr uint32_t kExpIcon = 3;
constexpr uint32_t kSilverIcon = 1;
constexpr int kItemCards = 4;
constexpr float kCardTipTop = 400;

}  // namespace

CBattleRandAwardDlg::CBattleRandAwardDlg() { SetTouchEnable(true); }

bool CBattleRandAwardDlg::BuildDlg() {
  // Built only once. A failed layout leaves the flag unset, so a later call tries again.
  if (m_bBuilt) return true;
  if (!BuildByXml("ui_ZhanDouFanPai.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  RegisterCallFunc("bt_close", static_cast<gx::SEL_CALLFUNC>(&CBattleRandAwardDlg::OnCloseClicked));
  RegisterCallFunc("bt_kaishi", static_cast<gx::SEL_CALLFUNC>(&CBattleRandAwardDlg::OnStartClicked));
  // The card names start at grid_1 while the range starts at 0, hence the one extra.
  RegisterCallFuncRange("grid_", static_cast<gx::SEL_OBJECTFUNC>(&CBattleRandAwardDlg::OnCardClicked), 0, kCards + 1);
  m_pPanel = GetWindow("landi_kuang");
  // Names count from 1 and the arrays from 0, so grid_1 is card 0. A control not found stays null,
  // and the code that uses these arrays tests for that.
  for (int n = 1; n <= kCards; ++n) {
    m_pFrames[n - 1] = FindWnd("lin_huangkuang" + std::to_string(n));
    if (m_pFrames[n - 1] != nullptr) m_pFrames[n - 1]->setVisible(false);
    m_pCards[n - 1] = GetMenuItem("grid_" + std::to_string(n));
  }
  // Row r owns the labels 2r and 2r + 1: row 1 takes lab_txt2 and lab_txt3, and the five rows use
  // lab_txt0 to lab_txt9.
  for (int r = 0; r < kRows; ++r) {
    m_pResults[r][0] = PanelLabel(("lab_txt" + std::to_string(2 * r)).c_str());
    m_pResults[r][1] = PanelLabel(("lab_txt" + std::to_string(2 * r + 1)).c_str());
  }
  // Until the first reply, four blank items and the last card stand in, so that a refresh or the
  // end of a roll has valid data to read.
  m_LastMsg.m_Draw.m_Items.assign(kItemCards, SGLItemInfo());
  m_LastMsg.m_CardIndex = kCards - 1;
  m_bBuilt = true;
  return true;
}

// The award's labels belong to the inner panel, not to the dialog itself. Without the panel the
// result is null, which callers must test.
CSmLabel* CBattleRandAwardDlg::PanelLabel(const char* name) {
  return m_pPanel != nullptr ? m_pPanel->GetLabel(name) : nullptr;
}

// Showing resets the draw state through RefreshDlg, even when the dialog is already visible;
// hiding leaves that state alone.
void CBattleRandAwardDlg::setVisible(bool visible) {
  if (visible) RefreshDlg();
  CSmUIXMLBase::setVisible(visible);
}

void CBattleRandAwardDlg::RefreshDlg() {
  auto set = [this](const char* name, const char* text, const gx::_gxColor3B& colour) {
    if (CSmLabel* label = PanelLabel(name)) {
      label->setColor(colour);
      label->setString(text);
    }
  };
  set("lab_mianfei", "免费次数：", kCaptionYellow);
  set("lab_hongzuan", "元宝抽奖：", kCaptionYellow);
  set("lab_miaoshu", "免费次数用完后，可消耗元宝继续抽奖。", kWarnRed);
  if (CSmLabel* count = PanelLabel("lab_cishu")) count->setString("1");
  if (CSmLabel* price = PanelLabel("lab_shuliang")) {
    price->setColor(CanPay() ? kPriceWhite : kWarnRed);
    price->SetStringFormat("%d", gFormulaPara_Orlyx.m_Ints[1]);
  }
  // Wipes the results of the previous award, since rows are otherwise written only when a result
  // reply comes.
  for (auto& row : m_pResults) {
    for (CSmLabel* label : row) {
      if (label != nullptr) label->setString("");
    }
  }
  // Clearing comes before filling: if the server sent fewer than four items, the remaining item
  // cards stay empty instead of showing old icons.
  ClearCards();
  const std::vector<SGLItemInfo>& items = m_LastMsg.m_Draw.m_Items;
  for (int k = 0; k < kItemCards && k < static_cast<int>(items.size()); ++k) {
    if (m_pCards[k] != nullptr) SetItemIconInfo(m_pCards[k], &items[static_cast<size_t>(k)], 0);
  }
  // Experience and silver are not in the item list, so two member records that carry only an icon
  // number fill cards 4 and 5.
  m_ExpCard.m_Icon = kExpIcon;
  m_SilverCard.m_Icon = kSilverIcon;
  if (m_pCards[4] != nullptr) SetItemIconInfo(m_pCards[4], &m_ExpCard, 0);
  if (m_pCards[5] != nullptr) SetItemIconInfo(m_pCards[5], &m_SilverCard, 0);
  // Each showing starts the client's view of the step afresh.
  m_TakenCards.clear();
  m_bFreeDraw = true;
}

void CBattleRandAwardDlg::ClearCards() {
  for (gx::GxMenuItem* card : m_pCards) {
    if (card != nullptr) SetItemIconInfo(card, nullptr, 0);
  }
}

// Compares the player's points with the same formula value that the price label shows. Without a
// player the balance counts as 0. An exact match is enough to pay.
bool CBattleRandAwardDlg::CanPay() const {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  const long long ingots = player != nullptr ? player->GetPoint() : 0;
  return ingots >= static_cast<long long>(gFormulaPara_Orlyx.m_Ints[1]);
}

// The arguments are named one step off the record: type goes into m_Kind and kind into m_Step.
// RequestAward sends 0 and 6 with a mission id; the roll sends type 1 to draw and 2 to take, with
// kind 6 for free or 7 for paid and -1 as the mission.
void CBattleRandAwardDlg::SendRequest(uint8_t type, uint8_t kind, int32_t missionId) {
  SBattleRandAward_C_GS request;
  request.m_Kind = type;
  request.m_Step = kind;
  request.m_StageID = missionId;
  SendMsgClientToGameServer(NMSG_C_GS_BattleRandAward, request, false);
}

void CBattleRandAwardDlg::RequestAward() {
  if (GetScene() == nullptr) return;
  // A paid draw disables the start button, so it has to be enabled again for the next award.
  if (gx::GxMenuItem* start = GetMenuItem("bt_kaishi")) start->setEnabled(true);
  m_bFreeDraw = true;
  // An expedition takes its stage id from the last battle result; other scenes ask the hooks for
  // the current mission.
  const bool team = g_GameData.m_sCurSceneRule.m_RuleKind == kExpeditionRule;
  const int32_t missionId =
      team ? static_cast<int32_t>(g_GameData.m_LastBattleResult.m_StageID) : GetSceneHooks().GetMissionID();
  SendRequest(0, 6, missionId);
}

// Replies build up in m_LastMsg. Kind 3 brings the award set and opens the dialog, kind 4 names
// the drawn card, and kind 5 writes the result row. Only the matching part is copied, so the set
// from kind 3 is still there when kind 5 reads it, and the row shows the card from the latest kind
// 4.
void CBattleRandAwardDlg::OnRandAward(const SBattleRandAward_GS_C& award) {
  m_LastMsg.m_Kind = award.m_Kind;
  m_LastMsg.m_Step = award.m_Step;
  switch (award.m_Kind) {
    case 3:
      m_LastMsg.m_Draw = award.m_Draw;
      ShowAward();
      break;
    case 4:
      m_LastMsg.m_CardIndex = award.m_CardIndex;
      m_TakenCards.push_back(award.m_CardIndex);
      break;
    case 5:
      // Step 6 is the free draw and fills row 0; step 7 is the paid one and fills row 1.
      if (award.m_Step == 6) ShowFreeResult();
      if (award.m_Step == 7) ShowPaidResult();
      break;
    default:
      break;
  }
}

// The award set must be stored in m_LastMsg before this call, because setVisible refreshes the
// cards from it.
void CBattleRandAwardDlg::ShowAward() {
  setVisible(true);
  if (gx::GxMenuItem* start = GetMenuItem("bt_kaishi")) {
    // The two effects carry different tags, so OnStartClicked can address the hint without naming
    // the glow.
    SetNodeEffect(start, kStartEffect, 20, 0, kStartEffectTag, 0);
    ResetNodeEffect(start, kHintEffect, kNodeEffectZ, kHintTag);
  }
}

void CBattleRandAwardDlg::ShowResultRow(int row) {
  CSmLabel* left = m_pResults[row][0];
  CSmLabel* right = m_pResults[row][1];
  if (left != nullptr) left->setString("获得");
  if (right == nullptr) return;
  // Cards 0 to 3 give an item name, 4 the experience and 5 the silver, so card 4 with 500
  // experience reads "500经验". An index of 6 or more, or one beyond the items received, leaves the
  // right label as it was.
  const uint32_t won = m_LastMsg.m_CardIndex;
  const SBattleRandItem& set = m_LastMsg.m_Draw;
  // Server names reach the label only as an argument.
  if (won < static_cast<uint32_t>(kItemCards)) {
    if (won < set.m_Items.size()) right->SetStringFormat("%s", set.m_Items[won].m_strName.c_str());
  } else if (won == 4) {
    right->setString((std::to_string(set.m_Exp) + "经验").c_str());
  } else if (won == 5) {
    right->setString((std::to_string(set.m_Silver) + "银两").c_str());
  }
}

bool CBattleRandAwardDlg::IsCardTaken(uint32_t index) const {
  return std::find(m_TakenCards.begin(), m_TakenCards.end(), index) != m_TakenCards.end();
}

void CBattleRandAwardDlg::OnCardClicked(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  if (button == nullptr) return;
  // Card names count from 1, so grid_3 is index 2. A name index of 0 gives -1 and is dropped, and
  // a card already drawn opens no tip.
  const int index = GetNameIndex(button) - 1;
  if (index < 0 || IsCardTaken(static_cast<uint32_t>(index))) return;
  ShowCardTip(index);
}

void CBattleRandAwardDlg::ShowCardTip(int index) {
  const std::vector<SGLItemInfo>& items = m_LastMsg.m_Draw.m_Items;
  // Only item cards have a tip; experience and silver, at 4 and 5, end here, as does an index
  // beyond the items received.
  if (index >= kItemCards || index >= static_cast<int>(items.size()) || m_pTips == nullptr) return;
  CSmUIItemTip& tip = m_pTips->TipFor(kItemKind_Goods);
  tip.ShowItemTip(items[static_cast<size_t>(index)], ITEM_TIP_VIEW);
  // Placed after the tip is filled, because its height enters the sum: a tip 150 high gets y 250,
  // one 300 high gets y 100.
  tip.setPosition(gx::GxPoint(g_TipPosAward.x, kCardTipTop - tip.getContentSize().height));
}

// The dialog is hidden first, so it closes even without a scene. The expedition rule is tested
// before the mission id, so an expedition leaves whatever its id is.
void CBattleRandAwardDlg::OnCloseClicked() {
  setVisible(false);
  CSmScene* scene = GetScene();
  if (scene == nullptr) return;
  scene->GetBattleShowTip()->HideSceneColor(kAwardTintFade);
  if (g_GameData.m_sCurSceneRule.m_RuleKind == kExpeditionRule) {
    GetSceneHooks().RequestLeaveMission();
    return;
  }
  const int missionId = GetSceneHooks().GetMissionID();
  if (missionId == kOpeningMission) {
    GetSceneHooks().LeaveMissionScene(kOpeningLeaveReason);
    return;
  }
  // The opening mission, 100, has returned above. Lower ids need nothing more than the hiding;
  // higher ones get the end dialog and both battle control dialogs.
  if (missionId < kOpeningMission) return;
  if (CSmUIBase* ui = GetUI()) {
    ui->m_FuBenJieShuDlg.ShowDlg();
    ui->m_BattleControlDlg.setVisible(true);
    ui->m_BattleControlDlg_2.setVisible(true);
  }
}
