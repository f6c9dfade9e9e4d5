// Downloaded resource packages: the index build and every indexed read.
#include "../FuzzFrame.h"
#include "gx/platform/GxFileUtils.h"

#include "fuzz/gx/FuzzFile.h"

#include <minizip/unzip.h>

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FuzzFrame frame;
  gx::GxFileUtils* utils = gx::GxFileUtils::sharedFileUtils();
  // The shared object outlives a run, so packages are closed here as well as at the end, before
  // the file behind them is rewritten.
  gx::GxFileUtils::closePak2ZipFiles();
  const std::string& path = writeFuzzFile(".zip", data, size);
  utils->addPak2ZipFile(1, path);
  utils->buildPak2ResIndex();

  // Read back every name the zip claims to hold.
  std::vector<std::string> names;
  if (unzFile zip = unzOpen(path.c_str())) {
    // The cap of 64 names bounds the work for a zip with a huge directory.
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK && names.size() < 64;
         status = unzGoToNextFile(zip)) {
      char name[520] = {};
      unz_file_info info;
      // One byte of the buffer is held back, so a name of 519 bytes or more is cut but still ends
      // in a zero.
      if (unzGetCurrentFileInfo(zip, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) !=
          UNZ_OK)
        break;
      names.emplace_back(name);
    }
    unzClose(zip);
  }
  for (const std::string& name : names) {
    unsigned long length = 0;
    delete[] utils->getFileDataFromPak2(name.c_str(), "rb", &length);
  }
  gx::GxFileUtils::closePak2ZipFiles();
  return 0;
}
