#pragma once

#include "game/ui/CSmUIXMLBase.h"

class CSmUICommonFullBgDlg;
class CSmUIItemTip;
class CSmUIXMLScrollBase;
struct SMailDBData;

// The mail dialog ("ui_YouJian.layout"): a list of the held mails and a
// panel with the selected mail's texts, up to three attachment icons, a take
// button and a delete button. It reads the mails through the mail system,
// which refreshes it as replies arrive. The selection is an index in the mail
// map's order; the mail shown, the row highlighted and the mail the take and
// delete buttons act on are always the one at it.
class CMailDlg : public CSmUIXMLBase {
 public:
  static constexpr int kNoSelection = -1;

  CMailDlg() = default;
  // Takes itself out of the mail system.
  ~CMailDlg() override;

  // The full-screen background shown with the dialog and the item tip its
  // icons open, whatever the item's kind; null for none.
  void SetDialogs(CSmUICommonFullBgDlg* background, CSmUIItemTip* tip);

  bool BuildDlg();
  void ShowDlg(bool show);
  void setVisible(bool show) override;
  // Rebuilds the list and the panel; with reset the list reloads in any case.
  void RefreshMailList(bool reset);
  // Redraws the cells in sight, their count unchanged.
  void RefreshListView();
  void RefreshSelMail();
  void SetMailSel(int index);
  void ShowMailContent(int index);
  int GetSelMail() const { return m_nSelMail; }

  void OnScrollWndScroll(CSmUIXMLBase* cell, unsigned index) override;
  void tableCellTouched(gx::extension::GxTableView* table, gx::extension::GxTableViewCell* cell) override;

  // Button handlers.
  void OnCloseClicked();
  void OnItemClicked(gx::GxObject* sender);
  void OnRecvClicked();
  void OnDeleteClicked();
  // OK on the delete question: deletes the mail it asked about, when held.
  void OnDeleteConfirmed(unsigned long long id);
  void OnMailCellClicked(gx::GxObject* sender);
  void ShowItemTip(int slot);

 private:
  // The mail at the selected index (the selection is an index in the mail
  // map's order, not a mail); null when none is held there.
  SMailDBData* SelectedMail();
  void ClearItemIcons();
  // The panel empty and both buttons grey.
  void ShowNoMail();
  void ClearMailCell(CSmUIXMLBase* cell);
  void FillMailCell(CSmUIXMLBase* cell, int index, const SMailDBData& mail);
  static void SetCellHighlight(CSmUIXMLBase* cell, bool selected);
  void SetButtonEnabled(const char* name, bool enabled);
  void SetLabelPlain(const char* name, const std::string& gbkText);

  bool m_bBuilt = false;
  int m_nSelMail = 0;
  CSmUIXMLScrollBase* m_pScrollList = nullptr;
  CSmUICommonFullBgDlg* m_pBackground = nullptr;
  CSmUIItemTip* m_pTip = nullptr;
};
