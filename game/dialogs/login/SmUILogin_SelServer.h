#pragma once

#include "game/dialogs/login/ServerListTable.h"
#include "game/ui/CSmUIXMLBase.h"

// The server selection dialog: the listed worlds of the login dialog's server
// list, three to a table row, and the three worlds chosen most recently
// (saved as "ServerId0" to "ServerId2", most recent first). Choosing a world
// makes it the login dialog's server.
class CSmUILogin_SelServer : public CSmUIXMLBase {
 public:
  static constexpr int kRecentCount = 3;

  CSmUILogin_SelServer();
  ~CSmUILogin_SelServer() override;

  // Builds "ui_selserver_dlg.layout" and registers the buttons' handlers;
  // false, logged, when the layout cannot be built.
  bool BuildDlg();
  // Shows (with a fresh list and recent buttons) or hides the dialog.
  void ShowDlg(bool show);
  // One table row for every three listed worlds.
  void RefreshList();
  // The recent ids from the settings, their names on the recent buttons.
  void RefreshRecent();
  // Fills table row `row`: its three buttons name the listed worlds 3 × row to 3 × row + 2.
  void OnScrollWndScroll(CSmUIXMLBase* cell, unsigned row) override;

  // The table row of a button inside a cell: the number its cell carries;
  // -1 when something is missing or the number is negative.
  static int GetRowIndex(gx::GxNode* button);
  // The listed world numbered index of the login dialog's list.
  static SServerListEntry GetServerByIndex(int index);
  // Makes the id the most recent one and writes the three keys (no flush).
  void RememberServer(int id);
  const int* GetRecentServers() const { return m_RecentServer; }

 private:
  void OnClose();
  void OnRowButton(gx::GxObject* sender);
  void OnRecentButton(gx::GxObject* sender);

  int m_RecentServer[kRecentCount] = {};
};

// The selection dialog registered by its constructor; null before and after it.
CSmUILogin_SelServer* GetSelServerDlg();
