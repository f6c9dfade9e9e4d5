#pragma once

#include <list>
#include <string>

#include "game/ui/CSmUIXMLBase.h"
#include "gx/base/GxColor.h"

// A plain chat dialog on the chat window's layout ("ui_chat_dlg.layout"): a
// list of 200 rows, an input of 30 characters whose text goes straight to
// the world channel (GM texts included, as chat), and record buttons that
// record nothing. The UI root builds and hides it; nothing shows it.
class CSmUIChatDlg : public CSmUIXMLBase {
 public:
  static constexpr int kRowCount = 200;
  static constexpr int kMaxInput = 30;
  static constexpr uint8_t kWorldCode = 6;

  // One row of the list: a text and its colour.
  struct SListChat {
    std::string m_strText;
    gx::_gxColor3B m_Color{0, 0, 0};
  };

  CSmUIChatDlg();

  bool BuildDlg();
  void setVisible(bool visible) override;
  void didAccelerate(gx::GxAcceleration*) override {}
  void OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) override;

  void OnClose();
  void OnSend();
  void OnRecordStart();
  void OnRecordEnd(gx::GxTouch*);
  // The row at index; an empty row past the end.
  SListChat& GetChatLine(unsigned index);

  CSmEditBox* GetInputBox() const { return m_pInputBox; }
  CSmUIXMLScrollBase* GetScrollWnd() const { return m_pScrollWnd; }

 private:
  std::list<SListChat> m_Lines;
  CSmUIXMLScrollBase* m_pScrollWnd = nullptr;
  CSmEditBox* m_pInputBox = nullptr;
};
