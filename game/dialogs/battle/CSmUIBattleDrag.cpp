// The battle screen's line-up drags: the player takes an own fighter's slot
// by its frame and drops it on another lower slot to swap the two places.
// While dragged, the slot hides and a picture of it follows the finger.
#include <utility>
#include <vector>

#include "game/dialogs/battle/CSmUIBattle.h"
#include "game/dialogs/battle/CSmUIBattleSub.h"
#include "gx/input/GxTouch.h"
#include "gx/sprites/GxRenderTexture.h"

namespace {

// The drag picture is this much wider and taller than the slot's frame; the
// frame is drawn half of it in from the left, on the bottom edge.
constexpr int kPictureMargin = 80;
constexpr int kPictureZ = 25;

}  // namespace

void CSmUIBattle::FillLineUpPositions() {
  const size_t own = m_sBattlePrepareData.m_Side0.size();
  bool fits = !m_LineUpPositions.empty();
  for (uint32_t index : m_LineUpPositions) fits = fits && index < own;
  if (fits) return;
  m_LineUpPositions.clear();
  for (size_t k = 0; k < own; ++k) m_LineUpPositions.push_back(static_cast<uint32_t>(k));
}

const SActBuddyInfo* CSmUIBattle::GetOwnFighterAt(int place) const {
  if (place < 0 || static_cast<size_t>(place) >= m_LineUpPositions.size()) return nullptr;
  const uint32_t index = m_LineUpPositions[place];
  return index < m_sBattlePrepareData.m_Side0.size() ? &m_sBattlePrepareData.m_Side0[index] : nullptr;
}

const SActBuddyInfo* CSmUIBattle::GetEnemyFighterAt(int index) const {
  const std::vector<SActBuddyInfo>& enemies = m_sBattlePrepareData.m_Side1;
  return index >= 0 && static_cast<size_t>(index) < enemies.size() ? &enemies[index] : nullptr;
}

int CSmUIBattle::GetSlotIndexOfNode(gx::GxNode* node) {
  if (!node) return -1;
  for (int i = 0; i < kSlotsPerSide; ++i) {
    if (m_LowerSlots[i] && m_LowerSlots[i]->GetFightObj() == node) return i;
  }
  return -1;
}

void CSmUIBattle::ShowOwnFighter(int place, const SActBuddyInfo& fighter) {
  CSmUIBattleSub* slot = m_LowerSlots[place];
  if (!slot) return;
  slot->ResetShow();
  slot->SetBuddyHead(fighter.m_strTexts[0]);
  slot->SetBlood(1.0f);
  slot->SetWuXing(fighter.m_Byte1);
  slot->BringWuXingToFront(0);
  slot->ShowRestraintMarks();
}

void CSmUIBattle::SwapFighters(int from, int to) {
  if (from < 0 || to < 0 || from >= kSlotsPerSide || to >= kSlotsPerSide) return;
  const size_t places = m_LineUpPositions.size();
  const bool hasFrom = static_cast<size_t>(from) < places;
  const bool hasTo = static_cast<size_t>(to) < places;
  if (hasFrom && hasTo) std::swap(m_LineUpPositions[from], m_LineUpPositions[to]);
  // Each place that exists shows the fighter it now holds, in the order of
  // the own fighters.
  const std::vector<SActBuddyInfo>& own = m_sBattlePrepareData.m_Side0;
  for (size_t k = 0; k < own.size(); ++k) {
    if (hasFrom && m_LineUpPositions[from] == k) ShowOwnFighter(from, own[k]);
    if (hasTo && m_LineUpPositions[to] == k) ShowOwnFighter(to, own[k]);
  }
}

void CSmUIBattle::SetDragSnapshot(gx::GxNode* node) {
  if (!node) {
    if (m_pDragPicture) m_pDragPicture->setVisible(false);
    if (m_pDraggedNode) m_pDraggedNode->setVisible(true);
    m_pDraggedNode = nullptr;
    return;
  }
  if (!m_pDragPicture) {
    const gx::GxSize size = node->getContentSize();
    m_pDragPicture = gx::GxRenderTexture::create(static_cast<int>(size.width) + kPictureMargin,
                                                 static_cast<int>(size.height) + kPictureMargin);
    if (!m_pDragPicture) return;
    m_pDragPicture->retain();
    addChild(m_pDragPicture, kPictureZ);
  }
  const gx::GxPoint home = node->getPosition();
  m_pDragPicture->beginWithClear(0, 0, 0, 0, 0, 0);
  node->setPosition(gx::GxPoint(kPictureMargin / 2, 0));
  node->visit();
  m_pDragPicture->end();
  node->setPosition(home);
  m_pDragPicture->setVisible(true);
  m_pDragPicture->setAnchorPoint(gx::GxPoint(0, 0));
  m_pDraggedNode = node;
  node->setVisible(false);
}

void CSmUIBattle::OnBeginDrag(gx::GxNode* node, gx::GxTouch* touch) {
  if (m_FightState == kFighting || (m_pDragPicture && m_pDragPicture->isVisible())) return;
  ClearRestraintEffects();
  SetDragSnapshot(node);
  if (!m_pDragPicture) return;
  // The picture shows centred on its position: the frame's origin lies half
  // the frame and half the margin below and left of it. The grab offset
  // keeps the point the finger took under the finger.
  const gx::GxPoint local = node->convertToNodeSpace(touch->getLocation());
  const gx::GxSize size = node->getContentSize();
  m_DragGrab = gx::GxPoint(local.x - size.width / 2, local.y - size.height / 2 - kPictureMargin / 2);
  OnMoveDrag(node, touch);
}

void CSmUIBattle::OnMoveDrag(gx::GxNode*, gx::GxTouch* touch) {
  if (!m_pDragPicture) return;
  const gx::GxPoint at = convertToNodeSpace(touch->getLocation());
  m_pDragPicture->setPosition(gx::GxPoint(at.x - m_DragGrab.x, at.y - m_DragGrab.y));
}

void CSmUIBattle::OnEndDrag(gx::GxNode*, gx::GxTouch* touch) {
  if (m_FightState == kFighting) return;
  gx::GxNode* target = GetDragNodeAt(touch->getLocation());
  if (!target) {
    SetDragSnapshot(nullptr);
    AnalyseLineup();
    return;
  }
  const int from = GetSlotIndexOfNode(m_pDraggedNode);
  const int to = GetSlotIndexOfNode(target);
  if (from != to && from >= 0 && to >= 0) SwapFighters(from, to);
  AnalyseLineup();
  SetDragSnapshot(nullptr);
}
