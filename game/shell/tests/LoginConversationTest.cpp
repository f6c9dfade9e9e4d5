// The client's side of the login conversation against the loopback login
// server, from connecting to entering the game server named in the reply,
// with the UI root's real login and character-list dialogs.

#include <gtest/gtest.h>

#include "game/net/tests/support/LoginTestServer.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/shell/tests/ShellFixture.h"

namespace {

using namespace shelltest;

struct Conversation : LoginShellTest {
  nettest::CLoopbackServer gameServer;  // its game listener plays the game server

  CSmNet& LoginNet() { return screens.Login().GetLoginNet(); }
  nettest::SLoginScript Script() {
    nettest::SLoginScript script;
    script.accounts.push_back({"lin", "t0k", {{0, 11, 1011, "Lin", 1, 1, 12}, {1, 12, 1012, "Old", 2, 2, 3}}});
    script.checkCodeAccount = "lin";
    script.gamePort = gameServer.GamePort();
    for (uint8_t i = 0; i < 16; ++i) {
      script.gameKey[i] = static_cast<uint8_t>(0xA0 + i);
    }
    script.keyA = 77;
    script.keyB = 88;
    return script;
  }
  // Connects the login dialog's connection to the server; what changed
  // before counts from then.
  void ConnectLogin(const nettest::CLoginTestServer& server) {
    ASSERT_TRUE(LoginNet().Connect("127.0.0.1", server.Port()));
    screens.Reset();
  }
  // The game server sees the client enter with the key from the login reply.
  void ExpectEnteredTheGameServer() {
    auto conn = gameServer.AcceptGame();
    ASSERT_NE(conn, nullptr);
    ASSERT_TRUE(conn->WaitMessages(1));
    EXPECT_EQ(conn->Messages()[0].id, NMSG_C_GS_EnterGame);
    const auto& payload = conn->Messages()[0].payload;
    S_C_GS_EnterGame entered;
    ASSERT_TRUE(ReadFromSerializeBufferEx(entered, payload.data(), payload.size(), "enter", __FILE__, __LINE__));
    // The login reply's values (77, 88) go back crossed over.
    EXPECT_EQ(entered.m_ValueA, 88u);
    EXPECT_EQ(entered.m_ValueB, 77u);
    EXPECT_EQ(entered.m_Guid.m_Part1, 0xA3A2A1A0u);
    EXPECT_EQ(entered.m_Guid.m_Part2, 0xA5A4);
    EXPECT_EQ(entered.m_Guid.m_Part3, 0xA7A6);
    EXPECT_EQ(entered.m_Guid.m_Part4[7], 0xAF);
    EXPECT_TRUE(LoginNet().IsNetCut());
    EXPECT_FALSE(game.GetNet().IsNetCut());
  }
};

std::vector<uint16_t> MessageIds(const std::vector<nettest::SClientMsg>& messages) {
  std::vector<uint16_t> ids;
  for (const auto& m : messages) {
    ids.push_back(m.id);
  }
  return ids;
}

TEST_F(Conversation, RegisterSignInCreateAndEnter) {
  nettest::CLoginTestServer server(Script());
  ConnectLogin(server);

  SLoginAutoRegister reg;
  reg.m_Mode = 1;
  reg.m_strUserName = "mo";
  reg.m_strPassword = "pw";
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_AutoRegister, reg, false));
  ASSERT_TRUE(PollUntil("login shown"));  // the account is saved and shown

  SSimpleComMsg signIn;
  signIn.AddString("mo");
  signIn.AddString("pw");
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_KitSignIn, signIn, false));
  ASSERT_TRUE(PollUntil("list shown"));  // signed in, listed: the list dialog shows
  EXPECT_FALSE(screens.List().GetCharacterInfo().m_Characters[0].IsValid());

  S_C_LS_CreateCharacter create;
  create.m_strName = "Mo";
  create.m_Class = 2;
  create.m_ChoiceB = 2;
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_CreateCharacter, create, false));
  ASSERT_TRUE(PollUntil("game connection open"));
  ExpectEnteredTheGameServer();

  // Registered (the account saved, the login dialog shown again), signed in
  // (the list asked for), listed (the list dialog shows instead of the login
  // dialog), created (and entered at once), then the game server named.
  EXPECT_EQ(events, (Events{"account mo", "login hidden", "waiting hidden", "login shown",
                            "login state listing characters", "waiting hidden", "list shown", "login hidden",
                            "waiting hidden", "list Mo,-,-", "player info", "login connection closed",
                            "game connection open"}));
  EXPECT_EQ(MessageIds(server.Requests()), (std::vector<uint16_t>{60015, 60016, 60003, 60005, 60004}));
  const auto script = server.Script();
  ASSERT_EQ(script.accounts.size(), 2u);
  ASSERT_EQ(script.accounts[1].characters.size(), 1u);
  EXPECT_EQ(script.accounts[1].characters[0].profession, 2);
}

TEST_F(Conversation, CheckCodeSignInDeleteAndEnter) {
  nettest::CLoginTestServer server(Script());
  ConnectLogin(server);
  SLoginCheckCodeRequest check;
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_CheckCode, check, false));
  ASSERT_TRUE(PollUntil("list Lin,Old,-"));
  EXPECT_EQ(screens.List().GetCharacterInfo().m_Characters[1].m_strName, "Old");

  S_C_LS_DeleteCharacter del;
  del.m_Slot = 1;
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_DeleteCharacter, del, false));
  ASSERT_TRUE(PollUntil("list Lin,-,-"));

  // The player enters with the first character.
  screens.List().setSelectCharacterPos(0);
  screens.List().OnEnterGame();
  ASSERT_TRUE(PollUntil("game connection open"));
  ExpectEnteredTheGameServer();
  EXPECT_EQ(MessageIds(server.Requests()), (std::vector<uint16_t>{60008, 60003, 60006, 60004}));
  EXPECT_EQ(server.Script().accounts[0].characters.size(), 1u);
}

TEST_F(Conversation, WrongTokenAndUnknownCharacterAreRefused) {
  nettest::CLoginTestServer server(Script());
  ConnectLogin(server);
  SSimpleComMsg signIn;
  signIn.AddString("lin");
  signIn.AddString("wrong");
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_KitSignIn, signIn, false));
  ASSERT_TRUE(PollUntil("box 登录失败！用户名或密码不对。"));
  screens.CloseBox();
  S_C_LS_EnterGame enter;
  enter.m_Slot = 0;
  enter.m_CharacterID = 11;
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_EnterGame, enter, false));
  ASSERT_TRUE(PollUntil("box 进入游戏失败！出生场景没有找到。"));
  EXPECT_FALSE(game.GetNet().GetConnectCount() > 0);
  // Each refusal resets the login state and tells why; the refused entry
  // keeps the login connection and shows the character list again.
  EXPECT_EQ(events, (Events{"waiting hidden", "box 登录失败！用户名或密码不对。", "waiting hidden", "list shown",
                            "box 进入游戏失败！出生场景没有找到。"}));
}

}  // namespace
