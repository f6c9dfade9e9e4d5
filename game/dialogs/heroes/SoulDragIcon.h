#pragma once

namespace gx {
class GxNode;
class GxTouch;
}  // namespace gx
struct SGLItemInfo;

// The icon that follows a soul dragged out of a dialog's cell: while it
// follows the touch, the cell's own soul icon, name and level hide; when the
// drag ends they show again. The icon node is made on the first drag and
// lives in the dialog's tree.
class CSoulDragIcon {
 public:
  // Shows the soul drawn on the drag icon and hides the cell's own icon,
  // name and level; nothing without the cell's icon.
  void Begin(gx::GxNode* root, gx::GxNode* cell, gx::GxNode* icon, const SGLItemInfo& soul);
  void Move(gx::GxTouch* touch);
  void End();
  bool IsShown() const;
  gx::GxNode* GetIcon() const { return m_pIcon; }

 private:
  gx::GxNode* m_pRoot = nullptr;
  gx::GxNode* m_pIcon = nullptr;
  gx::GxNode* m_pSource = nullptr;
};
