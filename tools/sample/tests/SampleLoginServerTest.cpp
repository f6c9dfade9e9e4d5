// The sample world's login server: the account "orlyx" signs in with its
// password, lists its two characters and is sent to the game server at
// 127.0.0.1:47182.

#include <gtest/gtest.h>

#include "game/data/TextConvert.h"
#include "game/net/LoginConnection.h"
#include "game/net/tests/support/LoginTestServer.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/LoginRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/SimpleComMsg.h"
#include "tools/sample/servers/SampleLogin.h"
#include "tools/sample/tree/SampleTree.h"

namespace {

// Plays the client's side of a sign-in over a loopback connection to the scripted login server: a
// refused password, an accepted one, the character list, then the entry that names the game
// server. NextReply waits for a packet and decodes the front one into the record type the caller
// names. It does not compare the packet's id, which only labels a decoding failure, so requests
// and replies must alternate strictly. If nothing arrives, the test fails and a default record
// comes back.
template <class T>
T NextReply(CSmNet& net, uint16_t id) {
  NFX30::LPackList got;
  T record;
  EXPECT_TRUE(nettest::WaitRecv(net, 1, got));
  if (got.empty()) return record;
  const nettest::Bytes payload = nettest::PayloadOf(*got.front());
  EXPECT_TRUE(ReadFromSerializeBufferEx(record, payload.data(), payload.size(), "reply", __FILE__, __LINE__)) << id;
  return record;
}

TEST(SampleLoginServer, SignsInListsAndNamesTheGameServer) {
  nettest::CLoginTestServer server(SampleLoginScript(SSamplePorts().m_nGame));
  CLoginConnection login;
  ASSERT_TRUE(login.GetLoginNet().Connect("127.0.0.1", server.Port()));

  // The refused attempt comes first and on the same connection, so the sign-in below also shows
  // that the server still answers after a wrong password.
  SSimpleComMsg wrong;
  wrong.AddString("orlyx");
  wrong.AddString("nope");
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_KitSignIn, wrong, false));
  EXPECT_NE(NextReply<SActLoginInfoReturn>(login.GetLoginNet(), 61002).m_Result, 1);

  SSimpleComMsg signIn;
  signIn.AddString("orlyx");
  signIn.AddString("orlyx");
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_KitSignIn, signIn, false));
  EXPECT_EQ(NextReply<SActLoginInfoReturn>(login.GetLoginNet(), 61002).m_Result, 1);

  SActListCharacter ask;
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_ListCharacter, ask, false));
  const auto list = NextReply<SActCharacterInfoR>(login.GetLoginNet(), 61003);
  EXPECT_EQ(GB18030ToUTF8(list.m_Characters[0].m_strName), "云中鹤");
  EXPECT_EQ(GB18030ToUTF8(list.m_Characters[1].m_strName), "花间月");
  EXPECT_FALSE(list.m_Characters[2].IsValid());

  S_C_LS_EnterGame enter;
  enter.m_Slot = 1;
  // The ID must come from the list reply just read, and slot 1 is the second character there.
  enter.m_CharacterID = list.m_Characters[1].m_CharacterID;
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_EnterGame, enter, false));
  const auto entered = NextReply<SG2CEnterGameR>(login.GetLoginNet(), 61004);
  EXPECT_EQ(entered.m_Result, 1);
  EXPECT_EQ(entered.GetServerAddress(), "127.0.0.1");
  // The port matches because the script was built with the default game port.
  EXPECT_EQ(entered.m_ServerPort, 47182);
}

}  // namespace
