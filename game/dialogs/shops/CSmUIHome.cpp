/*
 * Turns clicks in the pet yard into server requests and the server's answers into the state its
 * rows are drawn from. An answer first overwrites the per-row arrays of pets, growth, countdown
 * and readiness, then has the list refilled, and the row code reads those arrays. Row index,
 * button tag and slot number in a request are one and the same number. BuildDlg comes before any
 * showing: it finds the widgets and starts the two timers, which work on the same arrays between
 * answers.
 */
#include "game/dialogs/shops/CSmUIHome.h"

#include "game/data/CTextTable.h"
#include "game/data/Random.h"
#include "game/data/TextConvert.h"
#include "game/dialogs/root/RootMessageBox.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/shops/KeptEffect.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/PlayerCurrencyText.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/ScreenFitting.h"
#include "game/ui/SoundPlaying.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr int kCloseSound = 11;  // entry of the formula's sound ids
constexpr int kBubbleZOrder = 100;
// The bubble's text: its system-font child of this tag.
constexpr int kSpeechLabelTag = 100;
constexpr float kGrowthTick = 0.01f;
constexpr float kCountdownTick = 1.0f;

// Kinds count from 1, so kind 2 reads kNames[1]. A kind outside 1 to 5 gives an empty name, and
// the harvest message then shows the amount alone.
const char* HarvestKindName(int kind) {
  static const char* const kNames[] = {"银两", "元宝", "荣誉", "宝石", "升星石"};
  return kind >= 1 && kind <= 5 ? kNames[kind - 1] : "";
}

void ShowHomeWaiting() {
  if (CGameLayerOps* game = GetGameLayerOps()) game->ShowWaiting(true);
}

}  // namespace

CSmUIHome::CSmUIHome() { SetTouchEnable(true); }

// Gives back the references the row code took: ReplacePetFigure retains each figure and KeepRow
// each row window. Entries never filled are null and are passed over.
CSmUIHome::~CSmUIHome() {
  for (int i = 0; i < kRows; ++i) {
    DropKeptEffect(m_pSlotEffects[i]);
    DropKeptEffect(m_pPlantEffects[i]);
    if (m_pPetFigures[i] != nullptr) m_pPetFigures[i]->release();
    if (m_Rows[i].m_pRow != nullptr) m_Rows[i].m_pRow->release();
  }
}

