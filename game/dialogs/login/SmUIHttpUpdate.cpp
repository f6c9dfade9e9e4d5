/*
 * Brings the client's resources up to the version the server lists. The version list's reply
 * either ends the check or leads to a question, after which packages are downloaded one at a time,
 * verified by MD5 and recorded in the settings. Update runs each frame, dispatches HTTP results
 * and refreshes the label according to m_nState. The steps share the package list with its
 * downloaded flags, and the package folder path that CheckPackages sets before any download
 * starts. m_bUpdateComplete marks the end, whether packages were installed, none were needed or
 * the update was skipped.
 */
#include "game/dialogs/login/SmUIHttpUpdate.h"

#include "game/data/CMD5Checksum.h"
#include "game/data/CSmFileUtils.h"
#include "game/data/DictionaryFile.h"
#include "game/data/Random.h"
#include "game/data/TextFormat.h"
#include "game/dialogs/login/NetworkStatusSource.h"
#include "game/net/DownloadPath.h"
#include "game/net/HttpAsync.h"
#include "game/ui/CSmLabel.h"
#include "gx/base/GxDictionary.h"
#include "gx/base/GxString.h"
#include "gx/platform/GxLog.h"
#include "gx/platform/GxMessageBox.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/render/GxDrawingPrimitives.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScheduler.h"

#include <algorithm>
#include <set>

namespace {

constexpr int kStatusTag = 2;
constexpr int kDotsCycle = 50;
// Ticks within the 50-tick cycle at which the next text appears. The sixth is set at 31 and stays
// until tick 51, which is phase 1 again.
constexpr int kDotsSteps[] = {1, 6, 16, 21, 26, 31};
constexpr int kNoServerReply = 1000;
constexpr int kNoConfigAtReply = 2000;
constexpr int kNoPackageReply = 3050;
// With newest version 100, local versions 100 to 105 count as up to date, while 99 and 106 go on
// to the update.
constexpr int kUpToDateMargin = 5;
constexpr char kConfigFile[] = "Images/client_cfg.xml";
constexpr char kCompanionMarker[] = "MD5 =";
constexpr size_t kDigestLength = 32;

const char* const kCheckingTexts[] = {"正在检查更新.     ", "正在检查更新..    ", "正在检查更新...   ",
                                      "正在检查更新....  ", "正在检查更新..... ", "正在检查更新......"};
const char* const kLoadingTexts[] = {"正在加载资源,此过程不消耗流量.     ", "正在加载资源,此过程不消耗流量..    ",
                                     "正在加载资源,此过程不消耗流量...   ", "正在加载资源,此过程不消耗流量....  ",
                                     "正在加载资源,此过程不消耗流量..... ", "正在加载资源,此过程不消耗流量......"};

// Null without a director, so the destructor can run after the director is gone.
gx::GxScheduler* Scheduler() {
  return gx::GxDirector::hasSharedDirector() ? gx::GxDirector::sharedDirector()->getScheduler() : nullptr;
}

gx::GxUserDefault* Settings() { return gx::GxUserDefault::sharedUserDefault(); }

// The configuration value, "" without it; null dictionary when the file is missing.
std::string ValueInConfig(gx::GxDictionary* config, const char* key) {
  return config ? config->valueForKey(key)->getCString() : "";
}

// The question that follows a failure's own text.
std::string WithQuestion(const std::string& text, const char* question) {
  // A text that ends in an error number, such as "(1000)", gets a full stop before the question;
  // other texts are joined directly.
  return text + (!text.empty() && text.back() == ')' ? "。" : "") + question;
}

// The digest a companion file gives its package; "bad md5 code!" when it has none.
std::string CompanionDigest(const std::string& path) {
  // This text is 13 characters long, so it can never equal a 32-character digest and the package
  // fails its check.
  std::string digest = "bad md5 code!";
  if (!gx::GxFileUtils::sharedFileUtils()->isFileExist(path)) return digest;
  gx::GxString* text = gx::GxString::createWithContentsOfFile(path.c_str());
  if (!text) return digest;
  const std::string content = text->getCString();
  const size_t at = content.find(kCompanionMarker);
  // The marker is 5 characters long and was found whole, so the subtraction cannot wrap. A digest
  // cut short leaves the default in place.
  if (at != std::string::npos && content.size() - (at + 5) >= kDigestLength)
    digest = content.substr(at + 5, kDigestLength);
  return digest;
}

}  // namespace

