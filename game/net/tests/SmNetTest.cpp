#include "game/net/SmNet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/net/tests/support/LoopbackServer.h"

namespace {

using namespace nettest;
// The test's byte builder, not the client's pack class of that name.
using nettest::LPack;

// A client already connected to its own server. Members are destroyed in reverse order, so the
// server's end of the connection goes first, then the client, and the listening server last. The
// checks are EXPECT because gtest's ASSERT macros return from the function and cannot be used in a
// constructor.
struct Connected {
  CLoopbackServer server;
  CSmNet net;
  std::unique_ptr<CServerConn> conn;

  Connected() {
    // A listening socket completes the TCP handshake by itself, so Connect can return before
    // AcceptGame takes the connection, and one thread can do both in turn.
    EXPECT_TRUE(net.Connect("127.0.0.1", server.GamePort()));
    conn = server.AcceptGame();
    EXPECT_NE(conn, nullptr);
  }
};

TEST(SmNet, SendsOnePacketUpTo439BytesAndPiecesBeyond) {
  Connected c;
  // A plain message adds 18 bytes: 439 gives 457. From 440 on the message has type 3 and travels
  // in pieces of up to 440 bytes with 34 bytes around each: 440 gives one packet of 474, and 881 =
  // 440 + 440 + 1 gives 474, 474 and 35.
  const struct {
    uint32_t length;
    uint8_t type;
    std::vector<size_t> packets;
  } cases[] = {{0, 0, {18}}, {439, 0, {457}}, {440, 3, {474}}, {881, 3, {474, 474, 35}}};
  uint16_t id = 30001;
  for (const auto& s : cases) {
    const Bytes payload = Filled(s.length);
    EXPECT_TRUE(c.net.Send(id++, payload.empty() ? nullptr : payload.data(), s.length));
  }
  // Fatal on failure, because the loop below indexes four messages.
  ASSERT_TRUE(c.conn->WaitMessages(4));
  id = 30001;
  // Only the type 3 messages take a send number, so the two big ones carry 1 and 2 although they
  // are the third and fourth sent.
  uint32_t sendID = 0;
  for (size_t i = 0; i < 4; ++i) {
    const SClientMsg& msg = c.conn->Messages()[i];
    SCOPED_TRACE(cases[i].length);
    EXPECT_EQ(msg.id, id++);
    EXPECT_EQ(msg.type, cases[i].type);
    EXPECT_EQ(msg.word, 0xFFFFFFFFu);
    EXPECT_EQ(msg.packetSizes, cases[i].packets);
    EXPECT_EQ(msg.payload, Filled(cases[i].length));
    if (msg.type == 3) {
      EXPECT_EQ(msg.sendID, ++sendID);
    }
  }
}

// The loopback server of a long run counts what arrives, small and big
// messages alike, without keeping it.
TEST(SmNet, TheLoopbackServerCanCountMessagesWithoutKeepingThem) {
  Connected c;
  const Bytes small = Filled(16);
  const Bytes big = Filled(881);
  EXPECT_TRUE(c.net.Send(30001, small.data(), 16));
  // The first message must have arrived before keeping is switched off, or it could be counted
  // without being kept and the size check below would fail.
  ASSERT_TRUE(c.conn->WaitMessages(1));
  c.conn->KeepMessages(false);
  EXPECT_TRUE(c.net.Send(30002, small.data(), 16));
  EXPECT_TRUE(c.net.Send(30003, big.data(), 881));
  ASSERT_TRUE(c.conn->WaitMessages(3));
  // The 881 bytes travel in three packets but count as one message, and the first message stays in
  // the total: 1 + 2 = 3.
  EXPECT_EQ(c.conn->ReceivedCount(), 3u);
  ASSERT_EQ(c.conn->Messages().size(), 1u);
  EXPECT_EQ(c.conn->Messages()[0].id, 30001);
}

TEST(SmNet, ReceivesSeveralPacketsInOneWriteDroppingPings) {
  Connected c;
  const Bytes big = Filled(1000, 5);
  // In the stream below piece 2 comes first and piece 0 twice, so 35010 completes only with piece
  // 1, which is written last. That puts it third in the list, behind 35001 and 35002, which were
  // whole earlier.
  std::vector<Bytes> pieces = BigPieces(35010, big, 77);
  const std::vector<Bytes> unfinished = BigPieces(35011, Filled(900), 78);
  // Pieces shuffled and one repeated, around ordinary messages, pings and a
  // big message that never completes.
  const Bytes stream = Concat({LPack({MPack(35001, Filled(3)), Ping(), MPack(35002, {})}), LPack({unfinished[1]}),
                               LPack({pieces[2]}), LPack({unfinished[0]}),
                               LPack({Ping()}), LPack({pieces[0]}), LPack({pieces[0]}), LPack({pieces[1]}),
                               LPack({MPack(45303, Filled(494))})});
  testing::internal::CaptureStdout();
  ASSERT_TRUE(c.conn->Write(stream));
  NFX30::LPackList got;
  ASSERT_TRUE(WaitRecv(c.net, 4, got));
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("RecvPingPack!!!!!"), std::string::npos);

