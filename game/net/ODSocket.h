#pragma once

#include <atomic>

// Thin wrapper of one TCP socket (IPv4 addresses given as dotted text).
class ODSocket {
 public:
  ODSocket() = default;
  ODSocket(const ODSocket&) = delete;
  ODSocket& operator=(const ODSocket&) = delete;
  virtual ~ODSocket() { Close(); }

  int Init() { return 0; }
  int Clean() { return 0; }
  bool Create(int family, int type, int protocol);
  // Connects to the address (no name resolution) and blocks until the
  // system's connect completes or fails; sets no socket option.
  bool Connect(const char* ip, unsigned short port);
  // Sends every byte (interrupted calls are retried); the length, or -1 when a
  // send fails or sends nothing. Never raises SIGPIPE.
  int Send(const void* buf, int len, int flags);
  // One receive (retried when interrupted): its byte count, 0 at the peer's
  // close, -1 on error.
  int Recv(void* buf, int len, int flags);
  // Ends both directions, so a receive blocked in another thread returns.
  void Shutdown();
  void Close();
  bool IsOpen() const { return m_sock.load() >= 0; }

 private:
  std::atomic<int> m_sock{-1};
};
