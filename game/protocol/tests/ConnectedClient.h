#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/net/GameConnection.h"
#include "game/net/LoginConnection.h"
#include "game/net/tests/support/LoopbackServer.h"

// A game layer and a login dialog connected to the loopback server, whose two
// accepted connections record what the client sends.
struct ConnectedClient : testing::Test {
  nettest::CLoopbackServer server;
  CGameConnection game;
  CLoginConnection login;
  std::unique_ptr<nettest::CServerConn> gameConn;
  std::unique_ptr<nettest::CServerConn> loginConn;

  void SetUp() override {
    ASSERT_TRUE(game.GetNet().Connect("127.0.0.1", server.GamePort()));
    ASSERT_TRUE(login.GetLoginNet().Connect("127.0.0.1", server.LoginPort()));
    gameConn = server.AcceptGame();
    loginConn = server.AcceptLogin();
    ASSERT_TRUE(gameConn && loginConn);
  }
};
