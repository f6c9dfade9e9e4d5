/*
 * Both queries rest on stat, which follows symbolic links, so a dangling link counts as nothing
 * there.
 */
#include "app/device/FileHelper.h"

#include <sys/stat.h>

int32_t FileHelper::getFileSize(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return -1;
  return static_cast<int32_t>(info.st_size);
}

bool FileHelper::fileExistsAtPath(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}
