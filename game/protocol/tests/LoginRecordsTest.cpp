/*
 * Pins the byte layout of the login and game-entry records, then runs them through a connected
 * client. The golden tests write a record and compare it with bytes built by hand, so a changed
 * field order, width or default shows up at once. The fixture tests send records with the client's
 * send templates, wait until the login or game peer has them, and decode payloads with the read
 * template. Replies that list characters are built in the server's form, because the client's own
 * writer produces a form the reader does not accept.
 */
#include "game/protocol/LoginRecords.h"

#include <gtest/gtest.h>

#include "game/net/NetPack.h"
#include "game/net/tests/support/LoginConversation.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SendMsg.h"
#include "game/protocol/tests/ConnectedClient.h"
#include "game/protocol/tests/TaggedBytes.h"

namespace {

using namespace prototest;

// The wire form of SampleGuid(): a ulong, two ushorts and a block of eight bytes. The two must
// change together, or the goldens that pair them fail.
CTagged Guid() { return CTagged().ULong(1).UShort(2).UShort(3).Block({1, 2, 3, 4, 5, 6, 7, 8}); }

_GUID_EX SampleGuid() {
  _GUID_EX g;
  g.m_Part1 = 1;
  g.m_Part2 = 2;
  g.m_Part3 = 3;
  g.m_Part4 = {1, 2, 3, 4, 5, 6, 7, 8};
  return g;
}

TEST(LoginRecords, RequestsGolden) {
  SActListCharacter list;
  // Asking for the list has no body at all; the message id alone carries the request.
  EXPECT_TRUE(Write(list).empty());
  S_C_LS_EnterGame enter;
  // An untouched request goes out with slot 255 and an id of all ones, the marks for nothing
  // chosen.
  ExpectGolden(enter, B(CTagged().UChar(255).ULong(0xFFFFFFFF)));

  S_C_LS_CreateCharacter create;
  create.m_Look = 2;
  create.m_strName = "Ab";
  create.m_ChoiceB = 2;
  create.m_Class = 2;
  // Fields not set above are part of the golden too, such as the empty second string and the
  // ushort 3001, so a changed default breaks this test.
  ExpectGolden(create, B(CTagged().UChar(2).Str("Ab").Str("").UChar(1).UChar(2).UChar(2).UChar(2)
                             .ULong(0).ULong(0).ULong(0).ULong(0).ULong(0).ULong(0).UShort(3001).UChar(1).UChar(1)));

  S_C_LS_DeleteCharacter del;
  del.m_Slot = 1;
  ExpectGolden(del, B(CTagged().UChar(1).Str("")));

  SLoginAutoRegister reg;
  reg.m_RequestNumber = 42;
  reg.m_strUserName = "u";
  // In mode 0 the record ends after the third field: the user name is set but must not be written.
  // Mode 1 below appends the name and the password.
  ExpectGolden(reg, B(CTagged().UChar(0).Int(42).ULong(0xFFFFFFFF)));
  reg.m_Mode = 1;
  reg.m_strPassword = "p";
  ExpectGolden(reg, B(CTagged().UChar(1).Int(42).ULong(0xFFFFFFFF).Str("u").Str("p")));

  S_C_GS_ClientInfo info;
  info.m_strDeviceID = "d";
  ExpectGolden(info, B(CTagged().Str("d").Str("").Str("")));
  SG2CEnterGameR reply;
  reply.m_ValueA = 5;
  reply.m_ValueB = 6;
  reply.m_Guid = SampleGuid();
  // The reply's two values go back crossed over.
  S_C_GS_EnterGame enterGame(reply);
  // With value A as 5 and value B as 6 in the reply, the request carries 6 first and then 5,
  // followed by the same guid.
  ExpectGolden(enterGame, B(CTagged().UChar(0).ULong(6).ULong(5).Add(Guid())));
  SCC2GS_ApplyPlayerInfo apply;
  ExpectGolden(apply, B(CTagged().UChar(0).ULong(0xFFFFFFFF)));
}

TEST(LoginRecords, RepliesGolden) {
  SActLoginInfoReturn login;
  login.m_Result = 1;
  ExpectGolden(login, B(CTagged().UShort(1).ULong(0xFFFFFFFF).ULong(0xFFFFFFFF).ULong(0xFFFFFFFF).ULong(0xFFFFFFFF)
                            .ULong(0xFFFFFFFF).ULong(0xFFFFFFFF).ULong(0).ULong(0).Char('1').Int(0)));
  EXPECT_TRUE(login.IsLoggedIn());

  // All five entries empty: the result and five slot bytes.
  SActCharacterInfoR list;
  list.m_Result = 1;
  // Slot 9 without a character still counts as empty: the slot byte goes out as it stands, with no
  // character data behind it.
  list.m_Characters[3].m_Slot = 9;
  ExpectGolden(list, B(CTagged().UShort(1).UChar(255).UChar(255).UChar(255).UChar(9).UChar(255)));

  SG2CEnterGameR enter;
  enter.m_Result = 1;
  enter.m_Guid = SampleGuid();
  enter.m_ServerAddress = 192u | (168u << 8) | (1u << 16) | (2u << 24);
  enter.m_ServerPort = 7000;
  enter.m_ValueA = 5;
  ExpectGolden(enter, B(CTagged().UShort(1).Add(Guid()).ULong(enter.m_ServerAddress).UShort(7000).ULong(5).ULong(0)
                            .Str("")));
  EXPECT_EQ(enter.GetServerAddress(), "192.168.1.2");

  S_LS_C_CreateCharacter_Return created;
  created.m_Result = 1;
  created.m_SlotOrReason = 2;
  // The last byte is the slot byte of an empty character; no more of the character is written when
  // none was created.
  ExpectGolden(created, B(CTagged().UShort(1).UChar(2).ULong(0xFFFFFFFF).UChar(255)));

  S_LS_C_DeleteCharacter_Return deleted;
  deleted.m_Slot = 2;
  ExpectGolden(deleted, B(CTagged().UShort(0).UChar(2)));

  SLoginCheckCodeReturn check;
  EXPECT_TRUE(Write(check).empty());

  SLoginAutoRegisterRt rt;
  rt.m_Result = 1;
  rt.m_strUserName = "n";
  // The result is the second byte, behind a first byte left at its default of 0.
  ExpectGolden(rt, B(CTagged().UChar(0).UChar(1).Int(0).ULong(0xFFFFFFFF).Str("n").Str("")));
}

TEST(LoginRecords, ShortGuidBlockFailsTheRead) {
  SG2CEnterGameR enter;
  // The guid's block holds three bytes where the fourth part has eight, and the payload stops
  // there. The read must report failure instead of accepting a partly filled guid.
  EXPECT_FALSE(Read(B(CTagged().UShort(1).ULong(1).UShort(2).UShort(3).Block({1, 2, 3})), enter));
}

// A listed character as the login server writes it (with the sword-point block).
CTagged ServerCharacter(uint8_t slot, uint32_t id, const std::string& name) {
  // The character id and the third value, 1000 + id, differ on purpose in the bytes: for id 11
  // they are 11 and 1011, so a reader that mixed them up would be noticed.
  return CTagged().Add(nettest::ServerCharacter({slot, id, 1000 + id, name, 1, 2, 12}));
}

using LoginConversation = ConnectedClient;

TEST_F(LoginConversation, ListAndEnterAnsweredWithTheRecords) {
  SActListCharacter ask;
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_ListCharacter, ask, false));
  // Wait before looking into Messages(), since the request arrives over the connection. The count
  // runs from the start of the conversation, which is why the second request below waits for 2 and
  // looks at index 1.
  ASSERT_TRUE(loginConn->WaitMessages(1));
  EXPECT_EQ(loginConn->Messages()[0].id, NMSG_C_LS_ListCharacter);
  EXPECT_TRUE(loginConn->Messages()[0].payload.empty());

  const Bytes list = B(CTagged().UShort(1).Add(ServerCharacter(0, 11, "Lin")).Add(ServerCharacter(1, 12, "Mo"))
                           .UChar(255).UChar(255).UChar(255));
  SG2CEnterGameR enterReply;
  enterReply.m_Result = 1;
  // The low byte 0x7F is the first octet, which makes this 127.0.0.1.
  enterReply.m_ServerAddress = 0x0100007F;
  enterReply.m_ServerPort = 7001;
  enterReply.m_ValueA = 3;
  // Both replies travel in one pack, before the client has made its choice. The enter reply
  // therefore already lies at the back of the received list while the character list at the front
  // is being read.
  ASSERT_TRUE(loginConn->Write(nettest::LPack({nettest::MPack(NMSG_LS_C_CharacterList, list),
                                                nettest::MPack(NMSG_LS_C_EnterGameReturn, Write(enterReply))})));
  NFX30::LPackList got;
  ASSERT_TRUE(nettest::WaitRecv(login.GetLoginNet(), 2, got));
  const Bytes listPayload = nettest::PayloadOf(*got.front());
  SActCharacterInfoR characters;
  ASSERT_TRUE(ReadFromSerializeBufferEx(characters, listPayload.data(), listPayload.size(), "61003", __FILE__,
                                        __LINE__));
  ASSERT_TRUE(characters.m_Characters[1].IsValid());
  EXPECT_EQ(characters.m_Characters[1].m_strName, "Mo");
  EXPECT_FALSE(characters.m_Characters[2].IsValid());

  // The choice goes back with the character id, and the reply names the game server.
  S_C_LS_EnterGame choose;
  choose.m_Slot = 1;
  // The id is taken from the decoded list, not from a constant: entry 1 is "Mo" with id 12, which
  // is what the login peer must see next to slot 1.
  choose.m_CharacterID = characters.m_Characters[1].m_CharacterID;
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_EnterGame, choose, false));
  ASSERT_TRUE(loginConn->WaitMessages(2));
  EXPECT_EQ(loginConn->Messages()[1].payload, B(CTagged().UChar(1).ULong(12)));

  const Bytes enterPayload = nettest::PayloadOf(*got.back());
  SG2CEnterGameR reply;
  ASSERT_TRUE(ReadFromSerializeBufferEx(reply, enterPayload.data(), enterPayload.size(), "61004", __FILE__,
                                        __LINE__));
  EXPECT_EQ(reply.GetServerAddress(), "127.0.0.1");
  // The game request is built from the decoded login reply, so it carries over the guid and the
  // two values the login server handed out.
  S_C_GS_EnterGame enterGame(reply);
  ASSERT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_EnterGame, enterGame, false));
  ASSERT_TRUE(gameConn->WaitMessages(1));
  // The payload at the game peer equals the plain written record, so sending must add or drop
  // nothing inside it.
  EXPECT_EQ(gameConn->Messages()[0].payload, Write(enterGame));
}

