// The local servers of the sample world, on 127.0.0.1 only, until SIGINT or
// SIGTERM:
//   orlyx_local_servers WEB_FOLDER [--data DIR] [--http-port N] [--login-port N] [--game-port N] [--kit-port N]
// The web server hands out the files of WEB_FOLDER (server list, notice,
// version list, packages) by name; the login server plays the sample
// account's login conversation (accounts and characters created and deleted
// are kept while it runs, and across runs in DIR when given) and names the
// game server, which enters the character chosen at
// the login server into the first map. The account kit's service knows the
// sample's kit account, and the login server takes the tokens it issued; in
// DIR the service keeps its keys, accounts and tokens across runs.
#include "game/net/tests/support/GameTestServer.h"
#include "game/net/tests/support/HttpTestServer.h"
#include "game/net/tests/support/LoginTestServer.h"
#include "tools/sample/servers/SampleAccounts.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/servers/SampleKitKept.h"
#include "tools/sample/servers/SampleKitService.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/servers/SampleRestart.h"
#include "tools/sample/servers/WebFolder.h"
#include "tools/sample/tree/SampleTree.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: orlyx_local_servers WEB_FOLDER [--data DIR] [--http-port N] [--login-port N] "
               "[--game-port N] [--kit-port N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder;
  std::string data;
  const SSamplePorts ports;
  long port = ports.m_nHttp;
  long loginPort = ports.m_nLogin;
  long gamePort = ports.m_nGame;
  long kitPort = ports.m_nKit;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if ((option == "--http-port" || option == "--login-port" || option == "--game-port" || option == "--kit-port") &&
        i + 1 < argc) {
      char* end = nullptr;
      long& chosen = option == "--http-port"    ? port
                     : option == "--login-port" ? loginPort
                     : option == "--game-port"  ? gamePort
                                                : kitPort;
      chosen = std::strtol(argv[++i], &end, 10);
      if (*end || chosen < 1 || chosen > 65535) return Usage();
    } else if (option == "--data" && i + 1 < argc) {
      data = argv[++i];
    } else if (folder.empty() && !option.empty() && option[0] != '-') {
      folder = option;
    } else {
      return Usage();
    }
  }
  if (folder.empty()) return Usage();

  // The signals are taken by sigwait below, on this thread only: block them
  // before the server's threads start, so that they inherit the mask.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  std::unique_ptr<nettest::CHttpTestServer> web;
  // The kit service outlives the game server, which reads its payments.
  std::unique_ptr<kittest::CKitTestServer> kit;
  std::unique_ptr<nettest::CLoginTestServer> login;
  std::unique_ptr<nettest::CGameTestServer> game;
  const auto restart = std::make_shared<CSampleRestart>();
  try {
    web = std::make_unique<nettest::CHttpTestServer>(static_cast<uint16_t>(port));
    kit = SampleKitService(static_cast<uint16_t>(kitPort));
    if (!data.empty()) KeepSampleKitService(*kit, data);
    // The game script links itself to the login script: the game server
    // enters whichever character entered through the login server.
    nettest::SLoginScript script = SampleLoginScript(static_cast<uint16_t>(gamePort));
    script.issuedToken = [service = kit.get()](const std::string& name) { return service->TokenOf(name); };
    // Before the game script reads the account's characters.
    if (!data.empty()) KeepSampleAccounts(script, data);
    game = std::make_unique<nettest::CGameTestServer>(
        SampleGameScript(script, SampleKitPaySite(*kit), data, {}, restart), static_cast<uint16_t>(gamePort));
    login = std::make_unique<nettest::CLoginTestServer>(script, static_cast<uint16_t>(loginPort));
    restart->Attach(login.get(), game.get());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "local servers: %s\n", error.what());
    return 1;
  }
  const int files = ServeWebFolder(*web, folder);
  if (files < 0) return 1;
  std::printf("local servers: web %s (%d files), login 127.0.0.1:%d, game 127.0.0.1:%d, account kit %s\n",
              web->Url("/").c_str(), files, static_cast<int>(login->Port()), static_cast<int>(game->Port()),
              kit->BaseUrl().c_str());
  std::fflush(stdout);

  int signal = 0;
  sigwait(&stop, &signal);
  restart->Attach(nullptr, nullptr);
  std::printf("local servers: stopped\n");
  return 0;
}
