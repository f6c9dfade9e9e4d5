#pragma once

// A listening socket on 127.0.0.1 (an ephemeral port, or the one asked for)
// with a wake-up, for test servers whose threads wait on sockets until the
// server ends.

#include <cstdint>

namespace nettest {

class CLoopbackListener {
 public:
  // Port 0: an ephemeral port. Throws std::runtime_error when nothing can listen.
  explicit CLoopbackListener(uint16_t port = 0);
  ~CLoopbackListener();
  CLoopbackListener(const CLoopbackListener&) = delete;
  CLoopbackListener& operator=(const CLoopbackListener&) = delete;

  uint16_t Port() const { return m_Port; }
  // The next connection (close-on-exec); -1 once woken, or when none came
  // within timeoutMs (-1: no limit).
  int Accept(int timeoutMs = -1) const;
  // False on timeout (-1: none) or once woken.
  bool WaitReadable(int fd, int timeoutMs) const;
  // Ends every wait, now and later.
  void Wake();
  bool IsWoken() const;
  // Stops listening: connects to the port are refused until Reopen listens
  // on it again (false when it cannot).
  void Close();
  bool Reopen();

 private:
  int m_ListenFd = -1;
  int m_WakePipe[2] = {-1, -1};  // written once, never read
  uint16_t m_Port = 0;
};

}  // namespace nettest