  // The pings, the repeated piece and the two pieces of 35011 add no entry. The last message has
  // 494 payload bytes, and with the 18 bytes of headers that makes the 512 of a full packet.
  ASSERT_EQ(got.size(), 4u);
  auto it = got.begin();
  EXPECT_EQ((*it)->GetMPack()->GetMsgID(), 35001);
  EXPECT_EQ(PayloadOf(**it), Filled(3));
  ++it;
  EXPECT_EQ((*it)->GetMPack()->GetMsgID(), 35002);
  EXPECT_EQ(PayloadOf(**it), Bytes{});
  ++it;
  EXPECT_EQ((*it)->GetMPack()->GetMsgID(), 35010);
  EXPECT_EQ((*it)->GetMPack()->GetType(), 3);
  EXPECT_EQ(PayloadOf(**it), big);
  ++it;
  // A packet of the full 512 bytes completes.
  EXPECT_EQ(PayloadOf(**it), Filled(494));
}

TEST(SmNet, ReceivesPacketsSplitAtEveryByte) {
  Connected c;
  const Bytes big = Filled(600, 9);
  const std::vector<Bytes> pieces = BigPieces(35020, big, 3);
  const Bytes stream = Concat({LPack({MPack(35001, Filled(20))}), LPack({pieces[0], Ping()}), LPack({pieces[1]}),
                               LPack({MPack(35002, Filled(1)), MPack(35003, Filled(2))})});
  testing::internal::CaptureStdout();
  // Each round writes the whole stream in two parts, cut one byte further on than the round
  // before, so the cut falls once at every inner position: inside headers, payloads and between
  // packets.
  for (size_t cut = 1; cut < stream.size(); ++cut) {
    ASSERT_TRUE(c.conn->WriteSplit(stream, {cut}));
  }
  NFX30::LPackList got;
  // A round yields four messages, since the two pieces become one and the ping is dropped. There
  // is one round for each cut from 1 to size - 1.
  const size_t expected = 4 * (stream.size() - 1);
  ASSERT_TRUE(WaitRecv(c.net, expected, got));
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(got.size(), expected);
  auto it = got.begin();
  for (size_t round = 0; round + 1 < stream.size(); ++round) {
    EXPECT_EQ(PayloadOf(**it++), Filled(20));
    EXPECT_EQ(PayloadOf(**it++), big);
    EXPECT_EQ((*it++)->GetMPack()->GetMsgID(), 35002);
    EXPECT_EQ((*it++)->GetMPack()->GetMsgID(), 35003);
  }
  // A misread length in one round would shift all the bytes behind it, so a connection still up
  // here shows that the framing held across the rounds.
  EXPECT_FALSE(c.net.IsNetCut());
}

TEST(SmNet, MalformedFramingCutsTheConnection) {
  // The extra arguments of LPack replace the count and the total it would write. The first case
  // keeps a valid size of 18 and breaks only the count, the second keeps a count of 1 and breaks
  // only the total, so each limit is tested alone.
  const struct {
    const char* name;
    Bytes packet;
    const char* log;
  } cases[] = {
      {"37 messages", LPack({MPack(35001, {})}, 37), "Pack Size > MAX_LPACK_SIZE(18), Pack count(37)"},
      {"total above 512", LPack({MPack(35001, {})}, 1, 600), "Pack Size > MAX_LPACK_SIZE(600), Pack count(1)"},
      {"lengths short of the total", LPack({MPack(35001, {}), Bytes(12, 0)}, 1), "Size error!"},
      {"lengths beyond the total", LPack({MPack(35001, Filled(8)), MPack(35002, {})}, 1), "Size error!"},
      {"message shorter than its header", LPack({Bytes{4, 0, 0, 0, 0, 0, 0, 0}}), "Size error!"},
      {"total below the packet header", Bytes{2, 0, 0, 0}, "Size error!"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // A fresh connection for each case, since the case before ended with its own cut.
    Connected c;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(c.conn->Write(k.packet));
    EXPECT_TRUE(WaitCut(c.net));
    // The line about the ended connection is out once Disconnect returns, so the captured text is
    // read only after it. Refused framing logs 2, where a read ended by a close logs 1.
    c.net.Disconnect();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find(k.log), std::string::npos) << log;
    EXPECT_NE(log.find("disconnect 2"), std::string::npos) << log;
  }
}

