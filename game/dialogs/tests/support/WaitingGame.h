#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/net/GameConnection.h"
#include "game/ui/tests/SilentGameLayer.h"

namespace dialogkit {

// The game layer as the dialogs see it: the connection of the send front end
// (a send recorder listens on it) and the waiting box, whose every show
// (true) and hide (false) is kept in order and, when the test gives a
// listener, told to it as it happens; the requests to quit are counted.
// Nothing else happens.
class CWaitingGame : public CSilentGameLayer {
 public:
  CSmNet& GetNet() override { return m_Connection.GetNet(); }
  void ShowWaiting(bool show) override {
    m_Waiting.push_back(show);
    if (m_OnWaiting) m_OnWaiting(show);
  }
  void QuitGame() override { ++m_nQuits; }

  CGameConnection m_Connection;
  std::vector<bool> m_Waiting;
  int m_nQuits = 0;
  std::function<void(bool show)> m_OnWaiting;
};

}  // namespace dialogkit