bool CSmUIHome::BuildDlg() {
  if (!BuildByXml("ui_JiaYuan.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  FitImageToScreenWidth(GetImage("pic_JiaYuan_bg"));
  RegisterCallFunc("bt_close", static_cast<gx::SEL_CALLFUNC>(&CSmUIHome::OnCloseClicked));
  RegisterCallFunc("bt_See", static_cast<gx::SEL_CALLFUNC>(&CSmUIHome::OnSeeClicked));
  RegisterCallFunc("bt_Botton_left", static_cast<gx::SEL_CALLFUNC>(&CSmUIHome::OnNothingClicked));
  RegisterCallFunc("bt_Botton_right", static_cast<gx::SEL_CALLFUNC>(&CSmUIHome::OnNothingClicked));
  // Wraps the registration of handlers that need the clicked button. They read the slot from its
  // tag, which the row code sets when it fills a row.
  const auto with = [this](const char* name, void (CSmUIHome::*handler)(gx::GxObject*)) {
    RegisterCallFuncWithSender(name, static_cast<gx::SEL_OBJECTFUNC>(handler));
  };
  with("bt_Wang", &CSmUIHome::OnNothingClicked);
  with("bt_Plant", &CSmUIHome::OnPlantClicked);
  with("bt_WeiShi", &CSmUIHome::OnFeedClicked);
  with("bt_harvest", &CSmUIHome::OnHarvestClicked);
  with("bt_ChengNian", &CSmUIHome::OnReleaseClicked);
  with("bt_PetSpeek", &CSmUIHome::OnPetSpeakClicked);
  m_pScrollList = GetScrollWindow("scroll_list");
  if (m_pScrollList != nullptr && m_pScrollList->GetTableView() != nullptr) {
    m_pScrollList->GetTableView()->setBounceable(true);
  }
  m_pCultivationLabel = GetLabel("lab_XiuZhenValue");
  m_pIngotLabel = GetLabel("lab_MoneyValue");
  m_pSilverLabel = GetLabel("lab_PointValue");
  // Emptied so that no text from the layout shows before RefreshCurrency writes the values.
  for (CSmLabel* label : {m_pCultivationLabel, m_pIngotLabel, m_pSilverLabel}) SetLabelText(label, "%s", "");
  if (m_pScrollList != nullptr && m_pScrollList->GetTableView() != nullptr) {
    m_pScrollList->GetTableView()->setBounceable(true);
  }
  // The rows are filled from m_Pets as it stands, so a pet record that arrived before the layout
  // was built is shown too.
  RefreshRows();
  m_pReleaseCountLabel = GetLabel("lab_releaseCount");
  SetLabelText(m_pReleaseCountLabel, "%s", "");
  m_pSpeechBubble = GetImage("pic_TiShi");
  // The bubble starts hidden and is placed by OnPetSpeakClicked. Its z-order of 100 keeps it above
  // siblings of a lower order.
  if (m_pSpeechBubble != nullptr) {
    m_pSpeechBubble->_setZOrder(kBubbleZOrder);
    m_pSpeechBubble->setVisible(false);
    m_pSpeechLabel = dynamic_cast<CSmLabel*>(m_pSpeechBubble->getChildByTag(kSpeechLabelTag));
    SetTTFLabelText(m_pSpeechLabel, "%s", PickSpeechText().c_str());
  }
  // The timers start once here and are not tied to visibility, so growth and countdowns go on
  // while the home is hidden.
  schedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIHome::UpdateGrowthBars), kGrowthTick);
  schedule(static_cast<gx::SEL_SCHEDULE>(&CSmUIHome::UpdateCountdowns), kCountdownTick);
  return true;
}

void CSmUIHome::setVisible(bool show) {
  // The shared background and the upper bar are switched only on a real change. A repeated call
  // with the same value leaves them alone, so hiding a home already hidden cannot bring back a bar
  // that another dialog has put away.
  if (show != isVisible()) {
    if (CSmUIBase* ui = GetUI()) {
      ui->m_UICommonFullBgDlg.ShowBg(show, true);
      ui->m_UIMainUp.SetBarHidden(show, true);
    }
  }
  // Currency is read at each showing, since it may have changed while the home was hidden.
  if (show) RefreshCurrency();
  CSmUIXMLBase::setVisible(show);
}

void CSmUIHome::RefreshCurrency() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  // Without a player record the labels keep their last text.
  if (player == nullptr) return;
  SetLabelText(m_pSilverLabel, "%s", GetPlayerCurrencyText(1));
  SetLabelText(m_pIngotLabel, "%d", static_cast<int>(player->GetPoint()));
  SetLabelText(m_pCultivationLabel, "%d", player->m_CharInfo.m_XiuZhen);
}

void CSmUIHome::RefreshRows() {
  // The row count is fixed: locked and empty slots have a row as well.
  if (m_pScrollList != nullptr) m_pScrollList->RefreshTableView(kRows, true, true);
}

// Takes the whole yard from one record, in row order. The growth bar and the countdown get their
// own copies as floats, because the timers change them while m_Pets keeps the server's numbers.
void CSmUIHome::OnPetInfo(const SPlayerWishTreeInfoCmd& record) {
  for (int i = 0; i < kRows; ++i) {
    m_Pets[i] = record.m_Pets[i];
    m_Growth[i].Reset(static_cast<float>(m_Pets[i].m_Growth), static_cast<float>(m_Pets[i].m_GrowthTarget));
    m_fCountdown[i] = static_cast<float>(m_Pets[i].m_Value7);
    // Growth 30 of 100 is not ready, 100 of 100 is. An empty slot with 0 of 0 counts as ready too,
    // which does not show because the row code hides the harvest button where there is no pet.
    m_bHarvestReady[i] = m_Pets[i].m_Growth >= m_Pets[i].m_GrowthTarget;
  }
  ShowReleaseCount(record.m_ReleasesLeft);
  RefreshRows();
}

