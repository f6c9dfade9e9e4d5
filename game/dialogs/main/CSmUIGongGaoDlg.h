#pragma once

#include <string>
#include <vector>

#include "game/dialogs/main/NoticeText.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmLabel;

// The operators' news: up to six notices from the notice address, each with
// its title on a tab button and a body that the player drags up and down
// inside a clipped area. Titles and bodies are shown literally.
class CSmUIGongGaoDlg : public CSmUIXMLBase {
 public:
  static constexpr int kMaxNotices = 6;

  CSmUIGongGaoDlg();
  ~CSmUIGongGaoDlg() override;

  // "ui_GongGaoDlg.layout" with its close buttons and tabs.
  bool BuildDlg();
  // Keeps the whole notice text as received.
  void SetText(const std::string& text) { m_strText = text; }
  // Splits the text (the kept one when empty) into notices and fills the
  // tabs; a text without notices leaves the tabs as they are.
  void ParseNotices(const std::string& text);
  // Showing is refused while no notice text was received.
  void ShowDlg(bool show);
  // Shows the notice's title and body, the body's top at the area's top;
  // nothing for an index without a notice.
  void SelectNotice(int index);

  bool gxTouchBegan(gx::GxTouch* touch, gx::GxEvent* event) override;
  void gxTouchMoved(gx::GxTouch* touch, gx::GxEvent* event) override;

  const std::vector<SGongGaoInfo>& GetNotices() const { return m_listNotice; }

 private:
  void OnClose();
  void OnTab(gx::GxObject* sender);

  CSmLabel* m_pTitleLabel = nullptr;
  CSmLabel* m_pTextLabel = nullptr;
  CSmUIXMLBase* m_pCutWnd = nullptr;
  gx::GxPoint m_ptDrag;
  CSmUIXMLBase* m_pLeftWnd = nullptr;
  CSmUIXMLBase* m_pRightWnd = nullptr;
  gx::GxMenuItem* m_pTabBtn[kMaxNotices] = {};
  std::vector<SGongGaoInfo> m_listNotice;
  std::string m_strText;
  // The body label's lowest and highest y, set when a notice is selected.
  float m_fLowestY = 0;
  float m_fHighestY = 0;
};

// The notice dialog registered by its constructor; null before and after it.
CSmUIGongGaoDlg* GetGongGaoDlg();
