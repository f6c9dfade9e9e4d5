#pragma once

#include <memory>
#include <string>

#include "account_kit/tests/support/KitTestServer.h"
#include "game/net/tests/support/GameTestServer.h"
#include "game/net/tests/support/HttpTestServer.h"
#include "game/net/tests/support/LoginTestServer.h"
#include "gx/testing/TempFolder.h"
#include "tools/sample/servers/SampleRestart.h"

// The sample world for a test, on ports of its own: the local web, login,
// game and account kit servers (linked as the local servers program links
// them) and the sample tree written for those ports into a temporary folder.
// Given a data folder, the login server keeps its accounts there, the game
// server its characters and the kit service its keys, accounts and tokens,
// as the local servers program does in the sample world's writable folder.
// Its GM command "restart" stops the login and game servers for a while
// (SampleRestart.h).
class CSampleWorld {
 public:
  explicit CSampleWorld(const std::string& data = "");
  ~CSampleWorld();
  CSampleWorld(const CSampleWorld&) = delete;
  CSampleWorld& operator=(const CSampleWorld&) = delete;

  // The tree was written and the web server serves its files.
  bool Ready() const { return m_bReady; }
  // The client's resource root.
  std::string Resources() const;

  nettest::CHttpTestServer& Web() { return m_Web; }
  nettest::CLoginTestServer& Login() { return *m_pLogin; }
  nettest::CGameTestServer& Game() { return *m_pGame; }
  kittest::CKitTestServer& Kit() { return *m_pKit; }

 private:
  nettest::CHttpTestServer m_Web;
  std::shared_ptr<CSampleRestart> m_pRestart = std::make_shared<CSampleRestart>();
  std::unique_ptr<kittest::CKitTestServer> m_pKit;
  std::unique_ptr<nettest::CGameTestServer> m_pGame;
  std::unique_ptr<nettest::CLoginTestServer> m_pLogin;
  TempFolder m_Tree;
  bool m_bReady = false;
};
