#pragma once

#include <cstdint>
#include <string>

#include "game/ui/CSmUIXMLBase.h"
#include "gx/base/GxGeometry.h"

namespace gx {
class GxLabelBMFont;
class GxMenuItem;
class GxProgressTimer;
}  // namespace gx
class CSmLabel;
struct SActBuddyInfo;
struct S_GS_C_RoleFosterAttr;

// The fashion-refining page of the role window ("ui_ShiZhuangPeiYang.layout").
// Refining raises the first three foster values of the player's own hero,
// shared by every fashion dress: the page shows them against their maxima,
// offers four modes (normal or careful, once or ten times) paid in honour
// (careful ones in ingots too), asks the game server for a result (31882),
// shows it, and saves (31883) or discards it. The page always works on the
// own hero, whichever role the window shows.
class CUIRoleSubWndFoster : public CSmUIXMLBase {
 public:
  static constexpr int kBarZ = 10;
  static constexpr int kValueTextZ = 15;
  static constexpr const char* kRedFont = "Images/ui_datafiles/fonts/Orlyx_ArialBlack_Red.fnt";
  static constexpr const char* kGreenFont = "Images/ui_datafiles/fonts/Orlyx_ArialBlack_Green.fnt";

  CUIRoleSubWndFoster() = default;

  // False when the layout cannot be built.
  bool BuildDlg();
  // Shown pages refresh themselves.
  void setVisible(bool visible) override;
  // The hero's values, the honour, the cost in its font and the refine
  // button's state; nothing without the own hero's record.
  void UpdateFosterInfo();
  // The server's refining result, offered for saving; ignored when the
  // record names no companion of the own manager.
  void OnFosterResult(const S_GS_C_RoleFosterAttr& result);
  // The honour label shows the ZhanHun amount.
  void RefreshZhanHun();
  // The button row: ready to refine, or a result offered.
  void ResetButtons();
  void ShowSaveButtons();
  void UpdateModeIcons();
  // One bar of an imageset picture on the page's window at z 10; null
  // (nothing added) when the picture is not in the imagesets.
  gx::GxProgressTimer* CreateBar(const std::string& image, const gx::GxPoint& position);

  int GetMode() const { return m_nMode; }
  gx::GxProgressTimer* GetAttrBar(int i) const { return m_pAttrBar[i]; }
  CSmLabel* GetAttrText(int i) const { return m_pAttrText[i]; }
  gx::GxLabelBMFont* GetResultText(int i) const { return m_pResultText[i]; }
  CSmLabel* GetHonourText() const { return m_pHonourText; }
  gx::GxLabelBMFont* GetCostText() const { return m_pCostText; }
  // A layout button of the page.
  gx::GxMenuItem* GetButton(const char* name);
  // The last accepted refine press is forgotten (as at the program's start).
  static void ForgetLastPress();

 private:
  void menu_callback_bt_refresh();
  void OnBaoCunClicked();
  void OnFangQiClicked();
  void OnModeClicked(gx::GxObject* sender);
  void ClearResults();
  // The own hero's record; null when there is none.
  static SActBuddyInfo* GetOwnHero();

  int m_nMode = -1;
  CSmLabel* m_pAttrText[3] = {};
  gx::GxLabelBMFont* m_pResultText[3] = {};
  gx::GxProgressTimer* m_pAttrBar[3] = {};
  CSmLabel* m_pHonourText = nullptr;
  gx::GxLabelBMFont* m_pCostText = nullptr;
  CSmUIXMLBase* m_pYouDlg = nullptr;
};