void ShowSystemAlert(const std::string& text, const std::string& title) {
  gx::GxMessageBox(text.c_str(), title.c_str());
}

void ShowSystemConfirm(const std::string& text, const std::string& title, gx::GxObject* target,
                       gx::SEL_CALLFUNC onConfirm, gx::SEL_CALLFUNC onCancel) {
  gx::GxMessageBoxOkCancel(text.c_str(), title.c_str(), target, onConfirm, onCancel, "", "");
}

CSmUIHttpUpdate::CSmUIHttpUpdate() = default;

CSmUIHttpUpdate::~CSmUIHttpUpdate() {
  // The scheduler holds this object as a target and must not call Update on it after destruction.
  if (gx::GxScheduler* scheduler = Scheduler()) scheduler->unscheduleAllForTarget(this);
  StopHttpAsyncThread();
}

bool CSmUIHttpUpdate::BuildDlg() {
  StartHttpAsyncThread();
  if (gx::GxScheduler* scheduler = Scheduler())
    scheduler->scheduleSelector(gx::gxSelector(&CSmUIHttpUpdate::Update), this, 0, false);
  setPosition(gx::GxPoint(0, 0));
  m_pLabel = CSmLabel::create("", "", 20);
  addChild(m_pLabel, 10, kStatusTag);
  const float width = gx::GxDirector::sharedDirector()->getWinSize().width;
  m_pLabel->setPosition(gx::GxPoint(width / 2, 10));
  m_pLabel->setColor(gx::_gxColor3B{0, 255, 255});
  // Comes last because it can fail on the spot and then changes the state and the label or opens a
  // dialog.
  RequestVersionList();
  return true;
}

void CSmUIHttpUpdate::ShowDlg(bool show) {
  m_bShow = show;
  setVisible(show);
}

void CSmUIHttpUpdate::SetProgRate(int percent) { m_nProgRate = std::clamp(percent, 0, 100); }

// The tick restarts with each state, so the dots begin with their first text, and the previous
// state's text is cleared.
void CSmUIHttpUpdate::SetState(int state) {
  m_nState = state;
  m_nTick = 0;
  if (m_pLabel) m_pLabel->setString("");
}

void CSmUIHttpUpdate::draw() {
  if (m_bShow) {
    const float width = gx::GxDirector::sharedDirector()->getWinSize().width;
    // At 25 percent and a width of 800 the yellow bar is 200 wide, drawn over the full grey one.
    const float done = width * static_cast<float>(m_nProgRate) / 100.0f;
    const gx::GxPoint back[] = {{0, 0}, {0, 20}, {width, 20}, {width, 0}};
    gx::gxDrawSolidPoly(back, 4, gx::_gxColor4F{0.5f, 0.5f, 0.5f, 1.0f});
    const gx::GxPoint bar[] = {{0, 0}, {0, 20}, {done, 20}, {done, 0}};
    gx::gxDrawSolidPoly(bar, 4, gx::_gxColor4F{1.0f, 1.0f, 0.0f, 1.0f});
  }
  CSmUIXMLBase::draw();
}

