#pragma once

// A recording game layer: each call is written to a shared event list, in
// order, after what the test's watch of the dialogs saw change before it.

#include <functional>
#include <string>
#include <vector>

#include "game/net/GameConnection.h"
#include "game/protocol/LoginRecords.h"
#include "game/ui/tests/SilentGameLayer.h"

namespace shelltest {

using Events = std::vector<std::string>;

class CRecordingGame : public CSilentGameLayer {
 public:
  explicit CRecordingGame(Events& events) : m_Events(events) {}

  CSmNet& GetNet() override { return m_Connection.GetNet(); }
  bool DispatchNetMessage(uint16_t id, const uint8_t* payload, uint32_t length,
                          const NFX30::MPackHeader& header) override {
    Add("game " + std::to_string(id));
    m_Payloads.emplace_back(payload, payload + length);
    m_Headers.push_back(header);
    if (id == m_PreloadOn) {
      m_PreloadFrames = 2;
    }
    if (m_OnDispatch) {
      m_OnDispatch(id, payload, length, header);
    }
    return true;
  }
  bool UpdateMapLoading() override {
    if (m_PreloadFrames > 0) {
      --m_PreloadFrames;
      return false;
    }
    return true;
  }
  bool IsMapLoading() const override { return m_PreloadFrames > 0; }
  void ShowLoading(int progress) override { Add("loading " + std::to_string(progress)); }
  void SetPlayerInfo(const SActCharacterInfo&) override { Add("player info"); }
  void CloseAllDlgs() override { Add("close dialogs"); }
  void ShowWaiting(bool show) override { Add(show ? "waiting shown" : "waiting hidden"); }

  CGameConnection m_Connection;  // registered for the send front end
  uint16_t m_PreloadOn = 0;  // dispatching this id starts a preload of two frames
  int m_PreloadFrames = 0;
  std::function<void(uint16_t, const uint8_t*, uint32_t, const NFX30::MPackHeader&)> m_OnDispatch;
  std::vector<std::vector<uint8_t>> m_Payloads;
  std::vector<NFX30::MPackHeader> m_Headers;
  std::function<void()> m_BeforeEvent;  // run before each record, when set

 private:
  void Add(const std::string& event) {
    if (m_BeforeEvent) m_BeforeEvent();
    m_Events.push_back(event);
  }

  Events& m_Events;
};

}  // namespace shelltest
