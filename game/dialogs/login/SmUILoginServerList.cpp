/*
 * Fetches the login dialog's list of servers and keeps the chosen one. Requests are queued with
 * the login dialog as target, so replies reach its handlers and not this class; the fetched text
 * comes in through ReadServerList, and default selection and address lookup work on the table it
 * fills. The choice is held here and, through SetServer, also in the user settings.
 */
#include "game/dialogs/login/SmUILoginServerList.h"

#include "game/data/CSmFileUtils.h"
#include "game/data/DictionaryFile.h"
#include "game/data/Random.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/login/CSmUILogin.h"
#include "game/dialogs/login/ServerListTable.h"
#include "game/dialogs/login/SettingsText.h"
#include "game/net/HttpAsync.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/platform/GxLog.h"
#include "gx/platform/GxUserDefault.h"

namespace {

CSmUILoginServerList* g_pLoginServerList = nullptr;

// An unreadable configuration is logged and gives an empty string, which the callers use as it is.
std::string ClientConfigValue(const char* key) {
  gx::GxDictionary* config = LoadDictionaryFromFile("Images/client_cfg.xml");
  if (!config) {
    gx::GxLog("can't find file client_cfg.xml");
    return {};
  }
  return config->valueForKey(key)->getCString();
}

}  // namespace

CSmUILoginServerList* GetLoginServerList() { return g_pLoginServerList; }

CSmUILoginServerList::CSmUILoginServerList(CSmUILogin& login) : m_Login(login) { g_pLoginServerList = this; }

CSmUILoginServerList::~CSmUILoginServerList() {
  if (g_pLoginServerList == this) g_pLoginServerList = nullptr;
}

// Once queued, the request is no longer touched here; it is deleted only when the queue refuses
// it. The callback must be a CSmUILogin method, because the login dialog is the target.
bool CSmUILoginServerList::QueueRequest(int kind, const std::string& url, gx::SEL_CALLFUNCND callback) {
  auto* request = new _HttpAsyncStruct;
  request->m_nKind = kind;
  request->m_strUrl = url;
  request->m_pTarget = &m_Login;
  request->m_pCallback = callback;
  if (AddHttpAsyncRequest(request)) return true;
  delete request;
  return false;
}

bool CSmUILoginServerList::RequestServerList() {
  const std::string list = ClientConfigValue("ServerListUrl");
  // The random number varies the URL, so that a cached older list is less likely to be served.
  const std::string url = FormatToString("%s?Random=%d", list.c_str(), RandDraw() % 1000);
  const bool queued = QueueRequest(kRequestServerList, url,
                                   gx::gxSelector(&CSmUILogin::OnServerListReturn));
  m_Login.OnServerListRequested();
  gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils();
  const int resVersion = files ? files->GetResVersion() : 0;
  m_Login.SetVersionText(FormatToString("Ver:0.6.%d.%d", 23, resVersion));
  // The flag is set whatever becomes of the request, so a later refresh of the list does not ask
  // for the notice again.
  if (!m_bNoticeRequested) {
    m_bNoticeRequested = true;
    QueueRequest(kRequestNotice, ClientConfigValue("GongGaoUrl"),
                 gx::gxSelector(&CSmUILogin::OnNoticeReturn));
  }
  // Without a worker no reply would ever come: end the fetch as one without a request.
  if (!queued) m_Login.OnServerListReturn(nullptr, nullptr);
  return true;
}

bool CSmUILoginServerList::ReadServerList(const std::string& text) { return ParseServerList(m_ServerListTable, text); }

bool CSmUILoginServerList::SelectDefaultServer() {
  if (m_ServerListTable.GetMaxLn() == 0) return false;
  const SServerListEntry entry = FindDefaultServer(m_ServerListTable);
  // Without a match the current choice and the saved settings stay as they were.
  if (entry.m_nId == -1) return false;
  SetServer(entry.m_nId, entry.m_strName);
  return true;
}

void CSmUILoginServerList::SetServer(int id, const std::string& name) {
  // Compared before m_nServerID is overwritten: choosing the same server again keeps the
  // connection, yet still saves and shows the name.
  if (id != m_nServerID) m_Login.DisconnectLoginServer();
  m_nServerID = id;
  m_strServerName = name;
  if (gx::GxUserDefault* settings = gx::GxUserDefault::sharedUserDefault()) {
    settings->setIntegerForKey("ServerID", id);
    SaveSettingsText(*settings, "ServerName", name);
    settings->flush();
  }
  m_Login.SetServerButtonText(name);
}

void CSmUILoginServerList::SetSavedServer(int id, const std::string& name) {
  m_nServerID = id;
  m_strServerName = name;
}

bool CSmUILoginServerList::GetServerAddress(int id, std::string& address, uint16_t& port) const {
  return FindServerAddress(m_ServerListTable, static_cast<uint32_t>(id), address, port);
}
