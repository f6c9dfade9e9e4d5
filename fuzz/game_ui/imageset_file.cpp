// Imageset files from downloaded packages, loaded through the imageset list
// into the manager and looked up by address.
#include "../FuzzFrame.h"

#include "game/ui/CSmGUIImagesetMng.h"
#include "gx/platform/linux/GxPlatformFolders.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

std::string g_Folder;

void WriteFile(const std::string& path, const void* data, size_t size) {
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_Folder = "/tmp/orlyx-fuzz-imagesets-" + std::to_string(getpid()) + "/";
  const std::string sets = g_Folder + "Images/ui_datafiles/imagesets/";
  std::filesystem::create_directories(sets);
  const std::string list =
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>ImageSetsNumber</key><string>1</string>"
      "<key>ImageSet0</key><string>fuzz.imageset</string></dict></plist>";
  WriteFile(sets + "imagesets.xml", list.data(), list.size());
  gx::gxSetBundleFolder(g_Folder);
  std::atexit([] { std::filesystem::remove_all(g_Folder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  WriteFile(g_Folder + "Images/ui_datafiles/imagesets/fuzz.imageset", data, size);
  CSmGUIImagesetMng* manager = GetImagesetMng();
  if (!manager->LoadImagesets()) return 0;
  // The input's first line that starts with "set:" (in a comment) as an
  // address, as a layout could give one.
  const std::string text(reinterpret_cast<const char*>(data), size);
  const size_t start = text.find("\nset:");
  if (start == std::string::npos) return 0;
  const size_t end = text.find('\n', start + 1);
  manager->GetImage(text.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1));
  return 0;
}
