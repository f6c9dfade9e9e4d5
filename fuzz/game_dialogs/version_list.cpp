// The version list from the web server: read from any local version; every
// file it lists must be a plain name inside the package folder.
#include "../FuzzFrame.h"
#include "game/dialogs/login/VersionList.h"
#include "game/net/DownloadPath.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  if (size < 2) return 0;
  // The first two bytes pick the local version.
  const int current = data[0] | (data[1] << 8);
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
  SVersionList list;
  if (ReadVersionList(text, current, list) != EVersionListError::kNone) return 0;
  for (const SPackageNameInfo& package : list.m_Packages) {
    std::string path;
    if (!MakeDownloadPath("/tmp/Package/", package.name, path)) std::abort();
  }
  return 0;
}
