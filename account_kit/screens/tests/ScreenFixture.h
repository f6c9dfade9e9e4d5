#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account_kit/VelnorHttpMgr.h"
#include "account_kit/VelnorSdkDelegate.h"
#include "account_kit/VelnorUtil.h"
#include "account_kit/screens/VelnorNavigationController.h"
#include "account_kit/screens/VelnorRegistrationScreens.h"
#include "account_kit/screens/VelnorTextField.h"
#include "account_kit/tests/KitServerFixture.h"
#include "gx/platform/GxTime.h"

// The game as the kit's screens see it: what they report, written down in
// the presenter's list of events beside the stacks' coming and going.
class CRecordingGame : public VelnorSdkDelegate {
 public:
  explicit CRecordingGame(std::vector<std::string>& events) : m_events(events) {}

  struct SLogin {
    bool success;
    std::string passId, accountName, token;
    void* from;
  };
  void velnorSDK_LoginBack(bool success, const std::string& passId, const std::string& accountName,
                           const std::string& token, void* from) override {
    logins.push_back({success, passId, accountName, token, from});
    m_events.push_back("LoginBack");
  }
  void velnorSDK_BackGame(bool value) override {
    backs.push_back(value);
    m_events.push_back("BackGame");
  }
  void velnorSDK_PlayLogoAnimationFinish() override { m_events.push_back("AnimationFinish"); }
  void velnorSDK_OpenUrlFinish() override { m_events.push_back("OpenUrlFinish"); }

  std::vector<SLogin> logins;
  std::vector<bool> backs;

 private:
  std::vector<std::string>& m_events;
};

// The game that notes, as it hears of a login, what the kit has kept by then,
// and whatever else a test asks it to.
class CLoginNotingGame : public CRecordingGame {
 public:
  using CRecordingGame::CRecordingGame;
  void velnorSDK_LoginBack(bool success, const std::string& passId, const std::string& accountName,
                           const std::string& token, void* from) override {
    timesWhenTold = VelnorUtil::getLoginTimes();
    accountsWhenTold = VelnorUtil::getAllAccount().size();
    if (alsoNote) alsoNote();
    CRecordingGame::velnorSDK_LoginBack(success, passId, accountName, token, from);
  }
  int timesWhenTold = -1;
  size_t accountsWhenTold = 0;
  std::function<void()> alsoNote;
};

// The kit's screens against the local kit test server (the account
// "player_01" / "Secret_88"), with the engine clock standing still until a
// test moves it. Every stack a test presents is dismissed after it.
class ScreenFixture : public KitServerFixture {
 protected:
  void SetUp() override {
    KitServerFixture::SetUp();
    m_clock = std::make_unique<gx::GxManualClock>();
  }

  void TearDown() override {
    VelnorRegistrationScreens::setRegist2Maker(nullptr);
    VelnorRegistrationScreens::setRegistMaker(nullptr);
    KitServerFixture::TearDown();
    m_clock.reset();
  }

  // Fetches the handshake keys as the screens would.
  void Handshake() {
    CRecordingHttpDelegate keys;
    VelnorHttpMgr::sharedVelnorHttpMgr().velnorSDK_PhoneInit(&keys);
    ASSERT_TRUE(PumpUntil([&] { return !keys.results.empty(); }));
    ASSERT_TRUE(VelnorUtil::hasHandshakeKeys());
  }

  // Shows the screen as the root of a stack of its own.
  template <class Screen>
  std::shared_ptr<VelnorNavigationController> Show(
      const std::shared_ptr<Screen>& screen,
      VelnorNavigationController::EStyle style = VelnorNavigationController::kFullScreen) {
    screen->delegate = &m_game;
    auto navigation = std::make_shared<VelnorNavigationController>(screen, style);
    EXPECT_TRUE(VelnorNavigationController::present(navigation, true));
    return navigation;
  }

  // The player puts the field's keyboard up and types the text.
  template <class Screen>
  static void Type(Screen& screen, VelnorTextField& field, const std::string& text) {
    screen.textFieldDidBeginEditing(field);
    field.text = text;
    screen.textFieldDidChange(field);
  }

  // Moves the engine clock and lets the kit's timers fire.
  void Advance(double seconds) {
    m_clock->advance(seconds);
    VelnorMainQueue::shared().pump();
  }

  // A saved account as a login screen leaves it.
  static void SaveAccount(const std::string& name, double listTime, bool autoLogin,
                          const std::string& password = "") {
    SVelnorAccount entry;
    entry.name = name;
    entry.password = password.empty() ? "" : VelnorUtil::encryptPassword(password);
    entry.listTime = listTime;
    entry.isAutoLogin = autoLogin;
    VelnorUtil::saveCurrentAccount(entry);
  }

  size_t Sent(const std::string& path) const { return m_server.CountRequests(path); }

  std::unique_ptr<gx::GxManualClock> m_clock;
  CRecordingGame m_game{m_presenter.events};
};
