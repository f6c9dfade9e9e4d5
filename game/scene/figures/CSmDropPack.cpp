/*
 * Drops a loot pack onto its place and asks the server for it when the own player comes near. The
 * check is scheduled from init on but does nothing until the fall's last action calls OnLanded.
 * Place, object id and effect id have to be set before ShowDrop, which reads the place and effect
 * at once.
 */
#include "game/scene/figures/CSmDropPack.h"

#include "game/data/CommonFunctions.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/scene/figures/FigureZOrder.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CreateLayer.h"
#include "game/ui/ItemQuality.h"
#include "game/ui/LabelText.h"
#include "gx/actions/GxActionInstant.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/base/GxPointFunctions.h"

namespace {

constexpr float kPickUpInterval = 0.1f;  // seconds between checks
constexpr float kPickUpStep = 0.5f;      // what one check takes off the timer
// Counted in timer units, not seconds: at 0.5 off per check, ten checks bring 5.0 down to 0 and
// the eleventh may send again, about 1.1 seconds after the last request.
constexpr float kPickUpWait = 5.0f;      // the timer after a request
constexpr float kPickUpReach = 0.3f;     // map units
constexpr float kFallHeight = 30;
constexpr float kFallTime = 0.2f;
constexpr int kEffectZOrder = 100;
constexpr int kNameSize = 28;
constexpr int kNameZOrder = 2000;

}  // namespace

CSmDropPack* CSmDropPack::create() { return CreateLayer<CSmDropPack>(); }

bool CSmDropPack::init() {
  if (!GxLayer::init()) return false;
  schedule(static_cast<gx::SEL_SCHEDULE>(&CSmDropPack::UpdatePickUp), kPickUpInterval);
  return true;
}

bool CSmDropPack::ShowDrop() {
  if (m_uEffectID == 0xFFFFFFFFu) return false;
  CAtEffectPlayer* effect = CAtEffectPlayer::create();
  effect->Build(static_cast<int>(m_uEffectID));
  effect->Play(kEffectZOrder, false, 1);
  addChild(effect);
  const gx::GxPoint place(static_cast<float>(MapXtoScreenX(m_tPos.x)), static_cast<float>(MapYtoScreenY(m_tPos.y)));
  setPosition(gx::GxPoint(place.x, place.y + kFallHeight));
  runAction(gx::GxSequence::createWithTwoActions(
      gx::GxMoveTo::create(kFallTime, place),
      gx::GxCallFunc::create(this, static_cast<gx::SEL_CALLFUNC>(&CSmDropPack::OnLanded))));
  // The order comes from the resting place, not from the raised start, so the pack keeps one depth
  // during the whole fall.
  if (getParent()) getParent()->reorderChild(this, FigureZOrder(place.y));
  setAnchorPoint(gx::GxPoint(0.5f, 0));
  return true;
}

void CSmDropPack::OnLanded() { m_bLanded = true; }

void CSmDropPack::SetName(const std::string& name) {
  m_strName = name;
  // The label is made once and reused, so a later name keeps the quality colour already set.
  if (!m_pNameLabel) {
    m_pNameLabel = CSmLabel::create("", "", kNameSize);
    if (!m_pNameLabel) return;
    m_pNameLabel->setColor(gx::_gxColor3B{255, 255, 255});
    m_pNameLabel->SetShadow(true);
    m_pNameLabel->setMultiQuad(true);
    addChild(m_pNameLabel, kNameZOrder, kNameLabelTag);
    m_pNameLabel->setPosition(gx::GxPoint(0, 20));
  }
  SetLabelText(m_pNameLabel, "%s", name.c_str());
}

void CSmDropPack::SetNameQuality(unsigned char quality) {
  // The quality is not stored: without a label the call has no effect, so SetName has to come
  // first.
  if (m_pNameLabel) m_pNameLabel->setColor(GetQualityColor(quality));
}

void CSmDropPack::UpdatePickUp(float) {
  if (!m_bLanded) return;
  if (m_fPickUpTimer > 0) {
    m_fPickUpTimer -= kPickUpStep;
    return;
  }
  const CSmPerson* self = GetMyPlayer();
  if (!self || gx::gxpDistance(self->GetMapPos(), m_tPos) >= kPickUpReach) return;
  SSimpleComMsg request;
  request.AddULong(m_uCRID);
  SendMsgClientToGameServer(kPickUpMsgID, request, false);
  m_fPickUpTimer = kPickUpWait;
}
