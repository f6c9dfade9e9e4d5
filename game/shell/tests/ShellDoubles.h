#pragma once

// Recording doubles of the game layer, the login dialog and the character
// list dialog: each call is written to one shared event list, in order.

#include <functional>
#include <string>
#include <vector>

#include "game/net/GameConnection.h"
#include "game/protocol/LoginRecords.h"
#include "game/ui/GameLayerOps.h"
#include "game/ui/ListCharacterDlgOps.h"
#include "game/ui/LoginDialogOps.h"

namespace shelltest {

using Events = std::vector<std::string>;

class CRecordingGame : public CGameLayerOps {
 public:
  explicit CRecordingGame(Events& events) : m_Events(events) {}

  CSmNet& GetNet() override { return m_Connection.GetNet(); }
  bool DispatchNetMessage(uint16_t id, const uint8_t* payload, uint32_t length,
                          const NFX30::MPackHeader& header) override {
    m_Events.push_back("game " + std::to_string(id));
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
  void ShowLoading(int progress) override { m_Events.push_back("loading " + std::to_string(progress)); }
  void SetPlayerInfo(const SActCharacterInfo&) override { m_Events.push_back("player info"); }
  void CloseAllDlgs() override { m_Events.push_back("close dialogs"); }
  void ShowWaiting(bool show) override { m_Events.push_back(show ? "waiting shown" : "waiting hidden"); }

  CGameConnection m_Connection;  // registered for the send front end
  uint16_t m_PreloadOn = 0;  // dispatching this id starts a preload of two frames
  int m_PreloadFrames = 0;
  std::function<void(uint16_t, const uint8_t*, uint32_t, const NFX30::MPackHeader&)> m_OnDispatch;
  std::vector<std::vector<uint8_t>> m_Payloads;
  std::vector<NFX30::MPackHeader> m_Headers;

 private:
  Events& m_Events;
};

class CRecordingLogin : public CLoginDialogOps {
 public:
  explicit CRecordingLogin(Events& events) : m_Events(events) {}

  bool IsVisible() const override { return m_bVisible; }
  void ShowDlg(bool show) override { m_Events.push_back(show ? "login shown" : "login hidden"); }
  bool IsReConn() const override { return m_ReConn != 0; }
  void SetReConn(int reconnect) override {
    m_ReConn = reconnect;
    m_Events.push_back("reconnect " + std::to_string(reconnect));
  }
  void ConnectLoginServer() override { m_Events.push_back("connect login"); }
  void OnNetReturn_AutoRegister(SLoginAutoRegisterRt& reply) override {
    m_Events.push_back("registered " + reply.m_strUserName);
  }
  void OnNetReturn_LoginInfo(SActLoginInfoReturn& reply) override {
    m_Events.push_back("login info " + std::to_string(reply.m_Result));
  }
  void OnNetReturn_ReConnCharacterList(SActCharacterInfoR& list) override {
    m_Events.push_back("reconnect list " + list.m_Characters[0].m_strName);
  }
  void OnNetReturn_EnterGame(SG2CEnterGameR& reply) override {
    m_Events.push_back("enter game " + reply.GetServerAddress() + ":" + std::to_string(reply.m_ServerPort));
  }

  bool m_bVisible = true;
  int m_ReConn = 0;

 protected:
  Events& m_Events;
};

class CRecordingListCharacter : public CListCharacterDlgOps {
 public:
  explicit CRecordingListCharacter(Events& events) : m_Events(events) {}

  void setVisible(bool visible) override { m_Events.push_back(visible ? "list shown" : "list hidden"); }
  void OnNetReturn_CharacterList(SActCharacterInfoR& list) override {
    m_List = list;
    m_Events.push_back("list " + list.m_Characters[0].m_strName);
  }
  void OnNetReturn_CreateCharacter(S_LS_C_CreateCharacter_Return& reply) override {
    m_Events.push_back("created " + reply.m_Character.m_strName);
  }
  void OnNetReturn_DeleteCharacter(int slot) override { m_Events.push_back("deleted " + std::to_string(slot)); }

  SActCharacterInfoR m_List;

 protected:
  Events& m_Events;
};

}  // namespace shelltest
