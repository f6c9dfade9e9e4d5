#pragma once

#include <string>

#include "game/ui/CSmUIScrollWnd.h"
#include "game/ui/CSmUIXMLBase.h"
#include "gx/base/GxGeometry.h"

namespace gx {
class GxProgressTimer;
}
struct SActBuddyInfo;
struct SActPlayerInfo;

// The role page of the role window ("ui_role1_dlg.layout"): the life,
// honour and experience bars of the role shown, the player's fight power
// with its parts, and the role's attributes on a basic and an element page
// side by side. Only the basic page is ever turned to; the element page is
// filled all the same.
class CUIRoleSubWndAttr : public CSmUIXMLBase {
 public:
  static constexpr int kBarZ = 10;
  static constexpr int kBarTextZ = 11;

  CUIRoleSubWndAttr() = default;
  ~CUIRoleSubWndAttr() override;

  // False when the layout cannot be built.
  bool BuildDlg();
  // Everything from the buddy and the player; nothing for a null buddy or
  // player.
  void RefreshAttr(const SActBuddyInfo* buddy, const SActPlayerInfo* player);
  // The tab buttons after the page shown: the shown page's tab disabled.
  void UpdatePageTabs();
  // One bar of an imageset picture on the root window at z 10; null (nothing
  // added) when the picture is not in the imagesets.
  gx::GxProgressTimer* CreateAttrBar(const std::string& image, const gx::GxPoint& position);
  void setVisible(bool visible) override { CSmUIXMLBase::setVisible(visible); }

  CSmUIScrollWnd& GetAttrPages() { return m_cAttrPages; }
  gx::GxProgressTimer* GetHpBar() const { return m_pHpBar; }
  gx::GxProgressTimer* GetHonourBar() const { return m_pHonourBar; }
  gx::GxProgressTimer* GetExpBar() const { return m_pExpBar; }

 private:
  void OnPageChanged() { UpdatePageTabs(); }
  void OnJiChuClicked();
  void OnYuanSuClicked();
  void RefreshAttrLines(const SActBuddyInfo& buddy);

  CSmUIScrollWnd m_cAttrPages;
  gx::GxProgressTimer* m_pHpBar = nullptr;
  gx::GxProgressTimer* m_pHonourBar = nullptr;
  gx::GxProgressTimer* m_pExpBar = nullptr;
};
