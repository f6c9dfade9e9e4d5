#pragma once

#include <atomic>

// Thin wrapper of one TCP socket (IPv4 addresses given as dotted text).
class ODSocket {
 public:
  // How long Connect waits for the server before giving up.
  static constexpr int kConnectTimeoutMs = 10000;

  ODSocket() = default;
  ODSocket(const ODSocket&) = delete;
  ODSocket& operator=(const ODSocket&) = delete;
  virtual ~ODSocket() { Close(); }

  int Init() { return 0; }
  int Clean() { return 0; }
  bool Create(int family, int type, int protocol);
  // Connects without blocking longer than `timeoutMs`; sets TCP_NODELAY, as
  // every request goes out as its own small write.
  bool Connect(const char* ip, unsigned short port, int timeoutMs = kConnectTimeoutMs);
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
