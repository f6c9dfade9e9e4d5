// A dialog's touch handling (it claims every touch while visible), the drag
// of registered nodes, visibility passed to registered nodes and labels, and
// clipping to the root window.
#include <algorithm>
#include <cmath>

#include "extensions/gui/GxScissorStack.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmMenu.h"
#include "game/ui/CSmUIXMLBase.h"
#include "game/ui/TouchPriority.h"
#include "game/ui/SmGUIWndCell.h"
#include "game/ui/WndKind.h"
#include "gx/base/GxArray.h"
#include "gx/input/GxTouch.h"
#include "gx/input/GxTouchDispatcher.h"
#include "gx/scene/GxDirector.h"

namespace {

// The hit rectangle of a node: from its origin, its content size divided by its scale.
bool NodeRectHolds(gx::GxNode* node, const gx::GxPoint& worldPoint) {
  const gx::GxSize& size = node->getContentSize();
  const gx::GxRect rect(0, 0, size.width / node->getScaleX(), size.height / node->getScaleY());
  return rect.containsPoint(node->convertToNodeSpace(worldPoint));
}

}  // namespace

void CSmUIXMLBase::registerWithTouchDispatcher() {
  gx::GxDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, -GetTouchPriority(this),
                                                                              true);
}

bool CSmUIXMLBase::gxTouchBegan(gx::GxTouch* touch, gx::GxEvent*) {
  if (!isVisible()) return false;
  if (m_bCanDrag) {
    m_pDragNode = GetDragNodeAt(touch->getLocation());
    if (m_pDragNode) OnBeginDrag(m_pDragNode, touch);
  }
  return true;
}

void CSmUIXMLBase::gxTouchMoved(gx::GxTouch* touch, gx::GxEvent*) {
  if (m_pDragNode) OnMoveDrag(m_pDragNode, touch);
}

void CSmUIXMLBase::gxTouchEnded(gx::GxTouch* touch, gx::GxEvent*) {
  if (!m_pDragNode) return;
  // The dragged node stays set while its end is reported.
  OnEndDrag(m_pDragNode, touch);
  m_pDragNode = nullptr;
}

void CSmUIXMLBase::gxTouchCancelled(gx::GxTouch* touch, gx::GxEvent* event) { gxTouchEnded(touch, event); }

gx::GxNode* CSmUIXMLBase::GetDragNodeAt(const gx::GxPoint& point) {
  for (gx::GxNode* node : m_DragNodeList) {
    if (node && node->isVisible() && NodeRectHolds(node, point)) return node;
  }
  return nullptr;
}

bool CSmUIXMLBase::IsTouchInRootWnd(const gx::GxPoint& point) {
  gx::GxNode* root = GetRootWnd();
  return root && NodeRectHolds(root, point);
}

gx::GxNode* CSmUIXMLBase::GetWndAtPoint(const gx::GxPoint& point, gx::GxNode* exclude) {
  gx::GxNode* root = GetRootWnd();
  gx::GxNode* result = nullptr;
  for (gx::GxArray* children = root ? root->getChildren() : nullptr; children;) {
    gx::GxNode* hit = nullptr;
    for (unsigned i = 0; i < children->count() && !hit; ++i) {
      auto* child = static_cast<gx::GxNode*>(children->objectAtIndex(i));
      if (!child || child == exclude || !child->isVisible() ||
          !SmGUIWndCell::IsValidWndType(GetWndKind(child))) {
        continue;
      }
      if (NodeRectHolds(child, point)) hit = child;
    }
    if (!hit) break;
    result = hit;
    children = hit->getChildren();
  }
  return result;
}

void CSmUIXMLBase::setVisible(bool visible) {
  for (gx::GxNode* node : m_ShowInheritNodeList) {
    if (node) node->setVisible(visible);
  }
  gx::GxLayer::setVisible(visible);
  if (visible) RefreshLabelTree(GetRootWnd(), true);
}

void CSmUIXMLBase::RefreshLabelTree(gx::GxNode* node, bool shown) {
  gx::GxArray* children = node ? node->getChildren() : nullptr;
  if (!children) return;
  for (unsigned i = 0; i < children->count(); ++i) {
    auto* child = static_cast<gx::GxNode*>(children->objectAtIndex(i));
    if (!child) break;
    if (GetWndKind(child) != wnd_type_Window && child->getTag() == 100) {
      if (auto* label = dynamic_cast<CSmLabel*>(child)) label->OnDlgShow(shown);
    }
    RefreshLabelTree(child, shown);
  }
}

void CSmUIXMLBase::visit() {
  if (!m_bWndScissor) {
    gx::GxLayer::visit();
    return;
  }
  BeginWndScissor();
  gx::GxLayer::visit();
  EndWndScissor();
}

// The root window's rectangle in world space, through the transforms of the
// whole chain, so the clip matches the drawn window wherever the dialog sits.
// It lies within any clip already in force; EndWndScissor restores that clip.
void CSmUIXMLBase::BeginWndScissor() {
  gx::GxNode* root = GetRootWnd();
  if (!root) {
    gx::extension::pushScissorRect({0, 0, 0, 0});
    return;
  }
  const gx::GxSize& size = root->getContentSize();
  const gx::GxPoint a = root->convertToWorldSpace(gx::GxPoint(0, 0));
  const gx::GxPoint b = root->convertToWorldSpace(gx::GxPoint(size.width, size.height));
  gx::extension::pushScissorRect(
      {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
}

void CSmUIXMLBase::EndWndScissor() { gx::extension::popScissorRect(); }
