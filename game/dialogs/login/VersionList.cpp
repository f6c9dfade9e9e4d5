/*
 * Turns the text of a version table into an ordered list of files to fetch. ReadVersionList walks
 * the rows with a running version that each applied row advances, so a row counts only if it
 * applies to the version reached so far. Resource packages go straight to the output; application
 * packages wait until the walk has reached the newest version.
 */
#include "game/dialogs/login/VersionList.h"

#include "game/data/CExcelTextTable.h"
#include "game/net/DownloadPath.h"
#include "gx/platform/GxLog.h"

#include <cctype>
#include <cstdlib>

namespace {

constexpr int kNewestLimit = 100000;
constexpr int kFirstApkNumber = 1024;
constexpr char kCompanionSuffix[] = "_MD5.txt";

SPackageNameInfo ReadPackage(const CExcelTextTable& table, int row, int firstColumn, int kind) {
  SPackageNameInfo package;
  table.GetString(row, firstColumn, &package.name, "");
  table.GetString(row, firstColumn + 1, &package.md5, "");
  table.GetULong(row, firstColumn + 2, &package.size, 0);
  package.kind = kind;
  return package;
}

// A name that is empty or plain enough to be a file of the package folder.
bool IsUsableName(const std::string& name) {
  std::string path;
  // Empty passes because a row may lack either package. The built path is discarded: only whether
  // it could be built matters here.
  return name.empty() || MakeDownloadPath("Package/", name, path);
}

}  // namespace

int GetNameVersion(const std::string& name) {
  // The last "_V" counts and atoi stops at the first non-digit: "a_V2_V1030.apk" gives 1030.
  const size_t at = name.rfind("_V");
  return at == std::string::npos ? 0 : std::atoi(name.c_str() + at + 2);
}

bool StepVersionByName(const std::string& name, int& version) {
  const int number = GetNameVersion(name);
  if (number > 0) {
    version = number;
    return true;
  }
  version += 1;
  return false;
}

bool AddChannelBackForApkFile(std::string& name) {
  const size_t n = name.size();
  if (n > 4 && std::tolower(static_cast<unsigned char>(name[n - 3])) == 'a' &&
      std::tolower(static_cast<unsigned char>(name[n - 2])) == 'p' &&
      std::tolower(static_cast<unsigned char>(name[n - 1])) == 'k') {
    // The character before the ending is replaced unchecked: "game_V1030_apk" becomes
    // "game_V1030.apk".
    name = name.substr(0, n - 4) + ".apk";
    return true;
  }
  gx::GxLog("===AddChannelBackForApkFile bad <%s>", name.c_str());
  return false;
}

EVersionListError ReadVersionList(std::string_view text, int current, SVersionList& out) {
  out = SVersionList{};
  CExcelTextTable table(20, 8);
  if (!table.Parse(text, 0, -1)) return EVersionListError::kUnreadable;
  if (table.GetMaxLn() < 1) return EVersionListError::kNoRows;
  // The last row only supplies the newest version; the loop below stops before it.
  const int last = table.GetMaxLn() - 1;
  table.GetInt(last, 0, &out.m_nNewestVersion, -1);
  if (out.m_nNewestVersion < 1) return EVersionListError::kNewestTooLow;
  if (out.m_nNewestVersion > kNewestLimit) return EVersionListError::kNewestTooHigh;

  std::vector<SPackageNameInfo> applications;
  for (int row = 0; row < last; ++row) {
    int32_t version = -1;
    table.GetInt(row, 0, &version, -1);
    if (out.m_nNewestVersion <= current) return EVersionListError::kNone;
    // This also catches a gap further down: if the walk has reached 5 and the next row applies to
    // 7, the packages gathered so far are dropped too.
    if (current < version) {
      // The rows do not reach back to the local version: nothing to fetch.
      out.m_Packages.clear();
      return EVersionListError::kNone;
    }
    // Skips rows older than the client and rows that an earlier package has already jumped over.
    if (version < current) continue;
    SPackageNameInfo resource = ReadPackage(table, row, 1, SPackageNameInfo::kResource);
    SPackageNameInfo application = ReadPackage(table, row, 4, SPackageNameInfo::kApplication);
    AddChannelBackForApkFile(application.name);
    if (!IsUsableName(resource.name) || !IsUsableName(application.name) ||
        !IsUsableName(application.name.empty() ? "" : application.name + kCompanionSuffix))
      return EVersionListError::kUnsafeName;
    if (!resource.name.empty()) {
      // From 1030, a name with "_V1035" moves the walk to 1035, so rows 1031 to 1034 are then
      // skipped; a name without a number moves it to 1031.
      StepVersionByName(resource.name, current);
      resource.version = current;
      out.m_Packages.push_back(resource);
    } else {
      current += 1;
    }
    const int number = application.name.empty() ? 0 : GetNameVersion(application.name);
    if (number >= kFirstApkNumber) {
      application.version = number;
      applications.push_back(application);
      if (applications.size() > 1) {
        gx::GxLog("===apk repeat !!!");
        out.m_nApkRepeats += 1;
      }
    }
  }
  if (current < out.m_nNewestVersion) return EVersionListError::kNone;
  for (const SPackageNameInfo& application : applications) {
    SPackageNameInfo companion;
    // The name was normalised above, so the companion is called "game_V1030.apk_MD5.txt", for
    // example. It carries no digest of its own.
    companion.name = application.name + kCompanionSuffix;
    companion.size = 1;
    companion.kind = SPackageNameInfo::kMD5Companion;
    out.m_Packages.push_back(companion);
    out.m_Packages.push_back(application);
  }
  return EVersionListError::kNone;
}
