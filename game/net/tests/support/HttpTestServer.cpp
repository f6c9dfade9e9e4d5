#include "game/net/tests/support/HttpTestServer.h"

#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace nettest {

namespace {

constexpr size_t kMaxRequestHead = 16384;
// Also the largest chunk of a chunked body.
constexpr size_t kSendPiece = 4096;

bool SendAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a closed
    // connection into an error; a SIGPIPE would end the whole test process.
    const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool SendText(int fd, const std::string& text) { return SendAll(fd, text.data(), text.size()); }

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

// The request head as received: method, path and the Range value.
bool ParseHead(const std::string& head, SHttpRequestSeen& seen) {
  const size_t lineEnd = head.find("\r\n");
  const std::string line = head.substr(0, lineEnd);
  const size_t space1 = line.find(' ');
  const size_t space2 = line.find(' ', space1 + 1);
  if (space1 == std::string::npos || space2 == std::string::npos) {
    return false;
  }
  seen.method = line.substr(0, space1);
  seen.path = line.substr(space1 + 1, space2 - space1 - 1);
  // at stands on the line break before a header, so the header starts two bytes on. The blank line
  // at the end yields an empty header, which the check on value skips.
  for (size_t at = lineEnd; at != std::string::npos && at + 2 < head.size();) {
    const size_t next = head.find("\r\n", at + 2);
    const std::string header = head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
    // Six is the length of "range:", so the search starts behind the colon: "Range: bytes=5-"
    // gives "bytes=5-". A line too short to reach that far gives npos.
    const size_t value = header.find_first_not_of(' ', 6);
    if (value != std::string::npos && strncasecmp(header.c_str(), "range:", 6) == 0) {
      seen.range = header.substr(value);
    }
    at = next;
  }
  return true;
}

// "bytes=N-" or "bytes=N-M": first and last (last = -1 when open).
bool ParseRange(const std::string& range, long long& first, long long& last) {
  last = -1;
  int used = 0;
  // sscanf returns 1 even when the dash is missing, but %n is stored only after the dash matched,
  // so used == 0 tells that case. "bytes=-5" fails here too, as -5 is read as the number and no
  // dash follows.
  if (std::sscanf(range.c_str(), "bytes=%lld-%n", &first, &used) != 1 || used == 0) {
    return false;
  }
  // "bytes=5-" is used up after 8 characters and stays open; in "bytes=5-9" the second scan reads
  // the 9.
  return used == static_cast<int>(range.size()) || std::sscanf(range.c_str() + used, "%lld", &last) == 1;
}

}  // namespace

CHttpTestServer::CHttpTestServer(uint16_t port)
    : m_Listener(port), m_AcceptThread(&CHttpTestServer::AcceptLoop, this) {}

CHttpTestServer::~CHttpTestServer() {
  m_Listener.Wake();
  // Once this thread has ended, no connection can be added. The others are joined without the
  // lock, because Serve takes it and would otherwise block for ever.
  m_AcceptThread.join();
  std::vector<std::thread> connections;
  {
    std::lock_guard lock(m_Mutex);
    connections.swap(m_Connections);
  }
  for (auto& connection : connections) {
    connection.join();
  }
}

void CHttpTestServer::Put(const std::string& path, SHttpResource resource) {
  std::lock_guard lock(m_Mutex);
  m_Resources[path] = std::move(resource);
}

std::string CHttpTestServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(m_Listener.Port()) + path;
}

std::vector<SHttpRequestSeen> CHttpTestServer::Requests() const {
  std::lock_guard lock(m_Mutex);
  return m_Requests;
}

void CHttpTestServer::AcceptLoop() {
  for (int fd; (fd = m_Listener.Accept()) >= 0;) {
    std::lock_guard lock(m_Mutex);
    m_Connections.emplace_back(&CHttpTestServer::Serve, this, fd);
  }
}

