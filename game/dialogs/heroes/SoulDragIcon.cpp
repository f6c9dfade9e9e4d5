/*
 * Draws a dragged soul on one reusable node and hides the source cell's own picture meanwhile.
 * Begin remembers the hidden icon, Move follows the touch, and End restores what Begin hid.
 */
#include "game/dialogs/heroes/SoulDragIcon.h"

#include "game/ui/SoulIcon.h"
#include "gx/input/GxTouch.h"
#include "gx/scene/GxNode.h"

namespace {

constexpr int kDragIconZ = 300;
// The name and level labels of a soul cell.
constexpr int kNameLabelTag = 100007;
constexpr int kLevelLabelTag = 100008;

void ShowCellLabels(gx::GxNode* cell, bool shown) {
  if (cell == nullptr) return;
  for (int tag : {kNameLabelTag, kLevelLabelTag}) {
    if (gx::GxNode* label = cell->getChildByTag(tag)) label->setVisible(shown);
  }
}

}  // namespace

void CSoulDragIcon::Begin(gx::GxNode* root, gx::GxNode* cell, gx::GxNode* icon, const SGLItemInfo& soul) {
  if (root == nullptr || cell == nullptr || icon == nullptr) return;
  // The node is kept between drags and made anew only for a different root.
  if (m_pIcon == nullptr || m_pRoot != root) {
    m_pRoot = root;
    m_pIcon = gx::GxNode::create();
    m_pIcon->setContentSize(cell->getContentSize());
    m_pIcon->setAnchorPoint(gx::GxPoint(0.5f, 0.5f));
    root->addChild(m_pIcon, kDragIconZ);
  }
  m_pIcon->setVisible(true);
  SetIconLevelName(m_pIcon, &soul, true, true);
  m_pSource = icon;
  icon->setVisible(false);
  ShowCellLabels(cell, false);
}

void CSoulDragIcon::Move(gx::GxTouch* touch) {
  if (m_pIcon == nullptr || touch == nullptr) return;
  // The touch is converted into the root's space because the icon is the root's child.
  m_pIcon->setPosition(m_pRoot->convertToNodeSpace(touch->getLocation()));
}

void CSoulDragIcon::End() {
  if (m_pIcon != nullptr) m_pIcon->setVisible(false);
  // Without a source, Begin has hidden nothing or End has already run, so a repeated End changes
  // nothing more.
  if (m_pSource == nullptr) return;
  m_pSource->setVisible(true);
  ShowCellLabels(m_pSource->getParent(), true);
  m_pSource = nullptr;
}

bool CSoulDragIcon::IsShown() const { return m_pIcon != nullptr && m_pIcon->isVisible(); }
