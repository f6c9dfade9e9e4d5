#include "gx/platform/GxFileUtils.h"

#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/platform/GxLog.h"
#include "gx/platform/GxPropertyList.h"
#include "gx/platform/linux/GxPlatformFolders.h"

#include <fcntl.h>
#include <minizip/unzip.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <new>
#include <string_view>
#include <thread>

extern char** environ;

namespace gx {
namespace {

GxFileUtils* g_sharedFileUtils = nullptr;
bool g_popupNotify = true;

// Package number -> its zip file.
struct SPak2_ZipFileName {
  int number = 0;
  std::string path;
  unzFile handle = nullptr;
};

// Key (entry name from "Images" on) -> where the entry is.
struct SPak2_ResFileName {
  std::string key;
  unz_file_pos position{};
  int number = 0;
};

struct Pak2Index {
  std::map<int, SPak2_ZipFileName> zips;
  std::map<std::string, SPak2_ResFileName> entries;
  ~Pak2Index() { closeZips(); }
  void closeZips() {
    for (auto& [number, zip] : zips) {
      if (zip.handle) unzClose(zip.handle);
      zip.handle = nullptr;
    }
    zips.clear();
  }
};

Pak2Index& pak2Index() {
  static Pak2Index index;
  return index;
}

// Entry names are read into a buffer of this size (always terminated).
constexpr int kZipNameBuffer = 520;

// The part of path from its first "Images" on; empty when there is none.
std::string pak2Key(const char* path) {
  const char* images = std::strstr(path, "Images");
  return images ? std::string(images) : std::string();
}

// Why an entry cannot be read, from its directory record; empty when it can.
// The zip reader inflates stored and deflated entries without a password.
std::string pak2EntryRefusal(const unz_file_info& info) {
  if (info.flag & 1) return "encrypted";
  if (info.compression_method != 0 && info.compression_method != Z_DEFLATED) {
    const char* method = info.compression_method == 12   ? "bzip2"
                         : info.compression_method == 14 ? "LZMA"
                         : info.compression_method == 93 ? "Zstandard"
                         : info.compression_method == 95 ? "XZ"
                         : info.compression_method == 99 ? "AES encryption"
                                                         : "an unknown method";
    return std::string("compressed with ") + method + " (method " +
           std::to_string(info.compression_method) + "); only stored and deflated entries are read";
  }
  if (info.uncompressed_size > GxFileUtils::kMaxPackageEntryBytes)
    return std::to_string(info.uncompressed_size) + " bytes, more than the " +
           std::to_string(GxFileUtils::kMaxPackageEntryBytes >> 20) + " MiB an entry may have";
  return {};
}

// "mailto:" and one address of letters, digits and "._~+-" around a single
// "@": a link that can set no header (subject, body, an attached file), name
// no second recipient and hide no escaped text.
bool isPlainMailLink(const std::string& url) {
  constexpr std::string_view kScheme = "mailto:";
  if (url.rfind(kScheme, 0) != 0) return false;
  const std::string_view address = std::string_view(url).substr(kScheme.size());
  const size_t at = address.find('@');
  if (at == 0 || at == std::string_view::npos || at + 1 == address.size() ||
      address.find('@', at + 1) != std::string_view::npos)
    return false;
  // ASCII letters and digits only, whatever the locale says is a letter.
  return std::all_of(address.begin(), address.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("._~+-@").find(c) != std::string_view::npos;
  });
}

bool isAbsolute(const char* path) { return path[0] == '/'; }

bool exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

}  // namespace

GxFileUtils* GxFileUtils::sharedFileUtils() {
  if (!g_sharedFileUtils) {
    static GxFileUtils plain;
    g_sharedFileUtils = &plain;
  }
  return g_sharedFileUtils;
}

void GxFileUtils::setSharedFileUtils(GxFileUtils* utils) { g_sharedFileUtils = utils; }

bool GxFileUtils::isPopupNotify() { return g_popupNotify; }

void GxFileUtils::setPopupNotify(bool notify) { g_popupNotify = notify; }