// True when the payload decodes and the decoded record writes the same bytes again. Comparing
// bytes spares the records an equality operator and exposes a field that was lost or changed on
// the way in. A failed read gives false, so callers need no separate check.
template <class T>
bool ReadsBackWhole(const Bytes& payload) {
  T read;
  if (!ReadFromSerializeBufferEx(read, payload.data(), payload.size(), "record", __FILE__, __LINE__)) {
    return false;
  }
  return Write(read) == payload;
}

TEST_F(LoginConversation, RequestsTravelThroughTheSendAndReadTemplates) {
  S_C_LS_EnterGame enter;
  enter.m_Slot = 2;
  S_C_LS_CreateCharacter create;
  create.m_strName = "N";
  S_C_LS_DeleteCharacter del;
  SLoginAutoRegister reg;
  // Mode 1 is needed for the user name to travel; mode 0 would leave the strings out and not test
  // them.
  reg.m_Mode = 1;
  reg.m_strUserName = "u";
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_EnterGame, enter, false));
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_CreateCharacter, create, false));
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_DeleteCharacter, del, false));
  ASSERT_TRUE(SendMsgClientToLoginServer(NMSG_C_LS_AutoRegister, reg, false));
  ASSERT_TRUE(loginConn->WaitMessages(4));
  // The indexes below rely on the messages arriving in the order they were sent.
  const auto& sent = loginConn->Messages();
  EXPECT_EQ(sent[0].id, NMSG_C_LS_EnterGame);
  EXPECT_TRUE(ReadsBackWhole<S_C_LS_EnterGame>(sent[0].payload));
  EXPECT_EQ(sent[1].id, NMSG_C_LS_CreateCharacter);
  EXPECT_TRUE(ReadsBackWhole<S_C_LS_CreateCharacter>(sent[1].payload));
  EXPECT_EQ(sent[2].id, NMSG_C_LS_DeleteCharacter);
  EXPECT_TRUE(ReadsBackWhole<S_C_LS_DeleteCharacter>(sent[2].payload));
  EXPECT_EQ(sent[3].id, NMSG_C_LS_AutoRegister);
  EXPECT_TRUE(ReadsBackWhole<SLoginAutoRegister>(sent[3].payload));

  S_C_GS_ClientInfo info;
  info.m_strMac = "m";
  SCC2GS_ApplyPlayerInfo apply;
  apply.m_PlayerID = 9;
  ASSERT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_ClientInfo, info, false));
  ASSERT_TRUE(SendMsgClientToGameServer(NMSG_C_GS_ApplyPlayerInfo, apply, false));
  // The game connection counts its own messages, so this waits for 2 although four have already
  // gone to the login peer.
  ASSERT_TRUE(gameConn->WaitMessages(2));
  EXPECT_TRUE(ReadsBackWhole<S_C_GS_ClientInfo>(gameConn->Messages()[0].payload));
  EXPECT_TRUE(ReadsBackWhole<SCC2GS_ApplyPlayerInfo>(gameConn->Messages()[1].payload));
}

