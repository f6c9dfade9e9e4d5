// The client's side of the login conversation against the loopback login
// server, from connecting to entering the game server named in the reply.
// The dialogs' doubles act as the login and character-list dialogs do.

#include <gtest/gtest.h>


#include "game/net/LoginConnection.h"
#include "game/net/tests/support/LoginTestServer.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "game/shell/tests/ShellFixture.h"

namespace {

using namespace shelltest;

// Lists the characters once logged in; enters the game server named in the
// reply.
class CActingLogin : public CRecordingLogin {
 public:
  CActingLogin(Events& events, CLoginConnection& owner, CSmNet& gameNet)
      : CRecordingLogin(events), m_Owner(owner), m_GameNet(gameNet) {}

  void OnNetReturn_LoginInfo(SActLoginInfoReturn& reply) override {
    CRecordingLogin::OnNetReturn_LoginInfo(reply);
    if (reply.IsLoggedIn()) {
      SActListCharacter ask;
      SendMsgClientToLoginServer(NMSG_C_LS_ListCharacter, ask, false);
    }
  }
  void OnNetReturn_EnterGame(SG2CEnterGameR& reply) override {
    CRecordingLogin::OnNetReturn_EnterGame(reply);
    if (reply.m_Result != 1) {
      return;
    }
    m_Owner.GetLoginNet().Disconnect();
    if (m_GameNet.Connect(reply.GetServerAddress().c_str(), reply.m_ServerPort)) {
      S_C_GS_EnterGame enter(reply);
      SendMsgClientToGameServer(NMSG_C_GS_EnterGame, enter, false);
    }
  }

 private:
  CLoginConnection& m_Owner;
  CSmNet& m_GameNet;
};

// Enters the game with a character as soon as it is created.
class CActingList : public CRecordingListCharacter {
 public:
  using CRecordingListCharacter::CRecordingListCharacter;

  void OnNetReturn_CreateCharacter(S_LS_C_CreateCharacter_Return& reply) override {
    CRecordingListCharacter::OnNetReturn_CreateCharacter(reply);
    if (reply.m_Result == 1) {
      Enter(reply.m_Character);
    }
  }
  void Enter(const SActCharacterInfo& character) {
    S_C_LS_EnterGame enter;
    enter.m_Slot = character.m_Slot;
    enter.m_CharacterID = character.m_CharacterID;
    SendMsgClientToLoginServer(NMSG_C_LS_EnterGame, enter, false);
  }
};

struct Conversation : ShellTest {
  nettest::CLoopbackServer gameServer;  // its game listener plays the game server
  CLoginConnection login;
  CActingLogin loginDlg{events, login, game.GetNet()};
  CActingList listDlg{events};

  void SetUp() override { Attach(loginDlg, listDlg); }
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
  // The game server sees the client enter with the key from the login reply.
  void ExpectEnteredTheGameServer() {
    auto conn = gameServer.AcceptGame();
    ASSERT_NE(conn, nullptr);
    ASSERT_TRUE(conn->WaitMessages(1));
    EXPECT_EQ(conn->Messages()[0].id, NMSG_C_GS_EnterGame);
    const auto& payload = conn->Messages()[0].payload;
    S_C_GS_EnterGame entered;
    ASSERT_TRUE(ReadFromSerializeBufferEx(entered, payload.data(), payload.size(), "enter", __FILE__, __LINE__));
    EXPECT_EQ(entered.m_ValueA, 77u);
    EXPECT_EQ(entered.m_ValueB, 88u);
    EXPECT_EQ(entered.m_Guid.m_Part1, 0xA3A2A1A0u);
    EXPECT_EQ(entered.m_Guid.m_Part2, 0xA5A4);
    EXPECT_EQ(entered.m_Guid.m_Part3, 0xA7A6);
    EXPECT_EQ(entered.m_Guid.m_Part4[7], 0xAF);
    EXPECT_TRUE(login.GetLoginNet().IsNetCut());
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
  ASSERT_TRUE(login.GetLoginNet().Connect("127.0.0.1", server.Port()));

  SLoginAutoRegister reg;
  reg.m_Mode = 1;
  reg.m_strUserName = "mo";
  reg.m_strPassword = "pw";
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_AutoRegister, reg, false));
  ASSERT_TRUE(PollUntil("registered mo"));

  SSimpleComMsg signIn;
  signIn.AddString("mo");
  signIn.AddString("pw");
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_KitSignIn, signIn, false));
  ASSERT_TRUE(PollUntil("login hidden"));  // signed in, listed: the list dialog shows
  EXPECT_FALSE(listDlg.m_List.m_Characters[0].IsValid());

  S_C_LS_CreateCharacter create;
  create.m_strName = "Mo";
  create.m_Class = 2;
  create.m_ChoiceB = 2;
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_CreateCharacter, create, false));
  ASSERT_TRUE(PollUntil("enter game 127.0.0.1:" + std::to_string(gameServer.GamePort())));
  ExpectEnteredTheGameServer();

  EXPECT_EQ(events, (Events{"registered mo", "login info 1", "list ", "list shown", "login hidden", "created Mo",
                            "enter game 127.0.0.1:" + std::to_string(gameServer.GamePort())}));
  EXPECT_EQ(MessageIds(server.Requests()), (std::vector<uint16_t>{60015, 60016, 60003, 60005, 60004}));
  const auto script = server.Script();
  ASSERT_EQ(script.accounts.size(), 2u);
  ASSERT_EQ(script.accounts[1].characters.size(), 1u);
  EXPECT_EQ(script.accounts[1].characters[0].profession, 2);
}

TEST_F(Conversation, CheckCodeSignInDeleteAndEnter) {
  nettest::CLoginTestServer server(Script());
  ASSERT_TRUE(login.GetLoginNet().Connect("127.0.0.1", server.Port()));
  SLoginCheckCodeRequest check;
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_CheckCode, check, false));
  ASSERT_TRUE(PollUntil("list Lin"));
  EXPECT_EQ(listDlg.m_List.m_Characters[1].m_strName, "Old");

  S_C_LS_DeleteCharacter del;
  del.m_Slot = 1;
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_DeleteCharacter, del, false));
  ASSERT_TRUE(PollUntil("deleted 1"));

  listDlg.Enter(listDlg.m_List.m_Characters[0]);
  ASSERT_TRUE(PollUntil("enter game 127.0.0.1:" + std::to_string(gameServer.GamePort())));
  ExpectEnteredTheGameServer();
  EXPECT_EQ(MessageIds(server.Requests()), (std::vector<uint16_t>{60008, 60003, 60006, 60004}));
  EXPECT_EQ(server.Script().accounts[0].characters.size(), 1u);
}

TEST_F(Conversation, WrongTokenAndUnknownCharacterAreRefused) {
  nettest::CLoginTestServer server(Script());
  ASSERT_TRUE(login.GetLoginNet().Connect("127.0.0.1", server.Port()));
  SSimpleComMsg signIn;
  signIn.AddString("lin");
  signIn.AddString("wrong");
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_KitSignIn, signIn, false));
  ASSERT_TRUE(PollUntil("login info 2"));
  S_C_LS_EnterGame enter;
  enter.m_Slot = 0;
  enter.m_CharacterID = 11;
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_EnterGame, enter, false));
  ASSERT_TRUE(PollUntil("enter game 0.0.0.0:0"));
  EXPECT_FALSE(game.GetNet().GetConnectCount() > 0);
}

}  // namespace
