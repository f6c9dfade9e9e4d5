#pragma once

#include <list>
#include <set>
#include <string>

#include "game/dialogs/login/VersionList.h"
#include "game/ui/CSmUIXMLBase.h"

class CSmLabel;

// The update screen, the first work of the client: it asks the web server for
// the version list, downloads the resource packages between the local and the
// newest version into the package folder (resuming partial files, one at a
// time), verifies each by its MD5 digest, records the verified ones for the
// file utilities and then declares the update complete. Afterwards it shows
// the start-up loading: a bar along the bottom edge and a status text. Its
// per-frame tick hands back every finished HTTP request of the client, one a
// frame. Only a complete update leads on: a failure stops in the idle state
// with its question, whose answer may try the check again (or, after a
// download failure, open the manual-download page); declining the download
// or the new version leaves the update where it stands. A resource tree
// without the update configuration goes on at once.
class CSmUIHttpUpdate : public CSmUIXMLBase {
 public:
  // States of the status text and bar.
  static constexpr int kIdle = 0;
  static constexpr int kChecking = 1;
  static constexpr int kDownloading = 2;
  static constexpr int kLoading = 4;
  // Request tags of the HTTP worker.
  static constexpr int kRequestVersionList = 1;
  static constexpr int kRequestPackage = 3;

  CSmUIHttpUpdate();
  ~CSmUIHttpUpdate() override;

  // Starts the HTTP worker, schedules the tick, makes the status label and
  // requests the version list.
  bool BuildDlg();
  void ShowDlg(bool show);
  bool IsUpdateComplete() const { return m_bUpdateComplete; }
  void SetProgRate(int percent);
  void SetState(int state);
  int GetState() const { return m_nState; }
  int GetProgRate() const { return m_nProgRate; }
  void draw() override;
  void Update(float);

  bool RequestVersionList();
  void OnVersionListReply(gx::GxNode*, void* request);
  bool ParseVersionList(const std::string& text);
  // Verifies every listed package on disk; with deleteBad, removes each that
  // fails (and its companion). True when all verified.
  bool CheckPackages(bool deleteBad);
  void OnConfirmDownload();
  void DownloadNext();
  void OnPackageReply(gx::GxNode*, void* request);
  void FinishUpdate();
  // The manual-download page of the configuration's DownloadPageUrl, in the browser.
  void OpenDownloadPage();
  unsigned GetRemainSize() const;
  std::string GetRemainSizeText() const;
  void CountSizes();
  void SetPackageDone(const std::string& name, bool done);

  const std::list<SPackageNameInfo>& GetPackageList() const { return m_PackageList; }
  int GetNewestVersion() const { return m_nNewestVersion; }

 private:
  // Asks for the version list again.
  void RetryUpdate();
  // Completes the update with the resources present (no configuration).
  void GoOnWithoutUpdate();
  // A failure of the version check: its text, then "确定" tries again.
  void FailCheck(const std::string& text);
  // A failure of the download: "确定" opens the manual-download page,
  // "取消" tries the check again.
  void FailDownload(const std::string& text);

  bool m_bShow = false;
  CSmLabel* m_pLabel = nullptr;
  int m_nProgRate = 0;
  int m_nTick = 0;
  int m_nState = kIdle;
  std::list<SPackageNameInfo> m_PackageList;
  int m_nNewestVersion = 0;
  std::string m_strDownloadUrl;
  std::string m_strPackagePath;
  int m_nRetry = 0;
  int m_nTotalKB = 0;
  int m_nDoneKB = 0;
  bool m_bUpdateComplete = false;
  // Packages whose transfer failed in this pass: not asked again before the
  // pass's verification, whether or not a file was made.
  std::set<std::string> m_PassedOver;
};

// The platform's alerts, UTF-8 texts: one "OK" button; or "取消" and
// "确定", which call onCancel and onConfirm on the target (either may be null).
void ShowSystemAlert(const std::string& text, const std::string& title);
void ShowSystemConfirm(const std::string& text, const std::string& title, gx::GxObject* target,
                       gx::SEL_CALLFUNC onConfirm, gx::SEL_CALLFUNC onCancel);
