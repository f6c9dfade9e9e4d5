/*
 * Shows one message at a time, either as a box with buttons that waits for an answer or as a
 * notice that floats up and hides itself. ShowMsg stores a retained target with two callbacks;
 * buttons, keys and touches lead to Answer, which hides the box before calling back. Hiding by
 * another way releases the target without a callback. A message that arrives while the box is
 * visible is dropped.
 */
#include "game/dialogs/root/CSmUIMessageBox.h"

#include "game/data/TextConvert.h"
#include "game/ui/CSmLabel.h"
#include "game/dialogs/root/MessageBoxLayout.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/platform/GxLog.h"

namespace {

// Above the tips at 500, while the on-top order of 610 also passes the kit's pages and waiting box
// at 600 to 602.
constexpr int kZOrder = 510;
constexpr int kZOrderOnTop = 610;
constexpr float kFloatHeight = 100;
constexpr float kFloatUpSeconds = 0.5f;
constexpr float kFloatStaySeconds = 0.75f;

}  // namespace

CSmUIMessageBox::CSmUIMessageBox() { SetTouchEnable(true); }

CSmUIMessageBox::~CSmUIMessageBox() {
  RemoveKeyAnsweredBox(this);
  ReleaseTarget();
  cleanup();
}

bool CSmUIMessageBox::BuildDlg() {
  if (!BuildBox(this, "ui_MessageBox.layout", gx::gxSelector(&CSmUIMessageBox::OnClose),
                gx::gxSelector(&CSmUIMessageBox::OnCancel), gx::gxSelector(&CSmUIMessageBox::OnOk))) {
    return false;
  }
  // The resting place is kept because AddBuiltPlaced then moves the node to the origin; ShowMsg
  // puts it back.
  m_nPosX = static_cast<int>(getPositionX());
  m_nPosY = static_cast<int>(getPositionY());
  return true;
}

void CSmUIMessageBox::ShowMsg(std::string text, bool haveButton, gx::GxObject* target,
                              gx::SEL_CALLFUNC okFunc, gx::SEL_CALLFUNC cancelFunc, bool onTop) {
  if (isVisible()) return;
  if (!PrepareToShow(this, "CSmUIMessageBox::ShowMsg", onTop ? kZOrderOnTop : kZOrder)) return;
  m_bHaveButton = haveButton;
  // Retained before the old target is released, in case both are the same object.
  if (target) target->retain();
  ReleaseTarget();
  m_pTarget = target;
  m_OkFunc = okFunc;
  m_CancelFunc = cancelFunc;
  // A notice floating from an earlier message must not move or hide this one.
  stopAllActions();
  const gx::GxPoint rest(static_cast<float>(m_nPosX), static_cast<float>(m_nPosY));
  setPosition(rest);

  const float y = PlaceBoxButtons(this, haveButton, haveButton);
  CSmLabel* label = GetLabel("label_text");
  if (label) label->setString(GB18030ToUTF8(text).c_str());
  FitBoxToText(this, label, y);
  setVisible(true);

  if (IsAsking()) {
    // A box outside the running scene is registered later by onEnter.
    if (isRunning()) AddKeyAnsweredBox(this);
    return;
  }
  const gx::GxPoint up(rest.x, rest.y + kFloatHeight);
  // The second move goes to the point already reached and so serves as a pause: 0.5 s rising plus
  // 0.75 s staying, 1.25 s in all.
  runAction(gx::GxSequence::create(gx::GxMoveTo::create(kFloatUpSeconds, up),
                                   gx::GxMoveTo::create(kFloatStaySeconds, up),
                                   gx::GxCallFunc::create(this, gx::gxSelector(&CSmUIMessageBox::OnFloatEnd))));
}

bool CSmUIMessageBox::gxTouchBegan(gx::GxTouch*, gx::GxEvent*) {
  if (!isVisible()) return false;
  // Without buttons a touch closes the notice early and runs the OK callback.
  if (!m_bHaveButton) OnClose();
  return true;
}

void CSmUIMessageBox::setVisible(bool visible) {
  CSmUIXMLBase::setVisible(visible);
  if (visible) return;
  RemoveKeyAnsweredBox(this);
  ReleaseTarget();
}

void CSmUIMessageBox::onEnter() {
  CSmUIXMLBase::onEnter();
  if (IsAsking()) AddKeyAnsweredBox(this);
}

void CSmUIMessageBox::onExit() {
  RemoveKeyAnsweredBox(this);
  CSmUIXMLBase::onExit();
}

void CSmUIMessageBox::AnswerKey(bool confirm) { confirm ? OnOk() : OnClose(); }

void CSmUIMessageBox::OnOk() { Answer(m_OkFunc); }

void CSmUIMessageBox::OnCancel() { Answer(m_CancelFunc); }

// Closing a box with buttons counts as cancel, closing a plain notice as OK.
void CSmUIMessageBox::OnClose() { m_bHaveButton ? OnCancel() : OnOk(); }

void CSmUIMessageBox::Answer(gx::SEL_CALLFUNC callback) {
  // Take the box's reference along, so that hiding does not let go of the
  // target before its callback has run.
  gx::GxObject* target = m_pTarget;
  m_pTarget = nullptr;
  setVisible(false);
  // The box is already hidden, so the callback may show a new message with it.
  if (target && callback) (target->*callback)();
  if (target) target->release();
}

void CSmUIMessageBox::OnFloatEnd() {
  // A notice that floats to its end hides without running a callback.
  setPosition(gx::GxPoint(static_cast<float>(m_nPosX), static_cast<float>(m_nPosY)));
  setVisible(false);
}

void CSmUIMessageBox::ReleaseTarget() {
  if (!m_pTarget) return;
  gx::GxObject* target = m_pTarget;
  m_pTarget = nullptr;
  target->release();
}