void CSmUIHome::OnPlantResult(const SPlayerWishTreeInfoCmd& record) {
  // A slot no row holds keeps the effect pending, for a row of that index.
  m_bPlantedEffectPending = true;
  // The slot is noted before the refresh: the row code compares it with its index and starts the
  // planting effect when that row is next filled.
  m_nPlantedSlot = record.m_Slot;
  for (int i = 0; i < kRows; ++i) {
    if (m_Pets[i].m_Slot != record.m_Slot) continue;
    const SHomePetInfo& pet = record.m_Pets[0];
    m_Pets[i].m_bFlag = true;
    m_Pets[i].m_PetKind = pet.m_PetKind;
    // Makes UpdateGrowthBars tick this row from now on; it skips rows without the flag.
    m_Growth[i].m_bAnimating = true;
    // The rows show the pet first; its growth and countdown follow.
    RefreshRows();
    // The new pet's growth is kept with it: the empty slot's 0 of 0 would
    // make the settled bar offer a harvest of the pet just planted.
    m_Pets[i].m_Growth = pet.m_Growth;
    m_Pets[i].m_GrowthTarget = pet.m_GrowthTarget;
    m_Pets[i].m_Value7 = pet.m_Value7;
    m_Growth[i].Retarget(static_cast<float>(pet.m_Growth), static_cast<float>(pet.m_GrowthTarget));
    m_fCountdown[i] = static_cast<float>(pet.m_Value7);
    // The flag may still be true from the empty slot's 0 of 0, so it is cleared before the second
    // refresh draws the buttons.
    m_bHarvestReady[i] = false;
    break;
  }
  RefreshRows();
}

void CSmUIHome::OnFeedResult(const SPlayerWishTreeInfoCmd& record) {
  const SHomePetInfo& pet = record.m_Pets[0];
  // In feed, harvest and release answers the first pet entry carries the slot. RowOfSlot gives -1
  // outside 0 to 4, and the answer is then dropped before it can index an array.
  const int s = RowOfSlot(pet.m_Slot);
  if (s < 0) return;
  m_Growth[s].Start(static_cast<float>(pet.m_Growth), static_cast<float>(pet.m_GrowthTarget));
  m_fCountdown[s] = static_cast<float>(pet.m_Value7);
  ShowMsgBox(record.m_Text2);
  m_Pets[s].m_Growth = pet.m_Growth;
  // Readiness follows the recorded growth at once, without waiting for the bar that Start has set
  // moving. The refresh after it swaps the feed button for the harvest button.
  m_bHarvestReady[s] = m_Pets[s].m_Growth >= m_Pets[s].m_GrowthTarget;
  RefreshRows();
}

void CSmUIHome::OnHarvestResult(const SPlayerWishTreeInfoCmd& record) {
  const int s = RowOfSlot(record.m_Pets[0].m_Slot);
  if (s < 0) return;
  // The whole entry is replaced, flag and pet kind included, so the refilled row takes whichever
  // state the server has given the slot.
  m_Pets[s] = record.m_Pets[0];
  m_bHarvestReady[s] = false;
  RefreshRows();
  // The literals are UTF-8 and are converted piece by piece, while the number needs no conversion.
  // Kind 2 with amount 50 reads "恭喜! 收获了元宝 x 50".
  ShowMsgBox(UTF8ToGB18030("恭喜! 收获了") + UTF8ToGB18030(HarvestKindName(record.m_HarvestKind)) +
               UTF8ToGB18030(" x ") + std::to_string(record.m_HarvestAmount));
}

void CSmUIHome::OnReleaseResult(const SPlayerWishTreeInfoCmd& record) {
  const int s = RowOfSlot(record.m_Pets[0].m_Slot);
  if (s < 0) return;
  m_Pets[s] = record.m_Pets[0];
  m_bHarvestReady[s] = false;
  RefreshRows();
  ShowReleaseCount(record.m_ReleasesLeft);
}

