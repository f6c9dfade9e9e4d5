#pragma once

// A loopback TLS listener for the tests of certificate checks: it answers
// every handshake on 127.0.0.1 (ephemeral port) with a fresh self-signed
// certificate for "127.0.0.1", which no trusted authority vouches for. A
// client that verifies its peers must refuse it.

#include <string>
#include <thread>

#include "game/net/tests/support/LoopbackListener.h"

typedef struct ssl_ctx_st SSL_CTX;

namespace nettest {

class CTlsTestServer {
 public:
  CTlsTestServer();
  ~CTlsTestServer();
  CTlsTestServer(const CTlsTestServer&) = delete;
  CTlsTestServer& operator=(const CTlsTestServer&) = delete;

  // "https://127.0.0.1:<port><path>".
  std::string Url(const std::string& path) const;

 private:
  void AcceptLoop();

  SSL_CTX* m_pContext = nullptr;
  CLoopbackListener m_Listener;
  std::thread m_AcceptThread;
};

}  // namespace nettest