void CSmUIHttpUpdate::Update(float) {
  m_nTick += 1;
  // Dispatched before the states are looked at, so a change made by a reply shows in the same
  // frame.
  DispatchHttpResult();
  const auto showDots = [this](const char* const* texts) {
    if (!m_pLabel) return;
    const int phase = m_nTick % kDotsCycle;
    for (size_t i = 0; i < std::size(kDotsSteps); ++i)
      if (phase == kDotsSteps[i]) m_pLabel->setString(texts[i]);
  };
  if (m_nState == kChecking) showDots(kCheckingTexts);
  if (m_nState == kDownloading && m_nTick % 10 == 0) {
    int total = 0, done = 0;
    GetHttpProgress(total, done);
    // Adds the running transfer, in bytes, to the finished packages, in KB: 512000 bytes and 1500
    // KB make 2000, which is 50 percent of 4000.
    const int doneKB = done / 1024 + m_nDoneKB;
    // A list whose sizes add up to 0 would otherwise divide by zero.
    const int totalKB = m_nTotalKB == 0 ? 1 : m_nTotalKB;
    const int percent = static_cast<int>(static_cast<float>(doneKB) * 100.0f / static_cast<float>(totalKB));
    SetProgRate(percent);
    if (m_pLabel)
      m_pLabel->setString(FormatToString("新版本已经下载%d%%，请稍候...(%dK/共%dK)", percent, doneKB, totalKB).c_str());
  }
  if (m_nState == kLoading) showDots(kLoadingTexts);
}

// False only when there is no configuration file. A refused request still returns true, because
// the failure has already gone through the reply handler.
bool CSmUIHttpUpdate::RequestVersionList() {
  gx::GxDictionary* config = LoadDictionaryFromFile(kConfigFile);
  if (!config) {
    // No update service is configured: the client goes on with the
    // resources it has rather than stand at the logo untold.
    gx::GxLog("can't find file client_cfg.xml\n");
    GoOnWithoutUpdate();
    return false;
  }
  auto* request = new _HttpAsyncStruct;
  request->m_nKind = kRequestVersionList;
  request->m_strUrl = FormatToString("%s?VersionNO=%d&Random=%d", ValueInConfig(config, "VersionUrl").c_str(),
                                     g_CurResVersion, RandDraw() % 1000);
  request->m_pTarget = this;
  request->m_pCallback = gx::gxSelector(&CSmUIHttpUpdate::OnVersionListReply);
  // The result is acted on only after SetState: the failure path sets kIdle, which a later
  // kChecking would overwrite.
  const bool queued = AddHttpAsyncRequest(request);
  SetState(kChecking);
  gx::GxLog("====m_eLoginState = login_state_get_ver");
  if (!queued) {
    delete request;
    // Null data is the handler's sign for no reply, so the player gets the retry question with
    // code 1000.
    OnVersionListReply(nullptr, nullptr);
  }
  return true;
}

// Confirming retries the check; cancelling has no callback and leaves the state idle.
void CSmUIHttpUpdate::FailCheck(const std::string& text) {
  SetState(kIdle);
  ShowSystemConfirm(WithQuestion(text, "是否重试？"), "错误", this, gx::gxSelector(&CSmUIHttpUpdate::RetryUpdate),
                    nullptr);
}

// Confirming opens the download page, while cancelling starts again from the version list.
void CSmUIHttpUpdate::FailDownload(const std::string& text) {
  SetState(kIdle);
  ShowSystemConfirm(text, "更新失败", this, gx::gxSelector(&CSmUIHttpUpdate::OpenDownloadPage),
                    gx::gxSelector(&CSmUIHttpUpdate::RetryUpdate));
}

