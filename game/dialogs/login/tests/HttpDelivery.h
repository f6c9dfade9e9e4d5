#pragma once

// Login-road tests against the loopback HTTP server: a resource folder with
// the client configuration pointing at it, a fresh writable folder for the
// settings, the HTTP worker running, and a frame-like pump of its results.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "game/net/HttpAsync.h"
#include "game/net/tests/support/HttpTestServer.h"
#include "gx/platform/GxUserDefault.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "game/dialogs/login/tests/TestDataFolder.h"
#include "gx/testing/TempFolder.h"

namespace logintest {

class CHttpRoad {
 public:
  CHttpRoad() {
    gx::gxSetBundleFolder(m_Resources.path());
    // One data folder for the program, its settings emptied for each test.
    gx::gxSetDataFolder(TestDataFolder().path());
    gx::GxUserDefault::purgeSharedUserDefault();
    std::filesystem::remove(TestDataFolder().file("UserDefault.xml"));
    StartHttpAsyncThread();
  }
  ~CHttpRoad() {
    StopHttpAsyncThread();
    gx::GxUserDefault::purgeSharedUserDefault();
    gx::gxSetBundleFolder("");
  }
  CHttpRoad(const CHttpRoad&) = delete;
  CHttpRoad& operator=(const CHttpRoad&) = delete;

  // "Images/client_cfg.xml" naming the test server's files; an empty path
  // leaves its address empty.
  void WriteConfig(const std::string& serverList = "/serverlist.txt", const std::string& version = "/version.txt",
                   const std::string& download = "/pkg/", const std::string& notice = "/notice.txt") {
    WriteConfig(m_Resources, serverList, version, download, notice);
  }
  // The same in another resource folder (a dialog test's own).
  void WriteConfig(TempFolder& resources, const std::string& serverList, const std::string& version,
                   const std::string& download, const std::string& notice) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    const std::pair<const char*, std::string> keys[] = {{"ServerListUrl", serverList},
                                                        {"VersionUrl", version},
                                                        {"DownloadUrl", download},
                                                        {"GongGaoUrl", notice}};
    for (const auto& [key, path] : keys)
      text += " <key>" + std::string(key) + "</key><string>" + (path.empty() ? "" : m_Server.Url(path)) +
              "</string>\n";
    resources.write("Images/client_cfg.xml", text + "</dict></plist>\n");
  }

  // Hands back finished requests one per call, as the frame loop does, until
  // done() holds (at most 30 s; the caller checks done() itself).
  static void PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      DispatchHttpResult();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  nettest::CHttpTestServer m_Server;
  TempFolder m_Resources;
  TempFolder m_Writable;  // the writable root of the packages
};

}  // namespace logintest
