// Turns arbitrary bytes (a file name from a remote list) into a download path:
// a path that is made always names a file directly inside the folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/net/DownloadPath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = "/data/Orlyx/Package/";
  const std::string_view name(reinterpret_cast<const char*>(data), size);
  std::string path;
  if (!MakeDownloadPath(folder, name, path)) {
    return 0;
  }
  const std::string_view file = std::string_view(path).substr(folder.size());
  if (path.compare(0, folder.size(), folder) != 0 || file != name || file.find('/') != std::string_view::npos ||
      file == "." || file == "..") {
    std::abort();
  }
  return 0;
}
