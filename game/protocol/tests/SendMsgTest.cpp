/*
 * Sends records through the three client send functions over loopback connections and checks which
 * ids are refused and what the server receives. Game and centre requests share the game
 * connection, while login requests have one of their own; the last test relies on this. Arrival
 * lags behind sending, so the tests wait for messages before they look at them.
 */
#include "game/protocol/SendMsg.h"

#include <gtest/gtest.h>

#include <string>

#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/tests/ConnectedClient.h"

namespace {

using namespace nettest;

struct SRequest {
  int value = 0;
  std::string text;
  // Both branches must name the fields in the same order, or a read would mix them up.
  void Serialize(CSerializer& ar) {
    if (ar.IsStoring()) {
      ar << value << text;
    } else {
      ar >> value >> text;
    }
  }
};

struct SEmpty {
  void Serialize(CSerializer&) {}
};

using SendMsgTest = ConnectedClient;

// The ids sit at the edges: the game range runs from 30001 to 32300, so 30000 and 32301 are
// refused, and 40332 is one past the highest centre id that the next test sends.
TEST_F(SendMsgTest, IdsOutsideTheProtocolAreRefusedWithALogLine) {
  SRequest request;
  const struct {
    bool (*send)(uint16_t, SRequest&);
    uint16_t id;
    const char* log;
  } cases[] = {
      {[](uint16_t id, SRequest& r) { return SendMsgClientToGameServer(id, r, true); }, 30000,
       "Gx: SendMsgClientToGameServer bad MsgID<30000>\n"},
      {[](uint16_t id, SRequest& r) { return SendMsgClientToGameServer(id, r, false); }, 32301,
       "Gx: SendMsgClientToGameServer bad MsgID<32301>\n"},
      {[](uint16_t id, SRequest& r) { return SendMsgClientToCenterServer(ENUM_NMSG_C_CS_TYPE{id}, r, true); }, 40332,
       "Gx: SendMsgClientToCenterServer MsgID<40332>\n"},
      {[](uint16_t id, SRequest& r) { return SendMsgClientToCenterServer(ENUM_NMSG_C_CS_TYPE{id}, r, true); }, 30001,
       "Gx: SendMsgClientToCenterServer MsgID<30001>\n"},
      {[](uint16_t id, SRequest& r) { return SendMsgClientToLoginServer(ENUM_NMSG_C_LS_TYPE{id}, r, true); }, 61001,
       "Gx: SendMsgClientToLoginServer bad MsgID<61001>\n"},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(c.send(c.id, request));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.log);
  }
}

TEST_F(SendMsgTest, RecordsGoOutOnTheirConnection) {
  SRequest request{5, "ab"};
  SEmpty empty;
  EXPECT_TRUE(SendMsgClientToGameServer(30001, request, false));
  EXPECT_TRUE(SendMsgClientToGameServer(32300, empty, false));
  EXPECT_TRUE(SendMsgClientToCenterServer(ENUM_NMSG_C_CS_TYPE{40331}, request, true));
  EXPECT_TRUE(SendMsgClientToLoginServer(ENUM_NMSG_C_LS_TYPE{60001}, request, true));
  // Three messages: two game requests and the centre request, which uses the same connection.
  ASSERT_TRUE(gameConn->WaitMessages(3));
  ASSERT_TRUE(loginConn->WaitMessages(1));

  const Bytes requestBytes = {0x04, 0x85, 0x0D, 0x1E, 0x82, 'a', 'b'};
  const auto& sent = gameConn->Messages();
  EXPECT_EQ(sent[0].id, 30001);
  EXPECT_EQ(sent[0].payload, requestBytes);
  EXPECT_EQ(sent[1].id, 32300);
  // A record that writes nothing still goes out as one packet of 18 bytes.
  EXPECT_EQ(sent[1].packetSizes, std::vector<size_t>{18});
  EXPECT_EQ(sent[2].id, 40331);
  EXPECT_EQ(loginConn->Messages()[0].id, 60001);
  EXPECT_EQ(loginConn->Messages()[0].payload, requestBytes);
}

TEST_F(SendMsgTest, LargeRecordsTravelAsBigMessages) {
  SRequest request{1, std::string(600, 'x')};
  EXPECT_TRUE(SendMsgClientToGameServer(30002, request, false));
  ASSERT_TRUE(gameConn->WaitMessages(1));
  const SClientMsg& msg = gameConn->Messages()[0];
  EXPECT_EQ(msg.type, 3);
  // A text of 600 characters makes the message take two packets; the payload read below is the
  // joined whole.
  EXPECT_EQ(msg.packetSizes.size(), 2u);
  SRequest read;
  ASSERT_TRUE(ReadFromSerializeBufferEx(read, msg.payload.data(), msg.payload.size(), "read", __FILE__, __LINE__));
  EXPECT_EQ(read.text, request.text);
}

TEST_F(SendMsgTest, CutGameConnectionRefusesGameAndCentreRequests) {
  gameConn->Close();
  // Until the client has noticed the cut, a send could still be accepted.
  ASSERT_TRUE(WaitCut(game.GetNet()));
  SRequest request;
  EXPECT_FALSE(SendMsgClientToGameServer(30001, request, false));
  EXPECT_FALSE(SendMsgClientToCenterServer(ENUM_NMSG_C_CS_TYPE{40001}, request, false));
  // The login connection is separate and stays usable.
  EXPECT_TRUE(SendMsgClientToLoginServer(ENUM_NMSG_C_LS_TYPE{60001}, request, false));
}

}  // namespace