void CSmUIHttpUpdate::OnVersionListReply(gx::GxNode*, void* data) {
  const auto* request = static_cast<_HttpAsyncStruct*>(data);
  if (!request) return FailCheck(FormatToString("连接服务器失败！错误码(%d)", kNoServerReply));
  if (request->m_nResult != 0) return FailCheck(FormatToString("连接服务器失败！错误码(%d)", request->m_nResult));
  if (!ParseVersionList(request->m_strResponse)) return FailCheck("版本列表解析错误！错误码(3001)");
  gx::GxDictionary* config = LoadDictionaryFromFile(kConfigFile);
  if (!config) return FailCheck(FormatToString("连接服务器失败！错误码(%d)", kNoConfigAtReply));
  m_strDownloadUrl = ValueInConfig(config, "DownloadUrl");
  if (m_nNewestVersion <= g_CurResVersion && g_CurResVersion <= m_nNewestVersion + kUpToDateMargin) {
    m_bUpdateComplete = true;
    return;
  }
  // Both an address and packages are needed for an automatic update; otherwise the player is sent
  // to the download page below.
  if (!m_strDownloadUrl.empty() && !m_PackageList.empty()) {
    // Nothing is deleted here, since the player has not agreed to a download yet. The call also
    // sets the downloaded flags, which GetRemainSizeText needs to leave out files already present.
    // If all verify, no question is asked.
    if (CheckPackages(false)) return FinishUpdate();
    const int network = GetNetworkStatusSource().GetNetworkStatus();
    const std::string size = GetRemainSizeText();
    const std::string text = network == CNetworkStatusSource::kWifi
                                 ? FormatToString("此次更新包大小%s，是否现在更新?", size.c_str())
                                 : FormatToString("您现在没有使用WiFi网络，此次更新包大小%s，是否现在更新?", size.c_str());
    ShowSystemConfirm(text, "提示", this, gx::gxSelector(&CSmUIHttpUpdate::OnConfirmDownload), nullptr);
    return;
  }
  const std::string group = ValueInConfig(config, "SupportGroup");
  ShowSystemConfirm("立即下载更新，我们为你制作了更新补偿礼包！详情请加入QQ群：" + group + " 咨询", "有新版本发布！", this,
                    gx::gxSelector(&CSmUIHttpUpdate::OpenDownloadPage), nullptr);
  SetState(kIdle);
}

bool CSmUIHttpUpdate::ParseVersionList(const std::string& text) {
  SVersionList list;
  const EVersionListError error = ReadVersionList(text, g_CurResVersion, list);
  // The members take whatever was read even on an error; the caller must go by the return value.
  m_nNewestVersion = list.m_nNewestVersion;
  m_PackageList.assign(list.m_Packages.begin(), list.m_Packages.end());
  for (int i = 0; i < list.m_nApkRepeats; ++i) ShowSystemAlert("APK包放置重复，该问题可以忽略！", "警告");
  // The last two errors show no alert of their own; the player sees only the retry question that
  // the caller raises for any false.
  switch (error) {
    case EVersionListError::kNone:
      return true;
    case EVersionListError::kUnreadable:
      ShowSystemAlert("版本列表解析错误！错误码(3001)", "错误");
      return false;
    case EVersionListError::kNoRows:
      ShowSystemAlert("版本列表解析错误！错误码(4001)", "错误");
      return false;
    case EVersionListError::kNewestTooLow:
      ShowSystemAlert("网络连接失败，请稍后再试！", "错误");
      return false;
    case EVersionListError::kNewestTooHigh:
    case EVersionListError::kUnsafeName:
      return false;
  }
  // Reached only by a value that is none of the enumerators.
  return false;
}

// Compares each package file's MD5 with the expected one and sets its downloaded flag to match, so
// flags set by transfers are replaced by what is on disk. With deleteBad, files that fail are
// removed so that the next pass fetches them again.
bool CSmUIHttpUpdate::CheckPackages(bool deleteBad) {
  m_strPackagePath = g_WritableRoot + "Package/";
  gx::GxFileUtils* files = gx::GxFileUtils::sharedFileUtils();
  bool allVerified = true;
  bool stored = false;
  std::set<int> recorded;
  for (SPackageNameInfo& package : m_PackageList) {
    // Digest files are not verified themselves, so their flags stay as they are and they do not
    // affect the result.
    if (package.IsMD5File()) continue;
    const std::string path = m_strPackagePath + package.name;
    std::string companion;
    std::string expected = package.md5;
    // An APK is checked against its companion file, any other package against the digest in the
    // list.
    if (package.IsApkFile()) {
      companion = path + "_MD5.txt";
      expected = CompanionDigest(companion);
    }
    // A file that cannot be read never verifies, whatever the list expects.
    char digest[kDigestLength + 1] = {};
    const bool read = files->isFileExist(path) && CMD5Checksum::GetFileMD5(digest, path.c_str());
    if (read && expected == digest) {
      package.downloaded = true;
      const int number = GetNameVersion(package.name);
      // Only the first verified APK of a version is recorded; insert reports false for a second
      // one, so it does not replace the path.
      if (package.IsApkFile() && recorded.insert(number).second) {
        if (gx::GxUserDefault* settings = Settings()) {
          settings->setStringForKey(FormatToString("ApkVer_V%d", number).c_str(), path);
          stored = true;
        }
      }
      continue;
    }
    allVerified = false;
    package.downloaded = false;
    if (deleteBad) {
      files->removeFile(path);
      // The digest may be the bad half, so the companion goes too. DownloadNext then finds it
      // missing and clears the flag of its list entry.
      if (!companion.empty()) files->removeFile(companion);
    }
  }
  // stored is set only where the settings exist, so they need no second null check.
  if (stored) Settings()->flush();
  return allVerified;
}

