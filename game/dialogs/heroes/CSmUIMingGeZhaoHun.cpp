// The summon dialog: building, showing, the lit levels with their costs, the
// money and free-count texts, the bag page and the result of a summon.
#include "game/dialogs/heroes/CSmUIMingGeZhaoHun.h"

#include <string>

#include "game/data/CommonFunctions.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/heroes/CSmUIMingGeTip.h"
#include "game/dialogs/heroes/FreeCountColours.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/PlayerCurrencyText.h"
#include "game/scene/animation/CreateEffectOnNode.h"
#include "game/state/GameData.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GUIImage.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodeShown.h"
#include "game/ui/SoulIcon.h"
#include "gx/actions/GxActionColor.h"
#include "gx/actions/GxActionEase.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr int kSummonCoff = 3;
constexpr int kLightCoff = 4;
constexpr int kResultZ = 1000;
constexpr int kSoulEffectZ = 50;
constexpr int kEffectPastQuality = 17;


// The effect of a summoned soul; an id the effect store lacks shows nothing.
int SoulEffectId(const SGLItemInfo& soul) {
  // Quality 3 gives effect 20. A crystal's quality of 100 would give 117, so it has an effect id
  // of its own.
  return soul.m_Quality == CSmUIMingGeTip::kCrystalQuality ? CSmUIMingGeZhaoHun::kCrystalEffect : soul.m_Quality + kEffectPastQuality;
}

}  // namespace

CSmUIMingGeZhaoHun::CSmUIMingGeZhaoHun() { SetTouchEnable(true); }

CSmUIMingGeZhaoHun::~CSmUIMingGeZhaoHun() = default;

int CSmUIMingGeZhaoHun::GetSummonCost(int levelIndex) {
  if (levelIndex < 0 || levelIndex >= kLevels) return 0;
  const float factor = g_GameData.m_sPlayerDynamicActivityCoff.GetCostFactor(kSummonCoff);
  return ROUND(static_cast<float>(g_GameData.m_MingGeData.m_SummonCosts[levelIndex]) * factor);
}

// Worked out like a summon's cost, but with its own activity factor.
int CSmUIMingGeZhaoHun::GetLightCost() {
  const float factor = g_GameData.m_sPlayerDynamicActivityCoff.GetCostFactor(kLightCoff);
  return ROUND(static_cast<float>(g_GameData.m_MingGeData.m_NinthValue) * factor);
}

bool CSmUIMingGeZhaoHun::BuildDlg() {
  if (!BuildByXml("ui_junhungu_dlg.layout")) {
    gx::GxLog("BuildByXml failed! UI MingGe");
    return false;
  }
  RegisterCallFunc("bt_compose", gx::gxSelector(&CSmUIMingGeZhaoHun::OnComposeClicked));
  RegisterCallFunc("bt_zhuangbei", gx::gxSelector(&CSmUIMingGeZhaoHun::OnZhuangBeiClicked));
  RegisterCallFunc("bt_hunpo_page_pre", gx::gxSelector(&CSmUIMingGeZhaoHun::OnBagPagePrev));
  RegisterCallFunc("bt_hunpo_page_next", gx::gxSelector(&CSmUIMingGeZhaoHun::OnBagPageNext));
  RegisterCallFunc("bt_junhunfan", gx::gxSelector(&CSmUIMingGeZhaoHun::OnLightLevel4Clicked));
  RegisterCallFunc("chk_junhun_10", gx::gxSelector(&CSmUIMingGeZhaoHun::OnBatch10Clicked));
  RegisterCallFunc("chk_junhun_100", gx::gxSelector(&CSmUIMingGeZhaoHun::OnBatch100Clicked));
  RegisterCallFunc("bt_junhunfan1", gx::gxSelector(&CSmUIMingGeZhaoHun::OnBatchSummonClicked));
  RegisterCallFunc("bt_compose1", gx::gxSelector(&CSmUIMingGeZhaoHun::OnSortClicked));
  for (int i = 0; i < kLevels; ++i) {
    // All level buttons share one handler, which needs the sender to tell them apart. Their names
    // count from 0, unlike the cost labels in RefreshCostTexts.
    RegisterCallFuncWithSender("bt_junhun_" + std::to_string(i), gx::gxSelector(&CSmUIMingGeZhaoHun::OnSummonClicked));
  }
  m_pBagPrev = GetMenuItem("bt_hunpo_page_pre");
  m_pBagNext = GetMenuItem("bt_hunpo_page_next");
  for (int i = 0; i < kSoulBagCells; ++i) {
    m_pBagCells[i] = GetImage("pic_live_roll_0" + std::to_string(i + 1));
    RegisterDragNode(m_pBagCells[i]);
  }
  for (int i = 0; i < kLevels; ++i) m_pLevelButtons[i] = GetMenuItem("bt_junhun_" + std::to_string(i));
  m_pSummoned = GetImage("pic_live_roll_out");
  m_pIngots = GetLabelBMFont("lbl_yuanbao");
  m_pSilver = GetLabelBMFont("lbl_jinbi");
  m_pLightCost = GetLabelBMFont("lbl_YuanBao_Consume");
  // The global helper is meant, which searches below the given node; without the :: the class's
  // own GetLabel would hide it.
  m_pRoleLevel = ::GetLabel(GetImage("pic_Lv"), "lbl_lv");
  if (gx::GxNode* pos = FindWnd("label_HunPo_ItemTips_Pos")) {
    // Adds the dialog's position to turn a point inside it into one in its parent's space: (300,
    // 200) in a dialog at (100, 50) gives (400, 250). It is taken once, so a later move of the
    // dialog does not change it.
    m_TipPos = gx::GxPoint(pos->getPosition().x + getPosition().x, pos->getPosition().y + getPosition().y);
  }
  m_pSuccess = GetLabel("label_zhaohun_success");
  m_pFailure = GetLabel("label_zhaohun_fail");
  for (CSmLabel* label : {m_pSuccess, m_pFailure}) {
    if (label == nullptr) continue;
    label->SetShadow(false);
    SetNodeZOrder(label, kResultZ);
    label->setVisible(false);
  }
  // The middle of the success label, from which both results start. At (200, 100) with a size of
  // 120 by 40 it is (260, 120). The sum takes the position as the lower left corner, so it must
  // come before the anchors are moved below.
  if (m_pSuccess != nullptr) {
    const gx::GxSize size = m_pSuccess->getContentSize();
    m_ResultStart = gx::GxPoint(m_pSuccess->getPosition().x + size.width / 2,
                                m_pSuccess->getPosition().y + size.height / 2);
  }
  // With the anchor in the middle, a text of any length is centred on m_ResultStart and grows
  // evenly to both sides when it is scaled.
  for (CSmLabel* label : {m_pSuccess, m_pFailure}) {
    if (label != nullptr) label->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
  }
  // Needs the layout to be built, as it sets the two batch buttons.
  SetBatchMode(0);
  return true;
}

