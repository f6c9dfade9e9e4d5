#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account_kit/VelnorDefaults.h"
#include "account_kit/VelnorEnvironment.h"
#include "account_kit/VelnorHttpClient.h"
#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorMainQueue.h"
#include "account_kit/VelnorPresenter.h"
#include "account_kit/VelnorSdkConfig.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "account_kit/tests/support/KitSettle.h"
#include "gx/testing/TempFolder.h"

// The device as the tests see it: a fixed clock, random draw and address.
class CFixedEnvironment : public VelnorEnvironment {
 public:
  std::int64_t now() override { return 1700000000; }
  int random(int, int) override { return draw; }
  std::string ipAddress() override { return ip; }
  // The bytes seed, seed + 1, … (wrapping).
  std::string randomBytes(int count) override {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(byteSeed + i));
    return bytes;
  }

  int draw = 7;
  int byteSeed = 0;
  std::string ip = "192.0.2.7";
};

// Records what the kit asks the user interface to show.
class CRecordingPresenter : public VelnorPresenter {
 public:
  struct SAlert {
    std::string title, message;
    std::vector<std::string> buttons;
    std::function<void(int)> answer;
  };

  void showAlert(const std::string& title, const std::string& message,
                 const std::vector<std::string>& buttons, std::function<void(int)> answer) override {
    alerts.push_back({title, message, buttons, std::move(answer)});
  }
  void showCustomLoading(const std::string& text) override { loadings.push_back(text); }
  struct SInputAlert {
    std::string title, text;
    std::vector<std::string> buttons;
    std::function<void(int, const std::string&)> answer;
  };
  void showInputAlert(const std::string& title, const std::string& text,
                      const std::vector<std::string>& buttons,
                      std::function<void(int, const std::string&)> answer) override {
    inputAlerts.push_back({title, text, buttons, std::move(answer)});
  }
  std::vector<SInputAlert> inputAlerts;
  void setStatusBarHidden(bool hidden) override { statusBarHidden = hidden; }
  bool openUrl(const std::string& url) override {
    opened.push_back(url);
    return openSucceeds;
  }
  // Kit screens show; each stack's coming and going is written down by the
  // class name of its root screen.
  bool presentScreens(VelnorNavigationController& screens, bool) override {
    if (!hasScreens) return false;
    events.push_back("present " + screens.viewControllers().front()->className());
    lastPresented = screens.shared_from_this();
    return true;
  }
  void dismissScreens(VelnorNavigationController& screens, bool) override {
    events.push_back("dismiss " + screens.viewControllers().front()->className());
    if (lastPresented.get() == &screens) lastPresented.reset();
  }
  bool presentLogin(const SVelnorLoginScreen& screen) override {
    logins.push_back(screen);
    return hasLoginScreen;
  }
  bool playLogoAnimation(VelnorSdkDelegate*) override {
    ++animations;
    return hasAnimation;
  }

  bool presentUserCentre(VelnorSdkDelegate*, int tab, const std::string& payUrl) override {
    userCentres.push_back({tab, payUrl});
    return true;
  }
  void showActionSheet(const std::string& title, const std::string& cancel,
                       const std::vector<std::string>& buttons, int tag,
                       std::function<void(int, int)> answer) override {
    sheets.push_back({title, cancel, buttons, tag, std::move(answer)});
  }
  SVelnorKeyWindow keyWindow() override { return window; }
  bool hasView(int tag) override { return view(tag) != nullptr; }
  void addView(const SVelnorMenuView& view) override { views.push_back(view); }
  void placeView(int tag, const SVelnorPlacement& placement) override { placed[tag] = placement; }
  void setViewHidden(int tag, bool hidden) override { this->hidden[tag] = hidden; }
  // Every move ends at once.
  void animateView(int tag, const SVelnorPlacement& placement, double seconds, bool easeInOut,
                   std::function<void()> done) override {
    moves.push_back({tag, placement, seconds, easeInOut});
    placed[tag] = placement;
    if (done) done();
  }
  void observeOrientationChanges(std::function<void()> changed) override {
    orientationChanged = std::move(changed);
  }

  struct SSheet {
    std::string title, cancel;
    std::vector<std::string> buttons;
    int tag = 0;
    std::function<void(int, int)> answer;
  };
  struct SMove {
    int tag = 0;
    SVelnorPlacement placement;
    double seconds = 0;
    bool easeInOut = false;
  };
  // The added view with the tag (null: none).
  const SVelnorMenuView* view(int tag) const {
    for (const SVelnorMenuView& v : views)
      if (v.tag == tag) return &v;
    return nullptr;
  }

