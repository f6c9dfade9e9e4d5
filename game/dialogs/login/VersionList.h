#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One file the update fetches, copied by value.
struct SPackageNameInfo {
  // Kinds: a resource package, an application package (2 counts as one too),
  // the digest companion of an application package.
  static constexpr int kResource = 0;
  static constexpr int kApplication = 1;
  static constexpr int kApplicationToo = 2;
  static constexpr int kMD5Companion = 3;

  std::string name;   // a plain file name: appended to the download address and the package folder
  std::string md5;    // 32 upper-case hexadecimal digits
  uint32_t size = 0;  // KB, as the version list gives it
  bool downloaded = false;
  int version = 0;    // resource: the version reached after it; application: the number in its name
  int kind = kResource;

  bool IsDotgzResourceFile() const { return kind == kResource; }
  bool IsApkFile() const { return kind == kApplication || kind == kApplicationToo; }
  bool IsMD5File() const { return kind == kMD5Companion; }
};

// The version list of the web server: a text table (GBK), one row a version
// step in ascending order; column 0 the version the row applies to, 1 to 3 a
// resource package (name, digest, size in KB), 4 to 6 an application package
// (name ending in "apk", an unused digest, size). The last row's column 0 is
// the newest version (1 to 100,000).
struct SVersionList {
  int m_nNewestVersion = -1;
  std::vector<SPackageNameInfo> m_Packages;  // in download order
  int m_nApkRepeats = 0;                     // application packages listed after the first
};

enum class EVersionListError {
  kNone,
  kUnreadable,      // the text is no table
  kNoRows,
  kNewestTooLow,    // the newest version is below 1
  kNewestTooHigh,   // above 100,000
  kUnsafeName,      // a package name that is not a plain file name
};

// Reads the list from the local version current on: the packages of the rows
// from current to the newest version, application packages (each after its
// "_MD5.txt" companion) only when the rows reach the newest version. A list
// whose rows start above current gives no packages. Package names become
// paths only as plain file names: any other name refuses the whole list.
EVersionListError ReadVersionList(std::string_view text, int current, SVersionList& out);

// The number after the last "_V" of a name, as atoi reads it; 0 without "_V".
int GetNameVersion(const std::string& name);
// A number above 0 in the name becomes the version (true); otherwise the
// version steps by one (false).
bool StepVersionByName(const std::string& name, int& version);
// A name longer than four characters ending in "apk" in any case becomes its
// first length - 4 characters followed by ".apk" (true); any other name is
// logged and kept (false).
bool AddChannelBackForApkFile(std::string& name);