// The header check runs on the LPack at the start of the held bytes; one
// behind it that announces 600 bytes waits for more and is refused by the
// next read's check.
TEST(SmNet, OnlyTheLPackStartingTheHeldBytesIsCheckedBeforeSplitting) {
  CSmNet net;
  const Bytes held = Concat({LPack({MPack(35001, Filled(3))}), LPack({MPack(35002, {})}, 1, 600)});
  NFX30::SNFXClientRecvData data{};
  std::copy(held.begin(), held.end(), data.data);
  // The buffer holds 21 + 18 = 39 bytes: the first packet with its 3 payload bytes, then an empty
  // one whose header claims 600.
  data.RecvRemain = data.IoSize = static_cast<uint32_t>(held.size());
  testing::internal::CaptureStdout();
  EXPECT_EQ(PushRecvDataToRecvList(&net, data), 0);
  // The first call takes 21 bytes and leaves 18, the packet with the false total, which now starts
  // the held bytes. The second call therefore checks it and returns 78 instead of 0.
  EXPECT_EQ(data.RecvRemain, held.size() - 21);
  EXPECT_EQ(testing::internal::GetCapturedStdout().find("Pack Size"), std::string::npos);
  testing::internal::CaptureStdout();
  EXPECT_EQ(PushRecvDataToRecvList(&net, data), 78);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Pack Size > MAX_LPACK_SIZE(600), Pack count(1)"),
            std::string::npos);
}

TEST(SmNet, ServerCloseIsACutAndReconnectWorks) {
  CLoopbackServer server;
  CSmNet net;
  // Both passes use the same client and server, so the second one also proves that a client can
  // connect again after a cut and a Disconnect.
  for (bool abrupt : {false, true}) {
    SCOPED_TRACE(abrupt);
    ASSERT_TRUE(net.Connect("127.0.0.1", server.GamePort()));
    auto conn = server.AcceptGame();
    ASSERT_NE(conn, nullptr);
    EXPECT_FALSE(net.IsNetCut());
    net.Send(30001, "hi", 2);
    ASSERT_TRUE(conn->WaitMessages(1));
    // Half a packet, then the close.
    testing::internal::CaptureStdout();
    const Bytes packet = LPack({MPack(35001, Filled(9))});
    // Seven of the packet's 27 bytes, so the close comes in the middle of a packet.
    ASSERT_TRUE(conn->Write(Bytes(packet.begin(), packet.begin() + 7)));
    abrupt ? conn->Abort() : conn->Close();
    EXPECT_TRUE(WaitCut(net));
    net.Disconnect();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("disconnect 1"), std::string::npos);
    NFX30::LPackList got;
    EXPECT_FALSE(net.TakeRecvList(got));
  }
}

TEST(SmNet, WhatArrivedBeforeACutIsStillHandedOut) {
  CLoopbackServer server;
  CSmNet net;
  EXPECT_EQ(net.GetConnectCount(), 0u);
  ASSERT_TRUE(net.Connect("127.0.0.1", server.GamePort()));
  EXPECT_EQ(net.GetConnectCount(), 1u);
  auto conn = server.AcceptGame();
  ASSERT_NE(conn, nullptr);
  // Written before the close, so TCP delivers these bytes ahead of the end of the stream.
  ASSERT_TRUE(conn->Write(LPack({MPack(35001, Filled(3)), MPack(35002, {})})));
  conn->Close();
  testing::internal::CaptureStdout();
  EXPECT_TRUE(WaitCut(net));
  net.Disconnect();
  testing::internal::GetCapturedStdout();
  NFX30::LPackList got;
  // The result is false because the connection is cut, not because there is nothing to take: got
  // is filled all the same. A caller must go through the list even on false.
  EXPECT_FALSE(net.TakeRecvList(got));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got.front()->GetMPack()->GetMsgID(), 35001);
  // The count stands for connects made, not for open connections, so the cut does not lower it.
  EXPECT_EQ(net.GetConnectCount(), 1u);
}

TEST(SmNet, DisconnectWakesTheThreadsAndCanRepeat) {
  CSmNet idle;
  // Disconnect on a client that never connected must return at once and leave it cut, and a second
  // call must change nothing.
  idle.Disconnect();
  idle.Disconnect();
  EXPECT_TRUE(idle.IsNetCut());

  Connected c;
  // The receive thread sits in a read: the server sends nothing. The read
  // the Disconnect ends is logged as any ended read.
  testing::internal::CaptureStdout();
  c.net.Disconnect();
  // An exact match: the receive thread logs one line, and does so before Disconnect returns.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gx: disconnect 1\n");
  EXPECT_TRUE(c.net.IsNetCut());
  c.net.Disconnect();
  // The server sees the client's close.
  EXPECT_FALSE(c.conn->WaitMessages(1));
}

TEST(SmNet, ConnectFailuresAreLogged) {
  const uint16_t port = UnusedPort();
  const struct {
    const char* ip;
    std::string log;
  } cases[] = {
      {"127.0.0.1", "Gx: Socket.Connect() faild.ip(127.0.0.1) port(" + std::to_string(port) + ")\n"},
      {"not.an.address", "Gx: Socket.Connect() faild.ip(not.an.address) port(" + std::to_string(port) + ")\n"},
  };
  // A refused port and an address that cannot be parsed fail alike: the same log text with the ip
  // as it was given, and a client that counts as cut.
  for (const auto& k : cases) {
    CSmNet net;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(net.Connect(k.ip, port));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), k.log);
    EXPECT_TRUE(net.IsNetCut());
  }
}

}  // namespace
