/*
 * Runs the paid-revive question from the moment it shows until it closes. ShowRelive writes the
 * text, places the buttons, fits the box to the label and then shows it; a tick scheduled in
 * BuildDlg rewrites the text and hides the box when the count reaches 0. Buttons and answer keys
 * end in the same OnOk, OnCancel and OnClose. The box must be off the answer-key list whenever it
 * is hidden, off screen or destroyed, so setVisible, onExit and the destructor each remove it.
 */
#include "game/dialogs/root/CSmUIMessageBoxAskRelive.h"

#include "game/data/TextConvert.h"
#include "game/data/TextFormat.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/dialogs/battle/CBattleRelive.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/PlayerInfo.h"
#include "game/protocol/SendMsg.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmMenu.h"
#include "game/ui/LabelText.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/root/MessageBoxLayout.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr int kReliveBoxZOrder = 31;
constexpr int kReliveBoxZOrderOnTop = 300;
// Above every other touch handler of the game.
constexpr int kButtonPriority = -1800000001;
constexpr float kTickSeconds = 1.0f;
constexpr uint16_t kReliveRequestId = 30702;

// The seconds the question waits, as the game server set them.
int ReviveSeconds() { return gFormulaPara_Orlyx.m_Ints[0]; }

}  // namespace

CSmUIMessageBoxAskRelive::CSmUIMessageBoxAskRelive() { SetTouchEnable(true); }

CSmUIMessageBoxAskRelive::~CSmUIMessageBoxAskRelive() {
  // The key list holds plain pointers, so the box has to leave it before its memory goes.
  RemoveKeyAnsweredBox(this);
  cleanup();
}

bool CSmUIMessageBoxAskRelive::BuildDlg() {
  if (!BuildBox(this, "ui_MessageBoxAskRelive.layout", gx::gxSelector(&CSmUIMessageBoxAskRelive::OnClose),
                gx::gxSelector(&CSmUIMessageBoxAskRelive::OnCancel), gx::gxSelector(&CSmUIMessageBoxAskRelive::OnOk))) {
    return false;
  }
  if (CSmMenu* menu = GetMenu(true)) menu->setHandlerPriority(kButtonPriority);
  // The tick starts at build time, not when the box shows; UpdateCountdown ignores it while the
  // count is 0.
  schedule(gx::gxSelector(&CSmUIMessageBoxAskRelive::UpdateCountdown), kTickSeconds);
  return true;
}

void CSmUIMessageBoxAskRelive::ShowRelive(uint8_t kind, bool showCancel, bool onTop) {
  const int zOrder = onTop ? kReliveBoxZOrderOnTop : kReliveBoxZOrder;
  if (!PrepareToShow(this, "CSmUIMessageBoxAskRelive::ShowRelive", zOrder)) return;
  m_nKind = kind;
  if (kind == kKindRevive) {
    m_nCountdown = ReviveSeconds();
    // Without a countdown nothing revives the figure by itself: the question
    // promises no time, and the player may refuse, so that the box can close
    // also when the ingots are short.
    if (m_nCountdown <= 0) showCancel = true;
    m_strFormat = UTF8ToGB18030(m_nCountdown > 0 ? "立即复活需要花费%lld元宝，是否立即复活？（%d秒后自动复活）"
                                                 : "立即复活需要花费%lld元宝，是否立即复活？");
    ShowCountdownText();
  }
  m_bHaveButton = showCancel;
  const float y = PlaceBoxButtons(this, true, showCancel);
  // The label must have its text by now, since the box takes its height from the label's.
  FitBoxToText(this, GetLabel("label_text"), y);
  setVisible(true);
  // A box not yet running is listed later by onEnter, so keys do not reach a question that is off
  // the screen.
  if (isRunning()) AddKeyAnsweredBox(this);
}

// From 3, two ticks show 2 and 1 and the third hides the box. Running out sends no request from
// here.
void CSmUIMessageBoxAskRelive::UpdateCountdown(float) {
  if (m_nCountdown <= 0) return;
  if (--m_nCountdown == 0) {
    setVisible(false);
    return;
  }
  ShowCountdownText();
}

// Reads the price anew on each call, so a changed price appears with the next tick.
void CSmUIMessageBoxAskRelive::ShowCountdownText() {
  const std::string text = FormatToString(m_strFormat.c_str(), CBattleRelive::GetRelivePrice(), m_nCountdown);
  SetLabelText(GetLabel("label_text"), "%s", text.c_str());
}

bool CSmUIMessageBoxAskRelive::gxTouchBegan(gx::GxTouch*, gx::GxEvent*) { return isVisible(); }

void CSmUIMessageBoxAskRelive::setVisible(bool visible) {
  CSmUIXMLBase::setVisible(visible);
  if (!visible) RemoveKeyAnsweredBox(this);
}

void CSmUIMessageBoxAskRelive::onEnter() {
  CSmUIXMLBase::onEnter();
  if (isVisible() && IsBuild()) AddKeyAnsweredBox(this);
}

void CSmUIMessageBoxAskRelive::onExit() {
  RemoveKeyAnsweredBox(this);
  CSmUIXMLBase::onExit();
}

void CSmUIMessageBoxAskRelive::AnswerKey(bool confirm) { confirm ? OnOk() : OnClose(); }

// Without a player record the points count as 0. Points equal to the price are enough: 50 against
// a price of 50 goes through.
void CSmUIMessageBoxAskRelive::OnOk() {
  const SActPlayerInfo* player = GetSceneHooks().GetPlayerInfo();
  const long long points = player ? player->GetPoint() : 0;
  CSmUIBase* ui = GetUI();
  if (points < CBattleRelive::GetRelivePrice()) {
    if (ui) {
      std::string tip = UTF8ToGB18030("元宝不足！");
      ui->m_UIMessageTip.ShowTip(tip);
    }
    // The box stays shown and listed, so the player can press OK again once the points suffice.
    return;
  }
  // Hiding first takes the box off the key list, so another Return cannot send a second request
  // through it.
  setVisible(false);
  SCC2GS_TxpReLive request;
  request.m_Mode = 1;
  SendMsgClientToGameServer(kReliveRequestId, request, false);
  if (ui) ui->m_UIMessageWaiting.ShowWaiting(true);
}

void CSmUIMessageBoxAskRelive::OnCancel() { setVisible(false); }

// When cancel is hidden, the close button and Escape act as OK, with the same price check.
void CSmUIMessageBoxAskRelive::OnClose() { m_bHaveButton ? OnCancel() : OnOk(); }