void CSmUIHttpUpdate::OnConfirmDownload() {
  // Allows three passes: a failed verification lowers this to 1, then 0, and the third takes it to
  // -1, which ends in FailDownload.
  m_nRetry = 2;
  m_PassedOver.clear();
  gx::GxFileUtils::sharedFileUtils()->createDirectory(g_WritableRoot, "Package/");
  SetState(kDownloading);
  gx::GxLog("====m_eLoginState = login_state_down_package");
  DownloadNext();
}

// Starts at most one transfer and returns; the reply calls it again for the next package. When no
// package is left to fetch, the pass is verified and either finished, repeated or given up.
void CSmUIHttpUpdate::DownloadNext() {
  CountSizes();
  gx::GxFileUtils* files = gx::GxFileUtils::sharedFileUtils();
  for (SPackageNameInfo& package : m_PackageList) {
    // A flag without a file is cleared so that the package is fetched. Packages passed over are
    // exempt, or one that failed without leaving a file would be requested again endlessly within
    // the pass.
    if (!files->isFileExist(m_strPackagePath + package.name) && !m_PassedOver.contains(package.name))
      package.downloaded = false;
  }
  for (const SPackageNameInfo& package : m_PackageList) {
    if (package.downloaded) continue;
    auto* request = new _HttpAsyncStruct;
    request->m_nKind = kRequestPackage;
    request->m_strUrl = m_strDownloadUrl + package.name;
    request->m_pTarget = this;
    request->m_pCallback = gx::gxSelector(&CSmUIHttpUpdate::OnPackageReply);
    request->m_bFileMode = true;
    request->m_strName = package.name;
    request->m_nFreeSpace = gx::GxFileUtils::getFreeDiskSpace();
    // A name that gives no usable path is treated like a refused request: it is deleted here and
    // reported as a null reply, code 3050.
    if (!MakeDownloadPath(m_strPackagePath, package.name, request->m_strFilePath) || !AddHttpAsyncRequest(request)) {
      delete request;
      OnPackageReply(nullptr, nullptr);
    }
    return;
  }
  // The exemption lasts for one pass; from here the files on disk decide again.
  m_PassedOver.clear();
  if (CheckPackages(true)) return FinishUpdate();
  m_nRetry -= 1;
  if (m_nRetry < 0) return FailDownload("自动更新失败！是否手动下载？");
  // The depth is bounded by m_nRetry, and CheckPackages has just cleared the flags of the packages
  // that failed.
  DownloadNext();
}

