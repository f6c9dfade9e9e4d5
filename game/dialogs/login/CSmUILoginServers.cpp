// The login dialog's server list: fetched over HTTP into a text table, a
// default server chosen from it, and the address of the chosen server.

#include <cstdlib>

#include "game/data/CSmFileUtils.h"
#include "game/data/DictionaryFile.h"
#include "game/dialogs/login/CSmUILogin.h"
#include "game/dialogs/login/LoginScreenHooks.h"
#include "game/net/HttpAsync.h"
#include "game/ui/ButtonLabels.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/LabelText.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxUserDefault.h"

namespace {

constexpr int kServerListRequest = 2;
constexpr int kIdColumn = 0;
constexpr int kNameColumn = 2;
constexpr int kAddressColumn = 5;
constexpr int kPortColumn = 6;
constexpr int kStateColumn = 8;

// A state of 0 is neither 30 nor 3, so SelectDefaultServer passes over such a row.
int RowState(const CExcelTextTable& table, int row) {
  int32_t state = 0;
  table.GetInt(row, kStateColumn, &state, 0);
  return state;
}

// The id is read unsigned but returned as int, the type of m_nServerID, where -1 means that no
// server is chosen.
int RowId(const CExcelTextTable& table, int row) {
  uint32_t id = 0;
  table.GetULong(row, kIdColumn, &id, 0);
  return static_cast<int>(id);
}

// Loads the file again on each call. A missing file and a missing key both give an empty string.
std::string ConfigValue(const char* key) {
  gx::GxDictionary* config = LoadDictionaryFromFile("Images/client_cfg.xml");
  gx::GxString* value = config != nullptr ? config->valueForKey(key) : nullptr;
  return value != nullptr ? value->getCString() : std::string();
}

}  // namespace

bool CSmUILogin::RequestServerList() {
  auto* request = new _HttpAsyncStruct;
  request->m_nKind = kServerListRequest;
  // The remainder is 0 to 999, so the URL varies from call to call and an HTTP cache is less
  // likely to answer with an old list.
  request->m_strUrl = ConfigValue("ServerListUrl") + "?Random=" + std::to_string(std::rand() % 1000);
  request->m_pTarget = this;
  request->m_pCallback = static_cast<gx::SEL_CALLFUNCND>(&CSmUILogin::OnServerListReturn);
  // An accepted request belongs to the queue; a refused one is still owned here and has to be
  // deleted.
  if (!AddHttpAsyncRequest(request)) {
    delete request;
  }
  ChangeState(login_state_get_server_list, "login_state_get_server_list");
  if (GetLoginScreenHooks().m_pGame != nullptr) {
    GetLoginScreenHooks().m_pGame->ShowWaiting(true);
  }
  gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils();
  SetLabelText(m_pVerLabel, "Ver:0.6.%d.%d", 23, files != nullptr ? files->GetResVersion() : 0);
  return true;
}

void CSmUILogin::OnServerListReturn(gx::GxNode*, void* data) {
  const auto* request = static_cast<_HttpAsyncStruct*>(data);
  if (GetLoginScreenHooks().m_pGame != nullptr) {
    GetLoginScreenHooks().m_pGame->ShowWaiting(false);
  }
  // The three failures share one text and differ in the number: 3000 for no request at all, the
  // request's own result for a failed transfer, 4000 for a reply that does not parse.
  if (request == nullptr) {
    ResetLoginState();
    ShowLoginMsg(LoginText("服务器人数已经达到最大上线！错误码(3000)"));
    return;
  }
  if (request->m_nResult != 0) {
    ResetLoginState();
    ShowLoginMsg(LoginText("服务器人数已经达到最大上线！错误码(") + std::to_string(request->m_nResult) + ")");
    return;
  }
  // Rows of an earlier list must not survive a reply that fails to parse.
  m_ServerListTable.Clear();
  if (!m_ServerListTable.Parse(request->m_strResponse, -1, -1)) {
    ResetLoginState();
    ShowLoginMsg(LoginText("服务器人数已经达到最大上线！错误码(4000)"));
    return;
  }
  // A server already chosen is kept; the default is taken only when the name or the id is missing.
  if (m_strServerName.empty() || m_nServerID == -1) {
    SelectDefaultServer();
  }
  ChangeState(login_state_null, "login_state_null");
}

bool CSmUILogin::SelectDefaultServer() {
  const CExcelTextTable& table = m_ServerListTable;
  // The whole table is searched for state 30 before state 3 is tried, so with states 3, 3, 30 from
  // the top the third row wins.
  for (int wanted : {30, 3}) {
    for (int row = 0; row < table.GetNumLines(); ++row) {
      if (RowState(table, row) == wanted) {
        SetServer(RowId(table, row), table.GetCell(row, kNameColumn));
        return true;
      }
    }
  }
  return false;
}

void CSmUILogin::SetServer(int id, const std::string& name) {
  // The comparison needs the old id, so it comes before the assignment; choosing the same server
  // again keeps the connection.
  if (id != m_nServerID) {
    DisconnectLoginServer();
  }
  m_nServerID = id;
  m_strServerName = name;
  if (gx::GxUserDefault* settings = gx::GxUserDefault::sharedUserDefault()) {
    settings->setIntegerForKey("ServerID", id);
    settings->setStringForKey("ServerName", name);
    settings->flush();
  }
  SetButtonText(m_pServerBtn, m_strServerName);
}

// Address and port are written only when a row has the id; on false the caller's values stay as
// they were.
bool CSmUILogin::GetServerAddress(int id, std::string& address, uint16_t& port) const {
  const CExcelTextTable& table = m_ServerListTable;
  for (int row = 0; row < table.GetNumLines(); ++row) {
    if (RowId(table, row) == id) {
      uint32_t value = 0;
      table.GetULong(row, kPortColumn, &value, 0);
      address = table.GetCell(row, kAddressColumn);
      port = static_cast<uint16_t>(value);
      return true;
    }
  }
  return false;
}
