#pragma once

// A loopback HTTP/1.1 server for the tests of HTTP clients: it listens on
// 127.0.0.1 only (an ephemeral port unless one is given) and serves the
// resources put into it by path (a query after "?" is not part of it), one
// request per connection, each connection on its own thread. GET and HEAD;
// "Range: bytes=N-" (or N-M) answered with 206, or 416 past the end; chunked
// bodies without a length; error statuses with a body; a connection dropped
// mid-body; a transfer that stalls until the client gives up or the server
// ends. Every request is recorded.

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/net/tests/support/LoopbackListener.h"

namespace nettest {

struct SHttpResource {
  static constexpr size_t kAll = static_cast<size_t>(-1);

  int status = 200;              // 200: a file whose ranges are honoured; else this status with `body`
  std::string body;
  bool chunked = false;          // no length: GET bodies go chunked, HEAD carries no Content-Length
  bool ignoreRange = false;      // a Range is answered with the whole body (200)
  bool misplacedRange = false;   // a Range is answered with 206 labelled as starting at byte 0
  int headStatus = 0;            // HEAD's status when it should differ from `status`
  long long headLength = -1;     // HEAD's Content-Length when it should differ from the body's size
  size_t dropAfter = kAll;       // body bytes sent before the connection is closed
  size_t stallAfter = kAll;      // body bytes sent before nothing more comes
};

struct SHttpRequestSeen {
  std::string method;
  std::string path;
  std::string range;  // the Range header's value; empty when none was sent
};

class CHttpTestServer {
 public:
  explicit CHttpTestServer(uint16_t port = 0);
  ~CHttpTestServer();
  CHttpTestServer(const CHttpTestServer&) = delete;
  CHttpTestServer& operator=(const CHttpTestServer&) = delete;

  // Serves `resource` at `path` ("/name"); any other path answers 404.
  void Put(const std::string& path, SHttpResource resource);
  uint16_t Port() const { return m_Listener.Port(); }
  // "http://127.0.0.1:<port><path>".
  std::string Url(const std::string& path) const;
  std::vector<SHttpRequestSeen> Requests() const;

 private:
  void AcceptLoop();
  void Serve(int fd);

  CLoopbackListener m_Listener;
  mutable std::mutex m_Mutex;    // resources, requests and connection threads
  std::map<std::string, SHttpResource> m_Resources;
  std::vector<SHttpRequestSeen> m_Requests;
  std::vector<std::thread> m_Connections;
  std::thread m_AcceptThread;
};

}  // namespace nettest