void CSmUIMingGeZhaoHun::setVisible(bool visible) {
  if (CSmUIBase* ui = GetUI()) ui->m_UICommonBgDlg.ShowBg(visible, false);
  CSmUIXMLBase::setVisible(visible);
  if (!visible) return;
  // The page comes from the shared game data and not from a member of this dialog.
  SetBagPage(g_GameData.m_MingGeData.m_CurPage);
  RefreshLevelButtons();
  RefreshMoneyTexts();
  RefreshFreeTexts();
  // SetBagPage draws only when SetSoulBagPage returns true, so the bag is drawn here in any case.
  RefreshBagPage();
  if (CSmUIBase* ui = GetUI()) ui->m_UIMainUp.ShowCloseButton();
}

void CSmUIMingGeZhaoHun::CloseDlg() {
  setVisible(false);
  if (CSmUIBase* ui = GetUI()) ui->m_UIMingGeTip.setVisible(false);
}

void CSmUIMingGeZhaoHun::OnComposeClicked() {
  // Closing comes first: both dialogs switch the same common background, and hiding this one after
  // showing the other would turn it off again.
  CloseDlg();
  if (CSmUIBase* ui = GetUI()) ui->m_UIMingGeHeCheng.setVisible(true);
}

void CSmUIMingGeZhaoHun::OnZhuangBeiClicked() {
  setVisible(false);
  if (CSmUIBase* ui = GetUI()) ui->m_UIMingGeDlg.setVisible(true);
}

void CSmUIMingGeZhaoHun::OnBagPagePrev() { SetBagPage(g_GameData.m_MingGeData.m_CurPage - 1); }

void CSmUIMingGeZhaoHun::OnBagPageNext() { SetBagPage(g_GameData.m_MingGeData.m_CurPage + 1); }

void CSmUIMingGeZhaoHun::SetBagPage(int page) {
  // SetSoulBagPage decides whether the page is taken; on false the cells stay as they are.
  if (SetSoulBagPage(m_pBagPrev, m_pBagNext, page)) RefreshBagPage();
}

void CSmUIMingGeZhaoHun::RefreshBagPage() { DrawSoulBagPage(m_pBagCells, true); }

void CSmUIMingGeZhaoHun::RefreshLevelButtons() {
  // A level that is not open has its button hidden, not greyed.
  for (int i = 0; i < kLevels; ++i) SetNodeShown(m_pLevelButtons[i], g_GameData.m_MingGeData.IsSummonLevelOpen(i));
}