TEST(LoginRecords, RepliesReadThroughTheReadTemplate) {
  SActLoginInfoReturn login;
  login.m_Value = 4;
  S_LS_C_DeleteCharacter_Return deleted;
  deleted.m_Slot = 1;
  SLoginAutoRegisterRt rt;
  rt.m_strPassword = "p";
  SG2CEnterGameR enter;
  enter.m_ServerPort = 1;
  // These records read what their own writer produces, so their bytes need not be spelled out. The
  // created character below cannot be tested that way.
  EXPECT_TRUE(ReadsBackWhole<SActLoginInfoReturn>(Write(login)));
  EXPECT_TRUE(ReadsBackWhole<S_LS_C_DeleteCharacter_Return>(Write(deleted)));
  EXPECT_TRUE(ReadsBackWhole<SLoginAutoRegisterRt>(Write(rt)));
  EXPECT_TRUE(ReadsBackWhole<SG2CEnterGameR>(Write(enter)));
  // A created character arrives in the server form.
  S_LS_C_CreateCharacter_Return created;
  const Bytes bytes = B(CTagged().UShort(1).UChar(0).ULong(0xFFFFFFFF).Add(ServerCharacter(0, 5, "New")));
  ASSERT_TRUE(ReadFromSerializeBufferEx(created, bytes.data(), bytes.size(), "61005", __FILE__, __LINE__));
  EXPECT_EQ(created.m_Character.m_strName, "New");
  EXPECT_EQ(created.m_Character.m_CharacterID, 5u);
}

// The client's own character writer leaves out the block the reader expects:
// a reply written that way is refused.
TEST(LoginRecords, ClientFormOfAListIsRefused) {
  SActCharacterInfoR list;
  // Slot 0 makes the first entry a listed one, so its character data is written. An empty entry is
  // a slot byte alone and would not show the difference.
  list.m_Characters[0].m_Slot = 0;
  const Bytes bytes = Write(list);
  SActCharacterInfoR read;
  // Keeps whatever the refused read prints out of the test log. The capture has to be ended with
  // GetCapturedStdout() before another one can start.
  testing::internal::CaptureStdout();
  EXPECT_FALSE(ReadFromSerializeBufferEx(read, bytes.data(), bytes.size(), "61003", __FILE__, __LINE__));
  testing::internal::GetCapturedStdout();
}

}  // namespace
