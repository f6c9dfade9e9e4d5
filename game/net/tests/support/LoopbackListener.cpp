#include "game/net/tests/support/LoopbackListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace nettest {

CLoopbackListener::CLoopbackListener(uint16_t port) {
  m_ListenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (port != 0 && m_ListenFd >= 0) {
    // A fixed port is taken again at once after a restart.
    const int on = 1;
    ::setsockopt(m_ListenFd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  }
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof addr;
  if (m_ListenFd < 0 || ::bind(m_ListenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(m_ListenFd, 16) != 0 || ::getsockname(m_ListenFd, reinterpret_cast<sockaddr*>(&addr), &size) != 0 ||
      ::pipe2(m_WakePipe, O_CLOEXEC) != 0) {
    if (m_ListenFd >= 0) {
      ::close(m_ListenFd);
    }
    throw std::runtime_error("no loopback listener on port " + std::to_string(port));
  }
  m_Port = ntohs(addr.sin_port);
}

CLoopbackListener::~CLoopbackListener() {
  ::close(m_ListenFd);
  ::close(m_WakePipe[0]);
  ::close(m_WakePipe[1]);
}

int CLoopbackListener::Accept() const {
  while (WaitReadable(m_ListenFd, -1)) {
    const int fd = ::accept4(m_ListenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) {
      return fd;
    }
  }
  return -1;
}

bool CLoopbackListener::WaitReadable(int fd, int timeoutMs) const {
  pollfd fds[2] = {{fd, POLLIN, 0}, {m_WakePipe[0], POLLIN, 0}};
  return ::poll(fds, 2, timeoutMs) > 0 && fds[1].revents == 0 && fds[0].revents != 0;
}

void CLoopbackListener::Wake() {
  const char wake = 1;
  (void)!::write(m_WakePipe[1], &wake, 1);
}

}  // namespace nettest