void CHttpTestServer::Serve(int fd) {
  std::string head;
  char chunk[4096];
  // One recv may bring only part of the head, so reading goes on to the blank line or the size
  // limit.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < kMaxRequestHead) {
    if (!m_Listener.WaitReadable(fd, 5000)) {
      ::close(fd);
      return;
    }
    const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) {
      ::close(fd);
      return;
    }
    head.append(chunk, static_cast<size_t>(n));
  }
  SHttpRequestSeen seen;
  if (!ParseHead(head, seen)) {
    ::close(fd);
    return;
  }
  // A copy, so a Put during a slow or stalled response neither waits for it nor changes it.
  SHttpResource resource;
  {
    std::lock_guard lock(m_Mutex);
    m_Requests.push_back(seen);
    // The query does not count for the lookup: "/a?x=1" finds "/a", while the recorded request
    // keeps the full path.
    const auto found = m_Resources.find(seen.path.substr(0, seen.path.find('?')));
    if (found != m_Resources.end()) {
      resource = found->second;
    } else {
      resource.status = 404;
      resource.body = "no such resource";
    }
  }

  const bool headOnly = seen.method == "HEAD";
  const long long size = static_cast<long long>(resource.body.size());
  int status = headOnly && resource.headStatus != 0 ? resource.headStatus : resource.status;
  std::string body = resource.body;
  std::string extra;
  long long first = 0;
  long long last = 0;
  // Only a plain 200 is narrowed to a range. A missing or unreadable Range value leaves the whole
  // body.
  if (status == 200 && !resource.ignoreRange && ParseRange(seen.range, first, last)) {
    if (first >= size) {
      status = 416;
      body.clear();
      extra = "Content-Range: bytes */" + std::to_string(size) + "\r\n";
    } else {
      // With 100 bytes, both "bytes=90-" and "bytes=90-500" end at 99 and send 10 bytes.
      last = last < 0 || last >= size ? size - 1 : last;
      status = 206;
      body = resource.body.substr(static_cast<size_t>(first), static_cast<size_t>(last - first + 1));
      // For those 10 bytes a misplaced range is labelled 0-9/100 although the body still starts at
      // 90.
      const long long labelled = resource.misplacedRange ? 0 : first;
      extra = "Content-Range: bytes " + std::to_string(labelled) + "-" +
              std::to_string(labelled + last - first) + "/" + std::to_string(size) + "\r\n";
    }
  }
  std::string response = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n" + extra;
  if (resource.chunked && status != 416) {
    response += "Transfer-Encoding: chunked\r\n";
  } else {
    // A HEAD answer may announce a length of its own choosing; with GET it is the length of the
    // body, even if less is sent below.
    const long long length = headOnly && resource.headLength >= 0 ? resource.headLength
                                                                     : static_cast<long long>(body.size());
    response += "Content-Length: " + std::to_string(length) + "\r\n";
  }
  response += "Connection: close\r\n\r\n";
  bool open = SendText(fd, response);

  if (!headOnly) {
    // Counted in the body after the range was cut out. The smallest value wins and is compared
    // again below to tell a full body from a drop or a stall.
    const size_t limit = std::min({body.size(), resource.dropAfter, resource.stallAfter});
    const bool chunked = resource.chunked && status != 416;
    for (size_t at = 0; open && at < limit; at += kSendPiece) {
      const size_t n = std::min(kSendPiece, limit - at);
      if (chunked) {
        char sizeLine[32];
        // The size line is hexadecimal: 5000 bytes go out as chunks of 1000 and 388, that is 4096
        // and 904.
        std::snprintf(sizeLine, sizeof sizeLine, "%zx\r\n", n);
        open = SendText(fd, sizeLine);
      }
      open = open && SendAll(fd, body.data() + at, n) && (!chunked || SendText(fd, "\r\n"));
    }
    // The closing zero chunk is sent only after the full body, so a client can tell a dropped
    // chunked body from a complete one.
    if (open && limit == body.size() && chunked) {
      SendText(fd, "0\r\n\r\n");
    }
    // A stall keeps the connection open; when dropAfter is the smaller limit, this is skipped and
    // the close follows at once.
    if (open && limit == resource.stallAfter && limit < body.size()) {
      // Nothing more: wait until the client closes or the server ends.
      while (m_Listener.WaitReadable(fd, -1) && ::recv(fd, chunk, sizeof chunk, 0) > 0) {
      }
    }
  }
  ::shutdown(fd, SHUT_RDWR);
  ::close(fd);
}

}  // namespace nettest
