#pragma once

// A recording game layer with the router and the poll over it; each test
// drives frames. LoginShellTest attaches the UI root's real login and
// character-list dialogs, watched.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "game/net/RecordBytes.h"
#include "game/shell/NetMessageProcessor.h"
#include "game/shell/NetPoll.h"
#include "game/shell/tests/LoginScreens.h"
#include "game/shell/tests/ShellDoubles.h"
#include "game/ui/GameLayerOps.h"

namespace shelltest {

template <class T>
std::vector<uint8_t> BytesOf(T record) {
  const CMemoryBuffer buffer = WriteRecord(record);
  return std::vector<uint8_t>(buffer.GetData(), buffer.GetData() + buffer.GetLength());
}

struct ShellTest : testing::Test {
  Events events;
  CRecordingGame game{events};
  CNetMessageProcessor router;
  CNetPoll poll{game, router};

  void Attach(CSmUILogin& login, CSmUIListCharacterDlg& list) {
    router.RegisterLoginServerHandlers();
    router.SetGameLayer(&game);
    router.SetLoginDialog(&login);
    router.SetListCharacterDlg(&list);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      poll.UpdateNet(0);
      Settle();
    }
  }
  // Polls frame after frame until `event` has been recorded; false after five seconds.
  bool PollUntil(const std::string& event) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::find(events.begin(), events.end(), event) == events.end()) {
      if (std::chrono::steady_clock::now() > deadline) {
        return false;
      }
      poll.UpdateNet(0);
      Settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Writes what the test's watch saw change during a frame.
  virtual void Settle() {}
};

// The router and the poll over the UI root's login and character-list
// dialogs; the dialogs reach the recording game layer as the client's.
struct LoginShellTest : ShellTest {
  CLoginScreens screens{events, game.GetNet()};

  void SetUp() override {
    SetGameLayerOps(&game);
    game.m_BeforeEvent = [this] { screens.Settle(); };
    Attach(screens.Login(), screens.List());
  }
  void TearDown() override { SetGameLayerOps(nullptr); }
  void Settle() override { screens.Settle(); }
};

}  // namespace shelltest