  std::vector<std::pair<int, std::string>> userCentres;
  std::vector<SSheet> sheets;
  SVelnorKeyWindow window;
  std::vector<SVelnorMenuView> views;
  std::map<int, SVelnorPlacement> placed;
  std::map<int, bool> hidden;
  std::vector<SMove> moves;
  std::function<void()> orientationChanged;  // the observer of the device's turns

  // The texts of the alerts shown, in order.
  std::vector<std::string> alertTexts() const {
    std::vector<std::string> texts;
    for (const SAlert& alert : alerts) texts.push_back(alert.message);
    return texts;
  }

  std::vector<SAlert> alerts;
  std::vector<std::string> events;
  std::shared_ptr<VelnorNavigationController> lastPresented;  // until it is dismissed
  bool hasScreens = true;
  std::vector<std::string> loadings;
  std::vector<std::string> opened;
  bool openSucceeds = true;  // the system's opener opens what it is given
  std::vector<SVelnorLoginScreen> logins;
  bool statusBarHidden = false;
  bool hasLoginScreen = false;
  bool hasAnimation = false;
  int animations = 0;
};

// The kit's test constants.
inline constexpr char kAppKey[] = "Mg6Tb2Ws9Qk4Yh7Nc3Lp8Rv5Xd1Fz6Jw";
inline constexpr char kAesIv[] = "Vq3Hs8Jd2Kf6Lp1Z";
inline constexpr char kTripleDesKey[] = "Kx7Pq2Lm9Nz4Rt6Wv8Yb3Dc5";
inline constexpr char kSignKey[] = "Qa1Ws2Ed3Rf4Tg5Yh6Uj7Ik8Ol9Pz0Xc";
inline constexpr char kPlatformKey[] = "Lm3Nb5Vc7Xz9As2Df4Gh6Jk8Qw1Er3Ty";

// A fresh kit for each test: its store in a folder of its own, the test
// deployment, a fixed device, a recording presenter and a request manager of
// its own. Every request has ended
// and the main queue is empty when a test is over.
class KitFixture : public testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    VelnorDefaults::shared().open(m_folder.path());
    VelnorSdkConfig& c = VelnorSdkConfig::defaultSdkConfig();
    c.screenStatus = 0;
    c.debug = true;
    c.isDispStatusbar = false;
    c.initOk = false;
    c.showMenu = false;
    c.delegate = nullptr;
    c.gameMark = "xq";
    c.gameId = "964";
    c.appKey = kAppKey;
    c.remark = "0";
    c.adverInfo = "rw";
    c.account = c.areaId = c.payRemark = "";
    c.menuLocation = 0;
    c.accountServiceUrl = "http://kit.test/api/";
    c.registerServiceUrl = "http://reg.test";
    c.payServiceUrl = "https://pay.test/";
    c.configServiceUrl = "http://cfg.test";
    c.registerSignKey = kSignKey;
    c.registerPlatformKey = kPlatformKey;
    c.tripleDesKey = kTripleDesKey;
    c.aesIv = kAesIv;
    c.packageName = "com.orlyx.client";
    c.environment = m_environment;
    VelnorPresenter::setShared(&m_presenter);
    VelnorHttpMgr::setShared(&m_http);
  }

  void TearDown() override {
    // Twice: a result the first settle delivers may send an advertising event.
    kittest::SettleKit();
    kittest::SettleKit();
    VelnorHttpMgr::setShared(nullptr);
    VelnorPresenter::setShared(nullptr);
    VelnorSdkConfig::defaultSdkConfig().environment = std::make_shared<VelnorEnvironment>();
  }

  // Pumps the kit's main queue, as the frame loop does, until done() holds.
  bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      VelnorMainQueue::shared().pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // Lets every request end and runs what they handed to the main thread.
  void Settle() {
    for (int i = 0; i < 3; ++i) {
      VelnorHttpClient::shared().waitForRequests();
      VelnorMainQueue::shared().pump();
    }
  }

  TempFolder m_folder;
  std::shared_ptr<CFixedEnvironment> m_environment = std::make_shared<CFixedEnvironment>();
  CRecordingPresenter m_presenter;
  // The test's own request manager, whose life is the test's.
  VelnorHttpMgr m_http;
};