void CSmUIMingGeZhaoHun::RefreshCostTexts() {
  for (int i = 0; i < kLevels; ++i) {
    // Labels count from 1 and levels from 0, so text_1 shows the cost of level index 0.
    SetLabelBMFontText(GetLabelBMFont("text_" + std::to_string(i + 1)), "%d", GetSummonCost(i));
  }
}

void CSmUIMingGeZhaoHun::RefreshMoneyTexts() {
  // Written before the player is looked up because it needs only the game data; the other texts
  // keep their old values when there is no player.
  SetLabelBMFontText(m_pLightCost, "%d", GetLightCost());
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  if (player == nullptr) return;
  SetLabelBMFontText(m_pIngots, "%s", GetPlayerCurrencyText(0));
  SetLabelBMFontText(m_pSilver, "%s", GetPlayerCurrencyText(1));
  SetLabelText(m_pRoleLevel, "%d", player->m_CharInfo.GetClientShowLevel());
}

// Each line shows what is left today, or the daily allowance once nothing is left. With 3 a day
// and 2 left the first line reads 今日免费聚魂2次; with none left it reads 每日免费聚魂3次 in the other colour.
void CSmUIMingGeZhaoHun::RefreshFreeTexts() {
  const SPlayerVIPInfo& vip = g_GameData.m_sVipInfo;
  if (CSmLabel* line = GetLabel("lbl_vip_juhun_desc")) {
    const uint16_t left = vip.GetLeftCount(kFreeSummonCounter);
    // The formatted string is a temporary that lives until this statement ends, so its c_str()
    // must not be kept beyond the call.
    line->setString(left >= 1 ? FormatToString("今日免费聚魂%d次", left).c_str()
                              : FormatToString("每日免费聚魂%d次", vip.GetMaxCount(kFreeSummonCounter)).c_str());
    line->setColor(left >= 1 ? kFreeLeftColour : kNoFreeColour);
  }
  CSmLabel* line = GetLabel("lbl_vip_juhunfan_desc");
  if (line == nullptr) return;
  const uint16_t most = vip.GetMaxCount(kFreeLightCounter);
  // An allowance of 0 hides this line, whereas the summon line above is shown regardless.
  line->setVisible(most != 0);
  if (most == 0) return;
  const uint16_t left = vip.GetLeftCount(kFreeLightCounter);
  line->setString(left >= 1 ? FormatToString("今日免费次数：%d", left).c_str()
                            : FormatToString("每日免费%d次", most).c_str());
  line->setColor(left >= 1 ? kFreeLeftColour : kNoFreeColour);
}

// The two buttons act as a pair: the chosen one is disabled and the other can be clicked. Mode 0
// is chk_junhun_10 and mode 1 is chk_junhun_100; other values change nothing.
void CSmUIMingGeZhaoHun::SetBatchMode(int mode) {
  if (mode != 0 && mode != 1) return;
  m_nBatchMode = mode;
  SetButtonEnabled(GetMenuItem("chk_junhun_10"), mode != 0);
  SetButtonEnabled(GetMenuItem("chk_junhun_100"), mode != 1);
}

// Shows one of the two result labels and hides the other, so that a success and a failure in quick
// succession do not overlap.
void CSmUIMingGeZhaoHun::ShowSummonResult(bool success, const std::string& gbkText) {
  CSmLabel* label = success ? m_pSuccess : m_pFailure;
  SetNodeShown(success ? m_pFailure : m_pSuccess, false);
  if (label == nullptr) return;
  // The text (a soul's name among it) is an argument, never a format.
  SetLabelText(label, "%s", gbkText.c_str());
  label->setVisible(true);
  // Stopped before the position is set, or a rise still running from the last result would carry
  // the label off its start.
  label->stopAllActions();
  label->setPosition(m_ResultStart);
  // Three actions run side by side. The label fades in and grows to full size in 0.1 seconds,
  // holds until 0.6, then rises by 300 while fading out, both ending at 0.9.
  label->runAction(gx::GxSequence::create(
      gx::GxDelayTime::create(0.6f), gx::GxEaseSineOut::create(gx::GxMoveBy::create(0.3f, gx::GxPoint(0, 300))),
      nullptr));
  label->setScale(0.7f);
  label->runAction(gx::GxScaleTo::create(0.1f, 1.0f));
  label->runAction(gx::GxSequence::create(gx::GxFadeIn::create(0.1f), gx::GxDelayTime::create(0.5f),
                                          gx::GxFadeOut::create(0.3f), nullptr));
}

void CSmUIMingGeZhaoHun::ShowSummonedSoul(const SGLItemInfo& soul) {
  if (m_pSummoned == nullptr) return;
  // The icon is drawn first and the effect is then created on the same node, at a z order of 50.
  SetIconLevelName(m_pSummoned, &soul, true, true);
  CreateEffectOnNode(gx::GxPoint(52, 50), kSoulEffectZ, SoulEffectId(soul), m_pSummoned);
}
