#pragma once

#include <string>

#include "game/scene/figures/CPersonChatBubble.h"
#include "game/ui/CSmUIXMLBase.h"

// The speech bubble over a figure ("ui_GameChatDlg.layout"): one line of
// text in a frame sized to it, shown for 5 seconds from each new text. A
// child of its figure, made by the maker the UI root installs
// (CGameChatBubbleMaker).
class CSmUIGameChatDlg : public CSmUIXMLBase, public CPersonChatBubble {
 public:
  static constexpr float kShowSeconds = 5;
  static constexpr float kLabelY = 10;
  static constexpr float kWidthMargin = 28;
  static constexpr float kHeightMargin = 20;

  CSmUIGameChatDlg() = default;

  bool BuildDlg();
  void SetPositionChatDlg(int x, int y);
  // Shows the GB18030 text as it stands (never as a format).
  void ShowChat(const std::string& text);

  gx::GxNode* GetBubbleNode() override { return this; }
  bool BuildBubble() override { return BuildDlg(); }
  bool IsBubbleBuilt() const override { return IsBuild(); }
  void SetPositionChatDlg(float x, float y) override;
  void ShowChatText(const std::string& text) override { ShowChat(text); }

 private:
  int m_nPosX = 0;
  int m_nPosY = 0;
};

// Makes this bubble for the figures while installed (SetChatBubbleMaker).
class CGameChatBubbleMaker : public CChatBubbleMaker {
 public:
  CPersonChatBubble* MakeBubble() override;
};
