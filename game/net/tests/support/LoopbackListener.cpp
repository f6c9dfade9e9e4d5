#include "game/net/tests/support/LoopbackListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace nettest {

CLoopbackListener::CLoopbackListener() {
  m_ListenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof addr;
  if (m_ListenFd < 0 || ::bind(m_ListenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(m_ListenFd, 16) != 0 || ::getsockname(m_ListenFd, reinterpret_cast<sockaddr*>(&addr), &size) != 0 ||
      ::pipe2(m_WakePipe, O_CLOEXEC) != 0) {
    if (m_ListenFd >= 0) {
      ::close(m_ListenFd);
    }
    throw std::runtime_error("no loopback listener");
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
