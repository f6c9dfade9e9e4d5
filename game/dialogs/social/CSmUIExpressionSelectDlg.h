#pragma once

#include <map>
#include <string>

#include "game/ui/CSmUIXMLBase.h"

// The emoticon picker ("ui_expression_sel_dlg.layout"): faces 0 to 23 as
// buttons in four rows of six. A choice is stored and handed to the UI
// root's dialog that opened the picker (its target: the chat window or the
// team room), which appends "/n>" to its input; then the picker hides. It
// also names each face's image.
class CSmUIExpressionSelectDlg : public CSmUIXMLBase {
 public:
  static constexpr int kColumns = 6;
  static constexpr int kRows = 4;
  static constexpr int kFaceCount = 24;
  static constexpr int kSpriteTag = 151;
  // Targets.
  static constexpr int kNoTarget = -1;
  static constexpr int kChatWindow = 0;
  static constexpr int kTeamRoom = 1;

  CSmUIExpressionSelectDlg();

  bool BuildDlg();
  void RefreshList();
  void OnScrollWndScroll(CSmUIXMLBase* cell, unsigned row) override;
  void OnIconClicked(gx::GxObject* sender);
  static std::string GetExpressionImageName(int face);
  int GetSelectIndex() const { return m_nSelectIndex; }
  void SetTarget(int target) { m_nTarget = target; }
  // The base's visibility, unchanged.
  void setVisible(bool visible) override { CSmUIXMLBase::setVisible(visible); }
  int GetTarget() const { return m_nTarget; }

 private:
  CSmUIXMLScrollBase* m_pScrollWnd = nullptr;
  int m_nSelectIndex = -1;
  int m_nTarget = kNoTarget;
  // The face each button shows (the node's own user data holds its window kind).
  std::map<gx::GxNode*, int> m_FaceOfButton;
};
