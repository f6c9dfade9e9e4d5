/*
 * Turns an outside name into a path under a folder in two separate checks: a character whitelist
 * on the name, then a comparison of the normalized path with the folder. Either refusal is logged
 * and leaves the output untouched.
 */
#include "game/net/DownloadPath.h"

#include <filesystem>

#include "gx/platform/GxLog.h"

namespace {

constexpr size_t kMaxNameLength = 255;

bool IsPlainName(std::string_view name) {
  // The ".." search covers the whole name, so "a..b" is refused too.
  if (name.empty() || name.size() > kMaxNameLength || name == "." || name.find("..") != std::string_view::npos) {
    return false;
  }
  for (char c : name) {
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != '.' && c != '_' && c != '-') {
      return false;
    }
  }
  return true;
}

}  // namespace

bool MakeDownloadPath(const std::string& folder, std::string_view name, std::string& path) {
  // Printable, bounded form of an outside name for the log line.
  std::string shown;
  for (char c : name.substr(0, 64)) {
    shown += (c >= 0x20 && c < 0x7F) ? c : '?';
  }
  if (!IsPlainName(name)) {
    gx::GxLog("Download refused: \"%s\" is not a plain file name", shown.c_str());
    return false;
  }
  namespace fs = std::filesystem;
  const fs::path base = fs::path(folder).lexically_normal();
  // A normalized "data/" ends in an empty file name and would not equal the parent of
  // "data/a.png"; parent_path reduces it to "data".
  const fs::path inside = base.has_filename() ? base : base.parent_path();
  const fs::path full = (inside / fs::path(std::string(name))).lexically_normal();
  if (folder.empty() || full.parent_path() != inside || full.filename() != fs::path(std::string(name))) {
    gx::GxLog("Download refused: \"%s\" does not lie inside the download folder \"%s\"", shown.c_str(),
              folder.c_str());
    return false;
  }
  path = full.string();
  return true;
}
