/*
 * Waits on sockets together with a pipe, so that another thread can end the wait. Wake writes a
 * byte that is not read back, which leaves the pipe readable and ends later waits too.
 */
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

namespace {

// A socket listening on the loopback port (0: an ephemeral one), or -1.
int ListenOn(uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    return -1;
  }
  // The port is taken again at once after a restart (the connections of the
  // listener before, which share the option, may still linger).
  const int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

CLoopbackListener::CLoopbackListener(uint16_t port) {
  m_ListenFd = ListenOn(port);
  sockaddr_in addr{};
  socklen_t size = sizeof addr;
  // getsockname finds the port the system chose when 0 was asked for. The destructor does not run
  // after a throw here, so the socket is closed by hand.
  if (m_ListenFd < 0 || ::getsockname(m_ListenFd, reinterpret_cast<sockaddr*>(&addr), &size) != 0 ||
      ::pipe2(m_WakePipe, O_CLOEXEC) != 0) {
    if (m_ListenFd >= 0) {
      ::close(m_ListenFd);
    }
    throw std::runtime_error("no loopback listener on port " + std::to_string(port));
  }
  m_Port = ntohs(addr.sin_port);
}

CLoopbackListener::~CLoopbackListener() {
  Close();
  ::close(m_WakePipe[0]);
  ::close(m_WakePipe[1]);
}

int CLoopbackListener::Accept(int timeoutMs) const {
  // A connection can be gone again before it is accepted; the wait then starts over with the full
  // timeout.
  while (WaitReadable(m_ListenFd, timeoutMs)) {
    const int fd = ::accept4(m_ListenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) {
      return fd;
    }
  }
  return -1;
}

bool CLoopbackListener::IsWoken() const {
  pollfd wake{m_WakePipe[0], POLLIN, 0};
  return ::poll(&wake, 1, 0) > 0;
}

void CLoopbackListener::Close() {
  if (m_ListenFd >= 0) {
    ::close(m_ListenFd);
  }
  m_ListenFd = -1;
}

bool CLoopbackListener::Reopen() {
  if (m_ListenFd < 0) {
    // Uses the port found at construction, so an ephemeral listener comes back where clients
    // expect it.
    m_ListenFd = ListenOn(m_Port);
  }
  return m_ListenFd >= 0;
}

bool CLoopbackListener::WaitReadable(int fd, int timeoutMs) const {
  pollfd fds[2] = {{fd, POLLIN, 0}, {m_WakePipe[0], POLLIN, 0}};
  // A wake-up wins over a ready socket. A hang-up or error also counts as readable, and poll skips
  // a negative descriptor, as after Close.
  return ::poll(fds, 2, timeoutMs) > 0 && fds[1].revents == 0 && fds[0].revents != 0;
}

void CLoopbackListener::Wake() {
  const char wake = 1;
  (void)!::write(m_WakePipe[1], &wake, 1);
}

}  // namespace nettest
