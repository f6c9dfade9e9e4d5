#pragma once

#include <array>
#include <cstdint>

#include "game/net/NetPack.h"
#include "game/protocol/MsgIds.h"

class CGameLayerOps;
class CSmUIListCharacterDlg;
class CSmUILogin;

// The message router: every message the network poll takes from either
// connection passes through DoProcess. Login-server replies go to a table of
// handlers indexed by id - 61001 that read their record and hand it to the
// login dialog or the character list dialog; game-server and centre-server
// messages go to the game layer's dispatcher. A message is routed by its id
// alone, whichever connection it came on.
class CNetMessageProcessor {
 public:
  using LoginHandler = bool (CNetMessageProcessor::*)(const uint8_t* payload, uint32_t length);
  static constexpr size_t kLoginHandlers = NMSG_LS_C_LAST - NMSG_LS_C_FIRST + 1;

  // Every table entry starts as _OnUnknownMessage.
  CNetMessageProcessor();
  CNetMessageProcessor(const CNetMessageProcessor&) = delete;
  CNetMessageProcessor& operator=(const CNetMessageProcessor&) = delete;

  // Routes one message; false when it was dropped or its handler failed.
  bool DoProcess(uint16_t id, const uint8_t* payload, uint32_t length,
                 const NFX30::MPackHeader& header);
  // Stores the handler of one login-server reply id; false, with a log line,
  // for an id outside 61001-61100 or an empty handler.
  bool RegisterCenterServerHandler(uint16_t id, LoginHandler handler);
  // Presets the table and registers the reply handlers; once, at start-up.
  void RegisterLoginServerHandlers();

  // The parts the replies act on, each set while it exists (null: none).
  void SetGameLayer(CGameLayerOps* game) { m_pGame = game; }
  void SetLoginDialog(CSmUILogin* login) { m_pLogin = login; }
  void SetListCharacterDlg(CSmUIListCharacterDlg* list) { m_pListCharacter = list; }
  CSmUILogin* GetLoginDialog() const { return m_pLogin; }

 private:
  bool _OnUnknownMessage(const uint8_t* payload, uint32_t length);
  bool OnAutoRegisterReturn(const uint8_t* payload, uint32_t length);
  bool OnCheckCodeReturn(const uint8_t* payload, uint32_t length);
  bool OnLoginInfoReturn(const uint8_t* payload, uint32_t length);
  bool OnCharacterInfoReturn(const uint8_t* payload, uint32_t length);
  bool OnEnterGameReturn(const uint8_t* payload, uint32_t length);
  bool OnCreateCharacterReturn(const uint8_t* payload, uint32_t length);
  bool OnDeleteCharacterReturn(const uint8_t* payload, uint32_t length);
  bool OnIgnoredLoginMessage(const uint8_t* payload, uint32_t length);

  std::array<LoginHandler, kLoginHandlers> m_LoginHandlers;
  CGameLayerOps* m_pGame = nullptr;
  CSmUILogin* m_pLogin = nullptr;
  CSmUIListCharacterDlg* m_pListCharacter = nullptr;
};

// The router of the client, beside the game layer.
extern CNetMessageProcessor g_NetMessageProcessor;