void CSmUIHome::ShowReleaseCount(int count) {
  if (m_pReleaseCountLabel == nullptr) return;
  // Red at 0 or below, green from 1 on.
  m_pReleaseCountLabel->setColor(count < 1 ? gx::_gxColor3B{255, 0, 0} : gx::_gxColor3B{0, 255, 0});
  SetLabelText(m_pReleaseCountLabel, "%s%d", UTF8ToGB18030("剩余放生次数:").c_str(), count);
}

void CSmUIHome::SetSpeechTextRange(int first, int last) {
  // A new range leaves the bubble's present text alone and counts from the next pick.
  m_nFirstSpeechText = first;
  m_nLastSpeechText = last;
}

std::string CSmUIHome::PickSpeechText() const {
  std::string text = GetTextByID(static_cast<uint32_t>(RandInt(m_nFirstSpeechText, m_nLastSpeechText)));
  // A text ID without text falls back to the greeting, so the bubble is not left blank.
  return text.empty() ? UTF8ToGB18030("欢迎来到Valdrith!!!") : text;
}

void CSmUIHome::OnCloseClicked() {
  setVisible(false);
  PlayUISound(gFormulaPara_Orlyx.m_SoundIDs2[kCloseSound]);
}

void CSmUIHome::OnSeeClicked() { RequestRewardList(); }

void CSmUIHome::RequestRewardList() {
  // The reward list has its own message and, unlike RequestPet, raises no waiting box.
  SHomePetRewardCmd request;
  request.m_Command = 1;
  SendMsgClientToGameServer(NMSG_C_GS_HomePetReward, request, false);
}

void CSmUIHome::RequestPet(uint8_t type, int slot) {
  SPlayerWishTreeInfoCmd request;
  request.m_Command = type;
  request.m_Slot = slot;
  SendMsgClientToGameServer(NMSG_C_GS_PlayerWishTreeInfo, request, false);
  ShowHomeWaiting();
}

int CSmUIHome::RowOf(gx::GxObject* sender) {
  // A sender that is no node, or a tag outside the rows, gives -1, which the callers test before
  // they index m_bHarvestReady.
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  return button != nullptr ? RowOfSlot(button->getTag()) : -1;
}

void CSmUIHome::OnPlantClicked(gx::GxObject* sender) {
  if (auto* button = dynamic_cast<gx::GxNode*>(sender)) RequestPlant(button->getTag());
}

void CSmUIHome::OnFeedClicked(gx::GxObject* sender) {
  const int row = RowOf(sender);
  // Feeding needs a pet that is not ready and harvesting one that is, so for one row only one of
  // the two requests can go out, whichever button was clicked.
  if (row >= 0 && !m_bHarvestReady[row]) RequestFeed(row);
}

void CSmUIHome::OnHarvestClicked(gx::GxObject* sender) {
  const int row = RowOf(sender);
  if (row >= 0 && m_bHarvestReady[row]) RequestHarvest(row);
}

void CSmUIHome::OnReleaseClicked(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  if (button == nullptr) return;
  // Kept in a member because the message box calls back without a sender. OnReleaseConfirmed reads
  // it when the player agrees.
  m_nReleaseSlot = button->getTag();
  CSmUIBase* ui = GetUI();
  if (ui == nullptr) return;
  // Asked on top of everything else on the screen.
  ui->m_UIMessageBox.ShowMsg(UTF8ToGB18030("确认要放生该宠物么？"), true, this,
                             gx::gxSelector(&CSmUIHome::OnReleaseConfirmed),
                             gx::gxSelector(&CSmUIHome::OnReleaseCancelled), true);
}

void CSmUIHome::OnReleaseConfirmed() { RequestRelease(m_nReleaseSlot); }

// Nothing to undo: no request has gone out, and the next release click overwrites the kept slot.
void CSmUIHome::OnReleaseCancelled() {}
