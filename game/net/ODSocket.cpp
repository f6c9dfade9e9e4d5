/*
 * Keeps one socket descriptor in an atomic, with -1 for none, so Shutdown can be called while
 * another thread waits in Recv. Create replaces an earlier socket and must come before Connect,
 * which works on the held descriptor.
 */
#include "game/net/ODSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

bool ODSocket::Create(int family, int type, int protocol) {
  Close();
  const int sock = ::socket(family, type | SOCK_CLOEXEC, protocol);
  if (sock < 0) {
    return false;
  }
  m_sock.store(sock);
  return true;
}

bool ODSocket::Connect(const char* ip, unsigned short port) {
  const int sock = m_sock.load();
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  if (sock < 0 || ip == nullptr || ::inet_pton(AF_INET, ip, &addr.sin_addr) != 1) {
    return false;
  }
  if (::connect(sock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) {
    return true;
  }
  if (errno != EINTR) {
    return false;
  }
  // An interrupted connect goes on by itself: wait for its end.
  pollfd p{sock, POLLOUT, 0};
  int rc = 0;
  do {
    rc = ::poll(&p, 1, -1);
  } while (rc < 0 && errno == EINTR);
  int error = 0;
  socklen_t size = sizeof error;
  // Being writable marks the end of the attempt, not its success, so the result is read from
  // SO_ERROR.
  return rc == 1 && ::getsockopt(sock, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

int ODSocket::Send(const void* buf, int len, int flags) {
  const auto* bytes = static_cast<const char*>(buf);
  int sent = 0;
  while (sent < len) {
    // The system may take fewer bytes than asked: if 60 of 100 go out, the next pass sends 40 from
    // bytes + 60.
    const ssize_t n = ::send(m_sock.load(), bytes + sent, static_cast<size_t>(len - sent), flags | MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return -1;
    }
    sent += static_cast<int>(n);
  }
  return len;
}

int ODSocket::Recv(void* buf, int len, int flags) {
  for (;;) {
    const ssize_t n = ::recv(m_sock.load(), buf, static_cast<size_t>(len), flags);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    return static_cast<int>(n);
  }
}

void ODSocket::Shutdown() {
  const int sock = m_sock.load();
  if (sock >= 0) {
    ::shutdown(sock, SHUT_RDWR);
  }
}

void ODSocket::Close() {
  // Swapping in -1 before closing lets one caller alone get the descriptor, so a repeated Close
  // does nothing.
  const int sock = m_sock.exchange(-1);
  if (sock >= 0) {
    ::close(sock);
  }
}
