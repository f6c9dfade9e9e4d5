/*
 * Lets the player pick a server from a scrolling table or from three recent buttons. Showing the
 * dialog sizes the table and loads the recent ids; the scroll callback then fills each row from
 * the login dialog's server table. A click is turned back into a server by reversing that layout,
 * passed to the server list's SetServer and recorded among the recent ids. The table is looked up
 * afresh through GetLoginServerList, so the dialog keeps no pointer to it and does nothing with it
 * while no list exists.
 */
#include "game/dialogs/login/SmUILogin_SelServer.h"

#include "game/data/TextFormat.h"
#include "game/dialogs/login/CSmUILogin.h"
#include "game/dialogs/login/SmUILoginServerList.h"
#include "game/ui/ButtonText.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/ScreenFitting.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "gx/platform/GxUserDefault.h"

#include <string>

namespace {

constexpr char kLayout[] = "ui_selserver_dlg.layout";
constexpr char kList[] = "scroll_list";
// The three buttons of a table row, in the order of their servers.
const char* const kRowButtons[] = {"bt_server_11", "bt_server_21", "bt_server_31"};
// Paths from the dialog's root. The part after the slash is the button's own name, which
// OnRecentButton joins to the same prefix to find the index, so both must change together.
const char* const kRecentButtons[] = {"lastserver_dlg/bt_server_1", "lastserver_dlg/bt_server_2",
                                      "lastserver_dlg/bt_server_3"};

std::string RecentKey(int i) { return FormatToString("ServerId%d", i); }

const CExcelTextTable* ServerTable() {
  CSmUILoginServerList* list = GetLoginServerList();
  return list ? &list->GetServerListTable() : nullptr;
}

// The position of name in names, -1 when absent.
template <size_t N>
int IndexOf(const char* const (&names)[N], const std::string& name) {
  for (size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<int>(i);
  return -1;
}

CSmUILogin_SelServer* g_pSelServer = nullptr;

}  // namespace

CSmUILogin_SelServer* GetSelServerDlg() { return g_pSelServer; }

CSmUILogin_SelServer::CSmUILogin_SelServer() { g_pSelServer = this; }

CSmUILogin_SelServer::~CSmUILogin_SelServer() {
  if (g_pSelServer == this) g_pSelServer = nullptr;
}

bool CSmUILogin_SelServer::BuildDlg() {
  if (!BuildByXml(kLayout)) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  for (int& id : m_RecentServer) id = 0;
  FitImageToScreenWidth(FindWnd("pic_back"));
  RegisterCallFunc("bt_close", gx::gxSelector(&CSmUILogin_SelServer::OnClose));
  for (const char* name : kRowButtons)
    RegisterCallFuncWithSender(name, gx::gxSelector(&CSmUILogin_SelServer::OnRowButton));
  // Gives bt_server_1 to bt_server_3, the last parts of the kRecentButtons paths.
  for (int i = 0; i < kRecentCount; ++i)
    RegisterCallFuncWithSender(FormatToString("bt_server_%d", i + 1), gx::gxSelector(&CSmUILogin_SelServer::OnRecentButton));
  return true;
}

void CSmUILogin_SelServer::ShowDlg(bool show) {
  setVisible(show);
  if (!show) return;
  RefreshList();
  RefreshRecent();
}

void CSmUILogin_SelServer::RefreshList() {
  const CExcelTextTable* table = ServerTable();
  CSmUIXMLScrollBase* list = GetScrollWindow(kList);
  if (!table || !list) return;
  const int listed = CountListedServers(*table);
  // Rounds up so that a partly filled last row is counted: 7 servers give (7 + 2) / 3 = 3 rows,
  // and 0 servers give none.
  list->RefreshTableView((listed + 2) / 3, true, true);
}

void CSmUILogin_SelServer::OnScrollWndScroll(CSmUIXMLBase* cell, unsigned row) {
  const CExcelTextTable* table = ServerTable();
  if (!cell || !table) return;
  // All three buttons are looked up before any is changed, so a cell that lacks one is left
  // untouched.
  gx::GxNode* buttons[3] = {};
  for (int k = 0; k < 3; ++k) {
    buttons[k] = cell->GetMenuItem(kRowButtons[k]);
    if (!buttons[k]) return;
  }
  // Buttons without a server keep what they showed.
  for (int k = 0; k < 3; ++k) {
    // Row 2 shows servers 6, 7 and 8; OnRowButton uses the same formula in reverse.
    const SServerListEntry entry = GetListedServer(*table, static_cast<int>(row) * 3 + k);
    if (entry.m_nId == -1) break;
    SetButtonText(buttons[k], entry.m_strName);
    buttons[k]->setVisible(!entry.m_strName.empty());
  }
}

void CSmUILogin_SelServer::RefreshRecent() {
  gx::GxUserDefault* settings = gx::GxUserDefault::sharedUserDefault();
  const CExcelTextTable* table = ServerTable();
  for (int i = 0; i < kRecentCount; ++i) {
    // An id that was never saved becomes -1. The ids are loaded even when there is no table, since
    // RememberServer works on them; only the button texts need the table.
    m_RecentServer[i] = settings ? settings->getIntegerForKey(RecentKey(i).c_str(), -1) : -1;
    if (!table) continue;
    const SServerListEntry entry = FindListedServer(*table, m_RecentServer[i]);
    gx::GxNode* button = GetNodeByPath(kRecentButtons[i]);
    if (entry.m_nId != -1 && button) SetButtonText(button, entry.m_strName);
  }
}

// The cell is taken to be exactly three parents above the button, so a change in the layout's
// nesting breaks the lookup. A null button, or a chain of parents that ends early, gives -1.
int CSmUILogin_SelServer::GetRowIndex(gx::GxNode* button) {
  gx::GxNode* cell = button;
  for (int i = 0; i < 3 && cell; ++i) cell = cell->getParent();
  gx::GxNode* mark = cell ? cell->getChildByTag(CSmUIXMLScrollBase::kCellIndexTag) : nullptr;
  if (!mark) return -1;
  // The user data pointer holds the row number itself, not an address, so a null value means row 0
  // and must not be treated as missing.
  const auto row = reinterpret_cast<std::intptr_t>(mark->getUserData());
  return row < 0 || row > INT32_MAX ? -1 : static_cast<int>(row);
}

SServerListEntry CSmUILogin_SelServer::GetServerByIndex(int index) {
  const CExcelTextTable* table = ServerTable();
  return table ? GetListedServer(*table, index) : SServerListEntry{};
}

// Keeps an id from appearing twice: one already in a later slot trades places with the first. A
// new id shifts the others down and drops the last, so 5, 6, 7 with a new 9 becomes 9, 5, 6.
void CSmUILogin_SelServer::RememberServer(int id) {
  if (m_RecentServer[0] == id) return;
  if (m_RecentServer[1] == id) {
    std::swap(m_RecentServer[0], m_RecentServer[1]);
  } else if (m_RecentServer[2] == id) {
    std::swap(m_RecentServer[0], m_RecentServer[2]);
  } else {
    m_RecentServer[2] = m_RecentServer[1];
    m_RecentServer[1] = m_RecentServer[0];
    m_RecentServer[0] = id;
  }
  if (gx::GxUserDefault* settings = gx::GxUserDefault::sharedUserDefault()) {
    for (int i = 0; i < kRecentCount; ++i) settings->setIntegerForKey(RecentKey(i).c_str(), m_RecentServer[i]);
  }
}

void CSmUILogin_SelServer::OnClose() {
  setVisible(false);
  if (CSmUILogin* login = GetUILogin()) login->ShowDlg(true);
}

void CSmUILogin_SelServer::OnRowButton(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  // Safe to call with a null button when the sender is no node: the row is then -1 and the check
  // below returns.
  const int row = GetRowIndex(button);
  const int k = button ? IndexOf(kRowButtons, button->getName()) : -1;
  CSmUILoginServerList* list = GetLoginServerList();
  if (row < 0 || k < 0 || !list) return;
  // The second button of row 1 has k = 1 and gives index 1 * 3 + 1 = 4.
  const SServerListEntry entry = GetServerByIndex(row * 3 + k);
  if (entry.m_nId == -1) return;
  list->SetServer(entry.m_nId, entry.m_strName);
  RememberServer(entry.m_nId);
  setVisible(false);
}

void CSmUILogin_SelServer::OnRecentButton(gx::GxObject* sender) {
  auto* button = dynamic_cast<gx::GxNode*>(sender);
  const int i = button ? IndexOf(kRecentButtons, "lastserver_dlg/" + button->getName()) : -1;
  CSmUILoginServerList* list = GetLoginServerList();
  gx::GxUserDefault* settings = gx::GxUserDefault::sharedUserDefault();
  if (i < 0 || !list || !settings) return;
  // The id is read from the settings and not from m_RecentServer, then looked up in the current
  // table, so a saved server that is no longer listed does nothing.
  const int id = settings->getIntegerForKey(RecentKey(i).c_str(), 0);
  const SServerListEntry entry = FindListedServer(list->GetServerListTable(), id);
  if (entry.m_nId == -1) return;
  list->SetServer(entry.m_nId, entry.m_strName);
  // A name shorter than three bytes still becomes the chosen server, but the dialog stays open and
  // the recent ids do not change.
  if (entry.m_strName.size() < 3) return;
  RememberServer(entry.m_nId);
  setVisible(false);
}
