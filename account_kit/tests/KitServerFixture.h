#pragma once

#include <thread>
#include <vector>

#include "account_kit/VelnorHttpMgrDelegate.h"
#include "account_kit/tests/KitFixture.h"
#include "account_kit/tests/support/KitTestServer.h"

// Records each result with the thread it arrived on.
class CRecordingHttpDelegate : public VelnorHttpMgrDelegate {
 public:
  struct SResult {
    int action;
    bool success;
    std::string result;
    VelnorInfo info;
    std::thread::id thread;
  };
  void velnorSDK_HttpRequestFinish(int action, bool success, const std::string& result,
                                   const VelnorInfo& info) override {
    results.push_back({action, success, result, info, std::this_thread::get_id()});
  }
  std::vector<SResult> results;
};

// The kit pointed at a local kit test server that knows the account
// "player_01" with the password "Secret_88".
class KitServerFixture : public KitFixture {
 protected:
  void SetUp() override {
    KitFixture::SetUp();
    VelnorSdkConfig& c = VelnorSdkConfig::defaultSdkConfig();
    c.accountServiceUrl = m_server.BaseUrl() + "api/";
    c.registerServiceUrl = m_server.BaseUrl() + "reg";
    c.configServiceUrl = m_server.BaseUrl() + "cfg";
    c.initOk = true;
    m_server.AddAccount("player_01", "Secret_88", "13812345678", "p1@mail.test");
  }

  kittest::CKitTestServer m_server{{kAppKey, "964", "0", kAesIv, kSignKey}};
};
