/*
 * Starts the sample servers in the order their links need: the kit service, the game server that
 * takes payments from it, then the login server that needs the game port and the kit's tokens. The
 * web tree comes last, as it is copied with all four ports.
 */
#include "tools/sample/servers/SampleWorld.h"

#include "tools/sample/servers/SampleAccounts.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleKitKept.h"
#include "tools/sample/servers/SampleKitService.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/servers/WebFolder.h"
#include "tools/sample/servers/BuiltSampleTree.h"

CSampleWorld::CSampleWorld(const std::string& data) {
  // The game server's port goes into the login script, whose keys the game
  // server checks: the keys do not depend on the port.
  nettest::SLoginScript login = SampleLoginScript(0);
  // Has to run before the game script is built from login below.
  if (!data.empty()) KeepSampleAccounts(login, data);
  m_pKit = SampleKitService(0);
  if (!data.empty()) KeepSampleKitService(*m_pKit, data);
  m_pGame = std::make_unique<nettest::CGameTestServer>(
      SampleGameScript(login, SampleKitPaySite(*m_pKit), data, {}, m_pRestart));
  login.gamePort = m_pGame->Port();
  // The lambda holds a plain pointer, so the kit service has to outlive its use by the login
  // server.
  login.issuedToken = [kit = m_pKit.get()](const std::string& name) { return kit->TokenOf(name); };
  m_pLogin = std::make_unique<nettest::CLoginTestServer>(login);
  m_pRestart->Attach(m_pLogin.get(), m_pGame.get());
  SSamplePorts ports;
  ports.m_nHttp = m_Web.Port();
  ports.m_nLogin = m_pLogin->Port();
  ports.m_nGame = m_pGame->Port();
  ports.m_nKit = m_pKit->Port();
  m_bReady = CopyBuiltSampleTree(m_Tree.path(), ports) && ServeWebFolder(m_Web, m_Tree.file(kSampleWeb)) > 3;
}

// The body runs before the members are destroyed, so a restart command can no longer reach a
// server that is going away.
CSampleWorld::~CSampleWorld() { m_pRestart->Attach(nullptr, nullptr); }

std::string CSampleWorld::Resources() const { return m_Tree.file(kSampleResources); }