void CSmUIHttpUpdate::OnPackageReply(gx::GxNode*, void* data) {
  const auto* request = static_cast<_HttpAsyncStruct*>(data);
  if (!request) return FailDownload(FormatToString("下载更新包失败！错误码(%d)。是否手动下载？", kNoPackageReply));
  if (request->m_nResult != 0) {
    SetState(kIdle);
    // A full disk ends the update at once, without using up the remaining passes.
    if (request->m_nResult == kHttpNoSpace) return FailDownload("下载更新包失败！磁盘空间不足！是否手动下载？");
    // In the first two passes a failed package is passed over and the others go on; in the last
    // pass, with m_nRetry at 0, its error ends the download.
    if (m_nRetry < 1)
      return FailDownload(FormatToString("下载更新包失败！错误码(%d)。是否手动下载？", request->m_nResult));
    // Passed over until the pass's verification, even when no file was made.
    m_PassedOver.insert(request->m_strName);
  }
  // Set after a failed transfer as well, so that DownloadNext moves on. CheckPackages corrects the
  // flag at the end of the pass.
  SetPackageDone(request->m_strName, true);
  DownloadNext();
}

// Records the path of each downloaded resource package under its version and raises the current
// version to the highest one. From version 10, packages 11 and 12 leave two paths and version 12.
void CSmUIHttpUpdate::FinishUpdate() {
  gx::GxUserDefault* settings = Settings();
  for (const SPackageNameInfo& package : m_PackageList) {
    if (!package.downloaded || !package.IsDotgzResourceFile() || !settings) continue;
    settings->setStringForKey(FormatToString("Pak2Res_V%d", package.version).c_str(), m_strPackagePath + package.name);
    // The list need not be in order: a lower version after a higher one must not take the number
    // back.
    if (package.version > g_CurResVersion) {
      g_CurResVersion = package.version;
      settings->setIntegerForKey("Pak2Res_Version", g_CurResVersion);
      settings->setIntegerForKey("Pak2Res_Max", g_CurResVersion);
      settings->flush();
    }
  }
  if (gx::CSmFileUtils* files = gx::CSmFileUtils::sharedSmFileUtils()) files->SetPreloadStep(2);
  SetState(kIdle);
  m_bUpdateComplete = true;
}

void CSmUIHttpUpdate::OpenDownloadPage() {
  const std::string page = ValueInConfig(LoadDictionaryFromFile(kConfigFile), "DownloadPageUrl");
  if (!gx::GxFileUtils::sharedFileUtils()->openURL(page)) gx::GxLog("cannot open the download page <%s>", page.c_str());
}

void CSmUIHttpUpdate::RetryUpdate() {
  // Leaves the failed state first; without a configuration file RequestVersionList never reaches
  // kChecking.
  SetState(kIdle);
  RequestVersionList();
}

void CSmUIHttpUpdate::GoOnWithoutUpdate() {
  gx::GxLog("the update is skipped: the client goes on with the resources it has");
  SetState(kIdle);
  // Ends the update without touching the resource version, so a later start checks from the same
  // version.
  m_bUpdateComplete = true;
}

// Counts by the downloaded flags, so it is right only after CheckPackages has set them.
unsigned CSmUIHttpUpdate::GetRemainSize() const {
  unsigned total = 0;
  for (const SPackageNameInfo& package : m_PackageList)
    if (!package.downloaded) total += package.size;
  return total;
}

std::string CSmUIHttpUpdate::GetRemainSizeText() const {
  const unsigned kb = GetRemainSize();
  // Thousands are used here, not 1024: 1999 shows as "1999KB" and 2000 as "2.0MB".
  return kb < 2000 ? FormatToString("%dKB", static_cast<int>(kb)) : FormatToString("%.1fMB", kb / 1000.0);
}

void CSmUIHttpUpdate::CountSizes() {
  // Summed in 64 bits and capped afterwards, so large lists cannot overflow the int members.
  long long total = 0, done = 0;
  for (const SPackageNameInfo& package : m_PackageList) {
    total += package.size;
    if (package.downloaded) done += package.size;
  }
  m_nTotalKB = static_cast<int>(std::min<long long>(total, INT32_MAX));
  m_nDoneKB = static_cast<int>(std::min<long long>(done, INT32_MAX));
}

// Changes the first entry with the name; an unknown name changes nothing.
void CSmUIHttpUpdate::SetPackageDone(const std::string& name, bool done) {
  for (SPackageNameInfo& package : m_PackageList) {
    if (package.name == name) {
      package.downloaded = done;
      return;
    }
  }
}