unsigned char* GxFileUtils::getFileData(const char* path, const char* mode, unsigned long* size) {
  *size = 0;
  if (!path || !mode) return nullptr;
  // Read as the bytes stand whatever the mode (no text conversion here): one
  // open, one size query and the reads, without a stdio stream.
  const int file = open(path, O_RDONLY | O_CLOEXEC);
  if (file < 0) return nullptr;
  unsigned char* buffer = nullptr;
  struct stat info;
  // A folder opens on this platform but has no bytes to give.
  if (fstat(file, &info) == 0 && S_ISREG(info.st_mode)) {
    const size_t length = static_cast<size_t>(info.st_size);
    buffer = new (std::nothrow) unsigned char[length];
    size_t done = 0;
    while (buffer && done < length) {
      const ssize_t got = read(file, buffer + done, length - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;  // a file cut short while read gives what it had
      done += static_cast<size_t>(got);
    }
    if (buffer) *size = done;
  }
  close(file);
  return buffer;
}

const char* GxFileUtils::fullPathFromRelativePath(const char* path) {
  static std::string result;
  const std::string requested = path ? path : "";
  result = requested;
  if (!requested.empty() && !isAbsolute(requested.c_str()) && !gxBundleFolder().empty()) {
    std::string candidate = gxBundleFolder();
    if (candidate.back() != '/') candidate += '/';
    candidate += requested;
    if (exists(candidate)) result = candidate;
  }
  return result.c_str();
}

const char* GxFileUtils::fullPathFromRelativeFile(const char* fileName, const char* relativeFile) {
  std::string path = fullPathFromRelativePath(relativeFile);
  path.erase(path.find_last_of('/') + 1);  // nothing is left without a "/"
  path += fileName;
  return GxString::create(path)->getCString();
}

std::string GxFileUtils::getWriteablePath() { return gxDataFolder(); }

std::string GxFileUtils::getWriteablePathEx() { return getWriteablePath(); }

int GxFileUtils::getFreeDiskSpace() {
  struct statvfs info;
  if (statvfs(gxDataFolder().c_str(), &info) != 0) return 0;
  const unsigned long long bytes = static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
  // The free size as a 32-bit float, divided by 1024 twice, truncated.
  const float megabytes = static_cast<float>(bytes) / 1024.0f / 1024.0f;
  return megabytes >= 2147483648.0f ? INT_MAX : static_cast<int>(megabytes);
}

bool GxFileUtils::isFileExist(std::string path) { return exists(path); }

bool GxFileUtils::removeFile(std::string path) {
  std::error_code error;
  const auto removed = std::filesystem::remove_all(path, error);
  return !error && removed > 0;
}

bool GxFileUtils::openURL(std::string url) {
  // Only web addresses and plain mail links go to the system's opener, handed
  // over as one argument (no shell), so an address can neither run a command
  // nor pass an option.
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0 && !isPlainMailLink(url))
    return false;
  char program[] = "xdg-open";
  char* argv[] = {program, url.data(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return false;
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

bool GxFileUtils::createDirectory(std::string base, std::string name) {
  const std::filesystem::path folder = base + name;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return std::filesystem::is_directory(folder, error);
}

void GxFileUtils::addPak2ZipFile(int number, std::string path) {
  Pak2Index& index = pak2Index();
  auto found = index.zips.find(number);
  if (found != index.zips.end() && found->second.handle) unzClose(found->second.handle);
  index.zips[number] = SPak2_ZipFileName{number, std::move(path), nullptr};
}

void GxFileUtils::closePak2ZipFiles() { pak2Index().closeZips(); }

void GxFileUtils::buildPak2ResIndex() {
  Pak2Index& index = pak2Index();
  if (index.zips.empty()) return;
  index.entries.clear();
  for (auto& [number, zip] : index.zips) {
    if (!zip.handle) zip.handle = unzOpen(zip.path.c_str());
    // A package that cannot be opened ends the index: it and the later
    // packages stay unindexed (a later one may patch files of the broken one).
    if (!zip.handle) {
      GxLog("package %s: cannot be opened as a zip file; it and later packages are not indexed",
            zip.path.c_str());
      return;
    }
    for (int status = unzGoToFirstFile(zip.handle); status == UNZ_OK;
         status = unzGoToNextFile(zip.handle)) {
      char name[kZipNameBuffer] = {};
      unz_file_info info;
      if (unzGetCurrentFileInfo(zip.handle, &info, name, sizeof name - 1, nullptr, 0, nullptr,
                                0) != UNZ_OK)
        break;
      std::string key = pak2Key(name);
      if (key.empty()) continue;
      SPak2_ResFileName entry;
      if (unzGetFilePos(zip.handle, &entry.position) != UNZ_OK) break;
      entry.key = key;
      entry.number = number;
      index.entries[key] = std::move(entry);
    }
  }
}

unsigned char* GxFileUtils::getFileDataFromPak2(const char* path, const char* mode,
                                                unsigned long* size) {
  *size = 0;
  if (!path || !mode) return nullptr;
  const std::string key = pak2Key(path);
  if (key.empty()) return nullptr;
  Pak2Index& index = pak2Index();
  const auto entry = index.entries.find(key);
  if (entry == index.entries.end()) return nullptr;
  const auto zip = index.zips.find(entry->second.number);
  if (zip == index.zips.end() || !zip->second.handle) return nullptr;
  unzFile handle = zip->second.handle;

  unz_file_pos position = entry->second.position;
  char name[kZipNameBuffer] = {};
  unz_file_info info;
  const auto refuse = [&](const std::string& why) -> unsigned char* {
    GxLog("package %s: entry %s: %s", zip->second.path.c_str(),
          name[0] ? name : entry->second.key.c_str(), why.c_str());
    return nullptr;
  };
  if (unzGoToFilePos(handle, &position) != UNZ_OK ||
      unzGetCurrentFileInfo(handle, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) !=
          UNZ_OK)
    return refuse("cannot be found in the zip directory");
  const std::string unreadable = pak2EntryRefusal(info);
  if (!unreadable.empty()) return refuse(unreadable);
  if (unzOpenCurrentFile(handle) != UNZ_OK) return refuse("its data cannot be opened");

  const unsigned long length = info.uncompressed_size;
  auto* buffer = new (std::nothrow) unsigned char[length];
  unsigned long done = 0;
  while (buffer && done < length) {
    const int read = unzReadCurrentFile(handle, buffer + done, static_cast<unsigned>(length - done));
    if (read <= 0) break;
    done += static_cast<unsigned long>(read);
  }
  // Closing checks the CRC of an entry read to its end.
  const bool intact = unzCloseCurrentFile(handle) == UNZ_OK;
  if (!buffer || done != length || !intact) {
    delete[] buffer;
    if (!buffer) return refuse("no memory for " + std::to_string(length) + " bytes");
    if (done != length)
      return refuse("damaged: " + std::to_string(done) + " of " + std::to_string(length) +
                    " bytes could be inflated");
    return refuse("damaged: its checksum does not match");
  }
  *size = length;
  return buffer;
}

bool GxFileUtils::hasFile(const char* fullPath) {
  if (!fullPath) return false;
  if (m_pak2Mode) {
    Pak2Index& index = pak2Index();
    const auto entry = index.entries.find(pak2Key(fullPath));
    if (entry != index.entries.end()) {
      const auto zip = index.zips.find(entry->second.number);
      if (zip != index.zips.end() && zip->second.handle) return true;
    }
  }
  return exists(fullPath);
}

GxDictionary* dictionaryWithContentsOfFile(const char* path) {
  const std::string fullPath = GxFileUtils::sharedFileUtils()->fullPathFromRelativePath(path);
  GxDictionary* dictionary = gxDictionaryFromPropertyListFile(fullPath.c_str());
  return dictionary ? dictionary : new GxDictionary();
}

}  // namespace gx
