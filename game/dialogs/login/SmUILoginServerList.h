#pragma once

#include <cstdint>
#include <string>

#include "game/data/CExcelTextTable.h"
#include "gx/base/GxObject.h"

class CSmUILogin;

// The login dialog's server list: the table fetched over HTTP from the
// configuration's ServerListUrl, the chosen server (saved as "ServerID" and
// "ServerName") and the notice fetched once with the first list request.
// The requests' replies go to the login dialog that holds it, on the main
// thread through the update screen's tick; the dialog also shows what the
// fetch does (waiting box, login state, version, server button, message box).
// One exists at a time; GetLoginServerList reaches it.
class CSmUILoginServerList {
 public:
  explicit CSmUILoginServerList(CSmUILogin& login);
  ~CSmUILoginServerList();
  CSmUILoginServerList(const CSmUILoginServerList&) = delete;
  CSmUILoginServerList& operator=(const CSmUILoginServerList&) = delete;

  // Queues the list request (and the notice request on the first call). A
  // request that cannot be queued ends at once as a reply without a request.
  bool RequestServerList();
  // Clears the table and reads a fetched list into it; false when the text
  // is no table.
  bool ReadServerList(const std::string& text);

  // Chooses the first world in state 30, else in state 3; false when none.
  bool SelectDefaultServer();
  // Makes the world the chosen one: a different id closes the login
  // connection; the settings are written and flushed.
  void SetServer(int id, const std::string& name);
  // The chosen world as read from the settings, nothing written.
  void SetSavedServer(int id, const std::string& name);
  bool GetServerAddress(int id, std::string& address, uint16_t& port) const;

  const CExcelTextTable& GetServerListTable() const { return m_ServerListTable; }
  int GetServerID() const { return m_nServerID; }
  const std::string& GetServerName() const { return m_strServerName; }

  // Request tags of the HTTP worker.
  static constexpr int kRequestServerList = 2;
  static constexpr int kRequestNotice = 4;

 private:
  bool QueueRequest(int kind, const std::string& url, gx::SEL_CALLFUNCND callback);

  CSmUILogin& m_Login;
  CExcelTextTable m_ServerListTable{20, 10};
  int m_nServerID = -1;
  std::string m_strServerName;
  bool m_bNoticeRequested = false;
};

// The server list of the login dialog; null when none exists.
CSmUILoginServerList* GetLoginServerList();
