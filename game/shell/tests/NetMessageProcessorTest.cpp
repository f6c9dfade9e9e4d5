#include "game/shell/NetMessageProcessor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/net/tests/support/LoginConversation.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/shell/tests/ShellFixture.h"

namespace {

using namespace shelltest;
using Bytes = std::vector<uint8_t>;

struct Router : ShellTest {
  CRecordingLogin login{events};
  CRecordingListCharacter list{events};
  NFX30::MPackHeader header{};

  void SetUp() override { Attach(login, list); }
  // Routes one message; returns the result and the log it wrote.
  bool Route(ENetLink link, uint16_t id, const Bytes& payload, std::string& log) {
    testing::internal::CaptureStdout();
    const bool result = router.DoProcess(link, id, payload.data(), static_cast<uint32_t>(payload.size()), header);
    log = testing::internal::GetCapturedStdout();
    return result;
  }
};

TEST_F(Router, RoutesByIdAndConnection) {
  struct Case {
    ENetLink link;
    uint16_t id;
    bool result;
    std::string log;
    Events events;
  };
  const auto fromLogin = ENetLink::eLogin;
  const auto fromGame = ENetLink::eGame;
  const Case cases[] = {
      {fromLogin, 61100, false, "Gx: _OnUnknownMessage \n", {}},
      {fromLogin, 61001, false, "Gx: _OnUnknownMessage \n", {}},
      {fromLogin, 61008, true, "", {}},
      {fromLogin, 61011, true, "", {}},
      {fromGame, 35000, false, "Gx: DoProcess <35000>\n", {}},
      {fromGame, 40001, false, "Gx: DoProcess <40001>\n", {}},
      {fromLogin, 60004, false, "Gx: DoProcess <60004>\n", {}},
      {fromGame, 35001, true, "", {"game 35001"}},
      {fromGame, 38000, true, "", {"game 38000"}},
      {fromGame, 45001, true, "", {"game 45001"}},
      {fromGame, 45303, true, "", {"game 45303"}},
      {fromGame, 45304, false, "Gx: DoProcess <45304>\n", {}},
      // Each connection carries only its own server's messages.
      {fromGame, 61004, false, "Gx: DoProcess <61004> not from the login server, dropped\n", {}},
      {fromGame, 61008, false, "Gx: DoProcess <61008> not from the login server, dropped\n", {}},
      {fromLogin, 35001, false, "Gx: DoProcess <35001> not from the game server, dropped\n", {}},
      {fromLogin, 45303, false, "Gx: DoProcess <45303> not from the game server, dropped\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    events.clear();
    std::string log;
    EXPECT_EQ(Route(c.link, c.id, {}, log), c.result);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(Router, GameMessageWithoutGameLayerIsFalseAndSilent) {
  router.SetGameLayer(nullptr);
  std::string log;
  EXPECT_FALSE(Route(ENetLink::eGame, 35010, {}, log));
  EXPECT_EQ(log, "");
}

TEST_F(Router, RegistrationOutsideTheLoginRangeChangesNothing) {
  for (uint16_t id : {61000, 61101}) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(router.RegisterCenterServerHandler(id, nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gx: RegisterCenterServerHandler <" + std::to_string(id) + ">\n");
  }
  testing::internal::CaptureStdout();
  EXPECT_FALSE(router.RegisterCenterServerHandler(61002, nullptr));
  testing::internal::GetCapturedStdout();
  std::string log;
  EXPECT_TRUE(Route(ENetLink::eLogin, 61002, BytesOf(SActLoginInfoReturn{}), log));  // still handled
}

TEST(RouterTable, AnUnregisteredTableDropsEveryLoginReply) {
  CNetMessageProcessor router;
  const NFX30::MPackHeader header{};
  testing::internal::CaptureStdout();
  EXPECT_FALSE(router.DoProcess(ENetLink::eLogin, 61002, nullptr, 0, header));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gx: _OnUnknownMessage \n");
}

// The list as the login server writes it (with the trailing sword-point block).
Bytes ServerList(const std::string& first) {
  nettest::SLoginCharacter c;
  c.name = first;
  nettest::CTagged t;
  t.UShort(1).Add(nettest::ServerCharacter(c));
  nettest::SLoginCharacter empty;
  empty.slot = 255;
  for (int i = 0; i < 4; ++i) {
    t.Add(nettest::ServerCharacter(empty));
  }
  return t.Get();
}

TEST_F(Router, LoginRepliesReachTheDialogs) {
  SLoginAutoRegisterRt registered;
  registered.m_strUserName = "u1";
  SActLoginInfoReturn info;
  info.m_Result = 1;
  SG2CEnterGameR enter;
  enter.m_Result = 1;
  enter.m_ServerAddress = 0x0100007F;
  enter.m_ServerPort = 7001;
  nettest::SLoginCharacter made;
  made.name = "New";
  const Bytes created = nettest::CTagged().UShort(1).UChar(0).ULong(5).Add(nettest::ServerCharacter(made));
  S_LS_C_DeleteCharacter_Return deleted2;
  deleted2.m_Slot = 2;
  S_LS_C_DeleteCharacter_Return deleted3;
  deleted3.m_Slot = 3;
  struct Case {
    uint16_t id;
    Bytes payload;
    bool result;
    Events events;
  };
  const Case cases[] = {
      {61015, BytesOf(registered), true, {"registered u1"}},
      {61007, {}, true, {}},
      {61002, BytesOf(info), true, {"login info 1"}},
      {61003, ServerList("Lin"), true, {"list Lin", "list shown", "login hidden"}},
      {61004, BytesOf(enter), true, {"enter game 127.0.0.1:7001"}},
      {61005, created, true, {"created New"}},
      {61006, BytesOf(deleted2), true, {"deleted 2"}},
      {61006, BytesOf(deleted3), true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    events.clear();
    std::string log;
    EXPECT_EQ(Route(ENetLink::eLogin, c.id, c.payload, log), c.result);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(log, "");
  }
}

TEST_F(Router, CharacterListWhileReconnectingGoesToTheLoginDialog) {
  login.m_ReConn = 1;
  std::string log;
  EXPECT_TRUE(Route(ENetLink::eLogin, 61003, ServerList("Mo"), log));
  EXPECT_EQ(events, Events{"reconnect list Mo"});
}

TEST_F(Router, RepliesWithoutTheirDialog) {
  login.m_bVisible = false;
  std::string log;
  EXPECT_FALSE(Route(ENetLink::eLogin, 61015, BytesOf(SLoginAutoRegisterRt{}), log));
  router.SetLoginDialog(nullptr);
  router.SetListCharacterDlg(nullptr);
  EXPECT_FALSE(Route(ENetLink::eLogin, 61002, BytesOf(SActLoginInfoReturn{}), log));
  EXPECT_FALSE(Route(ENetLink::eLogin, 61003, ServerList("Lin"), log));
  EXPECT_TRUE(Route(ENetLink::eLogin, 61004, BytesOf(SG2CEnterGameR{}), log));
  EXPECT_TRUE(Route(ENetLink::eLogin, 61005, BytesOf(S_LS_C_CreateCharacter_Return{}), log));
  EXPECT_TRUE(events.empty());
}

TEST_F(Router, UnreadableRepliesAreDroppedWithALogLine) {
  const Bytes garbage{0xEE, 0x01};
  for (uint16_t id : {61015, 61002, 61003, 61004, 61005, 61006}) {
    SCOPED_TRACE(id);
    std::string log;
    EXPECT_FALSE(Route(ENetLink::eLogin, id, garbage, log));
    EXPECT_NE(log.find("NetMessageProcessor"), std::string::npos) << log;
  }
  EXPECT_TRUE(events.empty());
}

}  // namespace
