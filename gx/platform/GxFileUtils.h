#pragma once

#include <string>

namespace gx {

class GxDictionary;

// The engine's one door to files: resource names to full paths in the bundle,
// whole-file reads, the writable folder, small file-system services for the
// update code, and the index of the downloaded resource packages (zip files
// read in place). Main thread only.
class GxFileUtils {
 public:
  GxFileUtils() = default;
  virtual ~GxFileUtils() = default;
  GxFileUtils(const GxFileUtils&) = delete;
  GxFileUtils& operator=(const GxFileUtils&) = delete;

  // The registered instance; a plain GxFileUtils made on first use when no
  // derived instance has registered itself.
  static GxFileUtils* sharedFileUtils();
  // Nothing to free: the instance lives until the process ends.
  static void purgeFileUtils() {}
  void purgeCachedEntries() {}

  static bool isPopupNotify();
  static void setPopupNotify(bool notify);

  // The whole file in a new[] buffer the caller delete[]s (not terminated);
  // null with *size 0 when it cannot be opened.
  virtual unsigned char* getFileData(const char* path, const char* mode, unsigned long* size);
  // An absolute path as it is; else the bundle's full path of the resource when
  // it is there, otherwise the path passed in. The text lives in one buffer that
  // the next call overwrites: copy it at once.
  virtual const char* fullPathFromRelativePath(const char* path);
  // fileName in the folder of relativeFile's full path; the text belongs to an
  // autoreleased string.
  const char* fullPathFromRelativeFile(const char* fileName, const char* relativeFile);

  // The writable folder, ending in "/".
  std::string getWriteablePath();
  std::string getWriteablePathEx();

  // Free space of the file system holding the writable folder, in whole MB.
  static int getFreeDiskSpace();
  bool isFileExist(std::string path);
  // Removes a file or a whole folder; false when nothing was removed.
  bool removeFile(std::string path);
  // Opens an http(s) address in the browser or a "mailto:" link to one plain
  // address (no header fields, no second recipient, no escapes) in the mail
  // program; false when the address is refused or no opener could be started.
  bool openURL(std::string url);
  // Creates base + name with its missing parents; true when the folder exists.
  bool createDirectory(std::string base, std::string name);

  bool IsPak2Mode() const { return m_pak2Mode; }

  // Whether the file at this full path can be read without reading it: it
  // exists, or in resource-pack mode an open package holds its key.
  bool hasFile(const char* fullPath);

  // Resource packages: record zip files by package number, then index their
  // entries from the first "Images" of each entry name on; a higher-numbered
  // package wins. A zip that cannot be opened is skipped with a log line.
  void addPak2ZipFile(int number, std::string path);
  static void closePak2ZipFiles();
  void buildPak2ResIndex();
  // The bytes of the indexed entry whose key is path from its first "Images";
  // null when there is none or it cannot be read whole and intact.
  unsigned char* getFileDataFromPak2(const char* path, const char* mode, unsigned long* size);

  // Largest package entry read into memory.
  static constexpr unsigned long kMaxPackageEntryBytes = 128ul << 20;

 protected:
  // A derived instance registers itself while it is constructed.
  static void setSharedFileUtils(GxFileUtils* utils);

  bool m_pak2Mode = false;
};

// Reads a property list through the shared file utilities into a new
// dictionary owned by the caller (never null: empty when the file is missing or
// holds no dictionary).
GxDictionary* dictionaryWithContentsOfFile(const char* path);

}  // namespace gx
