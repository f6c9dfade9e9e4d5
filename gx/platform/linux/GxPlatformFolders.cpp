/*
 * Holds the folders for bundled files and for saved data, each in a string that lives for the
 * whole process. The data folder, unless one is set, is worked out from the environment at first
 * use and then remembered.
 */
#include "gx/platform/linux/GxPlatformFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace gx {
namespace {

std::string& bundleFolder() {
  static std::string folder;
  return folder;
}

std::string& dataFolder() {
  static std::string folder;
  return folder;
}

// An empty path would become "/", the root, which is why gxSetDataFolder handles the empty case
// itself.
std::string withSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "/tmp";
}

std::string defaultDataFolder() {
  // Only an absolute $XDG_DATA_HOME counts; a relative one is ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base = xdg && xdg[0] == '/' ? xdg : homeFolder() + "/.local/share";
  return withSlash(base) + "orlyx/";
}

// mkdir -p of a folder path ending in "/"; folders that exist already are fine.
void makeFolders(const std::string& folder) {
  // Starts at 1 to skip the root's slash. For "/a/b/" it makes "/a", then "/a/b"; without the
  // final slash the last folder would not be made.
  for (size_t pos = folder.find('/', 1); pos != std::string::npos; pos = folder.find('/', pos + 1)) {
    if (mkdir(folder.substr(0, pos).c_str(), 0700) != 0 && errno != EEXIST) return;
  }
}

}  // namespace

const std::string& gxBundleFolder() { return bundleFolder(); }

void gxSetBundleFolder(const std::string& folder) { bundleFolder() = folder; }

std::string gxDataFolder() {
  std::string& folder = dataFolder();
  // Setting an empty folder brings back the default here at the next call.
  if (folder.empty()) folder = defaultDataFolder();
  // Repeated at each call, so a folder deleted meanwhile is made again.
  makeFolders(folder);
  return folder;
}

void gxSetDataFolder(const std::string& folder) {
  dataFolder() = folder.empty() ? std::string() : withSlash(folder);
}

}  // namespace gx
