/*
 * Reads and replaces whole files, as raw bytes or as JSON. The JSON methods are thin layers over
 * read and write. A write fills and syncs a temporary file before renaming it over the target, so
 * a failure on the way leaves the previous file in place.
 */
#include "account_kit/VelnorPrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "gx/platform/GxLog.h"

namespace {

constexpr size_t kMaxFileBytes = 4u << 20;

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than offered, so the loop goes on from where it stopped. An
    // interrupted call is repeated; a result of 0 counts as failure, since retrying it could loop
    // forever.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<std::string> VelnorPrivateFile::read(const std::string& path, std::string* why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *why = errno == ENOENT ? "missing" : std::strerror(errno);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *why = std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
    // The limit is 4 << 20 = 4194304 bytes: a file of exactly that size passes, one byte more is
    // refused. Checking after each block bounds memory even if the file grows while it is read.
    if (bytes.size() > kMaxFileBytes) {
      *why = "larger than 4 MiB";
      ::close(fd);
      return std::nullopt;
    }
  }
  ::close(fd);
  return bytes;
}

bool VelnorPrivateFile::write(const std::string& path, const std::string& bytes) {
  // mkstemp replaces the X's in this string, so temp then holds the real name for the rename or
  // the clean-up. Sharing the target's folder keeps both on one file system, which rename needs.
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    gx::GxLog("account kit: cannot write %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  // The mode is set before any byte is written, and the data is synced before the rename gives it
  // the final name.
  const bool written = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
  // close may change errno, so the cause of a failed write is kept here; a failed rename is
  // reported from errno itself.
  const int savedErrno = errno;
  ::close(fd);
  if (!written || ::rename(temp.c_str(), path.c_str()) != 0) {
    gx::GxLog("account kit: cannot write %s: %s", path.c_str(),
              std::strerror(written ? errno : savedErrno));
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

VelnorInfo VelnorPrivateFile::readJsonObject(const std::string& path) {
  std::string why;
  const auto bytes = read(path, &why);
  if (!bytes) {
    // A missing file is the normal state before the first write, so it is not logged.
    if (why != "missing") gx::GxLog("account kit: %s is not read: %s", path.c_str(), why.c_str());
    return nullptr;
  }
  VelnorInfo object = VelnorJson::parseObject(*bytes);
  if (!object) gx::GxLog("account kit: %s is not read: not a JSON object", path.c_str());
  return object;
}

bool VelnorPrivateFile::writeJson(const std::string& path, const rapidjson::Value& value) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  value.Accept(writer);
  return write(path, std::string(buffer.GetString(), buffer.GetSize()));
}
