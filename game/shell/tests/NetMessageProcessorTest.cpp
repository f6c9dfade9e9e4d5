/*
 * Drives the net message router with hand-built messages and checks three things: what DoProcess
 * returns, what it prints, and which events the dialogs and the game layer record. Route carries a
 * message through the router and then lets the screens settle, so an event list covers both steps.
 * Login replies go through a handler table and game messages to the game layer, and the tests
 * probe the edges of both id ranges, absent receivers and unreadable payloads. The events list
 * outlives a Route call, so loops clear it before each case.
 */
#include "game/shell/NetMessageProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/net/tests/support/LoginConversation.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/GameEntryRecords.h"
#include "game/net/tests/support/TaggedWriter.h"
#include "game/shell/tests/ShellFixture.h"

namespace {

using namespace shelltest;
using Bytes = std::vector<uint8_t>;

struct Router : LoginShellTest {
  NFX30::MPackHeader header{};

  // Routes one message; returns the result and the log it wrote, and then
  // writes what changed on the dialogs.
  bool Route(uint16_t id, const Bytes& payload, std::string& log) {
    // The capture ends before Settle runs, so the log holds what DoProcess printed and nothing
    // from settling. Google Test allows one stdout capture at a time, so a caller must not have
    // one open here.
    testing::internal::CaptureStdout();
    const bool result = router.DoProcess(id, payload.data(), static_cast<uint32_t>(payload.size()), header);
    log = testing::internal::GetCapturedStdout();
    screens.Settle();
    return result;
  }
};

// The lines of a log that the router wrote (the dialogs log their own steps).
std::string RouterLines(const std::string& log) {
  std::string lines;
  size_t start = 0;
  while (start < log.size()) {
    // The find yields npos when the last line has no newline; min turns that into the log's size,
    // and start then passes the end and stops the loop.
    const size_t end = std::min(log.find('\n', start), log.size());
    const std::string line = log.substr(start, end - start);
    for (const char* mark : {"DoProcess", "_OnUnknownMessage", "NetMessageProcessor", "RegisterCenterServerHandler"}) {
      if (line.find(mark) != std::string::npos) {
        lines += line + "\n";
        // A line holding two of the marks is copied once.
        break;
      }
    }
    start = end + 1;
  }
  return lines;
}

TEST_F(Router, RoutesById) {
  struct Case {
    uint16_t id;
    bool result;
    std::string log;
    Events events;
  };
  // The neighbours pin the edges: 35000 is refused and 35001 delivered, 45303 delivered and 45304
  // refused. The span between has gaps, as 40001 is refused too. Ids 61001 and 61100 lie inside
  // the login range but have no handler, so they end in _OnUnknownMessage instead of the DoProcess
  // line.
  const Case cases[] = {
      {61100, false, "Gx: _OnUnknownMessage \n", {}},
      {61001, false, "Gx: _OnUnknownMessage \n", {}},
      {61008, true, "", {}},
      {61011, true, "", {}},
      {35000, false, "Gx: DoProcess <35000>\n", {}},
      {40001, false, "Gx: DoProcess <40001>\n", {}},
      {60004, false, "Gx: DoProcess <60004>\n", {}},
      {35001, true, "", {"game 35001"}},
      {38000, true, "", {"game 38000"}},
      {45001, true, "", {"game 45001"}},
      {45303, true, "", {"game 45303"}},
      {45304, false, "Gx: DoProcess <45304>\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    events.clear();
    std::string log;
    EXPECT_EQ(Route(c.id, {}, log), c.result);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(events, c.events);
  }
}

// A missing game layer gives the same false as an id without a route, but without the DoProcess
// line.
TEST_F(Router, GameMessageWithoutGameLayerIsFalseAndSilent) {
  router.SetGameLayer(nullptr);
  std::string log;
  EXPECT_FALSE(Route(35010, {}, log));
  EXPECT_EQ(log, "");
}

TEST_F(Router, RegistrationOutsideTheLoginRangeChangesNothing) {
  // One below and one above the login range, whose end ids are 61001 and 61100.
  for (uint16_t id : {61000, 61101}) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(router.RegisterCenterServerHandler(id, nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gx: RegisterCenterServerHandler <" + std::to_string(id) + ">\n");
  }
  testing::internal::CaptureStdout();
  EXPECT_FALSE(router.RegisterCenterServerHandler(61002, nullptr));
  // Read to end the capture, which Route needs free; the text itself is not checked.
  testing::internal::GetCapturedStdout();
  std::string log;
  EXPECT_TRUE(Route(61002, BytesOf(SActLoginInfoReturn{}), log));  // still handled
}

// Uses a bare router instead of the fixture's: construction alone leaves 61002 without a handler.
TEST(RouterTable, AnUnregisteredTableDropsEveryLoginReply) {
  CNetMessageProcessor router;
  const NFX30::MPackHeader header{};
  testing::internal::CaptureStdout();
  EXPECT_FALSE(router.DoProcess(61002, nullptr, 0, header));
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
  // Makes five character records with the named one first; the dialog's list shows three places,
  // so "Lin" reads as "Lin,-,-".
  for (int i = 0; i < 4; ++i) {
    t.Add(nettest::ServerCharacter(empty));
  }
  return t.Get();
}

// The cases build on each other and must stay in this order: 61003 fills the list, 61005 puts
// "New" in slot 2, and 61006 empties that slot again.
TEST_F(Router, LoginRepliesReachTheDialogs) {
  nettest::CLoopbackServer gameServer;  // the game server the enter reply names
  std::unique_ptr<nettest::CServerConn> entered;  // kept open to the end
  SLoginAutoRegisterRt registered;
  registered.m_strUserName = "u1";
  registered.m_strPassword = "p1";
  SActLoginInfoReturn info;
  info.m_Result = 1;
  SG2CEnterGameR enter;
  enter.m_Result = 1;
  enter.m_ServerAddress = 0x0100007F;
  enter.m_ServerPort = gameServer.GamePort();
  nettest::SLoginCharacter made;
  made.name = "New";
  made.slot = 2;
  const Bytes created = nettest::CTagged().UShort(1).UChar(2).ULong(5).Add(nettest::ServerCharacter(made)).Get();
  S_LS_C_DeleteCharacter_Return deleted2;
  deleted2.m_Slot = 2;
  S_LS_C_DeleteCharacter_Return deleted3;
  // Slot 3 is past the three places shown (0 to 2), so this deletion returns true and changes
  // nothing.
  deleted3.m_Slot = 3;
  struct Case {
    uint16_t id;
    Bytes payload;
    bool result;
    Events events;
  };
  // The dialogs hide the waiting box with themselves; a created character is
  // entered at once (the player's record goes to the game layer).
  const Case cases[] = {
      {61015, BytesOf(registered), true, {"account u1", "login hidden", "waiting hidden", "login shown"}},
      {61007, {}, true, {}},
      {61002, BytesOf(info), true, {"login state listing characters"}},
      {61003, ServerList("Lin"), true, {"list Lin,-,-", "waiting hidden", "list shown", "login hidden", "waiting hidden"}},
      {61004, BytesOf(enter), true, {"game connection open"}},
      {61005, created, true, {"list Lin,-,New", "player info"}},
      {61006, BytesOf(deleted2), true, {"list Lin,-,-"}},
      {61006, BytesOf(deleted3), true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    events.clear();
    std::string log;
    EXPECT_EQ(Route(c.id, c.payload, log), c.result);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(RouterLines(log), "");
    // Accepted inside the loop, so the enter message is checked before the later cases run.
    if (c.id == 61004) {
      // Entered at the reply's address and port.
      entered = gameServer.AcceptGame();
      ASSERT_NE(entered, nullptr);
      ASSERT_TRUE(entered->WaitMessages(1));
      EXPECT_EQ(entered->Messages()[0].id, NMSG_C_GS_EnterGame);
    }
  }
}

// The same 61003 opens the list dialog in LoginRepliesReachTheDialogs; the reconnect flag alone
// sends it elsewhere.
TEST_F(Router, CharacterListWhileReconnectingGoesToTheLoginDialog) {
  screens.Login().SetReConn(1);
  screens.Login().SetEnterPos(0);  // the character played before the cut
  screens.Reset();
  std::string log;
  EXPECT_TRUE(Route(61003, ServerList("Mo"), log));
  // The login dialog keeps the list and re-enters; the list dialog is left alone.
  // The login dialog keeps the list and enters its character again; the list
  // dialog is left alone.
  EXPECT_EQ(events, (Events{"kept list Mo", "login hidden", "waiting hidden", "login state entering the game",
                            "player info", "not logging in again"}));
}

TEST_F(Router, RepliesWithoutTheirDialog) {
  screens.Login().setVisible(false);
  // Drops whatever hiding the dialog recorded, since the test ends by expecting no events.
  events.clear();
  std::string log;
  EXPECT_FALSE(Route(61015, BytesOf(SLoginAutoRegisterRt{}), log));
  // Cleared after the first check, which needs a login dialog that is set but hidden.
  router.SetLoginDialog(nullptr);
  router.SetListCharacterDlg(nullptr);
  EXPECT_FALSE(Route(61002, BytesOf(SActLoginInfoReturn{}), log));
  EXPECT_FALSE(Route(61003, ServerList("Lin"), log));
  // Unlike 61002 and 61003, these two return true with no dialog set, so true does not prove that
  // anything was shown.
  EXPECT_TRUE(Route(61004, BytesOf(SG2CEnterGameR{}), log));
  EXPECT_TRUE(Route(61005, BytesOf(S_LS_C_CreateCharacter_Return{}), log));
  EXPECT_TRUE(events.empty()) << testing::PrintToString(events);
}

TEST_F(Router, UnreadableRepliesAreDroppedWithALogLine) {
  const Bytes garbage{0xEE, 0x01};
  // 61007 is left out: it is accepted with an empty payload above.
  for (uint16_t id : {61015, 61002, 61003, 61004, 61005, 61006}) {
    SCOPED_TRACE(id);
    std::string log;
    EXPECT_FALSE(Route(id, garbage, log));
    // This mark is absent from the _OnUnknownMessage line, so finding it tells a failed read from
    // a missing handler.
    EXPECT_NE(log.find("NetMessageProcessor"), std::string::npos) << log;
  }
  // Checked once after the loop; nothing clears the events in between, so it covers all six ids.
  EXPECT_TRUE(events.empty());
}

}  // namespace
